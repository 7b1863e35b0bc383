/*
 * Reads a whole recording file into memory and splits it into a file header and a run of units,
 * each a fixed header followed by its stored data. Numbers are put together byte by byte, so the
 * result does not depend on the machine's byte order. A cut-off end is only flagged and keeps the
 * units before it, while data that does not inflate rejects the whole file.
 */
#include "RecordingReader.h"

#include <QFile>

#include <zlib.h>

namespace test {

namespace {

constexpr qsizetype kFileHeaderSize = 32;
constexpr qsizetype kUnitHeaderSize = 24;
constexpr int kCompressedFlag = 0x10;

// Starts at the highest byte: 01 02 with size 2 gives 2, then 2 * 256 + 1 = 513. The cast to
// unsigned char stops bytes from 0x80 up from being sign-extended over the higher bits.
std::uint64_t littleEndian(const QByteArray& bytes, qsizetype offset, int size)
{
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[offset + i]);
    return value;
}

bool allZero(const QByteArray& bytes, qsizetype offset, qsizetype size)
{
    for (qsizetype i = offset; i < offset + size; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

std::optional<QByteArray> inflateAll(const QByteArray& stream)
{
    z_stream inflater{};
    if (inflateInit(&inflater) != Z_OK)
        return std::nullopt;
    QByteArray out;
    inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
    inflater.avail_in = static_cast<uInt>(stream.size());
    int status = Z_OK;
    while (status == Z_OK) {
        out.resize(out.size() + 65536);
        // Set anew each round because resize may move the buffer; total_out is the offset where
        // the last round stopped.
        inflater.next_out = reinterpret_cast<Bytef*>(out.data()) + inflater.total_out;
        inflater.avail_out = static_cast<uInt>(out.size() - static_cast<qsizetype>(inflater.total_out));
        status = inflate(&inflater, Z_NO_FLUSH);
    }
    out.resize(static_cast<qsizetype>(inflater.total_out));
    // Bytes left over after the end of the stream count as a failure, as does a stream that stops
    // early.
    const bool whole = status == Z_STREAM_END && inflater.avail_in == 0;
    inflateEnd(&inflater);
    return whole ? std::optional(out) : std::nullopt;
}

} // namespace

QByteArray Recording::key() const
{
    // A key that fills all 16 bytes has no NUL and is returned whole.
    const qsizetype end = keyField.indexOf('\0');
    return end < 0 ? keyField : keyField.left(end);
}

std::optional<Recording> readRecording(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < kFileHeaderSize)
        return std::nullopt;

    Recording recording;
    recording.marker = static_cast<std::uint32_t>(littleEndian(bytes, 0, 4));
    recording.gapsZero = allZero(bytes, 4, 4);
    recording.lastTime = static_cast<std::int64_t>(littleEndian(bytes, 8, 8));
    recording.keyField = bytes.mid(16, 16);

    for (qsizetype at = kFileHeaderSize; at < bytes.size();) {
        if (bytes.size() - at < kUnitHeaderSize) {
            recording.truncatedTail = true;
            break;
        }
        RecordedUnit unit;
        const int type = static_cast<unsigned char>(bytes[at]);
        // The flag shares the byte with the type: 0x13 gives compressed and type 3.
        unit.compressed = (type & kCompressedFlag) != 0;
        unit.type = type & ~kCompressedFlag;
        unit.value = static_cast<std::uint16_t>(littleEndian(bytes, at + 4, 2));
        unit.time = static_cast<std::int64_t>(littleEndian(bytes, at + 8, 8));
        unit.storedLength = static_cast<std::int64_t>(littleEndian(bytes, at + 16, 8));
        recording.gapsZero = recording.gapsZero && allZero(bytes, at + 1, 3) && allZero(bytes, at + 6, 2);
        at += kUnitHeaderSize;
        // Comparing with the bytes left, not adding the length to at, keeps a huge length from
        // overflowing.
        if (unit.storedLength < 0 || unit.storedLength > bytes.size() - at) {
            recording.truncatedTail = true;
            break;
        }
        const QByteArray stored = bytes.mid(at, static_cast<qsizetype>(unit.storedLength));
        at += static_cast<qsizetype>(unit.storedLength);
        if (unit.compressed) {
            const std::optional<QByteArray> inflated = inflateAll(stored);
            if (!inflated)
                return std::nullopt;
            unit.data = *inflated;
        } else {
            unit.data = stored;
        }
        recording.units.append(unit);
    }
    return recording;
}

} // namespace test
