/*
 * Checks how the file sink names its daily files, changes them at midnight and filters lines, and
 * how the process-wide connection log is switched on and off. A fixed clock supplies both the date
 * in the file name and the time in the line, so most tests compare whole files byte for byte. The
 * group and its file sink are shared by the process, so the fixture sets them up before each of
 * its tests and resets them afterwards. Fatal lines run in child processes, whose output the
 * parent then reads from the file.
 */
#include "base/LogFile.h"

#include "base/FixedClock.h"
#include "base/LogGlobals.h"
#include "base/LogGroup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <thread>
#include <vector>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QDate kDay(2018, 5, 14);

QByteArray contentOf(const QString& path)
{
    // A file that cannot be opened reads as empty, so a comparison with expected lines fails
    // rather than crashes.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList filesIn(const QString& folder)
{
    // Sorting by name also puts daily files in date order, since _180514 comes before _180515. A
    // folder that does not exist gives an empty list.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

/// The process-wide group and file sink as start-up leaves them, with the connection log going to a folder of the
/// test's own and the file sink's clock standing at 09:30 on 14 May 2018, two hours east of Greenwich.
class ConnectionLog : public testing::Test {
protected:
    ConnectionLog()
    {
        // Dropping the group first makes the next Instance() build a new one, without sinks or
        // levels from an earlier test.
        LogGroup::Delete();
        LogGroup::Instance()->setEnabled(true);
        logglobals::logFile()->setClock(clock);
    }

    ~ConnectionLog() override
    {
        // Qt's own handler comes back first, so messages during the rest of the clean-up no longer
        // reach the log.
        qInstallMessageHandler(nullptr);
        logglobals::setConnectionLog(false, folder());
        logglobals::logFile()->setFileName({}, true);
        logglobals::logFile()->setClock(LogClock::system());
        LogGroup::Delete();
    }

    // Only the parent folder exists at the start; "Logs" is left for the code under test to make.
    QString folder() const { return m_root.filePath("Logs"); }
    QString todaysFile() const { return folder() + "/" + QCoreApplication::applicationName() + "_180514.log"; }

    // Members are initialised before the constructor body runs, so the clock is ready when
    // setClock receives it. Lines then carry 2018-05-14T09:30:00.125+2.
    std::shared_ptr<test::FixedClock> clock =
        std::make_shared<test::FixedClock>(test::timeIn(2, kDay, QTime(9, 30, 0, 125)));

private:
    QTemporaryDir m_root;
};

} // namespace

TEST(LogFile, DailyNamesPutTheDateBeforeTheFirstDot)
{
    // Only dots in the file name count: the one in ".local" is passed over, "My.App.log" is split
    // at its first dot, and a name without a dot gets the date at its end.
    const struct {
        const char* fileName;
        const char* daily;
    } cases[] = {
        {"Logs/App.log", "Logs/App_180514.log"},
        {"Logs/My.App.log", "Logs/My_180514.App.log"},
        {"/home/u/.local/share/Logs/App.log", "/home/u/.local/share/Logs/App_180514.log"},
        {"Logs/App", "Logs/App_180514"},
        {"App.log", "App_180514.log"},
    };
    for (const auto& [fileName, daily] : cases)
        EXPECT_EQ(LogFile::dailyFileName(fileName, kDay), daily) << fileName;
    // Year, month and day take two digits each, with leading zeros: 2 January 2009 becomes 090102.
    EXPECT_EQ(LogFile::dailyFileName("Logs/App.log", QDate(2009, 1, 2)), "Logs/App_090102.log");
}

TEST(LogFile, RollsOverToANewFileAtLocalMidnight)
{
    const QTemporaryDir folder;
    LogFile sink(folder.filePath("App.log"), true);
    sink.setEnabled(true);
    const auto clock = std::make_shared<test::FixedClock>(test::timeIn(2, kDay, QTime(23, 59, 59, 999)));
    sink.setClock(clock);

    sink.log(Log::Warning, "last of the day");
    // Midnight at +2 is still 22:00 UTC on 14 May. The new file therefore shows that the day is
    // taken in the clock's own zone.
    clock->set(test::timeIn(2, kDay.addDays(1), QTime(0, 0)));
    sink.log(Log::Info, "first of the next");
    // A second line on the new day has to be added to the file, not replace the first.
    sink.log(Log::Error, "second of the next");

    EXPECT_THAT(filesIn(folder.path()), ElementsAre("App_180514.log", "App_180515.log"));
    EXPECT_EQ(contentOf(folder.filePath("App_180514.log")), "WARN> 2018-05-14T23:59:59.999+2 last of the day\r\n");
    EXPECT_EQ(contentOf(folder.filePath("App_180515.log")),
              "2018-05-15T00:00:00.000+2 first of the next\r\nERROR> 2018-05-15T00:00:00.000+2 second of the next\r\n");
}

TEST(LogFile, WritesOnlyWhenEnabledAndNamed)
{
    const QTemporaryDir folder;
    LogFile sink;
    sink.setEnabled(true);
    sink.log(Log::Error, "no name yet");
    EXPECT_THAT(filesIn(folder.path()), IsEmpty());

    const QString name = folder.filePath("Plain.log");
    // With false the name is used as it stands, without a date.
    sink.setFileName(name, false);
    EXPECT_EQ(sink.getFileName(), name);
    EXPECT_FALSE(sink.isDaily());
    sink.setEnabled(false);
    sink.log(Log::Error, "disabled");
    // Setting a name makes no file; the first line that is written does.
    EXPECT_THAT(filesIn(folder.path()), IsEmpty());

    sink.setEnabled(true);
    sink.setLoggingLevel(Log::Warning);
    sink.log(Log::Debug, "too verbose");
    sink.log(Log::Warning, "kept");
    EXPECT_THAT(filesIn(folder.path()), ElementsAre("Plain.log"));
    // This sink keeps its default clock, so the time is unknown and only the two ends of the line
    // are compared.
    EXPECT_TRUE(contentOf(name).startsWith("WARN> "));
    EXPECT_TRUE(contentOf(name).endsWith(" kept\r\n"));

    // Someone deletes the file: the next line makes it again.
    QFile::remove(name);
    // A sink that went on writing through an old descriptor would put this line into the deleted
    // file, where it could not be found.
    sink.log(Log::Error, "again");
    EXPECT_TRUE(contentOf(name).endsWith(" again\r\n"));
}

TEST_F(ConnectionLog, OffWritesNoFileOnMakesTodaysFile)
{
    logglobals::setConnectionLog(false, folder());
    logWarning("before the log is on");
    EXPECT_FALSE(QDir(folder()).exists());

    logglobals::setConnectionLog(true, folder());
    logWarning("on");
    logglobals::setConnectionLog(false, folder());
    logWarning("after the log is off");

    // The sink answers the name without a date, while the file on disk carries the date.
    EXPECT_EQ(logglobals::logFile()->getFileName(), LogFile::fileNameIn(folder()));
    EXPECT_THAT(filesIn(folder()), ElementsAre(QFileInfo(todaysFile()).fileName()));
    // The single line proves that the lines before switching on and after switching off were left
    // out, not held back and written later.
    EXPECT_EQ(contentOf(todaysFile()), "WARN> 2018-05-14T09:30:00.125+2 on\r\n");
}

TEST_F(ConnectionLog, GoesToTheUsersDataFolderUnlessToldOtherwise)
{
    const QString folder = LogFile::defaultFolder();
    EXPECT_TRUE(folder.startsWith(QDir::homePath() + "/")) << qPrintable(folder);
    EXPECT_TRUE(folder.endsWith("/Logs")) << qPrintable(folder);

    logglobals::setConnectionLog(true);
    logInfo("in the default folder");
    logglobals::setConnectionLog(false);
    // The comparison covers the whole file, and lines are appended, so it holds only if that file
    // had no content before the test.
    EXPECT_EQ(contentOf(folder + "/" + QCoreApplication::applicationName() + "_180514.log"),
              "2018-05-14T09:30:00.125+2 in the default folder\r\n");
}

TEST_F(ConnectionLog, TakesQtsMessagesAtTheirLevels)
{
    // From here Qt's messages go through the handler into the group. Info lines have no level
    // name, the others start with theirs.
    qInstallMessageHandler(myMessageOutput);
    logglobals::setConnectionLog(true, folder());
    qDebug("debug %d", 1);
    qInfo("info %d", 2);
    qWarning("warning %d", 3);
    qCritical("critical %d", 4);

    EXPECT_EQ(contentOf(todaysFile()), "DEBUG> 2018-05-14T09:30:00.125+2 debug 1\r\n"
                                       "2018-05-14T09:30:00.125+2 info 2\r\n"
                                       "WARN> 2018-05-14T09:30:00.125+2 warning 3\r\n"
                                       "CRIT> 2018-05-14T09:30:00.125+2 critical 4\r\n");
}

TEST_F(ConnectionLog, TheGroupLevelFromTheSettingsLeavesOutDebugLines)
{
    logglobals::setConnectionLog(true, folder());
    // The level is set on the group, not on the file sink, so the lines are dropped before they
    // get to any sink.
    LogGroup::Instance()->setLoggingLevel(Log::Warning);
    logDebug("left out");
    logInfo("left out");
    logWarning("kept");
    logCritical("kept too");
    EXPECT_EQ(contentOf(todaysFile()),
              "WARN> 2018-05-14T09:30:00.125+2 kept\r\nCRIT> 2018-05-14T09:30:00.125+2 kept too\r\n");
}

TEST_F(ConnectionLog, LinesOfManyThreadsStayWholeAndInOrder)
{
    constexpr int kThreads = 8;
    constexpr int kLines = 400;
    // The real clock is used here, which is why the lines are matched by shape and not by their
    // exact text.
    logglobals::logFile()->setClock(LogClock::system());
    logglobals::setConnectionLog(true, folder());
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int thread = 0; thread < kThreads; ++thread)
        threads.emplace_back([thread] {
            // The logging call takes plain character pointers, so this array has to live as long
            // as the loop. The line number's temporary lasts until its call is over.
            const QByteArray name = QByteArray::number(thread);
            for (int line = 0; line < kLines; ++line)
                logWarning2("thread %1 line %2 ..........................................", name.constData(),
                            QByteArray::number(line).constData());
        });
    for (std::thread& thread : threads)
        thread.join();

    // Midnight may pass while the threads write: then the lines are in two files, in the order of their names.
    QByteArray all;
    for (const QString& file : filesIn(folder()))
        all += contentOf(folder() + "/" + file);
    // Splitting at '\n' leaves the '\r' on each line, which the pattern expects, and one empty
    // piece after the last line end.
    ASSERT_TRUE(all.endsWith("\r\n"));
    QList<QByteArray> lines = all.split('\n');
    lines.removeLast(); // after the last line end
    ASSERT_EQ(lines.size(), kThreads * kLines);

    // The anchors and the fixed run of dots make a line torn or mixed with another fail to match.
    // One digit is enough for the thread, as the numbers run from 0 to 7.
    const QRegularExpression shape(
        R"(^WARN> \d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}[+-]\d{1,2} thread (\d) line (\d+) \.{42}\r$)");
    // Holds the line number expected next from each thread. Threads may interleave freely, but the
    // lines of one thread have to come as 0, 1, 2 and so on, without gaps or repeats.
    std::vector<int> next(kThreads, 0);
    for (const QByteArray& line : lines) {
        const QRegularExpressionMatch match = shape.match(QString::fromUtf8(line));
        ASSERT_TRUE(match.hasMatch()) << line.constData();
        const int thread = match.captured(1).toInt();
        EXPECT_EQ(match.captured(2).toInt(), next[static_cast<std::size_t>(thread)]++) << line.constData();
    }
}

TEST_F(ConnectionLog, FatalLinesEndTheProcessWithStatus255)
{
    logglobals::setConnectionLog(true, folder());
    // The statement runs in a child process, so the test itself survives the exit. The child
    // writes to the same file, where its line remains for the comparison below.
    EXPECT_EXIT(logFatal("the end"), testing::ExitedWithCode(255), "");
    EXPECT_EXIT(logFatal2(this, "%1 %2", "one", "two"), testing::ExitedWithCode(255), "");
    EXPECT_EQ(contentOf(todaysFile()),
              "FATAL> 2018-05-14T09:30:00.125+2 the end\r\nFATAL> 2018-05-14T09:30:00.125+2 [" +
                  ptr2str(this).toLatin1() + "] one two\r\n");
}

TEST_F(ConnectionLog, QtsFatalMessageAlsoGoesToStandardError)
{
    logglobals::setConnectionLog(true, folder());
    // The handler is installed inside the child only, so the parent's message handling stays as it
    // was.
    EXPECT_EXIT(
        {
            qInstallMessageHandler(myMessageOutput);
            qFatal("could not connect to display %s", ":0");
        },
        testing::ExitedWithCode(255), "could not connect to display :0");
    EXPECT_EQ(contentOf(todaysFile()), "FATAL> 2018-05-14T09:30:00.125+2 could not connect to display :0\r\n");
}

TEST(LogStart, BuildDateComesFromTheCompilersText)
{
    // The compiler pads a day below 10 with a space, not a zero, hence the two spaces in "May  4
    // 2018".
    const struct {
        const char* text;
        QDate date;
        const char* build;
    } cases[] = {
        {"May 14 2018", {2018, 5, 14}, "180514"},
        {"May  4 2018", {2018, 5, 4}, "180504"},
        {"Jan  1 2030", {2030, 1, 1}, "300101"},
        {"Dec 31 2009", {2009, 12, 31}, "091231"},
    };
    for (const auto& [text, date, build] : cases) {
        EXPECT_EQ(logglobals::tools::compilationDate(QString::fromLatin1(text)), date) << text;
        EXPECT_EQ(logglobals::tools::compilationBuild(date), build) << text;
    }
    // A month name that is not English and a text without a year both give an invalid date.
    EXPECT_FALSE(logglobals::tools::compilationDate(u"Mai 14 2018").isValid());
    EXPECT_FALSE(logglobals::tools::compilationDate(u"May 14").isValid());

    const QDate built = logglobals::tools::compilationDate();
    ASSERT_TRUE(built.isValid());
    EXPECT_LE(built, QDate::currentDate());
    // Without an argument, both functions work from the date of the build itself.
    EXPECT_EQ(logglobals::tools::compilationBuild(), logglobals::tools::compilationBuild(built));
}
