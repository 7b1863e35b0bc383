#include "session/presenter/IWindowSelector.h"

#include "base/Log.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QSocketNotifier>
#include <QThread>

#include <utility>

namespace session::view::selector {

namespace {

constexpr int kIconSize = 16;

} // namespace

IWindowSelector::IWindowSelector(curtain::CurtainManager& curtain, QObject* parent)
    : QObject(parent)
    , m_curtain(curtain)
    , m_previewFilter(&curtain)
{
    m_timer.setInterval(kPreviewIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &IWindowSelector::onTimer);
    m_changeRefresh.setSingleShot(true);
    connect(&m_changeRefresh, &QTimer::timeout, this, [this] {
        if (!m_initialized)
            return;
        m_quietTicks = 0;
        refreshRows();
    });
    QTimer::singleShot(kFirstTickMs, this, [this] {
        onTimer();
        m_timer.start();
    });
}

IWindowSelector::~IWindowSelector() = default;

void IWindowSelector::addEventListener(EventListener* listener)
{
    std::lock_guard lock(m_listenerMutex);
    if (listener == nullptr || m_listeners.contains(listener))
        return;
    m_listeners.append(listener);
    listener->lockGUI();
    const int appsStart = std::min(getRowAppsStart(), rowCount());
    for (int row = 0; row < appsStart; ++row) {
        const Row& item = m_rows[row];
        listener->onItemAdded(item.id, item.name, item.tooltip, item.icon, item.clicked);
    }
    // Window rows go in from the last, each at the front of the windows, so the listener ends in the same order.
    for (int row = rowCount() - 1; row >= appsStart; --row) {
        const Row& item = m_rows[row];
        listener->onItemAdded(item.id, item.name, item.tooltip, item.icon, item.clicked);
    }
    listener->onColorChanged(getCurtainColor());
    listener->unlockGUI();
}

void IWindowSelector::removeEventListener(EventListener* listener)
{
    std::lock_guard lock(m_listenerMutex);
    if (listener != nullptr)
        m_listeners.removeAll(listener);
}

void IWindowSelector::notifyPreviewUpdated(VideoFrame* frame)
{
    forEachListener([frame](EventListener* listener) {
        if (listener->isGUIVisible())
            listener->onPreviewUpdated(frame);
    });
}

void IWindowSelector::initialize()
{
    if (m_windowList == nullptr) {
        try {
            m_windowList = platform::openWindowList();
        } catch (const platform::PlatformException& e) {
            logWarning("IWindowSelector::initialize: no window list: %1", e.getReason());
        }
    }
    if (m_windowList != nullptr && m_changeNotifier == nullptr) {
        // The first question has the display report changes.
        m_windowList->mayHaveChanged();
        if (const int descriptor = m_windowList->changeDescriptor(); descriptor >= 0) {
            m_changeNotifier = std::make_unique<QSocketNotifier>(descriptor, QSocketNotifier::Read);
            connect(m_changeNotifier.get(), &QSocketNotifier::activated, this, &IWindowSelector::onDisplayChanged);
        }
    }
    forEachListener([](EventListener* listener) { listener->onListCleared(); });
    m_rows = leadingRows();
    forEachListener([this](EventListener* listener) {
        for (const Row& item : m_rows)
            listener->onItemAdded(item.id, item.name, item.tooltip, item.icon, item.clicked);
    });
    m_initialized = true;
    refreshRows();
}

void IWindowSelector::setShowNewApps(bool on)
{
    curtain::CurtainManager::Switches switches = m_curtain.switches();
    switches.newApplications = on;
    m_curtain.setSwitches(switches);
    updateProperties();
}

void IWindowSelector::updateProperties()
{
    m_quietTicks = kQuietTicksBeforeRefresh;
    forEachListener([](EventListener* listener) { listener->onPropertiesUpdated(); });
}

bool IWindowSelector::isShareable(const platform::WindowInfo& window) const
{
    using platform::WindowType;
    if (window.type != WindowType::Normal && window.type != WindowType::Dialog)
        return false;
    if (window.processId != 0 && window.processId == QCoreApplication::applicationPid())
        return false;
    // A window hidden by hand stays listed, so that it can be shown again; what the switches hide of the whole
    // screen (a window opened after sharing began, say) may still be shared by itself.
    return m_curtain.mayShareTitle(window.title);
}

QIcon IWindowSelector::iconOf(WId window) const
{
    // Pixmaps need a GUI application; without one the rows have no icons.
    if (m_windowList == nullptr || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return {};
    const QImage image = m_windowList->icon(window, kIconSize);
    // Many programs give their picture only as an old-style bitmap, or none: they get a plain window, so that every
    // row lines up.
    return image.isNull() ? QIcon(QStringLiteral(":/images/app_sel/window.svg")) : QIcon(QPixmap::fromImage(image));
}

IWindowSelector::Row IWindowSelector::windowRow(const platform::WindowInfo& window) const
{
    Row row;
    row.id = static_cast<long>(window.id);
    row.name = rowName(window);
    row.tooltip = window.application;
    row.icon = iconOf(window.id);
    return row;
}

void IWindowSelector::insertRow(int row, const Row& item)
{
    m_rows.insert(row, item);
    // A listener puts an added window at the front of its windows, where the newest belongs.
    forEachListener([&](EventListener* listener) {
        listener->onItemAdded(item.id, item.name, item.tooltip, item.icon, item.clicked);
    });
}

void IWindowSelector::removeRow(int row)
{
    m_rows.removeAt(row);
    forEachListener([row](EventListener* listener) { listener->onItemRemoved(row); });
}

void IWindowSelector::changeRow(int row, const Row& item)
{
    m_rows[row] = item;
    forEachListener([&](EventListener* listener) {
        listener->onItemChanged(row, item.name, item.tooltip, item.icon, item.clicked);
    });
}

void IWindowSelector::onDisplayChanged()
{
    // Asking takes what the display sent, so the descriptor stays quiet until it sends something new.
    const bool changed = m_windowList != nullptr && m_windowList->mayHaveChanged();
    if (m_windowList == nullptr || m_windowList->changeDescriptor() < 0) {
        m_changeNotifier->setEnabled(false);
        return;
    }
    if (!changed || !m_initialized || m_changeRefresh.isActive())
        return;
    const auto gap = std::chrono::milliseconds(kChangeRefreshGapMs);
    const auto since = std::chrono::steady_clock::now() - m_lastRefresh;
    if (since < gap) {
        m_changeRefresh.start(std::chrono::ceil<std::chrono::milliseconds>(gap - since));
        return;
    }
    m_quietTicks = 0;
    refreshRows();
}

void IWindowSelector::refreshRows()
{
    if (m_windowList == nullptr)
        return;
    m_lastRefresh = std::chrono::steady_clock::now();
    QList<platform::WindowInfo> windows;
    try {
        windows = m_windowList->windows();
    } catch (const platform::PlatformException& e) {
        logWarning("IWindowSelector::refreshRows: %1", e.getReason());
        return;
    }
    // A report that came while the list was read was taken off the descriptor with the answers, and would wait for
    // the next tick: asked for once the rows are done.
    if (m_changeNotifier != nullptr && m_changeNotifier->isEnabled() && !std::exchange(m_recheckQueued, true))
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_recheckQueued = false;
                onDisplayChanged();
            },
            Qt::QueuedConnection);
    QList<platform::WindowInfo> shareable;
    for (const platform::WindowInfo& window : windows) {
        if (isShareable(window))
            shareable.append(window);
    }
    const int appsStart = getRowAppsStart();
    // Gone windows leave; a window the presenter clicked that closes takes its click with it.
    for (int row = rowCount() - 1; row >= appsStart; --row) {
        const auto found = std::find_if(shareable.begin(), shareable.end(), [&](const platform::WindowInfo& window) {
            return static_cast<long>(window.id) == m_rows[row].id;
        });
        if (found == shareable.end()) {
            removeRow(row);
            continue;
        }
        // Looked at every tick: a row whose texts stay keeps its icon, which is not read again.
        if (rowName(*found) == m_rows[row].name && found->application == m_rows[row].tooltip)
            continue;
        Row updated = windowRow(*found);
        updated.clicked = m_rows[row].clicked;
        updated.state = m_rows[row].state;
        if (updated.name != m_rows[row].name || updated.tooltip != m_rows[row].tooltip)
            changeRow(row, updated);
    }
    // New windows come in at the front of the windows, newest first.
    for (const platform::WindowInfo& window : shareable) {
        const bool known = std::any_of(m_rows.begin() + std::min(appsStart, rowCount()), m_rows.end(),
                                       [&](const Row& row) { return row.id == static_cast<long>(window.id); });
        if (!known)
            insertRow(std::min(appsStart, rowCount()), windowRow(window));
    }
}

void IWindowSelector::onTimer()
{
    if (QThread::currentThread() != thread()) {
        logWarning("IWindowSelector::update: update request NOT in main thread!!!");
        return;
    }
    if (!m_initialized)
        return;
    // The rows stay true while viewers watch too: a shared window that closes must leave the list. The windows are
    // read again when the display reports a change, and now and then for what it does not report (the filtering
    // rules and the curtain's own choices).
    if (++m_quietTicks >= kQuietTicksBeforeRefresh || m_windowList == nullptr || m_windowList->mayHaveChanged()) {
        m_quietTicks = 0;
        refreshRows();
    }
    bool visible = false;
    forEachListener([&visible](EventListener* listener) { visible = visible || listener->isGUIVisible(); });
    if (visible && !m_previewShown.exchange(true)) {
        std::lock_guard lock(m_streamMutex);
        m_streamStale = true;
    }
    m_previewShown = visible;
    if (!visible || (m_viewers != 0 && !m_forced))
        return;
    FrameProducer* producer = previewProducer();
    if (producer == nullptr)
        return;
    VideoFrame raw;
    QList<QRect> changed;
    // The windows are read before the capture too, as the stream does: a hidden window that moves meanwhile is
    // covered where it was and where it went.
    m_previewFilter.prepare();
    if (producer->capture(raw, changed) != FrameProducer::Capture::Captured || raw.width() == 0 || raw.height() == 0)
        return;
    VideoFrame frame = m_previewFilter.apply(raw, producer->area().topLeft(), changed, true);
    emit filterScreen(&frame);
    notifyPreviewUpdated(&frame);
}

} // namespace session::view::selector

namespace session::view::selector {

void IWindowSelector::offerStreamFrame(const VideoFrame& frame, bool changed)
{
    if (!m_previewShown || frame.width() == 0 || frame.height() == 0)
        return;
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard lock(m_streamMutex);
        if (!changed && !m_streamStale)
            return;
        if (m_streamPending || now - m_lastStreamCopy < std::chrono::milliseconds(kPreviewIntervalMs)) {
            m_streamStale = true;
            return;
        }
        m_streamFrame = frame;
        m_lastStreamCopy = now;
        m_streamStale = false;
        m_streamPending = true;
    }
    QMetaObject::invokeMethod(this, &IWindowSelector::deliverStreamFrame, Qt::QueuedConnection);
}

void IWindowSelector::deliverStreamFrame()
{
    VideoFrame frame;
    {
        std::lock_guard lock(m_streamMutex);
        std::swap(frame, m_streamFrame);
        m_streamPending = false;
    }
    // Nobody watches any more: the selector's own tick shows the preview again.
    if (m_viewers == 0 && !m_forced)
        return;
    notifyPreviewUpdated(&frame);
}

} // namespace session::view::selector
