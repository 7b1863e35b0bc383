#pragma once

#include "video/bridge/BridgeMessage.h"

namespace video::bridge::command {

/// Writes one frame. Set the id, the time stamp and the payload, call `composeMessage()`, then take the bytes with
/// `getRawMessage()`; size and checksum are computed.
class BridgeMessageComposer : public BridgeMessage {
public:
    /// Builds the frame from the field writers below, in their order on the wire. A payload of more than
    /// `MaximumPayloadCodeUnits` code units cannot be described by the size field: it is refused with an error line,
    /// the raw bytes stay empty and the result is false.
    bool composeMessage();

    // Each appends one part of the frame to the raw bytes, low byte first, and answers true.
    bool composeTimestamp();
    bool composeID();
    bool composeSize();
    /// The CRC-16 of the six bytes written so far, which it also stores in the header.
    bool composeChecksum();
    /// The payload and its 0x00 byte, as `composeUtf16String` writes them: false, and nothing written, when empty.
    bool composeData();
    bool composeEOL();

    static void composeUInt16(quint16 value, QByteArray& bytes);
    static void composeChar(char value, QByteArray& bytes);
    /// Appends `text` in UTF-16 little-endian without a byte-order mark and one 0x00 byte; nothing, and false, for
    /// an empty text.
    static bool composeUtf16String(const QString& text, QByteArray& bytes);
};

} // namespace video::bridge::command
