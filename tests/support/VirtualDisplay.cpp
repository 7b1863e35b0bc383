/*
 * Runs Xvfb as a child process and learns from its output which display number it took. The
 * constructor waits for that number, and environment() hands it to the window manager and to the
 * tools that run() starts.
 */
#include "support/VirtualDisplay.h"

#include "support/Wait.h"

#include <QRegularExpression>

#include <stdexcept>

namespace test {

VirtualDisplay::VirtualDisplay(QSize size)
    : m_server("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                        QString("%1x%2x24").arg(size.width()).arg(size.height())})
{
    // The server prints its display number on a line of its own once it accepts clients.
    const QRegularExpression numberLine("^(\\d+)\\n", QRegularExpression::MultilineOption);
    // The pattern demands the line break, so a number read in part, such as the 1 of 12, is not
    // taken. A line holding 7 gives the name ":7".
    QRegularExpressionMatch match;
    if (!waitUntil([&] { return (match = numberLine.match(QString::fromUtf8(m_server.output()))).hasMatch(); }))
        throw std::runtime_error("Xvfb did not start: " + m_server.output().toStdString());
    m_name = ':' + match.captured(1);
}

void VirtualDisplay::startWindowManager()
{
    // openbox runs the startup command once it is up, which makes the echoed word the sign of
    // readiness.
    m_windowManager.emplace("openbox", QStringList{"--sm-disable", "--startup", "echo managing"}, environment());
    if (!m_windowManager->waitForOutput("managing"))
        throw std::runtime_error("The window manager did not start: " + m_windowManager->output().toStdString());
}

ChildProcess::Environment VirtualDisplay::environment() const
{
    return {{"DISPLAY", m_name}, {"QT_QPA_PLATFORM", "xcb"}};
}

QByteArray VirtualDisplay::run(const QString& program, const QStringList& arguments) const
{
    ChildProcess tool(program, arguments, environment());
    tool.waitForFinished();
    return tool.output();
}

} // namespace test
