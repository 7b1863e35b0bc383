#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

namespace session::communicator::file {

/// The payload of MM_FILE_SEND_DATA (235): the position in the file of the chunk's first byte, 64 bits big-endian,
/// then the chunk, 1 to `kMaxDataSize` bytes.
struct FileChunk {
    static constexpr int kPositionSize = 8;
    static constexpr int kMaxDataSize = 20000;
    static constexpr int kMaxPayloadSize = kPositionSize + kMaxDataSize;

    /// A position of 2^63 or more on the wire reads as negative, which no receiver takes.
    std::int64_t position = 0;
    /// Points into the payload it was read from.
    QByteArrayView data;

    /// Frames a chunk in place: the caller has put `dataSize` bytes at `payload.data() + kPositionSize`. Sets the
    /// payload's size to the position and the data and writes the position, without reallocating a payload whose
    /// capacity already suffices, so one buffer serves every chunk of a transfer.
    static void frame(QByteArray& payload, std::int64_t position, int dataSize);
    /// Empty when the payload is shorter than the position. The chunk's size is not checked here.
    static std::optional<FileChunk> read(QByteArrayView payload);
};

} // namespace session::communicator::file
