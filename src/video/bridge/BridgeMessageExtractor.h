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
    /// or all buffered bytes when there is none, so that reading can get back into step. Header fields that could be
    /// read are kept for the log in that case.
    bool extractMessage(QIODevice* device);

    /// Nothing was consumed because the frame is not complete yet.
    bool isPending() const { return m_pending; }

private:
    bool m_pending = false;
};

} // namespace video::bridge::command
