#pragma once

#include "session/codec/GridEncoder.h"
#include "session/codec/VideoFrame.h"
#include "session/presenter/FrameFilter.h"
#include "session/presenter/FrameProducer.h"
#include "session/presenter/MessageRecycler.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace session::communicator {
class ISessionCommunicator;
class IProviderEventListener;
} // namespace session::communicator

namespace session::view {

/// The presenter's screen stream: answers each screen request with the frames that changed, on a thread of its own.
///
/// A request is held until something changes, the screen, the filter's overlays or pointers, and answered at once
/// when it does. A screen header goes before the first stream, before every full screen and whenever the size
/// changes; after `startOver` the next answer is a full screen. While paused, the viewers get one pause notice and
/// nothing new after it.
class ScreenStreamer {
public:
    static constexpr int kFullZoom = 100;

    ScreenStreamer(communicator::ISessionCommunicator& session, FrameFilter& filter);
    ~ScreenStreamer();

    void start();
    /// Returns once the thread has ended.
    void stop();

    /// What is shared from now on; null shares nothing. Any thread.
    void setProducer(std::shared_ptr<FrameProducer> producer);
    std::shared_ptr<FrameProducer> producer() const;
    void setListener(communicator::IProviderEventListener* listener);

    /// A request of the viewers, with the sequence to echo. Any thread.
    void request(bool full, unsigned char sequence);
    /// The stream starts over: the next answer carries a header and every box, whatever was asked.
    void startOver();
    /// The next picture carries a header and every box, as after `startOver`, but a pause notice already given is
    /// not repeated: a recorder that waits for a header asks for it so. Any thread.
    void requestHeader();
    void setPaused(bool paused, const QString& text = {});
    bool isPaused() const;
    /// The frames are scaled to `percent` of their size before encoding (100 unscaled); the next answer is full.
    void setZoomPercent(int percent);
    int zoomPercent() const;
    void setBuildUp(bool on);
    /// The screen cannot be captured at all here, for this reason; empty when it can. Viewers then get a pause
    /// notice with the reason instead of a picture.
    void setCaptureUnavailable(const QString& reason);
    /// Written in the middle of the picture viewers get while nothing is shared, so that they know why they see
    /// no screen; empty for a plain picture. Any thread.
    void setNothingSharedText(const QString& text);
    /// Something of the filter changed: a held request may be answered.
    void wake();

    /// The size of the last screen header, and the area it showed in root coordinates.
    QSize screenSize() const;
    QRect sharedArea() const;
    /// Maps a point of the viewers' picture to root coordinates; empty outside the shared area.
    std::optional<QPoint> toRoot(QPoint viewerPoint) const;

private:
    struct Request {
        bool pending = false;
        bool full = false;
        unsigned char sequence = 0;
    };

    void run(std::stop_token stop);
    /// Answers the request; false when nothing changed and it is still held.
    bool answer(const Request& request);
    bool takeRequest(Request& request);
    void waitForWork(std::stop_token& stop, std::chrono::milliseconds limit);
    /// No request waits: captures the next change ahead, once after each answer.
    void idle(std::stop_token& stop);
    /// Gives memory back once the screen has been still for a while.
    void releaseWhenStill();
    void sendPause(unsigned char echo, unsigned char reason, const QString& text);
    void sendHeader(unsigned char echo, QSize size);
    void encode(const VideoFrame& frame, const QList<QRect>& changed, bool full, unsigned char echo);
    const VideoFrame& blankFrame();

    communicator::ISessionCommunicator& m_session;
    FrameFilter& m_filter;

    mutable std::mutex m_mutex;
    std::condition_variable_any m_wakeup;
    Request m_request;
    std::shared_ptr<FrameProducer> m_producer;
    communicator::IProviderEventListener* m_listener = nullptr;
    bool m_startOver = true;
    /// The stream started over: a pause is announced again.
    bool m_repeatPause = false;
    bool m_paused = false;
    QString m_pauseText;
    int m_zoom = kFullZoom;
    bool m_buildUp = false;
    bool m_woken = false;
    QString m_unavailable;
    QString m_nothingSharedText;
    QSize m_headerSize;
    QRect m_area;

    // The thread's own.
    encoder::GridEncoder m_encoder;
    /// The stream's messages, in buffers that the ones sent before gave back.
    MessageRecycler m_messages;
    VideoFrame m_raw;
    /// What the capture ahead found changed, for the next answer.
    QList<QRect> m_carried;
    bool m_prefetch = false;
    VideoFrame m_zoomed;
    VideoFrame m_blank;
    QString m_blankText;
    std::shared_ptr<FrameProducer> m_lastProducer;
    bool m_pauseSent = false;
    bool m_failureSent = false;
    unsigned char m_echo = 0;
    bool m_firstChunk = true;
    /// Whether the stream goes out even when no box changed: full screens always do.
    bool m_mustSend = false;
    bool m_sentNothing = false;
    std::chrono::steady_clock::time_point m_lastChange = std::chrono::steady_clock::now();
    /// Memory was given back since the last change.
    bool m_released = false;
    std::jthread m_thread;
};

} // namespace session::view
