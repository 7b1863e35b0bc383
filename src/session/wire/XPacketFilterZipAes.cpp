#include "session/wire/XPacketFilterZipAes.h"

#include "base/MD5.h"
#include "session/wire/LZO.h"
#include "session/wire/ParallelZip.h"
#include "session/wire/Zip.h"

#include <algorithm>

namespace {

constexpr int kBlockLength = AES::StandardBlockLength;
constexpr unsigned char kCompressionBits = XPacket::FlagZlib | XPacket::FlagLzo;

int zlibLevel(int method)
{
    switch (method) {
    case XPacketFilterZipAes::ZipNone:
        return Zip::COMPRESSION_NONE;
    case XPacketFilterZipAes::ZipFast:
        return Zip::COMPRESSION_FAST;
    case XPacketFilterZipAes::ZipMax:
        return Zip::COMPRESSION_MAX;
    default:
        return Zip::COMPRESSION_DEFAULT;
    }
}

} // namespace

unsigned char XPacketFilterZipAes::compress(const unsigned char* data, int length, ByteArray& out) const
{
    switch (m_compressionMethod) {
    case ZipNone:
    case ZipFast:
    case ZipMax:
    case ZipDefault:
        // A large message, a screen's stream say, is deflated on several threads into one stream.
        if (ParallelZip::zipBuffer(data, length, out, zlibLevel(m_compressionMethod)) &&
            (out.count() < length || m_compressionMethod == ZipMax))
            return XPacket::FlagZlib;
        return 0;
    case Lzo:
        if (LZO::zipBuffer(data, length, out) && out.count() < length)
            return XPacket::FlagLzo;
        return 0;
    default:
        return 0;
    }
}

unsigned char XPacketFilterZipAes::encode(const unsigned char* data, int length, ByteArray& out)
{
    const unsigned char compression = compress(data, length, m_scratch);
    if (compression == 0)
        return encipher(data, length, out);
    return static_cast<unsigned char>(compression | encipher(m_scratch.items(), m_scratch.count(), out));
}

unsigned char XPacketFilterZipAes::encipher(const unsigned char* data, int length, ByteArray& out)
{
    out.clear();
    if (!m_aesEnabled || !m_aes.hasKey()) {
        out.append(data, length);
        return 0;
    }
    m_aes.encrypt(data, length, out);
    return static_cast<unsigned char>(XPacket::FlagAes | (out.count() - length));
}

bool XPacketFilterZipAes::decipher(const unsigned char* data, int length, ByteArray& out, unsigned char flags)
{
    if (data == nullptr || length <= 0)
        return false;
    out.clear();
    if ((flags & kCompressionBits) == kCompressionBits)
        return false;
    if ((flags & XPacket::FlagAes) == 0) {
        out.append(data, length);
        return true;
    }
    const int padding = flags & XPacket::PaddingMask;
    // Whole blocks of at least 16 bytes, so a padding below 16 always leaves data.
    if (!m_aes.hasKey() || length % kBlockLength != 0 || padding >= kBlockLength)
        return false;
    m_aes.decrypt(data, length, out);
    out.setCount(length - padding);
    return true;
}

bool XPacketFilterZipAes::decode(const unsigned char* data, int length, ByteArray& out, unsigned char flags)
{
    const unsigned char compression = flags & kCompressionBits;
    if (compression == 0)
        return decipher(data, length, out, flags);
    if ((flags & XPacket::FlagAes) != 0) {
        if (!decipher(data, length, m_scratch, flags))
            return false;
        data = m_scratch.items();
        length = m_scratch.count();
    } else if (data == nullptr || length <= 0 || compression == kCompressionBits) {
        return false;
    }
    out.clear();
    // A stream that does not decompress leaves `out` empty: the packet then carries its plain prefix alone.
    if (compression == XPacket::FlagZlib)
        Zip::unzipBuffer(data, length, out, m_maxDecodedLength);
    else
        LZO::unzipBuffer(data, length, out, m_maxDecodedLength);
    return true;
}

void XPacketFilterZipAes::setKey(const ByteArray& key)
{
    m_aes.makeKey(key.items(), key.count(), kBlockLength, nullptr);
}

ByteArray XPacketFilterZipAes::makeChannelKey(const ByteArray& keyMaterial, const String& text)
{
    constexpr int half = kKeyLength / 2;
    unsigned char material[kKeyLength] = {};
    std::copy_n(keyMaterial.items(), std::min(keyMaterial.count(), kKeyLength), material);

    ByteArray key;
    for (const unsigned char* part : {material, material + half}) {
        MD5 digest;
        digest.update(part, half);
        digest.update(":", 1);
        digest.update(text.data(), text.length());
        digest.finalize();
        key.append(digest.digest().data(), MD5::kDigestSize);
    }
    return key;
}
