// 256-bit ECB over one megabyte: ours on the processor's instructions and on the tables, against OpenSSL.

#include "base/AES.h"
#include "base/AESInstructions.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include <openssl/evp.h>

namespace {

// Times one-megabyte ECB passes through two implementations that get the same key and data, since
// the generator is seeded with the count and so repeats its bytes. Key, data and cipher are
// prepared before each loop, so the timing covers the cipher and the sizing of its output.
// Instructions or tables are chosen by a switch outside the AES object, which has to be set before
// the key is made and put back on after the loop.
constexpr int DataLength = 1 << 20;
constexpr int KeyLength = 32;

enum class Direction { Encrypt, Decrypt };
enum class Path { Instructions, Tables };

ByteArray randomBytes(int count)
{
    std::mt19937 generator(count);
    // The standard allows no character type here, hence int; the cast loses nothing, as the values
    // stay within 0 to 255.
    std::uniform_int_distribution<int> byte(0, 255);
    ByteArray bytes;
    bytes.setCount(count);
    for (unsigned char& value : bytes)
        value = static_cast<unsigned char>(byte(generator));
    return bytes;
}

void ours(benchmark::State& state, Direction direction, Path path)
{
    // Tested before the switch is touched, so that this early return has nothing to restore.
    if (path == Path::Instructions && !aes_instructions::enabled()) {
        state.SkipWithError("this processor has no AES instructions");
        return;
    }
    aes_instructions::setAllowed(path == Path::Instructions);
    const ByteArray key = randomBytes(KeyLength);
    const ByteArray data = randomBytes(DataLength);
    AES aes;
    aes.makeKey(key.items(), key.count(), 16, nullptr);
    ByteArray out;
    for (auto _ : state) {
        if (direction == Direction::Encrypt)
            aes.encrypt(data.items(), data.count(), out);
        else
            aes.decrypt(data.items(), data.count(), out);
        benchmark::DoNotOptimize(out.items());
        benchmark::ClobberMemory();
    }
    aes_instructions::setAllowed(true);
    state.SetBytesProcessed(state.iterations() * DataLength);
}

void openssl(benchmark::State& state, Direction direction)
{
    const ByteArray key = randomBytes(KeyLength);
    const ByteArray data = randomBytes(DataLength);
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.items(), nullptr,
                      direction == Direction::Encrypt ? 1 : 0);
    // The data is 65,536 whole blocks of 16 bytes, so no padding is needed. With padding on,
    // decryption would hold back the last block until a final call, which the loop does not make.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    ByteArray out;
    for (auto _ : state) {
        // Sized each time, as ours does, so that both pay for the same work on the output.
        out.setCount(DataLength);
        int written = 0;
        EVP_CipherUpdate(context.get(), out.items(), &written, data.items(), data.count());
        // The output is never read, so these two calls keep the compiler from treating the writes
        // to it as dead.
        benchmark::DoNotOptimize(out.items());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * DataLength);
}

BENCHMARK_CAPTURE(openssl, encrypt, Direction::Encrypt);
BENCHMARK_CAPTURE(ours, encrypt_instructions, Direction::Encrypt, Path::Instructions);
BENCHMARK_CAPTURE(ours, encrypt_tables, Direction::Encrypt, Path::Tables);
BENCHMARK_CAPTURE(openssl, decrypt, Direction::Decrypt);
BENCHMARK_CAPTURE(ours, decrypt_instructions, Direction::Decrypt, Path::Instructions);
BENCHMARK_CAPTURE(ours, decrypt_tables, Direction::Decrypt, Path::Tables);

} // namespace

BENCHMARK_MAIN();
