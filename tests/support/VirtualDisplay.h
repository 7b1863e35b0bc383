#pragma once

#include "support/ChildProcess.h"

#include <QSize>

#include <optional>

namespace test {

/// An X server of its own, on a free display number. Throws when the server does not come up.
class VirtualDisplay {
public:
    explicit VirtualDisplay(QSize size = {1280, 800});

    /// Returns once the window manager is in charge of the display.
    void startWindowManager();

    /// The value of DISPLAY, such as ":7".
    const QString& name() const { return m_name; }
    /// What a child process needs in order to show its windows here.
    ChildProcess::Environment environment() const;

    /// Runs a tool such as xdotool on this display and returns what it printed.
    QByteArray run(const QString& program, const QStringList& arguments) const;

private:
    ChildProcess m_server;
    QString m_name;
    std::optional<ChildProcess> m_windowManager;
};

} // namespace test
