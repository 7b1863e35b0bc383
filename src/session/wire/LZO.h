#pragma once

#include "base/Array.h"
#include "session/wire/XPacket.h"

/// LZO1X-1 over byte buffers and whole files, the second compression of session packets. Keeps no state but the
/// library's one-time initialisation and one compression work area per thread; any thread may call it.
class LZO {
public:
    LZO() = delete;

    /// Replaces `out` with the compressed data; false, with `out` empty, when the data is empty or compressing fails.
    static bool zipBuffer(const unsigned char* data, int length, ByteArray& out);
    static bool zipBuffer(const ByteArray& data, ByteArray& out);
    /// Replaces `out` with the decompressed data; false, with `out` empty, for data that is not a whole LZO1X
    /// stream. Data that would give more than `maxLength` bytes throws `XPacket::FormatException`; the output never
    /// grows beyond that length.
    static bool unzipBuffer(const unsigned char* data, int length, ByteArray& out, int maxLength = XPacket::kMaxLength);
    static bool unzipBuffer(const ByteArray& data, ByteArray& out, int maxLength = XPacket::kMaxLength);

    /// Compresses the data into the file; false when compressing or writing fails.
    static bool zipBuffer2File(const ByteArray& data, const char* path);
    /// Decompresses the file; false when it cannot be read or does not decompress.
    static bool unzipFile2Buffer(const char* path, ByteArray& out);
};
