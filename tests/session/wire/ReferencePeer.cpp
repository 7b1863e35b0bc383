/*
 * Builds and parses packets directly on OpenSSL, zlib and LZO, and makes keys and test data for
 * the tests. writePacket leaves a prefix in the clear, compresses the rest, pads and enciphers it,
 * and puts an eight-byte header in front; readPacket undoes these steps in reverse. The flags byte
 * links the two: 0x80 means enciphered, 0x40 zlib, 0x20 LZO, and the low bits count the padding.
 * The functions share no state, so they may be called in any order.
 */
#include "ReferencePeer.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>

#include <lzo/lzo1x.h>
#include <openssl/evp.h>
#include <zlib.h>

namespace reference {

namespace {

constexpr std::size_t kHeaderLength = 8;
constexpr std::size_t kBlock = 16;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Runs one AES pass in either direction. A key that is not 32 bytes long, or input that is not
// whole blocks, gives nothing, so the caller has to pad first.
std::optional<Bytes> aes256Ecb(const Bytes& input, const Bytes& key, bool encrypt)
{
    if (key.size() != 32 || input.size() % kBlock != 0)
        return std::nullopt;
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // With OpenSSL's own padding left on, enciphering would add a block to input that is already
    // aligned, and deciphering would fail on the zero padding used here.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    // The spare block leaves room for whatever the two calls write; the resize below cuts the
    // output to what they reported.
    Bytes output(input.size() + kBlock);
    int written = 0;
    int last = 0;
    if (EVP_CipherUpdate(context.get(), output.data(), &written, input.data(), static_cast<int>(input.size())) != 1 ||
        EVP_CipherFinal_ex(context.get(), output.data() + written, &last) != 1)
        return std::nullopt;
    output.resize(static_cast<std::size_t>(written + last));
    return output;
}

Bytes zlibCompress(const Bytes& input)
{
    // compressBound gives the worst case, so the output cannot run out of room. compress2 takes
    // the capacity in length and leaves the real size there.
    uLongf length = compressBound(input.size());
    Bytes output(length);
    compress2(output.data(), &length, input.data(), input.size(), Z_DEFAULT_COMPRESSION);
    output.resize(length);
    return output;
}

std::optional<Bytes> zlibDecompress(const Bytes& input)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    stream.next_in = const_cast<Bytef*>(input.data());
    stream.avail_in = static_cast<uInt>(input.size());
    Bytes output;
    int status = Z_OK;
    // Each turn empties up to 64 KiB of output. A stream that is cut short makes inflate report
    // Z_BUF_ERROR once it can get no further, which ends the loop without Z_STREAM_END and so
    // gives nothing.
    while (status == Z_OK) {
        std::uint8_t chunk[65536];
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        output.insert(output.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END)
        return std::nullopt;
    return output;
}

Bytes lzoCompress(const Bytes& input)
{
    // Counting in lzo_align_t units, rounded up, gives LZO work memory that is both large enough
    // and aligned.
    std::vector<lzo_align_t> work((LZO1X_1_MEM_COMPRESS + sizeof(lzo_align_t) - 1) / sizeof(lzo_align_t));
    // lzo1x_1_compress is told no output limit, so the buffer must hold the worst growth: 1600
    // bytes of input get 1600 + 100 + 67 = 1767.
    Bytes output(input.size() + input.size() / 16 + 64 + 3);
    lzo_uint length = 0;
    lzo1x_1_compress(input.data(), input.size(), output.data(), &length, work.data());
    output.resize(length);
    return output;
}

std::optional<Bytes> lzoDecompress(const Bytes& input)
{
    // Test messages stay far below this.
    constexpr std::size_t limit = 64 * 1024 * 1024;
    // An LZO stream does not tell its unpacked length, so the buffer is guessed and doubled after
    // each overrun: 100 bytes of input try 464, 928, 1856 and so on. Going up to twice the limit
    // makes the last try larger than the limit itself.
    for (std::size_t size = 4 * input.size() + 64; size <= 2 * limit; size *= 2) {
        Bytes output(size);
        lzo_uint length = output.size();
        const int status = lzo1x_decompress_safe(input.data(), input.size(), output.data(), &length, nullptr);
        if (status == LZO_E_OK) {
            output.resize(length);
            return output;
        }
        // Only an overrun can be cured by a larger buffer; other errors mean bad input.
        if (status != LZO_E_OUTPUT_OVERRUN)
            break;
    }
    return std::nullopt;
}

// Writes the lowest bytes of the value, highest first: 300 in two bytes becomes 01 2C.
void putBigEndian(Bytes& out, std::uint64_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Does not check the range, so the caller must make sure that offset + bytes lies within the
// input. 01 2C gives 1 * 256 + 44 = 300.
std::uint64_t getBigEndian(const Bytes& in, std::size_t offset, int bytes)
{
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | in[offset + static_cast<std::size_t>(i)];
    return value;
}

} // namespace

Bytes writePacket(const Bytes& message, const Options& options)
{
    // The clamp keeps the iterator inside a message shorter than the prefix.
    const auto prefixEnd = message.begin() + std::min<std::size_t>(options.plainPrefix, message.size());
    Bytes filtered(prefixEnd, message.end());
    std::uint8_t flags = 0;
    if (options.compression == Compression::Zlib) {
        filtered = zlibCompress(filtered);
        flags |= 0x40;
    } else if (options.compression == Compression::Lzo) {
        filtered = lzoCompress(filtered);
        flags |= 0x20;
    }
    if (options.key.size() == 32) {
        // The outer remainder turns a full block of padding into none: 20 bytes get 12, while 32
        // bytes get 0. The count goes into the flags, so 12 gives 0x8C, or 0xCC together with
        // zlib.
        const std::size_t padding = (kBlock - filtered.size() % kBlock) % kBlock;
        filtered.resize(filtered.size() + padding, 0);
        // The result can be dereferenced because the key length and the padding above meet both
        // size conditions of aes256Ecb.
        filtered = *aes256Ecb(filtered, options.key, true);
        flags |= static_cast<std::uint8_t>(0x80 | padding);
    }
    Bytes payload(message.begin(), prefixEnd);
    // With no filter the whole message is the payload, and "hi" with default options becomes 23 00
    // 00 00 02 00 00 00 68 69.
    if (flags == 0)
        payload = message;
    else
        payload.insert(payload.end(), filtered.begin(), filtered.end());

    Bytes packet{'#'};
    putBigEndian(packet, payload.size(), 4);
    packet.push_back(flags);
    putBigEndian(packet, options.plainPrefix, 2);
    packet.insert(packet.end(), payload.begin(), payload.end());
    return packet;
}

std::optional<Packet> readPacket(const Bytes& bytes, const Bytes& key)
{
    if (bytes.size() < kHeaderLength || bytes[0] != '#')
        return std::nullopt;
    Packet packet;
    const std::uint64_t length = getBigEndian(bytes, 1, 4);
    packet.flags = bytes[5];
    packet.plainPrefix = static_cast<std::uint16_t>(getBigEndian(bytes, 6, 2));
    // The length must match exactly, so both a truncated packet and one with bytes after it are
    // refused.
    if (bytes.size() != kHeaderLength + length)
        return std::nullopt;
    packet.payload.assign(bytes.begin() + kHeaderLength, bytes.end());
    // Without flags neither the prefix nor the key plays a part.
    if (packet.flags == 0) {
        packet.message = packet.payload;
        return packet;
    }
    if (packet.plainPrefix > packet.payload.size())
        return std::nullopt;
    std::optional<Bytes> filtered = Bytes(packet.payload.begin() + packet.plainPrefix, packet.payload.end());
    if ((packet.flags & 0x80) != 0) {
        // Five bits can hold up to 31, but the writer never pads by a whole block, so 16 and above
        // are refused below.
        const std::size_t padding = packet.flags & 0x1F;
        filtered = aes256Ecb(*filtered, key, false);
        if (!filtered || padding >= kBlock)
            return std::nullopt;
        filtered->resize(filtered->size() - padding);
    }
    // Decompression has to follow deciphering, since the writer compressed first. Both bits
    // together would name two compressions, which the writer never sets.
    switch (packet.flags & 0x60) {
    case 0x40:
        filtered = zlibDecompress(*filtered);
        break;
    case 0x20:
        filtered = lzoDecompress(*filtered);
        break;
    case 0x60:
        return std::nullopt;
    default:
        break;
    }
    if (!filtered)
        return std::nullopt;
    packet.message.assign(packet.payload.begin(), packet.payload.begin() + packet.plainPrefix);
    packet.message.insert(packet.message.end(), filtered->begin(), filtered->end());
    return packet;
}

Bytes channelKey(const Bytes& material, std::string_view text)
{
    Bytes padded(32, 0);
    // Longer material is cut to 32 bytes; shorter material keeps zeros at its end.
    std::copy_n(material.begin(), std::min<std::size_t>(material.size(), 32), padded.begin());
    Bytes key;
    for (std::size_t half = 0; half < 32; half += 16) {
        Bytes input(padded.begin() + static_cast<std::ptrdiff_t>(half),
                    padded.begin() + static_cast<std::ptrdiff_t>(half + 16));
        input.push_back(':');
        input.insert(input.end(), text.begin(), text.end());
        std::uint8_t digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_Digest(input.data(), input.size(), digest, &length, EVP_md5(), nullptr);
        // Each MD5 digest has 16 bytes, so the two halves together make the 32 bytes that AES-256
        // needs.
        key.insert(key.end(), digest, digest + length);
    }
    return key;
}

Bytes zlibOfZeros(std::uint64_t count)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_SPEED);
    const Bytes zeros(1 << 20, 0);
    Bytes output;
    std::uint8_t chunk[65536];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        const std::uint64_t take = std::min<std::uint64_t>(count, zeros.size());
        // The same 1 MiB of zeros is offered again whenever deflate has used it up; 2.5 MiB goes
        // in as 1, 1 and 0.5 MiB.
        if (stream.avail_in == 0 && take > 0) {
            stream.next_in = const_cast<Bytef*>(zeros.data());
            stream.avail_in = static_cast<uInt>(take);
            count -= take;
        }
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        // Once count reaches 0 it stays there, so Z_FINISH is repeated until the stream ends, even
        // while the last piece is still being read.
        status = deflate(&stream, count == 0 ? Z_FINISH : Z_NO_FLUSH);
        output.insert(output.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    }
    deflateEnd(&stream);
    return output;
}

Bytes lzoOfZeros(std::size_t count)
{
    // Zeros shrink far more than 64 times, so a small output suffices; calloc leaves the input pages unwritten.
    const std::unique_ptr<std::uint8_t, decltype(&std::free)> zeros(static_cast<std::uint8_t*>(std::calloc(count, 1)),
                                                                    std::free);
    std::vector<lzo_align_t> work((LZO1X_1_MEM_COMPRESS + sizeof(lzo_align_t) - 1) / sizeof(lzo_align_t));
    Bytes output(count / 64 + 4096);
    lzo_uint length = 0;
    lzo1x_1_compress(zeros.get(), count, output.data(), &length, work.data());
    output.resize(length);
    return output;
}

Bytes randomBytes(std::size_t count, unsigned seed)
{
    std::mt19937 generator(seed);
    Bytes bytes(count);
    // The standard fixes what mt19937 yields, so a seed gives the same bytes on each platform; the
    // cast keeps the low eight bits of each number.
    std::generate(bytes.begin(), bytes.end(), [&generator] { return static_cast<std::uint8_t>(generator()); });
    return bytes;
}

Bytes compressibleBytes(std::size_t count)
{
    constexpr std::string_view text = "Every participant sees the same screen. ";
    Bytes bytes(count);
    // The 40-character text repeats, so a shorter result is always the beginning of a longer one.
    for (std::size_t i = 0; i < count; ++i)
        bytes[i] = static_cast<std::uint8_t>(text[i % text.size()]);
    return bytes;
}

} // namespace reference
