#include "filetransfer/FileChunk.h"

#include "session/wire/ByteReader.h"

namespace session::communicator::file {

void FileChunk::frame(QByteArray& payload, std::int64_t position, int dataSize)
{
    payload.resize(kPositionSize + dataSize);
    auto value = static_cast<std::uint64_t>(position);
    for (int index = kPositionSize - 1; index >= 0; --index, value >>= 8)
        payload[index] = static_cast<char>(value & 0xFF);
}

std::optional<FileChunk> FileChunk::read(QByteArrayView payload)
{
    ByteReader reader(payload);
    const std::uint64_t high = reader.readUint32();
    const std::uint64_t low = reader.readUint32();
    if (!reader.ok())
        return std::nullopt;
    FileChunk chunk;
    chunk.position = static_cast<std::int64_t>(high << 32 | low);
    chunk.data = payload.sliced(kPositionSize);
    return chunk;
}

} // namespace session::communicator::file
