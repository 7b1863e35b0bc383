#include "session/wire/XPacketFilterZipAes.h"

#include "base/MD5.h"
#include "session/wire/LZO.h"
#include "session/wire/Zip.h"

#include <algorithm>

namespace {

constexpr int kBlockLength = AES::StandardBlockLength;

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
        if (Zip::zipBuffer(data, length, out, zlibLevel(m_compressionMethod)) &&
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
    unsigned char flags = compress(data, length, out);
    if (flags == 0) {
        out.clear();
        out.append(data, length);
    }
    if (m_aesEnabled && m_aes.hasKey()) {
        const int plainLength = out.count();
        m_aes.encrypt(out.items(), plainLength, out);
        flags |= XPacket::FlagAes | static_cast<unsigned char>(out.count() - plainLength);
    }
    return flags;
}

bool XPacketFilterZipAes::decode(const unsigned char* data, int length, ByteArray& out, unsigned char flags)
{
    if (data == nullptr || length <= 0)
        return false;
    out.clear();
    const unsigned char compression = flags & (XPacket::FlagZlib | XPacket::FlagLzo);
    if (compression == (XPacket::FlagZlib | XPacket::FlagLzo))
        return false;

    if ((flags & XPacket::FlagAes) != 0) {
        const int padding = flags & XPacket::PaddingMask;
        // Whole blocks of at least 16 bytes, so a padding below 16 always leaves data.
        if (!m_aes.hasKey() || length % kBlockLength != 0 || padding >= kBlockLength)
            return false;
        ByteArray& plain = compression != 0 ? m_scratch : out;
        m_aes.decrypt(data, length, plain);
        plain.setCount(length - padding);
        data = plain.items();
        length = plain.count();
        if (compression == 0)
            return true;
    }

    // A stream that does not decompress leaves `out` empty: the packet then carries its plain prefix alone.
    switch (compression) {
    case XPacket::FlagZlib:
        Zip::unzipBuffer(data, length, out);
        break;
    case XPacket::FlagLzo:
        LZO::unzipBuffer(data, length, out);
        break;
    default:
        out.append(data, length);
        break;
    }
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
