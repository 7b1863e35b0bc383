/*
 * Compresses and decompresses memory buffers with the LZO library, and does the same for whole
 * files through `File`. The array and file forms end in the two pointer forms, which initialise
 * the library before using it. Decompressing is not told the output's length, so it guesses a size
 * and grows it until the stream fits or the limit is reached.
 */
#include "session/wire/LZO.h"

#include "base/File.h"
#include "session/wire/XPacket.h"

#include <algorithm>
#include <climits>
#include <new>
#include <vector>

#include <lzo/lzo1x.h>

namespace {

bool initialized()
{
    static const bool ok = lzo_init() == LZO_E_OK;
    return ok;
}

/// The compressor's work area: one per thread, kept, since it is large and every packet needs it.
lzo_voidp workArea()
{
    thread_local std::vector<lzo_align_t> area((LZO1X_1_MEM_COMPRESS + sizeof(lzo_align_t) - 1) / sizeof(lzo_align_t));
    return area.data();
}

void resize(ByteArray& buffer, qint64 count)
{
    try {
        buffer.setCount(static_cast<int>(count));
    } catch (const std::bad_alloc&) {
        throw MemoryException();
    }
}

/// The decompressor cannot go on where it stopped, so a larger output starts it over.
bool decompress(const unsigned char* data, int length, ByteArray& out, int maxLength)
{
    const qint64 limit = std::max(maxLength, 1);
    // Starts at four times the input or the buffer's capacity, whichever is larger. With 1000
    // bytes, no capacity and a limit of 10000, the tries are 4000, 8000 and 10000 bytes; a further
    // overrun throws. 64-bit sizes keep the multiplication and doubling from overflowing an int.
    qint64 size = std::min(std::max<qint64>(out.capacity(), 4 * static_cast<qint64>(length)), limit);
    for (;;) {
        resize(out, size);
        lzo_uint produced = static_cast<lzo_uint>(size);
        const int status = lzo1x_decompress_safe(data, static_cast<lzo_uint>(length), out.items(), &produced, nullptr);
        if (status == LZO_E_OK) {
            out.setCount(static_cast<int>(produced));
            return true;
        }
        if (status != LZO_E_OUTPUT_OVERRUN)
            return false;
        if (size >= limit)
            throw XPacket::FormatException();
        size = std::min(size * 2, limit);
    }
}

} // namespace

bool LZO::zipBuffer(const unsigned char* data, int length, ByteArray& out)
{
    if (data == nullptr || length <= 0 || !initialized())
        return false;
    // Room for data that grows when compressed, because this compressor does not check the
    // output's size: 1600 bytes reserve 1600 + 100 + 67 = 1767. The input must not lie in `out`,
    // which is resized before the input is read.
    const qint64 bound = static_cast<qint64>(length) + length / 16 + 64 + 3;
    if (bound > INT_MAX) {
        out.clear();
        return false;
    }
    out.setCount(static_cast<int>(bound));
    lzo_uint compressed = 0;
    if (lzo1x_1_compress(data, static_cast<lzo_uint>(length), out.items(), &compressed, workArea()) != LZO_E_OK) {
        out.clear();
        return false;
    }
    out.setCount(static_cast<int>(compressed));
    return true;
}

bool LZO::zipBuffer(const ByteArray& data, ByteArray& out)
{
    return zipBuffer(data.items(), data.count(), out);
}

bool LZO::unzipBuffer(const unsigned char* data, int length, ByteArray& out, int maxLength)
{
    if (data == nullptr || length <= 0 || !initialized()) {
        out.clear();
        return false;
    }
    try {
        if (decompress(data, length, out, maxLength))
            return true;
    } catch (...) {
        // Drops partial output before the exception goes on to the caller.
        out.clear();
        throw;
    }
    out.clear();
    return false;
}

bool LZO::unzipBuffer(const ByteArray& data, ByteArray& out, int maxLength)
{
    return unzipBuffer(data.items(), data.count(), out, maxLength);
}

bool LZO::zipBuffer2File(const ByteArray& data, const char* path)
{
    if (path == nullptr || *path == '\0')
        return false;
    ByteArray compressed;
    return zipBuffer(data, compressed) && File::save(path, compressed.items(), compressed.count());
}

bool LZO::unzipFile2Buffer(const char* path, ByteArray& out)
{
    if (path == nullptr || *path == '\0')
        return false;
    ByteArray compressed;
    File::load(path, compressed);
    return unzipBuffer(compressed, out);
}
