/*
 * Computes MD5 digests from input that arrives in pieces of any size. `update` gathers bytes into
 * 64-byte blocks and `transform` mixes each full block into the four state words; an incomplete
 * block waits in the buffer. `finalize` sends the padding and the length through `update` too,
 * then writes the state out as the digest. The static `calculate` operations run this sequence on
 * a local object, so the caller needs no `init` or `finalize`.
 */
#include "base/MD5.h"

#include "base/Base64.h"
#include "base/Convert.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::array<std::uint32_t, 4> kInitialState = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
/// The padding is one 1 bit and then zeros up to this many bytes modulo the block size; the bit count fills the rest.
constexpr int kPaddedLength = 56;

/// The additive constants of the 64 steps: the integer part of 2^32 * |sin(i + 1)|.
constexpr std::array<std::uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

/// The left rotations of the four steps that each round repeats.
constexpr std::array<std::array<int, 4>, 4> kShifts = {{
    {7, 12, 17, 22},
    {5, 9, 14, 20},
    {4, 11, 16, 23},
    {6, 10, 15, 21},
}};

// Reads four bytes, lowest first, whatever the processor's byte order: 80 00 00 00 gives
// 0x00000080. Each byte is widened to unsigned before its shift, as a byte of 0x80 or more shifted
// by 24 would not fit an `int`.
std::uint32_t wordAt(const unsigned char* bytes)
{
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

// The inverse of `wordAt`: 0x67452301 is stored as 01 23 45 67.
void putWord(std::uint32_t word, unsigned char* bytes)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(word >> (8 * i));
}

const unsigned char* bytesOf(const char* text)
{
    return reinterpret_cast<const unsigned char*>(text);
}

// A null text has length 0, which makes `update` return before it reads the pointer.
int lengthOf(const char* text)
{
    return text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
}

} // namespace

MD5::MD5()
{
    init();
}

void MD5::init()
{
    m_state = kInitialState;
    m_bitCount = 0;
    m_buffer.fill(0);
    m_digest.fill(0);
    m_finalized = false;
}

void MD5::update(const unsigned char* data, int length)
{
    if (m_finalized || data == nullptr || length <= 0)
        return;
    // The fill of the buffer is not stored but follows from the bit count, so it must be read
    // before the count grows.
    auto buffered = static_cast<int>((m_bitCount / 8) % kBlockSize);
    // Widened to 64 bits before the multiplication: 300,000,000 bytes are 2,400,000,000 bits, too
    // many for an `int`.
    m_bitCount += std::uint64_t{static_cast<unsigned>(length)} * 8;

    int used = 0;
    // Tops up a block begun by an earlier call. With 60 bytes waiting and 10 arriving, 4 complete
    // the block, it is transformed, and the other 6 go to the start of the buffer below.
    if (buffered > 0) {
        used = std::min(length, kBlockSize - buffered);
        std::copy_n(data, used, m_buffer.begin() + buffered);
        buffered += used;
        if (buffered < kBlockSize)
            return;
        transform(m_buffer.data());
    }
    // Full blocks are transformed straight from the caller's memory, without passing through the
    // buffer.
    for (; length - used >= kBlockSize; used += kBlockSize)
        transform(data + used);
    std::copy_n(data + used, length - used, m_buffer.begin());
}

void MD5::update(const char* text, int length)
{
    update(bytesOf(text), length == -1 ? lengthOf(text) : length);
}

void MD5::update(const ByteArray& data)
{
    update(data.items(), data.count());
}

void MD5::finalize()
{
    if (m_finalized)
        return;
    // Saved first, because the `update` calls below also count the padding, while the length field
    // must hold the bits of the input alone.
    const std::uint64_t bitCount = m_bitCount;
    const auto buffered = static_cast<int>((bitCount / 8) % kBlockSize);
    // Between 1 and 64 bytes, so that the input ends 8 bytes short of a block. With 3 bytes
    // buffered it is 53; with 55 it is 1; with 56 the length no longer fits this block, and 64
    // bytes carry the padding into the next.
    const int paddingLength = (buffered < kPaddedLength ? kPaddedLength : kPaddedLength + kBlockSize) - buffered;
    std::array<unsigned char, kBlockSize + 8> padding{0x80};
    update(padding.data(), paddingLength);

    std::array<unsigned char, 8> length{};
    putWord(static_cast<std::uint32_t>(bitCount), length.data());
    putWord(static_cast<std::uint32_t>(bitCount >> 32), length.data() + 4);
    // These 8 bytes complete the last block, so this call runs the final `transform` and the state
    // is ready to be read.
    update(length.data(), static_cast<int>(length.size()));

    for (std::size_t i = 0; i < m_state.size(); ++i)
        putWord(m_state[i], m_digest.data() + 4 * i);
    m_buffer.fill(0);
    // Set only now, since `update` ignores its input once the flag is set.
    m_finalized = true;
}

String MD5::getDigestAsciiHex() const
{
    String text = String::withCapacity(2 * kDigestSize);
    Convert::array2hexString(ByteArray(m_digest.data(), kDigestSize), text);
    return text;
}

void MD5::transform(const unsigned char* block)
{
    std::array<std::uint32_t, 16> words{};
    for (std::size_t i = 0; i < words.size(); ++i)
        words[i] = wordAt(block + 4 * i);

    // Works on copies: `m_state` keeps the values from before the block, which are added back
    // after the last step.
    auto [a, b, c, d] = m_state;
    for (int step = 0; step < 64; ++step) {
        const int round = step / 16;
        std::uint32_t mixed = 0;
        int word = 0;
        switch (round) {
        case 0:
            mixed = (b & c) | (~b & d);
            word = step;
            break;
        case 1:
            mixed = (b & d) | (c & ~d);
            // Each later round reads the 16 words in another order, and each word once. This round
            // starts with words 1, 6, 11 and 0; the next starts at 5, and the last at 0.
            word = (5 * step + 1) % 16;
            break;
        case 2:
            mixed = b ^ c ^ d;
            word = (3 * step + 5) % 16;
            break;
        default:
            mixed = c ^ (b | ~d);
            word = (7 * step) % 16;
            break;
        }
        const std::uint32_t sum =
            a + mixed + kSines[static_cast<std::size_t>(step)] + words[static_cast<std::size_t>(word)];
        // The four values move one place along. The order matters: each is copied before it is
        // overwritten, and `b` still holds its old value when the rotated sum is added.
        a = d;
        d = c;
        c = b;
        b += std::rotl(sum, kShifts[static_cast<std::size_t>(round)][static_cast<std::size_t>(step % 4)]);
    }
    m_state[0] += a;
    m_state[1] += b;
    m_state[2] += c;
    m_state[3] += d;
}

String MD5::digestText(bool hex) const
{
    if (hex)
        return getDigestAsciiHex();
    String text;
    Base64::encode(m_digest.data(), kDigestSize, text);
    return text;
}

void MD5::calculate(const unsigned char* data, int length, ByteArray& out)
{
    MD5 md5;
    md5.update(data, length);
    md5.finalize();
    // A longer `out` keeps its count and the elements after the first 16. `out` is touched only
    // after the digest is complete, so it may be the array that held the input.
    if (out.count() < kDigestSize)
        out.setCount(kDigestSize);
    std::copy(md5.m_digest.begin(), md5.m_digest.end(), out.begin());
}

void MD5::calculate(const unsigned char* data, int length, String& out, bool hex)
{
    out = calculate(data, length, hex);
}

String MD5::calculate(const unsigned char* data, int length, bool hex)
{
    MD5 md5;
    md5.update(data, length);
    md5.finalize();
    return md5.digestText(hex);
}

void MD5::calculate(const ByteArray& data, ByteArray& out)
{
    calculate(data.items(), data.count(), out);
}

void MD5::calculate(const ByteArray& data, String& out, bool hex)
{
    out = calculate(data, hex);
}

String MD5::calculate(const ByteArray& data, bool hex)
{
    return calculate(data.items(), data.count(), hex);
}

void MD5::calculate(const char* text, ByteArray& out)
{
    calculate(bytesOf(text), lengthOf(text), out);
}

void MD5::calculate(const char* text, String& out, bool hex)
{
    out = calculate(text, hex);
}

String MD5::calculate(const char* text, bool hex)
{
    return calculate(bytesOf(text), lengthOf(text), hex);
}
