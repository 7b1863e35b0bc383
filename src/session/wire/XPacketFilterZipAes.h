#pragma once

#include "base/AES.h"
#include "base/Array.h"
#include "base/String.h"
#include "session/wire/XPacket.h"

/// The packet filter of the session wire: compresses with zlib or LZO, then enciphers with AES-256 in ECB mode,
/// filling the last block with zero bytes whose count travels in the flag byte. There is no MAC: the peers rely on
/// the channel key alone, and a packet with flags 0 passes even on a keyed channel.
///
/// The working buffers are kept between calls, so one filter serves one thread at a time; an owner that encodes and
/// decodes on different threads keeps one filter for each direction.
class XPacketFilterZipAes : public XPacket::IFilter {
public:
    /// How `encode` compresses. Any other value compresses nothing.
    enum CompressionMethod {
        /// zlib's stored blocks, never shorter than the input, so the input travels as it is.
        ZipNone = 0,
        ZipFast = 1,
        /// Used even when it comes out longer than the input.
        ZipMax = 2,
        ZipDefault = 3,
        /// LZO1X-1: what a new filter does.
        Lzo = 4,
    };

    static constexpr int kKeyLength = 32;

    unsigned char encode(const unsigned char* data, int length, ByteArray& out) override;
    /// Refuses unknown flag combinations, AES without a key, and enciphered data that is not whole blocks or claims
    /// more padding than a block holds. Data that fails to decompress is no error: `out` is then empty.
    bool decode(const unsigned char* data, int length, ByteArray& out, unsigned char flags) override;

    // The halves of `encode` and `decode`, for a relay that forwards a message in the compressed form it came in,
    // under another key: neither compresses again.
    /// Enciphers bytes that are already in their compressed form; answers the AES bits (0 with a copy while enciphering
    /// is off or there is no key).
    unsigned char encipher(const unsigned char* data, int length, ByteArray& out);
    /// Removes the encryption only, leaving the bytes as compressed under `flags`. Refuses as `decode` does.
    bool decipher(const unsigned char* data, int length, ByteArray& out, unsigned char flags);

    /// The most that `decode` decompresses a packet to: past it, decompression stops and throws
    /// `XPacket::FormatException`. An owner that takes smaller messages than `XPacket::kMaxLength` sets its own bound,
    /// so that a small packet that inflates far never costs it more memory than a message it would take.
    int maxDecodedLength() const { return m_maxDecodedLength; }
    void setMaxDecodedLength(int length) { m_maxDecodedLength = length; }
    int getCompressionMethod() const { return m_compressionMethod; }
    void setCompressionMethod(int method) { m_compressionMethod = method; }

    /// Enciphering happens while this is on and the cipher has a key. Decoding needs only the key.
    bool isAesEnabled() const { return m_aesEnabled; }
    void setAesEnabled(bool enabled) { m_aesEnabled = enabled; }
    AES& aes() { return m_aes; }
    const AES& aes() const { return m_aes; }
    /// Keys the cipher with a key of 16, 24 or 32 bytes (`makeChannelKey` gives 32), for 16-byte blocks.
    void setKey(const ByteArray& key);

    /// The 32-byte key that the channels, the web service and voice derive from their key material and a text:
    /// MD5 of the material's first 16 bytes, ":" and the text, then MD5 of its next 16 bytes, ":" and the text. The
    /// material is padded with zeros to 32 bytes; bytes beyond 32 play no part.
    static ByteArray makeChannelKey(const ByteArray& keyMaterial, const String& text);

private:
    /// Compresses into `out` and answers the flag of the method used, or 0 when the input is to travel as it is.
    unsigned char compress(const unsigned char* data, int length, ByteArray& out) const;

    bool m_aesEnabled = true;
    int m_compressionMethod = Lzo;
    int m_maxDecodedLength = XPacket::kMaxLength;
    AES m_aes;
    ByteArray m_scratch;
};
