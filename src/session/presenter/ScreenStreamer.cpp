/*
 * Sends the shared picture to the viewers, one answer for each request that finds something to
 * show. Public calls leave their values under `m_mutex`, and those that may end a wait call
 * `wake`. The stream thread in `run` takes the merged request and `answer` carries it through
 * capture, filter, zoom, header and encoder, whose signals send the chunks. A request without an
 * answer is put back and tried again after the next change or time limit. The encoder, the frames
 * and the sent marks belong to the stream thread and are used without the lock.
 */
#include "session/presenter/ScreenStreamer.h"

#include "base/FreeMemory.h"
#include "base/Log.h"
#include "session/codec/ScreenHeader.h"
#include "session/communicator/ISessionCommunicator.h"
#include "session/presenter/IProviderEventListener.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ScreenPause.h"
#include "session/wire/ScreenResponse.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace session::view {

namespace {

namespace screen = communicator::channel::screen;
using communicator::channel::ScreenPause;
using communicator::channel::ScreenResponse;

/// A held request looks again at least this often, in case a change went unreported.
constexpr std::chrono::milliseconds kHeldRequestCheck{1000};
/// After this long without a change, the coder's buffers and the heap's free memory go back to the system.
constexpr std::chrono::milliseconds kReleaseWhenStill{2000};
/// The picture viewers get while nothing is shared and no screen was shown before.
constexpr QSize kBlankSize{640, 480};
constexpr unsigned int kBlankColour = 0x303030;
constexpr unsigned int kBlankTextColour = 0xD8DCE2;
constexpr int kBlankTextMinPixels = 12;
constexpr int kBlankTextMaxPixels = 28;
constexpr int kMinZoom = 10;
constexpr int kMaxZoom = 400;

} // namespace

ScreenStreamer::ScreenStreamer(communicator::ISessionCommunicator& session, FrameFilter& filter)
    : m_session(session)
    , m_filter(filter)
{
    // Connected without a receiver object, these run directly in the thread that emits. They use
    // the marks `encode` sets just before it starts the encoder. Two chunks and an end go out as
    // DATA_START, DATA and DATA_END; an end alone goes out as DATA_START_END.
    QObject::connect(&m_encoder, &encoder::IEncoder::dataEncoded, [this](const unsigned char* data, int length) {
        m_session.sendScreen(m_messages.make(m_firstChunk ? screen::RESP_SCREEN_DATA_START : screen::RESP_SCREEN_DATA,
                                             m_echo, data, length));
        m_firstChunk = false;
    });
    QObject::connect(&m_encoder, &encoder::IEncoder::encodingEnd, [this](const unsigned char* data, int length) {
        if (m_firstChunk && !m_mustSend && m_encoder.changedBoxes() == 0) {
            // Damage without a changed pixel: the request waits for a real change.
            m_sentNothing = true;
            return;
        }
        m_session.sendScreen(m_messages.make(
            m_firstChunk ? screen::RESP_SCREEN_DATA_START_END : screen::RESP_SCREEN_DATA_END, m_echo, data, length));
    });
}

ScreenStreamer::~ScreenStreamer()
{
    // The thread's own destructor would ask it to stop but not wake the producer it may be waiting
    // in, so it is ended here, while every member still exists.
    stop();
}

void ScreenStreamer::start()
{
    // A second start while the thread runs does nothing; after `stop` the thread is no longer
    // joinable and can be started anew.
    if (m_thread.joinable())
        return;
    m_thread = std::jthread([this](std::stop_token stop) { run(stop); });
}

void ScreenStreamer::stop()
{
    if (!m_thread.joinable())
        return;
    m_thread.request_stop();
    // The stop token ends waits on `m_wakeup`, but a wait inside the producer does not see it and
    // needs this wake. The stop is asked for first, so that the woken thread finds it.
    wake();
    m_thread.join();
}

void ScreenStreamer::setProducer(std::shared_ptr<FrameProducer> producer)
{
    // Declared outside the locked block, so that the old producer, if this was its last reference,
    // is destroyed without the lock held.
    std::shared_ptr<FrameProducer> old;
    {
        std::lock_guard lock(m_mutex);
        old = std::exchange(m_producer, std::move(producer));
    }
    // The stream thread may be waiting inside the old producer, which `wake` below no longer
    // reaches, as it wakes the new one.
    if (old != nullptr)
        old->wake();
    wake();
}

std::shared_ptr<FrameProducer> ScreenStreamer::producer() const
{
    std::lock_guard lock(m_mutex);
    return m_producer;
}

void ScreenStreamer::setListener(communicator::IProviderEventListener* listener)
{
    std::lock_guard lock(m_mutex);
    m_listener = listener;
}

void ScreenStreamer::request(bool full, unsigned char sequence)
{
    {
        std::lock_guard lock(m_mutex);
        // Requests that pile up become one: a full request with sequence 4 followed by a plain one
        // with 5 is answered once, in full, with 5. A plain request never takes back a full one.
        m_request.full = m_request.full || full;
        m_request.pending = true;
        m_request.sequence = sequence;
    }
    wake();
}

void ScreenStreamer::startOver()
{
    {
        std::lock_guard lock(m_mutex);
        m_startOver = true;
        m_repeatPause = true;
    }
    wake();
}

void ScreenStreamer::requestHeader()
{
    {
        std::lock_guard lock(m_mutex);
        // `m_repeatPause` is left alone here, which is the whole difference from `startOver`.
        m_startOver = true;
    }
    wake();
}

void ScreenStreamer::setPaused(bool paused, const QString& text)
{
    {
        std::lock_guard lock(m_mutex);
        m_paused = paused;
        m_pauseText = text;
    }
    wake();
}

bool ScreenStreamer::isPaused() const
{
    std::lock_guard lock(m_mutex);
    return m_paused;
}

void ScreenStreamer::setZoomPercent(int percent)
{
    {
        std::lock_guard lock(m_mutex);
        // Values out of range are pulled to the nearest limit: 5 becomes 10 and 1000 becomes 400.
        m_zoom = std::clamp(percent, kMinZoom, kMaxZoom);
        m_startOver = true;
    }
    wake();
}

int ScreenStreamer::zoomPercent() const
{
    std::lock_guard lock(m_mutex);
    return m_zoom;
}

void ScreenStreamer::setBuildUp(bool on)
{
    std::lock_guard lock(m_mutex);
    // No wake: the setting counts only for a full picture, and is read when the next one is made.
    m_buildUp = on;
}

void ScreenStreamer::setCaptureUnavailable(const QString& reason)
{
    {
        std::lock_guard lock(m_mutex);
        m_unavailable = reason;
    }
    wake();
}

void ScreenStreamer::setNothingSharedText(const QString& text)
{
    std::lock_guard lock(m_mutex);
    m_nothingSharedText = text;
}

void ScreenStreamer::wake()
{
    std::shared_ptr<FrameProducer> producer;
    {
        std::lock_guard lock(m_mutex);
        producer = m_producer;
        // The mark outlasts the notification, so a wake that comes just before the thread starts
        // to wait is not lost.
        m_woken = true;
    }
    m_wakeup.notify_all();
    // Called after the lock is released, on a reference of our own: the producer cannot vanish
    // meanwhile if another thread replaces it.
    if (producer != nullptr)
        producer->wake();
}

QSize ScreenStreamer::screenSize() const
{
    std::lock_guard lock(m_mutex);
    return m_headerSize;
}

QRect ScreenStreamer::sharedArea() const
{
    std::lock_guard lock(m_mutex);
    return m_area;
}

std::optional<QPoint> ScreenStreamer::toRoot(QPoint viewerPoint) const
{
    std::lock_guard lock(m_mutex);
    // Before the first header, or while nothing is shared, one of the sizes is empty and no point
    // maps; this also keeps the divisions below from dividing by zero.
    if (m_area.isEmpty() || m_headerSize.isEmpty() || !QRect(QPoint(0, 0), m_headerSize).contains(viewerPoint))
        return std::nullopt;
    // With an area that starts at 100 and is 1920 wide, shown 960 wide, x 480 becomes 100 + 480 *
    // 1920 / 960 = 1060. The product is formed in 64 bits, so that large values do not overflow.
    const int x = m_area.left() +
                  static_cast<int>(static_cast<long long>(viewerPoint.x()) * m_area.width() / m_headerSize.width());
    const int y = m_area.top() +
                  static_cast<int>(static_cast<long long>(viewerPoint.y()) * m_area.height() / m_headerSize.height());
    return QPoint(x, y);
}

bool ScreenStreamer::takeRequest(Request& request)
{
    std::lock_guard lock(m_mutex);
    if (!m_request.pending)
        return false;
    request = std::exchange(m_request, Request());
    return true;
}

void ScreenStreamer::waitForWork(std::stop_token& stop, std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    // Returns on a request, a wake, a stop or the time limit; callers look at the state again and
    // need not know which it was.
    m_wakeup.wait_for(lock, stop, limit, [this] { return m_request.pending || m_woken; });
    m_woken = false;
}

void ScreenStreamer::idle(std::stop_token& stop)
{
    const std::shared_ptr<FrameProducer> producer = this->producer();
    // `m_raw` holds the last producer's picture, so capturing ahead is left out until `answer` has
    // switched to a new producer and emptied it.
    if (!m_prefetch || producer == nullptr || producer != m_lastProducer || isPaused()) {
        waitForWork(stop, kHeldRequestCheck);
        return;
    }
    // Between an answer and the next request, the first change is captured at once, so that the request finds it
    // taken already. Once only: without requests, a busy screen is not read over and over.
    producer->waitForChange(kHeldRequestCheck);
    {
        std::lock_guard lock(m_mutex);
        // The wait may have ended because a request came; `answer` does the capture itself then,
        // and the capture ahead stays due.
        if (m_request.pending)
            return;
    }
    m_filter.prepare();
    // What changed is kept in `m_carried` until `answer` takes it, since the capture there adds to
    // a picture that already holds these changes.
    if (producer->capture(m_raw, m_carried) == FrameProducer::Capture::Failed) {
        m_raw = VideoFrame();
        m_carried.clear();
    }
    m_prefetch = false;
}

void ScreenStreamer::run(std::stop_token stop)
{
    Request request;
    while (!stop.stop_requested()) {
        if (!takeRequest(request)) {
            idle(stop);
            continue;
        }
        if (answer(request)) {
            m_prefetch = true;
            m_lastChange = std::chrono::steady_clock::now();
            m_released = false;
            continue;
        }
        releaseWhenStill();
        // Held: give it back, merged with anything newer, and wait for a change.
        std::shared_ptr<FrameProducer> producer;
        {
            std::lock_guard lock(m_mutex);
            // A request that came during `answer` keeps its newer sequence; the held one lends its
            // own only when there is none. A full request stays full either way.
            m_request.full = m_request.full || request.full;
            if (!m_request.pending)
                m_request.sequence = request.sequence;
            m_request.pending = true;
            producer = m_producer;
        }
        auto limit = kHeldRequestCheck;
        // The filter may have a change of its own due sooner. The added millisecond makes up for
        // the cast, which cuts fractions: 250.3 ms ahead waits 251 ms. A time already past gives 1
        // ms, and nothing waits longer than the usual check.
        if (const auto next = m_filter.nextChange()) {
            const auto until = std::chrono::duration_cast<std::chrono::milliseconds>(*next - FrameFilter::Clock::now() +
                                                                                     std::chrono::milliseconds(1));
            limit = std::clamp(until, std::chrono::milliseconds(1), limit);
        }
        if (stop.stop_requested())
            break;
        if (producer != nullptr) {
            producer->waitForChange(limit);
        } else {
            std::unique_lock lock(m_mutex);
            // Waits for `m_woken` alone: the held request has just been marked pending, so testing
            // that too would end the wait at once and spin.
            m_wakeup.wait_for(lock, stop, limit, [this] { return m_woken; });
            m_woken = false;
        }
    }
}

void ScreenStreamer::releaseWhenStill()
{
    if (m_released || std::chrono::steady_clock::now() - m_lastChange < kReleaseWhenStill)
        return;
    // A large stream's buffers are as large as a screen, and the heap keeps what it freed; a still screen needs
    // neither, and the next change allocates what it needs again.
    m_encoder.releaseBuffers();
    m_messages.release();
    base::releaseFreeMemory();
    m_released = true;
}

const VideoFrame& ScreenStreamer::blankFrame()
{
    const QSize size = m_headerSize.isEmpty() ? kBlankSize : m_headerSize;
    QString text;
    {
        std::lock_guard lock(m_mutex);
        text = m_nothingSharedText;
    }
    // Size and text are the key of the drawn picture; while both stay the same, no pixel is
    // touched.
    if (m_blank.width() == size.width() && m_blank.height() == size.height() && m_blankText == text)
        return m_blank;
    m_blank.setSize(size.width(), size.height());
    m_blank.clear(kBlankColour);
    m_blankText = text;
    if (!text.isEmpty()) {
        // Drawn once per size and text; the frame's words are 0x00RRGGBB, which the image's RGB32 layout shares
        // but for the top byte, cleared again below.
        QImage picture(reinterpret_cast<uchar*>(m_blank.pixels()), size.width(), size.height(),
                       size.width() * static_cast<int>(sizeof(unsigned int)), QImage::Format_RGB32);
        QPainter painter(&picture);
        QFont font = painter.font();
        // The text grows with the picture within limits: a height of 480 gives 20 pixels, 1080
        // would give 45 and is cut to 28, and 240 would give 10 and is raised to 12.
        font.setPixelSize(std::clamp(size.height() / 24, kBlankTextMinPixels, kBlankTextMaxPixels));
        painter.setFont(font);
        painter.setPen(QColor::fromRgb(kBlankTextColour));
        painter.drawText(QRect(QPoint(0, 0), size).adjusted(16, 16, -16, -16), Qt::AlignCenter | Qt::TextWordWrap,
                         text);
        painter.end();
        unsigned int* pixel = m_blank.pixels();
        for (std::size_t n = 0, count = std::size_t(size.width()) * std::size_t(size.height()); n < count; ++n)
            pixel[n] &= 0xFFFFFF;
    }
    return m_blank;
}

bool ScreenStreamer::answer(const Request& request)
{
    std::shared_ptr<FrameProducer> producer;
    communicator::IProviderEventListener* listener = nullptr;
    bool paused = false;
    QString pauseText;
    int zoom = kFullZoom;
    bool buildUp = false;
    bool full = request.full;
    QString unavailable;
    bool repeatPause = false;
    {
        std::lock_guard lock(m_mutex);
        repeatPause = std::exchange(m_repeatPause, false);
        unavailable = m_unavailable;
        producer = m_producer;
        listener = m_listener;
        paused = m_paused;
        pauseText = m_pauseText;
        zoom = m_zoom;
        buildUp = m_buildUp;
        // The exchange stands first so that it runs even when `full` is already true; otherwise
        // the mark would survive and force a second full picture.
        full = std::exchange(m_startOver, false) || full;
    }
    if (paused) {
        // Once per pause, and again after the stream started over: the viewers then wait for a header and know of
        // no pause.
        if (!m_pauseSent || repeatPause) {
            sendPause(request.sequence, screen::PAUSE_MANUAL, pauseText);
            m_pauseSent = true;
            if (listener != nullptr)
                listener->onPauseResponseSent();
        }
        // The mark was taken above but no picture went out, so it is put back for the first answer
        // after the pause.
        if (full) {
            std::lock_guard lock(m_mutex);
            m_startOver = true;
        }
        return false;
    }
    // Changes during the pause were not sent, so the first picture after it is a full one.
    if (std::exchange(m_pauseSent, false))
        full = true;
    // Starts from what `idle` found ahead. A new producer voids that list, as its rectangles
    // belong to the old picture.
    QList<QRect> changed = std::exchange(m_carried, {});
    if (producer != m_lastProducer) {
        m_raw = VideoFrame();
        m_lastProducer = producer;
        changed.clear();
        full = true;
    }

    // The window list is read before and after the capture, so a hidden window that moves meanwhile is covered
    // where it was and where it went.
    m_filter.prepare();
    FrameProducer::Capture result = FrameProducer::Capture::Failed;
    // With a reason set, the result stays Failed and the producer is not asked at all. A missing
    // producer counts as nothing shared, not as a failure, so it never reaches `failureReason`.
    if (unavailable.isEmpty())
        result = producer == nullptr ? FrameProducer::Capture::NothingShared : producer->capture(m_raw, changed);
    if (result == FrameProducer::Capture::Failed) {
        if (!m_failureSent || repeatPause) {
            const QString reason = unavailable.isEmpty() ? producer->failureReason() : unavailable;
            sendPause(request.sequence, screen::PAUSE_VISTA, reason);
            // The viewers are told again after a start over, but the log and the listener hear of
            // a failure once, until a capture works again.
            if (!std::exchange(m_failureSent, true)) {
                logWarning("ScreenStreamer: the screen cannot be captured: %1", reason);
                if (listener != nullptr)
                    listener->onCaptureUnavailable(reason);
            }
        }
        std::lock_guard lock(m_mutex);
        // The need for a full picture outlives the failed try.
        m_startOver = m_startOver || full;
        return false;
    }
    if (std::exchange(m_failureSent, false))
        full = true;

    const bool shared = result == FrameProducer::Capture::Captured;
    const QRect area = shared ? producer->area() : QRect();
    const VideoFrame& source = shared ? m_raw : blankFrame();
    // Sharing has just ended: the blank picture goes out in full once. `m_area` is emptied further
    // down, so the next round does not force it again.
    if (!shared && !m_area.isEmpty())
        full = true;
    if (full)
        changed = {QRect(0, 0, source.width(), source.height())};
    // Hidden windows are covered where the screen's picture shows them; one window's own picture holds none, and
    // nothing shared shows nothing of the screen.
    m_filter.setCoversHiddenWindows(shared && producer->showsWindowsAbove());
    const VideoFrame& filtered = m_filter.apply(source, area.topLeft(), changed, full);
    // The listener gets the picture before scaling, on the stream thread, even when nothing
    // changed.
    if (listener != nullptr) {
        Array<QRect, int> rectangles;
        for (const QRect& rectangle : changed)
            rectangles.append(rectangle);
        listener->onFilterScreen(const_cast<VideoFrame*>(&filtered), rectangles);
    }
    // Tested before the zoom empties the list: from there on an empty list means every box, not no
    // change.
    if (!full && changed.isEmpty())
        return false;

    const VideoFrame* frame = &filtered;
    if (zoom != kFullZoom) {
        // At 50 percent, 1920 becomes 960. A side that would round down to 0, such as 5 at 10
        // percent, is kept at 1.
        const int width = std::max(1, filtered.width() * zoom / kFullZoom);
        const int height = std::max(1, filtered.height() * zoom / kFullZoom);
        m_zoomed.setSize(width, height);
        VideoFrame::stretchPixels(filtered.pixels(), filtered.width(), filtered.height(), m_zoomed.pixels(), width,
                                  height);
        frame = &m_zoomed;
        // Scaled pixels spread: every box is examined.
        changed.clear();
    }
    const QSize size(frame->width(), frame->height());
    if (full || size != screenSize()) {
        sendHeader(request.sequence, size);
        m_encoder.setScreenDimension(size.width(), size.height());
        // setScreenDimension leaves the last-sent screen black; only the cleared mark makes every box go out.
        m_encoder.clearScreen();
        full = true;
    }
    {
        // Area and size are set together, so `toRoot` never scales with the size of one picture
        // and the area of another.
        std::lock_guard lock(m_mutex);
        m_area = area;
        m_headerSize = size;
    }
    m_encoder.setBuildUp(full && buildUp);
    encode(*frame, full ? QList<QRect>() : changed, full, request.sequence);
    // The encoder may find no changed pixel in the reported rectangles; the request is then held
    // as if nothing had been reported.
    return !m_sentNothing;
}

void ScreenStreamer::sendPause(unsigned char echo, unsigned char reason, const QString& text)
{
    const QByteArray message = ScreenPause{echo, reason, text}.toBytes();
    m_session.sendScreen(reinterpret_cast<const unsigned char*>(message.constData()), static_cast<int>(message.size()));
}

void ScreenStreamer::sendHeader(unsigned char echo, QSize size)
{
    ScreenHeader header;
    header.width = size.width();
    header.height = size.height();
    header.scaleFactor = m_encoder.jpegScaleFactor();
    // The header has one byte for the zoom, so 400 is sent as 255 instead of wrapping round to
    // 144.
    header.zoomPercent = static_cast<std::uint8_t>(std::clamp(zoomPercent(), 0, 255));
    const QByteArray message = ScreenResponse::toBytes(screen::RESP_SCREEN_INFO, echo, header.toBytes());
    m_session.sendScreen(reinterpret_cast<const unsigned char*>(message.constData()), static_cast<int>(message.size()));
}

void ScreenStreamer::encode(const VideoFrame& frame, const QList<QRect>& changed, bool full, unsigned char echo)
{
    // These marks must be set before the encoder starts, as its signals read them to choose the
    // message and the echoed sequence.
    m_echo = echo;
    m_firstChunk = true;
    m_mustSend = full;
    m_sentNothing = false;
    m_encoder.setUpdates(changed);
    m_encoder.encode(frame, 0, 0, frame.width(), frame.height());
}

} // namespace session::view
