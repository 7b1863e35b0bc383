#pragma once

#include <QString>
#include <QtGlobal>

namespace video::bridge::command::message {

/// The four 16-bit fields that open every frame on the video link, in the order in which they are read here; on the
/// wire the order is time stamp, id, size, checksum, each little-endian.
struct BridgeMessageHeader {
    quint16 id = 0;
    /// The sender's frame number on its connection, counted from 1; not a clock value.
    quint16 timestamp = 0;
    /// The payload's length in bytes, twice its UTF-16 code units; the terminator is not counted.
    quint16 size = 0;
    /// The CRC-16 of the first six header bytes. Written by the sender, never checked by the receiver.
    quint16 checksum = 0;

    void clearHeader() { *this = BridgeMessageHeader(); }
    /// The log name of `id`.
    QString name() const;
};

} // namespace video::bridge::command::message
