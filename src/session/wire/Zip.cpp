#include "session/wire/Zip.h"

#include "base/File.h"
#include "session/wire/XPacket.h"

#include <algorithm>
#include <climits>
#include <new>

#include <libdeflate.h>
#include <zlib.h>

namespace {

/// Ends the inflate stream however decompression leaves.
class Inflater {
public:
    Inflater() { m_ready = inflateInit(&stream) == Z_OK; }
    ~Inflater()
    {
        if (m_ready)
            inflateEnd(&stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    bool ready() const { return m_ready; }
    z_stream stream{};

private:
    bool m_ready = false;
};

/// libdeflate's decompressor, which each thread that inflates keeps: it reads any zlib stream in half of zlib's
/// time or less, and setting one up costs more than a short stream.
class Decompressor {
public:
    Decompressor() = default;
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    ~Decompressor() { libdeflate_free_decompressor(m_decompressor); }

    /// Null when memory runs out.
    libdeflate_decompressor* get()
    {
        if (m_decompressor == nullptr)
            m_decompressor = libdeflate_alloc_decompressor();
        return m_decompressor;
    }

private:
    libdeflate_decompressor* m_decompressor = nullptr;
};

/// Inflates into `out`, which starts with room for four times the input and doubles while that is too little; room
/// for one byte more than the limit tells a stream that is too large. Bytes after the stream's end are not read.
bool inflateAll(const unsigned char* data, int length, ByteArray& out, int maxLength)
{
    thread_local Decompressor decompressor;
    libdeflate_decompressor* inflater = decompressor.get();
    if (inflater == nullptr)
        return false;
    const qint64 limit = std::max(maxLength, 0);
    qint64 size = std::min(std::max<qint64>(out.capacity(), 4 * static_cast<qint64>(length)), limit + 1);
    for (;;) {
        try {
            out.setCount(static_cast<int>(size));
        } catch (const std::bad_alloc&) {
            throw MemoryException();
        }
        std::size_t read = 0;
        std::size_t written = 0;
        const libdeflate_result result =
            libdeflate_zlib_decompress_ex(inflater, data, static_cast<std::size_t>(length), out.items(),
                                          static_cast<std::size_t>(size), &read, &written);
        if (result == LIBDEFLATE_SUCCESS) {
            if (written > static_cast<std::size_t>(limit))
                throw XPacket::FormatException();
            out.setCount(static_cast<int>(written));
            return true;
        }
        if (result != LIBDEFLATE_INSUFFICIENT_SPACE)
            return false;
        if (size > limit)
            throw XPacket::FormatException();
        size = std::min(size * 2, limit + 1);
    }
}

} // namespace

bool Zip::zipBuffer(const unsigned char* data, int length, ByteArray& out, int level)
{
    if (data == nullptr || length <= 0)
        return false;
    const uLong bound = compressBound(static_cast<uLong>(length));
    if (bound > static_cast<uLong>(INT_MAX)) {
        out.clear();
        return false;
    }
    out.setCount(static_cast<int>(bound));
    uLongf compressed = bound;
    if (compress2(out.items(), &compressed, data, static_cast<uLong>(length), level) != Z_OK) {
        out.clear();
        return false;
    }
    out.setCount(static_cast<int>(compressed));
    return true;
}

bool Zip::zipBuffer(const ByteArray& data, ByteArray& out, int level)
{
    return zipBuffer(data.items(), data.count(), out, level);
}

bool Zip::unzipBuffer(const unsigned char* data, int length, ByteArray& out, int maxLength)
{
    if (data == nullptr || length <= 0) {
        out.clear();
        return false;
    }
    try {
        if (inflateAll(data, length, out, maxLength))
            return true;
    } catch (...) {
        out.clear();
        throw;
    }
    out.clear();
    return false;
}

bool Zip::unzipBuffer(const ByteArray& data, ByteArray& out, int maxLength)
{
    return unzipBuffer(data.items(), data.count(), out, maxLength);
}

bool Zip::unzipPrefix(const unsigned char* data, int length, ByteArray& out, int count)
{
    out.clear();
    if (data == nullptr || length <= 0 || count <= 0)
        return false;
    Inflater inflater;
    if (!inflater.ready())
        return false;
    z_stream& stream = inflater.stream;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(length);
    out.setCount(count);
    stream.next_out = out.items();
    stream.avail_out = static_cast<uInt>(count);
    int status = Z_OK;
    // Inflate may hand out fewer bytes than there is room for while it reads block headers: go on until the room is
    // full, the stream ends, or it stops making progress.
    while (status == Z_OK && stream.avail_out > 0) {
        const uInt before = stream.avail_out;
        status = inflate(&stream, Z_SYNC_FLUSH);
        if (status == Z_OK && stream.avail_out == before && stream.avail_in == 0)
            break;
    }
    if ((status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) || stream.total_out == 0) {
        out.clear();
        return false;
    }
    out.setCount(static_cast<int>(stream.total_out));
    return true;
}

bool Zip::zipBuffer2File(const ByteArray& data, const char* path, int level)
{
    if (path == nullptr || *path == '\0')
        return false;
    ByteArray compressed;
    return zipBuffer(data, compressed, level) && File::save(path, compressed.items(), compressed.count());
}

bool Zip::unzipFile2Buffer(const char* path, ByteArray& out)
{
    if (path == nullptr || *path == '\0')
        return false;
    ByteArray compressed;
    File::load(path, compressed);
    return unzipBuffer(compressed, out);
}
