#pragma once

#include "platform/MonitorList.h"
#include "platform/WindowList.h"

#include <QList>
#include <QString>

#include <memory>

/// Finds out whether another program shows a presentation full screen in front of the desktop: the topmost shown
/// window that is not this process's own belongs to a presentation program and covers a whole monitor. The presenter's
/// main window steps aside for it.
///
/// Opens its display connections on first use; when the display cannot be asked, no presentation is ever found. One
/// thread at a time.
class FullScreenPresentation {
public:
    /// Whether the window class (as `WindowInfo::application` gives it) is that of a presentation program.
    static bool isPresentationProgram(const QString& application);
    /// `windows` in stacking order, bottom first; windows of `ownProcess` are looked through.
    static bool isInFront(const QList<platform::WindowInfo>& windows, const QList<platform::Monitor>& monitors,
                          qint64 ownProcess);

    /// Asks the desktop now.
    bool isInFrontNow();

private:
    bool open();

    std::unique_ptr<platform::WindowList> m_windows;
    std::unique_ptr<platform::MonitorList> m_monitors;
    bool m_unavailable = false;
    bool m_lastAnswer = false;
};
