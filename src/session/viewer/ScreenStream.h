#pragma once

#include "session/codec/GridDecoder.h"
#include "session/wire/PData.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QSharedPointer>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace session::view {

class ViewerScreen;

/// The viewer's side of the screen stream: asks for the full screen or for updates, feeds the answers to the decoder
/// and the decoder's boxes to the screen, and follows the presenter's pauses and resets.
///
/// After a start, a reset or a request for the full screen, stream chunks are ignored until the next screen header, so
/// chunks of a stream given up never mix with the new one. One request for updates goes out as each stream begins to
/// arrive, so that the presenter codes the next change while this one is relayed and decoded. The server passes it on
/// once the stream has gone through, so at most one stream more is on its way than this viewer has begun to take:
/// the presenter is paced to what the viewer can take.
///
/// A stream outside build-up mode is shown whole: should one come in several chunks, they are held and decoded
/// together when the last one comes, so that the picture never holds half of it.
///
/// A reset comes from the server, which then asks the presenter for a full screen on every viewer's behalf, so the
/// viewer only waits for it. A screen that stops coming while one is due (no header after a restart, or a stream
/// that breaks off) is asked for again after the stall timeout; a held request for updates is no stall.
///
/// Belongs to the viewer's screen thread, except `forceScreenInit`, which any thread may call.
class ScreenStream {
public:
    using Sender = std::function<void(const QSharedPointer<communicator::channel::PData>& message)>;

    /// What one received message amounted to.
    enum class Outcome {
        Nothing,
        /// A whole stream was decoded; `isFirstScreen()` tells whether it is the first since the start.
        ScreenCompleted,
    };

    ScreenStream(ViewerScreen& screen, Sender send);

    /// Starts over: the decoder forgets everything and the full screen is asked for. The next completed stream counts
    /// as the first.
    void start();
    /// Handles one received SCREEN message, or one of the channel's own markers.
    Outcome onMessage(const communicator::channel::PData& message);
    /// Asks for the full screen, unless a full screen is already on its way. Any thread; takes effect in `poll`.
    void forceScreenInit() { m_forceScreenInit = true; }
    /// Carries out a pending `forceScreenInit`, and asks again for a screen that stalled. Screen thread.
    void poll();
    /// Gives back the decoder's buffers, for a still screen. Screen thread.
    void releaseBuffers() { m_decoder.releaseBuffers(); }
    /// How long `poll` has nothing to do unless a message comes: until a screen on its way would count as stalled;
    /// empty while none is awaited. Screen thread.
    std::optional<std::chrono::milliseconds> untilStall() const;

    /// Milliseconds without screen data, while a screen is due, before it is asked for again.
    static constexpr int kDefaultStallTimeout = 3000;
    void setStallTimeout(int milliseconds) { m_stallTimeout = milliseconds; }

    /// Whether the stream completed last was the first since `start`.
    bool isFirstScreen() const { return m_lastWasFirst; }
    bool isPaused() const { return m_paused; }
    /// The presenter's zoom from the last screen header, in percent; 100 before any.
    int zoomPercent() const { return m_zoom; }
    /// The sequence byte of the newest request; the server answers with numbers of its own.
    unsigned char sequence() const { return m_sequence; }

    decoder::GridDecoder& decoder() { return m_decoder; }

private:
    void requestFullScreen();
    /// Drops what was half received and waits for the next screen header.
    void awaitHeader();
    void requestUpdates();
    void send(unsigned char command);
    void onPause(const communicator::channel::PData& message);
    void onHeader(const unsigned char* data, int length);
    Outcome onStreamEnd(const unsigned char* data, int length);
    /// Decodes a chunk now, or holds it for the stream's end.
    void onChunk(unsigned char command, const unsigned char* data, int length);
    void decodeChunk(const unsigned char* data, int length);
    void decodeHeldChunks();

    ViewerScreen& m_screen;
    Sender m_send;
    decoder::GridDecoder m_decoder;

    unsigned char m_sequence = 0;
    /// A full screen was asked for and its header has not come yet.
    bool m_awaitingHeader = false;
    /// A header or a first chunk came, and the stream's last chunk has not.
    bool m_inStream = false;
    /// The updates after the stream now arriving are asked for.
    bool m_requestedNext = false;
    /// The stream arriving is outside build-up mode, so its chunks wait for the last one.
    bool m_holding = false;
    std::vector<QByteArray> m_heldChunks;
    qsizetype m_heldBytes = 0;
    /// Since the last sign that the screen is coming.
    QElapsedTimer m_progress;
    int m_stallTimeout = kDefaultStallTimeout;
    bool m_firstPending = true;
    bool m_lastWasFirst = false;
    std::atomic<bool> m_forceScreenInit = false;
    std::atomic<bool> m_paused = false;
    std::atomic<int> m_zoom = 100;
};

} // namespace session::view
