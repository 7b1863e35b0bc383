#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace test {

/// One unit of a recording, its data decompressed.
struct RecordedUnit {
    int type = 0;
    bool compressed = false;
    std::uint16_t value = 0;
    std::int64_t time = 0;
    /// As stored in the file: the compressed length when compressed.
    std::int64_t storedLength = 0;
    QByteArray data;
};

/// A recording file as a player would see it.
struct Recording {
    std::uint32_t marker = 0;
    std::int64_t lastTime = 0;
    /// All 16 bytes of the key field.
    QByteArray keyField;
    QList<RecordedUnit> units;
    /// Every gap of the headers was zero.
    bool gapsZero = true;
    /// The last unit was cut short, as a killed recorder may leave it.
    bool truncatedTail = false;

    /// The key field up to its first NUL.
    QByteArray key() const;
};

/// Reads a recording with zlib and plain byte arithmetic, knowing nothing of the recorder's own classes. Empty when
/// the file cannot be read, is shorter than its header or holds a unit whose data does not inflate.
std::optional<Recording> readRecording(const QString& path);

} // namespace test
