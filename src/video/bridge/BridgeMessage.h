#pragma once

#include "video/bridge/BridgeMessageFormat.h"

#include <QByteArray>
#include <QByteArrayView>

namespace video::bridge::command {

/// One frame of the video link: its header and payload, and the bytes that carry them.
///
/// A frame is the 8-byte header (time stamp, id, size, checksum: unsigned 16-bit, little-endian), the payload in
/// UTF-16 little-endian without a byte-order mark, one 0x00 byte only when the payload is not empty, and a line feed.
/// The writer is `BridgeMessageComposer`, the reader `BridgeMessageExtractor`; both are plain values used on one
/// thread, and may be used again for the next frame.
class BridgeMessage {
public:
    static constexpr int HeaderLength = 8;
    static constexpr char PayloadEnd = 0x00;
    static constexpr char LineFeed = 0x0A;
    /// A payload of this many UTF-16 code units or more does not fit the 16-bit size field.
    static constexpr int MaximumPayloadCodeUnits = 32767;

    bool isValid() const { return m_valid; }
    bool isExtracted() const { return m_extracted; }
    bool isComposed() const { return m_composed; }
    /// The whole frame as written or as consumed from the device.
    const QByteArray& getRawMessage() const { return m_raw; }

    quint16 id() const { return m_message.id; }
    quint16 timestamp() const { return m_message.timestamp; }
    quint16 size() const { return m_message.size; }
    quint16 checksum() const { return m_message.checksum; }
    const QString& data() const { return m_message.data; }
    /// The log name of the id.
    QString name() const { return m_message.name(); }

    void setId(quint16 id) { m_message.id = id; }
    void setTimestamp(quint16 timestamp) { m_message.timestamp = timestamp; }
    void setData(const QString& data) { m_message.data = data; }

    /// The first two bytes as an unsigned little-endian number; 0 when there are fewer.
    static quint16 twoBytesToUInt16(QByteArrayView bytes);
    /// Two bytes, low byte first.
    static QByteArray UInt16To2Bytes(quint16 value);
    /// The CRC-16 of ISO 3309 (HDLC, X.25) over the first six bytes of a header.
    static quint16 headerChecksum(QByteArrayView header);

protected:
    QByteArray m_raw;
    message::BridgeMessageFormat m_message;
    bool m_extracted = false;
    bool m_composed = false;
    bool m_valid = false;
};

} // namespace video::bridge::command
