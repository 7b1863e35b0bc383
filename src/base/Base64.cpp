#include "base/Base64.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr unsigned char kPadding = '=';
constexpr int kGroupBytes = 3;
constexpr int kGroupCharacters = 4;
constexpr unsigned char kSevenBits = 0x7F;

/// The value of each character by its low seven bits; characters outside the alphabet have 0.
constexpr std::array<unsigned char, 128> kDecodeTable = [] {
    std::array<unsigned char, 128> table{};
    for (std::size_t value = 0; value < kAlphabet.size(); ++value)
        table[static_cast<unsigned char>(kAlphabet[value])] = static_cast<unsigned char>(value);
    return table;
}();

unsigned char character(unsigned value)
{
    return static_cast<unsigned char>(kAlphabet[value & 63U]);
}

unsigned char valueOf(unsigned char character)
{
    return kDecodeTable[character & kSevenBits];
}

bool isPadding(unsigned char character)
{
    return (character & kSevenBits) == kPadding;
}

/// 4 characters for every group of up to 3 bytes; 0 when the result would not fit an int.
int encodedLength(int count)
{
    if (count <= 0)
        return 0;
    const std::int64_t length =
        std::int64_t{kGroupCharacters} * ((std::int64_t{count} + kGroupBytes - 1) / kGroupBytes);
    return length <= INT_MAX ? static_cast<int>(length) : 0;
}

/// Writes exactly encodedLength(count) characters.
void encodeGroups(const unsigned char* bytes, int count, unsigned char* out)
{
    for (int done = 0; done < count; done += kGroupBytes, out += kGroupCharacters)
        Base64::encode3to4(bytes + done, std::min(count - done, kGroupBytes), out);
}

/// Writes at most 3 bytes for every whole group of 4 characters and answers the number written.
int decodeGroups(const unsigned char* characters, int count, unsigned char* out)
{
    int written = 0;
    for (int done = 0; done + kGroupCharacters <= count; done += kGroupCharacters) {
        const unsigned char* group = characters + done;
        written += Base64::decode4to3(group, out + written);
        if (isPadding(group[kGroupCharacters - 1]))
            break;
    }
    return written;
}

// The results go through a buffer of their own, since the input may lie inside the output's storage.

std::vector<unsigned char> encoded(const unsigned char* bytes, int count)
{
    const int length = bytes != nullptr ? encodedLength(count) : 0;
    std::vector<unsigned char> out(static_cast<std::size_t>(length));
    if (length > 0)
        encodeGroups(bytes, count, out.data());
    return out;
}

std::vector<unsigned char> decoded(const unsigned char* characters, int count)
{
    if (characters == nullptr || count < kGroupCharacters)
        return {};
    std::vector<unsigned char> out(static_cast<std::size_t>(Base64::decodeSize(count, 0)));
    out.resize(static_cast<std::size_t>(decodeGroups(characters, count, out.data())));
    return out;
}

void assign(const std::vector<unsigned char>& result, ByteArray& out)
{
    const int count = static_cast<int>(result.size());
    out.setCount(count);
    std::copy_n(result.begin(), count, out.begin());
}

void assign(const std::vector<unsigned char>& result, String& out)
{
    out = String(std::string_view(reinterpret_cast<const char*>(result.data()), result.size()));
}

const unsigned char* bytesOf(const char* text)
{
    return reinterpret_cast<const unsigned char*>(text);
}

int lengthOf(const char* text)
{
    return text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
}

} // namespace

int Base64::encodeSize(int n, int lineLength)
{
    if (n <= 0)
        return 0;
    const std::int64_t fullGroupCharacters = std::int64_t{kGroupCharacters} * (n / kGroupBytes);
    const std::int64_t lineEnds = lineLength > 0 ? 2 * (fullGroupCharacters / lineLength) : 0;
    const std::int64_t size = fullGroupCharacters + (n % kGroupBytes != 0 ? kGroupCharacters : 0) + lineEnds;
    return static_cast<int>(std::min<std::int64_t>(size, INT_MAX));
}

int Base64::decodeSize(int n, int /*lineLength*/)
{
    return n > 0 ? kGroupBytes * (n / kGroupCharacters) : 0;
}

void Base64::encode3to4(const unsigned char* bytes, int count, unsigned char* characters)
{
    if (count < 1 || count > kGroupBytes)
        return;
    const unsigned b0 = bytes[0];
    const unsigned b1 = count > 1 ? bytes[1] : 0U;
    const unsigned b2 = count > 2 ? bytes[2] : 0U;
    characters[0] = character(b0 >> 2);
    characters[1] = character(((b0 & 3U) << 4) | (b1 >> 4));
    characters[2] = count > 1 ? character(((b1 & 15U) << 2) | (b2 >> 6)) : kPadding;
    characters[3] = count > 2 ? character(b2) : kPadding;
}

int Base64::decode4to3(const unsigned char* characters, unsigned char* bytes)
{
    const unsigned v0 = valueOf(characters[0]);
    const unsigned v1 = valueOf(characters[1]);
    bytes[0] = static_cast<unsigned char>((v0 << 2) | ((v1 >> 4) & 3U));
    if (isPadding(characters[2]))
        return 1;
    const unsigned v2 = valueOf(characters[2]);
    bytes[1] = static_cast<unsigned char>((v1 << 4) | ((v2 >> 2) & 15U));
    if (isPadding(characters[3]))
        return 2;
    bytes[2] = static_cast<unsigned char>((v2 << 6) | (valueOf(characters[3]) & 63U));
    return 3;
}

void Base64::encode(const unsigned char* bytes, int count, unsigned char* out, int outSize)
{
    if (bytes == nullptr || out == nullptr || count <= 0 || outSize <= 0)
        return;
    const int fittingBytes = std::min(count, kGroupBytes * (outSize / kGroupCharacters));
    encodeGroups(bytes, fittingBytes, out);
}

void Base64::encode(const unsigned char* bytes, int count, ByteArray& out)
{
    assign(encoded(bytes, count), out);
}

void Base64::encode(const unsigned char* bytes, int count, String& out)
{
    assign(encoded(bytes, count), out);
}

void Base64::encode(const ByteArray& bytes, ByteArray& out)
{
    assign(encoded(bytes.items(), bytes.count()), out);
}

void Base64::encode(const ByteArray& bytes, String& out)
{
    assign(encoded(bytes.items(), bytes.count()), out);
}

void Base64::encode(const char* text, ByteArray& out)
{
    assign(encoded(bytesOf(text), lengthOf(text)), out);
}

void Base64::encode(const char* text, String& out)
{
    assign(encoded(bytesOf(text), lengthOf(text)), out);
}

void Base64::decode(const unsigned char* characters, int count, ByteArray& out)
{
    assign(decoded(characters, count), out);
}

void Base64::decode(const ByteArray& characters, ByteArray& out)
{
    assign(decoded(characters.items(), characters.count()), out);
}

void Base64::decode(const char* text, ByteArray& out)
{
    assign(decoded(bytesOf(text), lengthOf(text)), out);
}

void Base64::decode(const unsigned char* characters, int count, String& out)
{
    assign(decoded(characters, count), out);
}

void Base64::decode(const ByteArray& characters, String& out)
{
    assign(decoded(characters.items(), characters.count()), out);
}

void Base64::decode(const char* text, String& out)
{
    assign(decoded(bytesOf(text), lengthOf(text)), out);
}
