#include "session/wire/WebEnvelope.h"

#include "base/AES.h"
#include "session/wire/XPacketFilterZipAes.h"

#include <algorithm>
#include <cstdint>

namespace {

AES cipherFor(const ByteArray& key)
{
    AES aes;
    aes.makeKey(key.items(), key.count(), WebEnvelope::kBlockLength);
    aes.setMode(AES::ECB);
    return aes;
}

std::uint32_t readLength(const unsigned char* data)
{
    return (std::uint32_t{data[0]} << 24) | (std::uint32_t{data[1]} << 16) | (std::uint32_t{data[2]} << 8) |
           std::uint32_t{data[3]};
}

void writeLength(std::uint32_t length, unsigned char* out)
{
    out[0] = static_cast<unsigned char>(length >> 24);
    out[1] = static_cast<unsigned char>(length >> 16);
    out[2] = static_cast<unsigned char>(length >> 8);
    out[3] = static_cast<unsigned char>(length);
}

} // namespace

ByteArray WebEnvelope::makeKey(const ByteArray& randomKey, const String& secret)
{
    return XPacketFilterZipAes::makeChannelKey(randomKey, secret);
}

ByteArray WebEnvelope::seal(const ByteArray& key, const unsigned char* plain, int length)
{
    if (key.count() != kKeyLength)
        return {};
    length = plain == nullptr ? 0 : std::max(length, 0);
    AES aes = cipherFor(key);
    ByteArray enciphered;
    aes.encrypt(plain, length, enciphered);

    ByteArray envelope;
    envelope.setCount(kHeaderLength);
    writeLength(static_cast<std::uint32_t>(length), envelope.items());
    envelope.append(enciphered.items(), enciphered.count());
    return envelope;
}

ByteArray WebEnvelope::seal(const ByteArray& key, const ByteArray& plain)
{
    return seal(key, plain.items(), plain.count());
}

std::optional<ByteArray> WebEnvelope::open(const ByteArray& key, const unsigned char* data, int length)
{
    if (key.count() != kKeyLength || data == nullptr || length < kHeaderLength)
        return std::nullopt;
    const int cipherLength = length - kHeaderLength;
    const std::uint64_t plainLength = readLength(data);
    const std::uint64_t neededBlocks = (plainLength + kBlockLength - 1) / kBlockLength;
    if (cipherLength % kBlockLength != 0 || neededBlocks != static_cast<std::uint64_t>(cipherLength / kBlockLength))
        return std::nullopt;

    AES aes = cipherFor(key);
    ByteArray plain;
    aes.decrypt(data + kHeaderLength, cipherLength, plain);
    const auto count = static_cast<int>(plainLength);
    if (!std::all_of(plain.begin() + count, plain.end(), [](unsigned char byte) { return byte == 0; }))
        return std::nullopt;
    plain.setCount(count);
    return plain;
}

std::optional<ByteArray> WebEnvelope::open(const ByteArray& key, const ByteArray& data)
{
    return open(key, data.items(), data.count());
}

bool WebEnvelope::isPlainText(const unsigned char* data, int length)
{
    return data != nullptr && length > 0 && data[0] == '<';
}
