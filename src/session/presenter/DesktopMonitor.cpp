/*
 * Copies the changed parts of the chosen monitors' common rectangle from the display into a frame.
 * `capture` gets damage in root coordinates, cuts it to the shared rectangle and reports it
 * relative to that rectangle's top left corner. `m_lastArea` remembers the rectangle of the last
 * frame; when it is null or differs, the whole frame is read again. `CaptureStruct` holds the
 * monitors and their flags in two lists with equal indexes, which its mutex keeps in step.
 */
#include "session/presenter/DesktopMonitor.h"

#include "base/Log.h"

#include <algorithm>

namespace session::view {

int DesktopMonitor::CaptureStruct::count() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_monitors.size());
}

bool DesktopMonitor::CaptureStruct::isEnabled(int index) const
{
    std::lock_guard lock(m_mutex);
    return index >= 0 && index < static_cast<int>(m_enabled.size()) && m_enabled[static_cast<std::size_t>(index)];
}

void DesktopMonitor::CaptureStruct::setEnabled(int index, bool on)
{
    std::lock_guard lock(m_mutex);
    if (index >= 0 && index < static_cast<int>(m_enabled.size()))
        m_enabled[static_cast<std::size_t>(index)] = on;
}

void DesktopMonitor::CaptureStruct::toggle(int index)
{
    std::lock_guard lock(m_mutex);
    if (index >= 0 && index < static_cast<int>(m_enabled.size()))
        m_enabled[static_cast<std::size_t>(index)] = !m_enabled[static_cast<std::size_t>(index)];
}

void DesktopMonitor::CaptureStruct::update(const QList<platform::Monitor>& monitors)
{
    std::lock_guard lock(m_mutex);
    std::vector<bool> enabled;
    for (const platform::Monitor& monitor : monitors) {
        // Monitors are matched by name, as their order may change: with A off and B on, a new list
        // of B, C, A gives on, on, off.
        const auto known = std::find_if(m_monitors.begin(), m_monitors.end(),
                                        [&](const platform::Monitor& old) { return old.name == monitor.name; });
        // The end test comes first, so `m_enabled` is not indexed past its end for a new monitor.
        enabled.push_back(known == m_monitors.end() || m_enabled[static_cast<std::size_t>(known - m_monitors.begin())]);
    }
    m_monitors = monitors;
    m_enabled = std::move(enabled);
}

QRect DesktopMonitor::CaptureStruct::area() const
{
    std::lock_guard lock(m_mutex);
    QRect enabled;
    QRect all;
    // Uniting rectangles gives their bounding box: two monitors 1920 wide at x 0 and x 1920 make
    // one 3840 wide. Whatever lies between two enabled monitors is inside it as well.
    for (qsizetype n = 0; n < m_monitors.size(); ++n) {
        all |= m_monitors[n].geometry;
        if (m_enabled[static_cast<std::size_t>(n)])
            enabled |= m_monitors[n].geometry;
    }
    return enabled.isEmpty() ? all : enabled;
}

int DesktopMonitor::CaptureStruct::singleEnabled() const
{
    std::lock_guard lock(m_mutex);
    if (std::count(m_enabled.begin(), m_enabled.end(), true) != 1)
        return -1;
    return static_cast<int>(std::find(m_enabled.begin(), m_enabled.end(), true) - m_enabled.begin());
}

DesktopMonitor::DesktopMonitor()
    : m_capture(platform::openScreenCapture())
    , m_monitorList(platform::openMonitorList())
{
    m_monitors.update(m_monitorList->monitors());
}

DesktopMonitor::~DesktopMonitor() = default;

std::shared_ptr<DesktopMonitor> DesktopMonitor::Instance(bool create)
{
    static std::mutex mutex;
    static std::shared_ptr<DesktopMonitor> instance;
    std::lock_guard lock(mutex);
    if (instance == nullptr && create) {
        try {
            // When this throws, `instance` stays null, and a later call with `create` set tries
            // again.
            instance = std::make_shared<DesktopMonitor>();
        } catch (const platform::PlatformException& e) {
            logWarning("DesktopMonitor::Instance: the desktop cannot be captured: %1", e.getReason());
        }
    }
    return instance;
}

void DesktopMonitor::followSharedMonitorChoice()
{
    // Asked without creating: a preview alone must not bring the shared capturer into being.
    const std::shared_ptr<DesktopMonitor> shared = Instance(false);
    if (shared == nullptr || shared.get() == this)
        return;
    // Flags are carried over by index, not by name; `setEnabled` ignores an index that this
    // object's list does not have.
    for (int index = 0; index < shared->m_monitors.count(); ++index)
        m_monitors.setEnabled(index, shared->m_monitors.isEnabled(index));
}

QRect DesktopMonitor::area()
{
    return m_monitors.area() & m_capture->bounds();
}

FrameProducer::Capture DesktopMonitor::capture(VideoFrame& frame, QList<QRect>& changed)
{
    const QRect bounds = m_capture->bounds();
    if (bounds != m_lastArea && !m_lastArea.isNull())
        // The screen changed its size: the monitors may have moved too.
        m_monitors.update(m_monitorList->monitors());
    const QRect shared = m_monitors.area() & bounds;
    if (shared.isEmpty())
        return Capture::NothingShared;
    // Taken before the pixels are read, so that a change during the copying is left for the next
    // call.
    QList<QRect> damage = m_capture->takeDamage();
    if (shared != m_lastArea || frame.width() != shared.width() || frame.height() != shared.height()) {
        frame.setSize(shared.width(), shared.height());
        // The resized or moved frame holds nothing worth keeping, so the whole rectangle replaces
        // the reported damage.
        damage = {shared};
        m_lastArea = shared;
    }
    const platform::PixelTarget target{frame.pixels(), frame.width(), frame.height(), frame.width()};
    for (const QRect& rectangle : damage) {
        const QRect inside = rectangle & shared;
        if (inside.isEmpty())
            continue;
        // With the shared rectangle starting at (1920, 0), damage at (2000, 10) lands at (80, 10)
        // in the frame.
        const QRect local = inside.translated(-shared.topLeft());
        // A window into the frame: it starts at the part's first pixel but keeps the full frame's
        // stride, so each row lands below the one before.
        const platform::PixelTarget part{target.row(local.top()) + local.left(), local.width(), local.height(),
                                         target.stride};
        // Earlier rectangles may already be in `changed` when this fails; the null area makes the
        // next capture replace them all.
        if (!m_capture->grab(inside, part)) {
            // Whatever was asked is asked again next time, whole.
            m_lastArea = QRect();
            return Capture::Failed;
        }
        changed.append(local);
    }
    return Capture::Captured;
}

void DesktopMonitor::waitForChange(std::chrono::milliseconds limit)
{
    m_capture->waitForDamage(limit);
}

void DesktopMonitor::wake()
{
    m_capture->wake();
}

} // namespace session::view
