#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QColor>

#include <optional>

namespace controller {

/// A participant's pointer colour as it travels between clients: the id as 32-bit big-endian, then red, green and
/// blue, 7 bytes.
struct ColorRecord {
    static constexpr int kSize = 7;

    int participantId = 0;
    QColor color;

    QByteArray toBytes() const;
    /// Empty when the payload is too short; bytes after the record are ignored.
    static std::optional<ColorRecord> fromBytes(QByteArrayView payload);
};

} // namespace controller
