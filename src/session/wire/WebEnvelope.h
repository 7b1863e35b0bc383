#pragma once

#include "base/Array.h"
#include "base/String.h"

#include <optional>

/// The enciphered envelope of the web service, in which each request and each answer travels:
///
///     offset 0   4 bytes    the number of plain bytes, big-endian
///     offset 4   16 x n     the plain bytes, zero-padded to whole blocks, AES-256 in ECB mode under the exchange key
///
/// with n = 0 for no plain bytes. There is no MAC: a peer with the wrong key reads garbage, which the padding check of
/// `open` and the XML reader after it catch. The exchange key is `makeKey` of the 32 random bytes that the service
/// hands out for one request and of the account's secret, its password token.
///
/// The client's web layer and the server both read and write envelopes here. Stateless; any thread may call it.
class WebEnvelope {
public:
    WebEnvelope() = delete;

    static constexpr int kRandomKeyLength = 32;
    static constexpr int kKeyLength = 32;
    static constexpr int kHeaderLength = 4;
    static constexpr int kBlockLength = 16;

    /// The key of one exchange: two MD5 digests over the halves of the random key, ":" and the secret.
    static ByteArray makeKey(const ByteArray& randomKey, const String& secret);

    /// The envelope of `length` plain bytes under a `kKeyLength`-byte key. Empty for a key of another length.
    static ByteArray seal(const ByteArray& key, const unsigned char* plain, int length);
    static ByteArray seal(const ByteArray& key, const ByteArray& plain);

    /// The plain bytes, or nothing when the bytes are no envelope under this key: shorter than the header, an
    /// enciphered part that is not whole blocks or not exactly the blocks that the count needs, padding that is not
    /// zero (what a wrong key leaves behind), or a key of another length.
    static std::optional<ByteArray> open(const ByteArray& key, const unsigned char* data, int length);
    static std::optional<ByteArray> open(const ByteArray& key, const ByteArray& data);

    /// An answer whose first byte is "<" is a plain XML text that the service sent instead of an envelope.
    static bool isPlainText(const unsigned char* data, int length);
};
