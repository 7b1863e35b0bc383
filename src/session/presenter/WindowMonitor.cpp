#include "session/presenter/WindowMonitor.h"

#include "base/Log.h"

namespace session::view {

WindowMonitor::~WindowMonitor() = default;

std::shared_ptr<WindowMonitor> WindowMonitor::Instance(bool create)
{
    static std::mutex mutex;
    static std::shared_ptr<WindowMonitor> instance;
    std::lock_guard lock(mutex);
    if (instance == nullptr && create)
        instance = std::make_shared<WindowMonitor>();
    return instance;
}

void WindowMonitor::setSelectedWId(long window)
{
    {
        std::lock_guard lock(m_mutex);
        m_selected = window;
    }
    wake();
}

long WindowMonitor::selectedWId() const
{
    std::lock_guard lock(m_mutex);
    return m_selected;
}

bool WindowMonitor::isCapturing() const
{
    const long selected = selectedWId();
    return selected != kNothing && selected != kDesktop;
}

QRect WindowMonitor::getWindowGeometry(long window)
{
    if (window <= 0)
        return {};
    try {
        return platform::openWindowCapture(static_cast<WId>(window))->geometry();
    } catch (const platform::PlatformException&) {
        return {};
    }
}

WindowMonitor::Use WindowMonitor::use()
{
    using namespace std::chrono_literals;
    std::unique_lock lock(m_useMutex, std::try_to_lock);
    // A thread waiting for damage holds the capture: waking it makes it let go. The wake is repeated, since the
    // waiter may have opened another capture after it was woken; a release told before this wait began is caught
    // by the next attempt.
    while (!lock.owns_lock()) {
        {
            std::unique_lock guard(m_mutex);
            if (m_capture != nullptr)
                m_capture->wake();
            m_released.wait_for(guard, 10ms);
        }
        lock.try_lock();
    }
    return {*this, std::move(lock)};
}

void WindowMonitor::replaceCapture(std::unique_ptr<platform::WindowCapture> capture)
{
    std::unique_lock lock(m_mutex);
    std::swap(m_capture, capture);
    lock.unlock();
    // The old capture closes its display connection outside the lock.
}

platform::WindowCapture* WindowMonitor::current()
{
    const long selected = selectedWId();
    if (selected == kNothing || selected == kDesktop) {
        if (m_capture != nullptr)
            replaceCapture(nullptr);
        return nullptr;
    }
    if (m_capture == nullptr || m_capture->window() != static_cast<WId>(selected)) {
        replaceCapture(platform::openWindowCapture(static_cast<WId>(selected)));
        m_lastSize = {};
    }
    if (!m_capture->exists()) {
        // Closed: share nothing from now on rather than fall back to anything else.
        {
            std::lock_guard lock(m_mutex);
            if (m_selected == selected)
                m_selected = kNothing;
        }
        replaceCapture(nullptr);
        return nullptr;
    }
    return m_capture.get();
}

void WindowMonitor::setTitleCheck(TitleCheck check)
{
    std::lock_guard lock(m_checkMutex);
    m_titleCheck = std::move(check);
}

bool WindowMonitor::mayShare(platform::WindowCapture& capture, long selected)
{
    {
        std::lock_guard lock(m_checkMutex);
        if (!m_titleCheck || m_titleCheck(capture.title()))
            return true;
    }
    // As for a window that closed: the presenter chooses again, and a title that is allowed later does not share
    // the window again by itself.
    logInfo("WindowMonitor: the shared window's title is not allowed any more: nothing is shared");
    {
        std::lock_guard lock(m_mutex);
        if (m_selected == selected)
            m_selected = kNothing;
    }
    replaceCapture(nullptr);
    m_lastSize = {};
    return false;
}

QRect WindowMonitor::area()
{
    const auto held = use();
    platform::WindowCapture* capture = current();
    return capture == nullptr ? QRect() : capture->geometry();
}

FrameProducer::Capture WindowMonitor::capture(VideoFrame& frame, QList<QRect>& changed)
{
    const auto held = use();
    platform::WindowCapture* capture = current();
    if (capture == nullptr)
        return Capture::NothingShared;
    const QRect bounds = capture->bounds();
    if (bounds.isEmpty())
        return Capture::NothingShared;
    QList<QRect> damage = capture->takeDamage();
    if (bounds.size() != m_lastSize || frame.width() != bounds.width() || frame.height() != bounds.height()) {
        frame.setSize(bounds.width(), bounds.height());
        damage = {bounds};
        m_lastSize = bounds.size();
    }
    const platform::PixelTarget target{frame.pixels(), frame.width(), frame.height(), frame.width()};
    for (const QRect& rectangle : damage) {
        const QRect inside = rectangle & bounds;
        if (inside.isEmpty())
            continue;
        const platform::PixelTarget part{target.row(inside.top()) + inside.left(), inside.width(), inside.height(),
                                         target.stride};
        if (!capture->grab(inside, part)) {
            // Minimised or on another desktop: nothing to show until it comes back whole.
            m_lastSize = {};
            return Capture::NothingShared;
        }
        changed.append(inside);
    }
    // Looked at after the pixels were read: a title that the display took before them has been reported by then,
    // since the display answers on this connection in order.
    if (!mayShare(*capture, static_cast<long>(capture->window()))) {
        changed.clear();
        return Capture::NothingShared;
    }
    return Capture::Captured;
}

void WindowMonitor::waitForChange(std::chrono::milliseconds limit)
{
    {
        const auto held = use();
        platform::WindowCapture* capture = current();
        if (capture != nullptr) {
            capture->waitForDamage(limit);
            return;
        }
    }
    // Nothing to watch: a new selection or a wake ends the wait.
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, limit, [this] { return m_woken; });
    m_woken = false;
}

void WindowMonitor::wake()
{
    std::lock_guard lock(m_mutex);
    m_woken = true;
    m_changed.notify_all();
    if (m_capture != nullptr)
        m_capture->wake();
}

} // namespace session::view
