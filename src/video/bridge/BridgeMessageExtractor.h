#pragma once

#include "video/bridge/BridgeMessage.h"

class QIODevice;

namespace video::bridge::command {

/// Reads one frame from what is already buffered on a device; it never waits.
///
/// A frame is taken only when it has arrived whole: header, payload and terminator. Until then nothing is consumed
/// and `isPending()` is true, so a frame split across reads is read in one piece once its last byte is in. The
/// checksum is read into the header but not verified; an odd size leaves its last byte undecoded.
///
/// A reading loop makes one extractor per frame and goes on while `extractMessage` succeeds or fails without being
/// pending; it stops at the first pending result and waits for more bytes. A failure that is not pending has already
/// dropped the bad bytes, so there is no further line to discard.
class BridgeMessageExtractor : public BridgeMessage {
public:
    /// True when a whole frame was consumed. False when the device is unusable (logged), when the frame has not
    /// arrived whole (`isPending()`: nothing consumed, call again on the next read), or when no line feed follows the
    /// payload where the terminator belongs: then the frame's bytes are dropped through the next buffered line feed,
    /// or all buffered bytes when there is none, so that reading can get back into step. Header fields and payload
    /// are kept for the log in that case.
    bool extractMessage(QIODevice* device);

    /// Nothing was consumed because the frame is not complete yet.
    bool isPending() const { return m_pending; }

    // The field readers, in their order on the wire. Each takes only what is buffered, stores the field when it
    // could be read, appends the bytes it took to the raw bytes and answers whether it read its field.
    // `extractMessage` calls them once it knows that the whole frame is there.
    bool extractTimestamp(QIODevice* device);
    bool extractID(QIODevice* device);
    bool extractSize(QIODevice* device);
    bool extractChecksum(QIODevice* device);
    /// Up to `size` payload bytes; true when at least one came.
    bool extractData(QIODevice* device);
    /// Consumes through the next line feed, or every buffered byte when there is none.
    bool extractEOL(QIODevice* device);

    // Each appends what it took to `bytes` and sets `ok`, when given, only on success.
    /// Two bytes as an unsigned little-endian number; 0 when fewer are buffered.
    static quint16 extractUInt16(QByteArray& bytes, QIODevice* device, bool* ok = nullptr);
    /// Up to `size` bytes decoded as UTF-16, little-endian unless a byte-order mark says otherwise (the mark is
    /// dropped, an odd last byte is taken but not decoded); empty when nothing is buffered.
    static QString extractUtf16String(QByteArray& bytes, int size, QIODevice* device, bool* ok = nullptr);
    /// One byte; 0 when none is buffered.
    static char extractChar(QByteArray& bytes, QIODevice* device, bool* ok = nullptr);

private:
    bool extractField(QIODevice* device, quint16& field);

    bool m_pending = false;
};

} // namespace video::bridge::command
