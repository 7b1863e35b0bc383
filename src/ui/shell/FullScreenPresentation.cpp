/*
 * Decides whether a presentation covers a monitor in front of the user. `isInFrontNow` opens the
 * window and monitor lists at its first call, asks the window list whether anything may have
 * changed, and only then passes fresh lists to `isInFront`, which judges them without touching the
 * display. The last answer is kept between calls, and a failure to open is remembered so that it
 * is not tried again.
 */
#include "ui/shell/FullScreenPresentation.h"

#include "base/Log.h"
#include "platform/Platform.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

/// The window classes of the presentation programs of this desktop, in lower case.
constexpr std::array<QLatin1StringView, 4> kPresentationPrograms{
    QLatin1StringView("libreoffice-impress"), QLatin1StringView("wpp"), QLatin1StringView("calligrastage"),
    QLatin1StringView("pdfpc")};

/// Windows that float over any other without being what the user looks at.
bool isOverlay(platform::WindowType type)
{
    using platform::WindowType;
    return type == WindowType::Popup || type == WindowType::Dock || type == WindowType::Desktop ||
           type == WindowType::Toolbar || type == WindowType::Utility || type == WindowType::Splash;
}

} // namespace

bool FullScreenPresentation::isPresentationProgram(const QString& application)
{
    const QString name = application.toLower();
    // The whole name must match: "WPP" does, "wpp-helper" does not.
    return std::any_of(kPresentationPrograms.begin(), kPresentationPrograms.end(),
                       [&](QLatin1StringView program) { return name == program; });
}

bool FullScreenPresentation::isInFront(const QList<platform::WindowInfo>& windows,
                                       const QList<platform::Monitor>& monitors, qint64 ownProcess)
{
    // Top first.
    for (qsizetype index = windows.size() - 1; index >= 0; --index) {
        const platform::WindowInfo& window = windows[index];
        if (!window.viewable || window.minimised || isOverlay(window.type))
            continue;
        // A process number of 0 turns off the skipping of own windows.
        if (ownProcess != 0 && window.processId == ownProcess)
            continue;
        // The topmost window of another program decides.
        if (!isPresentationProgram(window.application))
            return false;
        // Either rectangle may cover the monitor, and covering it exactly is enough; on a 1920 ×
        // 1080 monitor a window of 1920 × 1040 does not count.
        return std::any_of(monitors.begin(), monitors.end(), [&](const platform::Monitor& monitor) {
            return window.geometry.contains(monitor.geometry) || window.frameGeometry.contains(monitor.geometry);
        });
    }
    return false;
}

bool FullScreenPresentation::open()
{
    if (m_windows)
        return true;
    if (m_unavailable)
        return false;
    try {
        m_windows = platform::openWindowList();
        m_monitors = platform::openMonitorList();
        return true;
    } catch (const platform::PlatformException& exception) {
        logWarning("FullScreenPresentation: the desktop's windows cannot be read: %1", exception.getReason());
        // The window list may already be open when the monitor list fails; both go, since a set
        // `m_windows` means that both are ready.
        m_windows.reset();
        m_monitors.reset();
        m_unavailable = true;
        return false;
    }
}

bool FullScreenPresentation::isInFrontNow()
{
    if (!open())
        return false;
    // The list is read again only when the desktop has changed since.
    if (!m_windows->mayHaveChanged())
        return m_lastAnswer;
    try {
        m_lastAnswer = isInFront(m_windows->windows(), m_monitors->monitors(), QCoreApplication::applicationPid());
    } catch (const platform::PlatformException& exception) {
        logWarning("FullScreenPresentation: the desktop's windows cannot be read: %1", exception.getReason());
        // The answer stays false until the window list reports another possible change.
        m_lastAnswer = false;
    }
    return m_lastAnswer;
}
