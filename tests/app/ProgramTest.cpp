// The nevaro program as a whole: real processes on a display of their own, each with the test's empty home.

#include "support/ChildProcess.h"
#include "support/Loopback.h"
#include "support/VirtualDisplay.h"
#include "support/Wait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <csignal>
#include <optional>

namespace {

using test::ChildProcess;
using testing::HasSubstr;
using testing::Not;

const QString kUserFolder = QStringLiteral("/.local/share/Orvendale GmbH/Nevaro/Host");

class ProgramTest : public testing::Test {
protected:
    ProgramTest()
    {
        // The log file is the program's own account of what it did.
        QDir().mkpath(QDir::homePath() + kUserFolder);
        QFile config(QDir::homePath() + kUserFolder + QStringLiteral("/config.ini"));
        EXPECT_TRUE(config.open(QIODevice::WriteOnly));
        config.write("[APPLICATION_SETTINGS]\nCREATE_CONN_LOG=true\nLOG_LEVEL=6\n");
    }

    ChildProcess::Environment environment() const
    {
        ChildProcess::Environment values = m_display.environment();
        values.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        // The desktop bus library keeps a buffer to the end; only sanitizer builds read this.
        const QString suppressions = m_runtime.filePath(QStringLiteral("leaks.supp"));
        if (QFile file(suppressions); !file.exists() && file.open(QIODevice::WriteOnly))
            file.write("leak:libdbus-1.so\n");
        values.insert(QStringLiteral("LSAN_OPTIONS"), QStringLiteral("suppressions=") + suppressions);
        return values;
    }

    /// Starts the program (a copy at `program` when given) and waits until its start-up has finished.
    ChildProcess& start(const QStringList& arguments, const QString& program = test::builtProgram("nevaro"))
    {
        m_program.emplace(program, arguments, environment());
        EXPECT_TRUE(test::waitUntil([&] { return log().contains("MainWindow::startShowing: main window"); }))
            << m_program->output().toStdString();
        return *m_program;
    }

    static QString logFolder() { return QDir::homePath() + kUserFolder + QStringLiteral("/Logs"); }

    /// Everything the program logged so far.
    static QString log()
    {
        QString text;
        for (const QFileInfo& entry : QDir(logFolder()).entryInfoList({QStringLiteral("*.log")}, QDir::Files)) {
            QFile file(entry.absoluteFilePath());
            if (file.open(QIODevice::ReadOnly))
                text += QString::fromUtf8(file.readAll());
        }
        return text;
    }

    bool windowVisible() const
    {
        return !m_display.run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Nevaro$"})
                    .trimmed()
                    .isEmpty();
    }

    /// Sends `signal` and waits for the program's end; true when it ended by itself with status 0.
    bool quitWith(int signal)
    {
        ::kill(static_cast<pid_t>(m_program->processId()), signal);
        return m_program->waitForFinished(int(std::chrono::milliseconds(test::kPatience).count())) &&
               m_program->exitStatus() == QProcess::NormalExit && m_program->exitCode() == 0;
    }

    test::VirtualDisplay m_display;
    QTemporaryDir m_runtime;
    std::optional<ChildProcess> m_program;
};

/// Each line appears after the one before it.
void expectInOrder(const QString& text, const QStringList& lines)
{
    qsizetype from = 0;
    for (const QString& line : lines) {
        const qsizetype at = text.indexOf(line, from);
        ASSERT_GE(at, 0) << "missing or out of order: " << line.toStdString() << "\n" << text.toStdString();
        from = at + line.size();
    }
}

TEST_F(ProgramTest, QuitSignalsEndTheProgramWithTheShutdownLinesInOrder)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        QDir(logFolder()).removeRecursively();
        start({});
        ASSERT_TRUE(test::waitUntil([&] { return windowVisible(); }));
        ASSERT_TRUE(quitWith(signal)) << m_program->output().toStdString();
        expectInOrder(log(), {
                                 "Application::isAboutToQuit: The application is about to quit!",
                                 "AppExitThread::run SessionCommunicator Exit",
                                 "AppExitThread::run ProviderCommunicator Exit",
                                 "AppExitThread::run ViewerCommunicator Exit",
                                 "AppExitThread::run StopperThread Exit",
                                 "AppExitThread::run CommThread Exit",
                                 "AppExitThread::run SessionWorkerThread Exit",
                                 "AutoJoinInfoFromXMLFile::checkAutoJoinInfoFromXML",
                             });
    }
}

TEST_F(ProgramTest, TheLogOpensWithTheProgramsLinesAndKeepsToWarningsWhenNoLevelWasPicked)
{
    start({});
    ASSERT_TRUE(quitWith(SIGTERM)) << m_program->output().toStdString();
    expectInOrder(log(), {QString(66, u'-'), "Started at ", "Brand Title: Nevaro", "Client Version: 5.10.0",
                          "Client Application Dir: ", "Client Application Build: "});

    QDir(logFolder()).removeRecursively();
    QSettings config(QDir::homePath() + kUserFolder + QStringLiteral("/config.ini"), QSettings::IniFormat);
    config.remove(QStringLiteral("APPLICATION_SETTINGS/LOG_LEVEL"));
    config.sync();
    m_program.emplace(test::builtProgram("nevaro"), QStringList{}, environment());
    ASSERT_TRUE(test::waitUntil([&] { return windowVisible(); }));
    ASSERT_TRUE(quitWith(SIGTERM)) << m_program->output().toStdString();
    EXPECT_THAT(log().toStdString(), Not(HasSubstr("Client Version")));
}

TEST_F(ProgramTest, ExitInTheWindowsMenuEndsTheProgramWithTheShutdownLines)
{
    // No server answers, so the profiles cannot be loaded and the connection-failure dialog is offered over the
    // window; Escape declines it.
    QSettings config(QDir::homePath() + kUserFolder + QStringLiteral("/config.ini"), QSettings::IniFormat);
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(test::reservePort());
    config.setValue(QStringLiteral("AddressOfWebDb"), nowhere);
    config.setValue(QStringLiteral("AddressOfWebDb2"), nowhere);
    config.sync();
    m_display.startWindowManager();
    start({});
    const auto windowsNamedNevaro = [&] {
        return m_display.run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Nevaro$"}).count('\n');
    };
    ASSERT_TRUE(test::waitUntil([&] { return windowsNamedNevaro() == 2; }));
    m_display.run(QStringLiteral("xdotool"), {"key", "Escape"});
    ASSERT_TRUE(test::waitUntil([&] { return windowsNamedNevaro() == 1; }));
    const QString window = QString::fromLatin1(
        m_display.run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Nevaro$"}).trimmed());
    // Without a status area the window offers the status menu from the button at the control bar's right end;
    // "Exit" is its last entry.
    m_display.run(QStringLiteral("xdotool"), {"windowactivate", "--sync", window});
    m_display.run(QStringLiteral("xdotool"), {"mousemove", "--window", window, "238", "22", "click", "1"});
    const QString pid = QString::number(m_program->processId());
    ASSERT_TRUE(test::waitUntil([&] {
        return m_display.run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--pid", pid}).count('\n') >= 2;
    }));
    m_display.run(QStringLiteral("xdotool"), {"key", "Up", "Return"});
    ASSERT_TRUE(m_program->waitForFinished(int(std::chrono::milliseconds(test::kPatience).count())));
    EXPECT_EQ(m_program->exitCode(), 0) << m_program->output().toStdString();
    expectInOrder(log(), {"Application::isAboutToQuit", "AppExitThread::run SessionCommunicator Exit",
                          "AppExitThread::run SessionWorkerThread Exit"});
}

TEST_F(ProgramTest, TheDefaultDisplayNameIsStoredAtStartUpBeforeAnyPanelOpens)
{
    QSettings config(QDir::homePath() + kUserFolder + QStringLiteral("/config.ini"), QSettings::IniFormat);
    config.setValue(QStringLiteral("APPLICATION_SETTINGS/SAVE_ACCOUNT_INFO"), true);
    config.sync();
    // Started hidden: the window shows no panel, and the first one would come a second after the start at the
    // earliest.
    start({QStringLiteral("-asp")});
    config.sync();
    EXPECT_EQ(config.value(QStringLiteral("ACCOUNT_INFORMATION/display_name")).toString(),
              QDir(QDir::homePath()).dirName());
    EXPECT_TRUE(quitWith(SIGTERM));
}

TEST_F(ProgramTest, HiddenStartIsShownByALaterStartAndClosingTheWindowKeepsItRunning)
{
    // This display has no status area, so the window starts minimised: nothing else could bring it back.
    m_display.startWindowManager();
    ChildProcess& first = start({QStringLiteral("-asp")});
    EXPECT_THAT(log().toStdString(), HasSubstr("main window minimised, as there is no status icon"));
    EXPECT_FALSE(windowVisible());

    // A second start without a link asks the running one to show itself, and ends.
    ChildProcess second(test::builtProgram("nevaro"), {}, environment());
    ASSERT_TRUE(second.waitForFinished(int(std::chrono::milliseconds(test::kPatience).count())));
    EXPECT_EQ(second.exitCode(), 0);
    ASSERT_TRUE(test::waitUntil([&] { return windowVisible(); }));

    const QByteArray window =
        m_display.run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Nevaro$"}).trimmed();
    // The window manager may still be bringing the minimised window back when the first key arrives; closing again
    // does no harm.
    const auto closeWindow = [&] {
        m_display.run(QStringLiteral("xdotool"), {"windowactivate", "--sync", QString::fromLatin1(window)});
        m_display.run(QStringLiteral("xdotool"), {"key", "--window", QString::fromLatin1(window), "alt+F4"});
        return test::waitUntil([&] { return !windowVisible(); }, std::chrono::seconds(3));
    };
    ASSERT_TRUE(closeWindow() || closeWindow() || closeWindow());
    EXPECT_EQ(first.state(), QProcess::Running);
    EXPECT_TRUE(quitWith(SIGTERM));
}

TEST_F(ProgramTest, ALinkOpenedLaterIsHandedToTheRunningProgramWithoutItsPassword)
{
    start({});
    ChildProcess second(test::builtProgram("nevaro"),
                        {QStringLiteral("nevaro://session?sid=123456789/sn=Ann%20Lee/pw=top%2Fsecret")}, environment());
    ASSERT_TRUE(second.waitForFinished(int(std::chrono::milliseconds(test::kPatience).count())));
    EXPECT_EQ(second.exitCode(), 0);
    // The running program joins the link's session (there is no server here, so the join fails).
    ASSERT_TRUE(test::waitUntil([&] { return log().contains("JOIN SESSION: 123456789"); })) << log().toStdString();
    ASSERT_TRUE(quitWith(SIGTERM));
    EXPECT_THAT(log().toStdString(), Not(HasSubstr("secret")));
    EXPECT_EQ(m_program->output().count("Application: handed over"), 0);
}

TEST_F(ProgramTest, TheParameterFileIsGoneAfterQuitting)
{
    // A copy of its own, since the file lies next to the program.
    const QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("nevaro"));
    ASSERT_TRUE(QFile::copy(test::builtProgram("nevaro"), program));
    QFile parameters(folder.filePath(QStringLiteral("parameters.xml")));
    ASSERT_TRUE(parameters.open(QIODevice::WriteOnly));
    parameters.write("<parameters ver=\"1.0\"><session cr=\"0\"><sid>123456789</sid>"
                     "<sn>Bo</sn><pw>hidden-word</pw></session></parameters>");
    parameters.close();

    start({}, program);
    ASSERT_TRUE(test::waitUntil([&] { return log().contains("JOIN SESSION: 123456789"); })) << log().toStdString();
    ASSERT_TRUE(quitWith(SIGTERM));
    EXPECT_FALSE(parameters.exists());
    EXPECT_THAT(log().toStdString(), Not(HasSubstr("hidden-word")));
}

TEST(ProgramCommandLine, VersionAndHelpAnswerOnStandardOutputWithoutADisplay)
{
    const struct {
        const char* option;
        const char* startsWith;
    } cases[] = {{"--version", "nevaro 5."}, {"--help", "usage: nevaro"}};
    for (const auto& c : cases) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(environment);
        program.start(test::builtProgram("nevaro"), {QString::fromLatin1(c.option)});
        ASSERT_TRUE(program.waitForFinished(static_cast<int>(std::chrono::milliseconds(test::kPatience).count())));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << c.option;
        EXPECT_EQ(program.exitCode(), 0) << c.option;
        EXPECT_TRUE(program.readAllStandardError().isEmpty()) << c.option;
        EXPECT_THAT(program.readAllStandardOutput().toStdString(), testing::StartsWith(c.startsWith));
    }
}

} // namespace
