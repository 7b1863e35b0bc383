/*
 * Checks the AES class against three independent sources: fixed standard examples, OpenSSL, and a
 * byte-wise Rijndael written here that also takes blocks of 24 and 32 bytes. Small helpers build
 * keys and data and wrap each call so that it returns its output as a fresh array. The
 * parameterised cases run under a switch that lies outside the AES objects, which the fixture sets
 * before a case and puts back after it. An AES object carries its chain from one call to the next,
 * so the order of encrypting, resetting and decrypting inside a case is part of what is tested.
 */
#include "base/AES.h"

#include "base/AESInstructions.h"

#include <gmock/gmock.h>

#include <memory>
#include <random>
#include <string_view>

#include <openssl/evp.h>

namespace {

using Byte = unsigned char;

// Two digits make one byte, so "0011" gives 00 11. The bound i + 1 < size drops an odd last digit,
// and std::stoi throws when a pair does not begin with a hex digit.
ByteArray fromHex(std::string_view hex)
{
    ByteArray bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.append(static_cast<Byte>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// The seed fixes the bytes, so a failure repeats on the next run. Two arrays made with one seed
// share their leading bytes, which is why the cases give key, chain and data different seeds. The
// distribution runs over int because the standard does not allow it over character types.
ByteArray randomBytes(int count, unsigned seed)
{
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    ByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<Byte>(byte(generator)));
    return bytes;
}

// The cast wraps after 255, so a count above 256 would start again at 00.
ByteArray counting(int count)
{
    ByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<Byte>(i));
    return bytes;
}

ByteArray zeros(int count)
{
    ByteArray bytes;
    bytes.setCount(count);
    // Filled explicitly, so the expected value does not depend on what setCount leaves in the new
    // elements.
    std::fill(bytes.begin(), bytes.end(), 0);
    return bytes;
}

// Works on its own copy of the bytes. With 16-byte blocks, 37 bytes become 48, while a length that
// is already a multiple, 0 included, gets no extra block.
ByteArray zeroPadded(ByteArray bytes, int blockLength)
{
    while (bytes.count() % blockLength != 0)
        bytes.append(0);
    return bytes;
}

ByteArray concatenated(ByteArray first, const ByteArray& second)
{
    first.append(second.items(), second.count());
    return first;
}

// An empty chain is handed over as a null pointer. The mode is not set here: a case that wants CBC
// or CFB calls setMode afterwards, and one that does not is compared with plain ECB.
AES keyed(const ByteArray& key, int blockLength = 16, const ByteArray& chain = {})
{
    AES aes;
    aes.makeKey(key.items(), key.count(), blockLength, chain.isEmpty() ? nullptr : chain.items());
    return aes;
}

// The cipher comes in by non-const reference because a chained mode moves its chain on: two calls
// in a row continue one message unless resetChain comes between them.
ByteArray encrypted(AES& aes, const ByteArray& data)
{
    ByteArray out;
    aes.encrypt(data.items(), data.count(), out);
    return out;
}

ByteArray decrypted(AES& aes, const ByteArray& data)
{
    ByteArray out;
    aes.decrypt(data.items(), data.count(), out);
    return out;
}

// The independent implementation, with its padding off: it sees exactly the bytes it is given.

enum class Chaining { ECB, CBC, CFB };

// A key length other than 16 or 24 is taken as 32. CFB is the variant that feeds back a whole
// 16-byte block, and ECB is handled after the switch so that every path returns a cipher.
const EVP_CIPHER* opensslCipher(Chaining chaining, int keyLength)
{
    switch (chaining) {
    case Chaining::CBC:
        return keyLength == 16 ? EVP_aes_128_cbc() : keyLength == 24 ? EVP_aes_192_cbc() : EVP_aes_256_cbc();
    case Chaining::CFB:
        return keyLength == 16 ? EVP_aes_128_cfb128() : keyLength == 24 ? EVP_aes_192_cfb128() : EVP_aes_256_cfb128();
    case Chaining::ECB:
        break;
    }
    return keyLength == 16 ? EVP_aes_128_ecb() : keyLength == 24 ? EVP_aes_192_ecb() : EVP_aes_256_ecb();
}

// With padding off, ECB and CBC need a whole number of blocks, or the final call fails; callers
// therefore pad with zeros first. A failed call is reported through EXPECT_EQ and the function
// still returns.
ByteArray opensslEncrypted(Chaining chaining, const ByteArray& key, const ByteArray& chain, const ByteArray& data)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    EXPECT_EQ(EVP_EncryptInit_ex(context.get(), opensslCipher(chaining, key.count()), nullptr, key.items(),
                                 chain.isEmpty() ? nullptr : chain.items()),
              1);
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    ByteArray out;
    // Leaves one block more than the input for the library to write into; the count is cut to the
    // bytes really written at the end.
    out.setCount(data.count() + EVP_MAX_BLOCK_LENGTH);
    int written = 0;
    int finished = 0;
    if (!data.isEmpty()) {
        EXPECT_EQ(EVP_EncryptUpdate(context.get(), out.items(), &written, data.items(), data.count()), 1);
    }
    EXPECT_EQ(EVP_EncryptFinal_ex(context.get(), out.items() + written, &finished), 1);
    out.setCount(written + finished);
    return out;
}

/// Rijndael done byte by byte, straight from the published description, for the block lengths that the independent
/// library does not offer. Shares no code or table with the implementation under test.
class ReferenceRijndael {
public:
    // The number of rounds follows the longer of key and block, counted in 4-byte columns: a
    // 16-byte key gives 10 rounds with 16-byte blocks but 14 with 32-byte blocks. The schedule
    // needs one word per column for each round and for the step before the first, so the smallest
    // case has 4 * 11 = 44 words.
    ReferenceRijndael(const ByteArray& key, int blockLength)
        : m_columns(blockLength / 4)
        , m_rounds(std::max(key.count() / 4, m_columns) + 6)
    {
        const int keyColumns = key.count() / 4;
        std::vector<std::array<Byte, 4>> words(static_cast<std::size_t>(m_columns * (m_rounds + 1)));
        Byte roundConstant = 1;
        for (int i = 0; i < static_cast<int>(words.size()); ++i) {
            // The first words are the key itself; the later ones are derived from the word before
            // and the word one key length back.
            if (i < keyColumns) {
                std::copy_n(key.items() + 4 * i, 4, words[i].begin());
                continue;
            }
            std::array<Byte, 4> word = words[i - 1];
            if (i % keyColumns == 0) {
                word = {substitute(word[1]), substitute(word[2]), substitute(word[3]), substitute(word[0])};
                word[0] ^= roundConstant;
                // Doubling in the field rather than as an integer keeps the constant going past
                // 0x80, where it becomes 0x1b. A 16-byte key with 32-byte blocks needs 29
                // constants, far more than eight plain shifts would give.
                roundConstant = multiply(roundConstant, 2);
            } else if (keyColumns > 6 && i % keyColumns == 4) {
                // Reached only by 32-byte keys, halfway through each run of eight words.
                for (Byte& byte : word)
                    byte = substitute(byte);
            }
            for (int row = 0; row < 4; ++row)
                words[i][row] = words[i - keyColumns][row] ^ word[row];
        }
        m_roundKeys = words;
    }

    // Takes exactly one block of m_columns * 4 bytes and does no padding or chaining. Each column
    // is a 4-byte array, so state[column][row] follows the order of the input bytes.
    ByteArray encrypt(const ByteArray& block) const
    {
        std::vector<std::array<Byte, 4>> state(static_cast<std::size_t>(m_columns));
        for (int column = 0; column < m_columns; ++column)
            std::copy_n(block.items() + 4 * column, 4, state[column].begin());
        addRoundKey(state, 0);
        for (int round = 1; round <= m_rounds; ++round) {
            for (auto& column : state)
                for (Byte& byte : column)
                    byte = substitute(byte);
            shiftRows(state);
            // The last round leaves out the column mixing, as the cipher is defined; mixing there
            // would change every result.
            if (round < m_rounds)
                for (auto& column : state)
                    mixColumn(column);
            addRoundKey(state, round);
        }
        ByteArray out;
        for (const auto& column : state)
            out.append(column.data(), 4);
        return out;
    }

private:
    // Multiplies in the field of 256 elements: each set bit of b adds the current a by XOR, and a
    // is doubled between bits. A bit shifted out of the top is folded back with 0x1b, so
    // multiply(0x80, 2) is 0x1b.
    static Byte multiply(Byte a, Byte b)
    {
        Byte product = 0;
        for (; b != 0; b >>= 1) {
            if ((b & 1) != 0)
                product ^= a;
            a = static_cast<Byte>((a << 1) ^ ((a & 0x80) != 0 ? 0x1b : 0));
        }
        return product;
    }

    // Searches for the inverse by trial instead of reading a table, then applies the bitwise
    // affine step. Zero has no inverse and keeps 0, so it maps to 0x63; 1 is its own inverse and
    // maps to 0x1f ^ 0x63 = 0x7c.
    static Byte substitute(Byte x)
    {
        Byte inverse = 0;
        for (int candidate = 1; candidate < 256; ++candidate)
            if (multiply(x, static_cast<Byte>(candidate)) == 1)
                inverse = static_cast<Byte>(candidate);
        const auto bit = [inverse](int i) { return (inverse >> (i % 8)) & 1; };
        Byte result = 0;
        for (int i = 0; i < 8; ++i)
            result |= static_cast<Byte>((bit(i) ^ bit(i + 4) ^ bit(i + 5) ^ bit(i + 6) ^ bit(i + 7) ^ ((0x63 >> i) & 1))
                                        << i);
        return result;
    }

    // Each row is rotated by its own offset, and row 0 stays. With eight columns the last two
    // offsets are 3 and 4 instead of 2 and 3. The copy is needed because a column is overwritten
    // before a later one reads from it.
    void shiftRows(std::vector<std::array<Byte, 4>>& state) const
    {
        const int shifts[] = {0, 1, m_columns == 8 ? 3 : 2, m_columns == 8 ? 4 : 3};
        const auto old = state;
        for (int row = 1; row < 4; ++row)
            for (int column = 0; column < m_columns; ++column)
                state[column][row] = old[(column + shifts[row]) % m_columns][row];
    }

    static void mixColumn(std::array<Byte, 4>& column)
    {
        // All four new bytes depend on all four old ones, so they are computed from a copy.
        const auto a = column;
        for (int row = 0; row < 4; ++row)
            column[row] = multiply(a[row], 2) ^ multiply(a[(row + 1) % 4], 3) ^ a[(row + 2) % 4] ^ a[(row + 3) % 4];
    }

    // The round's key is the run of m_columns words from m_columns * round: with six columns,
    // round 2 uses words 12 to 17.
    void addRoundKey(std::vector<std::array<Byte, 4>>& state, int round) const
    {
        for (int column = 0; column < m_columns; ++column)
            for (int row = 0; row < 4; ++row)
                state[column][row] ^= m_roundKeys[m_columns * round + column][row];
    }

    // Must stay declared before m_rounds, since members are initialised in this order and the
    // rounds are computed from the columns.
    int m_columns;
    int m_rounds;
    std::vector<std::array<Byte, 4>> m_roundKeys;
};

struct StandardExample {
    int keyLength;
    std::string_view cipherText;
};

// FIPS-197 appendix C: the key counts up from 00, the plain text is the same for all three.
constexpr std::string_view standardPlainText = "00112233445566778899aabbccddeeff";
// The keys are not stored: a case rebuilds each with counting(keyLength).
constexpr StandardExample standardExamples[] = {
    {16, "69c4e0d86a7b0430d8cdb78070b4c55a"},
    {24, "dda97ca4864cdfe06eaf70a0ec0d7191"},
    {32, "8ea2b7ca516745bfeafc49904b496089"},
};

constexpr int keyLengths[] = {16, 24, 32};

enum class Path { Instructions, Tables };

/// Runs a case once on the processor's instructions (where it has them) and once on the tables.
class AESOnEachPath : public testing::TestWithParam<Path> {
protected:
    // The skip returns before the switch is touched. On a processor without the instructions, a
    // run on that path would otherwise test the tables twice and look like a pass for both.
    void SetUp() override
    {
        if (GetParam() == Path::Instructions && !aes_instructions::enabled())
            GTEST_SKIP() << "this processor has no AES instructions";
        aes_instructions::setAllowed(GetParam() == Path::Instructions);
    }
    // GoogleTest calls this after a skip too, and the plain TEST cases then run with the
    // instructions allowed.
    void TearDown() override { aes_instructions::setAllowed(true); }
};

// Goes through the single-block calls on raw buffers, which the other cases do not use.
TEST_P(AESOnEachPath, MatchesTheStandardExamples)
{
    const ByteArray plain = fromHex(standardPlainText);
    for (const auto& example : standardExamples) {
        SCOPED_TRACE(example.keyLength);
        AES aes = keyed(counting(example.keyLength));
        std::array<char, 16> block{};
        aes.encryptBlock(reinterpret_cast<const char*>(plain.items()), block.data());
        EXPECT_EQ(ByteArray(reinterpret_cast<const Byte*>(block.data()), 16), fromHex(example.cipherText));
        aes.decryptBlock(block.data(), block.data()); // in place
        EXPECT_EQ(ByteArray(reinterpret_cast<const Byte*>(block.data()), 16), plain);
    }
}

TEST_P(AESOnEachPath, MatchesAnIndependentECBOnZeroPaddedData)
{
    // Around one block, and around the eight blocks that the instructions take side by side.
    constexpr int lengths[] = {1, 15, 16, 17, 20, 127, 128, 129, 145, 1000};
    for (const int keyLength : keyLengths) {
        // The key length doubles as the seed, and below the data length does the same, so each
        // combination has its own bytes.
        const ByteArray key = randomBytes(keyLength, keyLength);
        AES aes = keyed(key);
        for (const int length : lengths) {
            SCOPED_TRACE(testing::Message() << "key " << keyLength << ", length " << length);
            const ByteArray plain = randomBytes(length, length);
            const ByteArray padded = zeroPadded(plain, 16);
            const ByteArray cipherText = encrypted(aes, plain);
            EXPECT_EQ(cipherText, opensslEncrypted(Chaining::ECB, key, {}, padded));
            EXPECT_EQ(decrypted(aes, cipherText), padded);
        }
        // Empty input has to give empty output, not a block of padding.
        EXPECT_TRUE(encrypted(aes, {}).isEmpty());
    }
}

// The first part is three whole blocks and the second, 37 bytes, is padded to 48. Two calls must
// therefore equal one OpenSSL run over all 96 bytes, which holds only if the chain passes from the
// first call to the second.
TEST_P(AESOnEachPath, ChainedModesMatchAnIndependentImplementationAndCarryTheChain)
{
    const ByteArray chain = randomBytes(16, 1);
    const ByteArray first = randomBytes(48, 2);
    const ByteArray second = randomBytes(37, 3);
    for (const auto& [mode, chaining] : {std::pair(AES::CBC, Chaining::CBC), std::pair(AES::CFB, Chaining::CFB)}) {
        for (const int keyLength : keyLengths) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", key " << keyLength);
            const ByteArray key = randomBytes(keyLength, 4);
            AES aes = keyed(key, 16, chain);
            aes.setMode(mode);
            const ByteArray firstCipherText = encrypted(aes, first);
            const ByteArray secondCipherText = encrypted(aes, second);
            const ByteArray whole = concatenated(first, zeroPadded(second, 16));
            EXPECT_EQ(concatenated(firstCipherText, secondCipherText), opensslEncrypted(chaining, key, chain, whole));

            aes.resetChain();
            EXPECT_EQ(encrypted(aes, first), firstCipherText);

            // Encrypting has moved the chain, so it goes back to the start before decryption. The
            // second part is then decrypted without a reset, since its first block depends on the
            // last cipher block of the first part.
            aes.resetChain();
            ByteArray inPlace = firstCipherText;
            aes.decrypt(inPlace.items(), inPlace.count(), inPlace);
            EXPECT_EQ(inPlace, first);
            EXPECT_EQ(decrypted(aes, secondCipherText), zeroPadded(second, 16));
        }
    }
}

TEST_P(AESOnEachPath, BlockOperationsAgreeWithTheWholeBuffer)
{
    const ByteArray chain = randomBytes(16, 5);
    const ByteArray plain = randomBytes(53, 6); // three blocks and five bytes
    AES whole = keyed(randomBytes(32, 7), 16, chain);
    // Copied before anything is encrypted, so both objects start from the same key and chain but
    // move on separately. The copy is not given a mode, because the block calls take one as an
    // argument.
    AES blocks = whole;
    whole.setMode(AES::CBC);
    const ByteArray expected = encrypted(whole, plain);

    ByteArray out(plain);
    // Of the 40 bytes offered, two whole blocks are encrypted and the last 8 are left alone. The
    // output began as a copy of the plain text, so the second check sees any change after byte 32.
    blocks.encryptBlocks(reinterpret_cast<const char*>(plain.items()), reinterpret_cast<char*>(out.items()), 40,
                         AES::CBC);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 32, expected.begin()));
    EXPECT_TRUE(std::equal(out.begin() + 32, out.end(), plain.begin() + 32)) << "the remainder was touched";

    // Both pointers are passed by reference and move on by one block, from 32 to 48. The result
    // matches the whole-buffer run only if the chain carried over from encryptBlocks.
    Byte* in = out.items() + 32;
    Byte* to = out.items() + 32;
    blocks.encryptBlockMode(in, to, AES::CBC);
    EXPECT_EQ(in, out.items() + 48);
    EXPECT_EQ(to, out.items() + 48);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 48, expected.begin()));

    in = out.items();
    to = out.items();
    blocks.resetChain();
    for (int i = 0; i < 3; ++i)
        blocks.decryptBlockMode(in, to, AES::CBC);
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 48, plain.begin()));
}

TEST_P(AESOnEachPath, ReadsItsInputFromInsideItsOwnOutput)
{
    AES aes = keyed(randomBytes(16, 8));
    // 20 and 200 end in a partial block and grow to 32 and 208 bytes; 32 needs no padding.
    for (const int length : {20, 32, 200}) {
        SCOPED_TRACE(length);
        const ByteArray plain = randomBytes(length, 9);
        const ByteArray expected = encrypted(aes, plain);
        ByteArray buffer(plain);
        buffer.reallocate(buffer.count()); // so that a partial block makes it grow
        aes.encrypt(buffer.items(), buffer.count(), buffer);
        EXPECT_EQ(buffer, expected);

        // The input starts 3 bytes into the array that receives the output, so each written block
        // overlaps input still to be read unless the cipher allows for it.
        ByteArray shifted = concatenated(randomBytes(3, 10), expected);
        aes.decrypt(shifted.items() + 3, expected.count(), shifted);
        EXPECT_EQ(shifted, zeroPadded(plain, 16));
    }
}

// With no prefix and a name for each value, the cases appear as
// AESOnEachPath.MatchesTheStandardExamples/Tables and the like.
INSTANTIATE_TEST_SUITE_P(, AESOnEachPath, testing::Values(Path::Instructions, Path::Tables),
                         [](const testing::TestParamInfo<Path>& info) {
                             return info.param == Path::Instructions ? "Instructions" : "Tables";
                         });

TEST(AES, LargerBlocksMatchAByteWiseReference)
{
    const ByteArray plain = fromHex(standardPlainText);
    for (const auto& example : standardExamples) // the reference itself meets the standard
        EXPECT_EQ(ReferenceRijndael(counting(example.keyLength), 16).encrypt(plain), fromHex(example.cipherText));

    for (const int blockLength : {16, 24, 32}) {
        for (const int keyLength : keyLengths) {
            SCOPED_TRACE(testing::Message() << "block " << blockLength << ", key " << keyLength);
            const ByteArray key = randomBytes(keyLength, blockLength + keyLength);
            const ByteArray blocks = randomBytes(3 * blockLength, blockLength * keyLength);
            const ReferenceRijndael reference(key, blockLength);
            ByteArray expected;
            // Blocks are independent here, so the expected ECB text is the reference applied to
            // each block in turn.
            for (int offset = 0; offset < blocks.count(); offset += blockLength)
                expected.append(reference.encrypt(ByteArray(blocks.items() + offset, blockLength)).items(),
                                blockLength);

            AES aes = keyed(key, blockLength);
            EXPECT_EQ(encrypted(aes, blocks), expected);
            EXPECT_EQ(decrypted(aes, expected), blocks);

            // One byte past a block must give two blocks, and decryption gives the zeros back too,
            // since the original length is not kept.
            const ByteArray partial(blocks.items(), blockLength + 1);
            EXPECT_EQ(encrypted(aes, partial).count(), 2 * blockLength);
            EXPECT_EQ(decrypted(aes, encrypted(aes, partial)), zeroPadded(partial, blockLength));

            // The reference knows no chaining, so CFB is checked by a round trip only. It works
            // without a reset first because the ECB calls above left the chain at its start.
            aes.setMode(AES::CFB);
            const ByteArray chained = encrypted(aes, blocks);
            aes.resetChain();
            EXPECT_EQ(decrypted(aes, chained), blocks);
        }
    }
}

// 20 bytes are not a whole number of 16-byte blocks. The output still takes the input's length,
// and its 64 old bytes must be gone, leaving 20 zeros.
TEST(AES, DecryptOfAPartialBlockDeciphersNothing)
{
    AES aes = keyed(counting(16));
    ByteArray out = randomBytes(64, 11);
    const ByteArray data = randomBytes(20, 12);
    aes.decrypt(data.items(), data.count(), out);
    EXPECT_EQ(out, zeros(20));
}

TEST(AES, WithoutAKeyNothingPassesInTheClear)
{
    const ByteArray plain = randomBytes(32, 13);
    // The output starts as the plain text, so bytes that were merely left in place would fail. The
    // first call covers bytes 0 to 15 and the second 16 to 31; both must write zeros, while the
    // array forms must return nothing.
    const auto writesNothingReadable = [&plain](AES& aes) {
        EXPECT_FALSE(aes.hasKey());
        EXPECT_TRUE(encrypted(aes, plain).isEmpty());
        EXPECT_TRUE(decrypted(aes, plain).isEmpty());
        ByteArray out(plain);
        Byte* in = out.items();
        Byte* to = out.items();
        aes.encryptBlockMode(in, to, AES::CFB);
        aes.encryptBlocks(reinterpret_cast<const char*>(out.items() + 16), reinterpret_cast<char*>(out.items() + 16),
                          16, AES::CFB);
        EXPECT_EQ(out, zeros(32));
    };

    AES fresh;
    writesNothingReadable(fresh);

    AES unsupported = keyed(counting(32));
    ASSERT_TRUE(unsupported.hasKey());
    // A key length that is not supported also drops the valid key set before it, so the object
    // does not go on with the old one.
    unsupported.makeKey(counting(20).items(), 20, 16, nullptr);
    writesNothingReadable(unsupported);

    AES badBlock;
    // The key length is valid here; the block length of 20 alone must leave the object without a
    // key.
    badBlock.makeKey(counting(16).items(), 16, 20, nullptr);
    writesNothingReadable(badBlock);
}

} // namespace
