#pragma once

#include "base/Array.h"
#include "session/wire/XPacket.h"

/// zlib's compress and uncompress over byte buffers and whole files. Stateless; any thread may call it.
class Zip {
public:
    Zip() = delete;

    // The levels that callers pass.
    static constexpr int COMPRESSION_NONE = 0;
    static constexpr int COMPRESSION_FAST = 1;
    static constexpr int COMPRESSION_MAX = 9;
    static constexpr int COMPRESSION_DEFAULT = -1;
    /// Replaces `out` with the zlib stream of the data. A length below 1 answers false and leaves `out` as it was;
    /// a failure empties it.
    static bool zipBuffer(const unsigned char* data, int length, ByteArray& out, int level);
    static bool zipBuffer(const ByteArray& data, ByteArray& out, int level);
    /// Replaces `out` with what the zlib stream holds; false, with `out` empty, for data that is not a whole zlib
    /// stream. A stream that holds more than `maxLength` bytes throws `XPacket::FormatException` as soon as its output
    /// passes that length: the output never grows beyond it.
    static bool unzipBuffer(const unsigned char* data, int length, ByteArray& out, int maxLength = XPacket::kMaxLength);
    static bool unzipBuffer(const ByteArray& data, ByteArray& out, int maxLength = XPacket::kMaxLength);
    /// Replaces `out` with the first `count` bytes that the zlib stream holds, or all of them when it holds fewer,
    /// without decompressing the rest; false, with `out` empty, when not even those come out of it. The rest of the
    /// stream is not looked at, so true does not tell that the whole stream is sound.
    static bool unzipPrefix(const unsigned char* data, int length, ByteArray& out, int count);

    /// Compresses the data into the file; false when compressing or writing fails.
    static bool zipBuffer2File(const ByteArray& data, const char* path, int level);
    /// Decompresses the file; false when it cannot be read or is no zlib stream.
    static bool unzipFile2Buffer(const char* path, ByteArray& out);
};
