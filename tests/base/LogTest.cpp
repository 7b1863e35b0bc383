/*
 * Covers the text of a log line, the level filter of a sink, the group that hands lines to its
 * sinks, and the free functions that log through the process-wide group. Recording sinks keep the
 * formatted lines in memory, where they are compared as a list. A line passes the group's level
 * first and then each sink's own flag and level. Tests that touch the process-wide group delete it
 * before and after, so that no sinks or levels carry over.
 */
#include "base/Log.h"

#include "base/FixedClock.h"
#include "base/LogConsole.h"
#include "base/LogFile.h"
#include "base/LogGlobals.h"
#include "base/LogGroup.h"
#include "base/RecordingSink.h"

#include <QTimeZone>

#include <gmock/gmock.h>

#include <stdexcept>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QDate kDay(2018, 5, 14);
// The 45 milliseconds have to appear as .045, which shows the padding to three digits.
const QTime kTime(9, 3, 7, 45);

/// A sink that formats exactly as a real one, and keeps what it was handed.
class StampedSink : public test::RecordingSink {
public:
    explicit StampedSink(bool timeStamped)
        : RecordingSink(timeStamped)
    {
        setClock(std::make_shared<test::FixedClock>(test::timeIn(2, kDay, kTime)));
    }
};

class ThrowingSink : public Log {
public:
    // Sinks have to be enabled to write, otherwise the exception would not be reached.
    ThrowingSink() { setEnabled(true); }

protected:
    void writeEvent(Level, const QString&, const QDateTime&) override { throw std::runtime_error("disk on fire"); }
};

/// Logs once more, through the process-wide group, while it writes its first line.
class ReenteringSink : public test::RecordingSink {
protected:
    void writeEvent(Level level, const QString& line, const QDateTime& at) override
    {
        RecordingSink::writeEvent(level, line, at);
        // The line is recorded before the check, so the size is 1 only for the first line. The
        // nested line makes it 2, which ends the recursion.
        if (lines().size() == 1)
            logInfo("said while writing");
    }
};

/// The process-wide group, fresh for each test, with one recording sink after the console and the file.
class ProcessLog : public testing::Test {
protected:
    ProcessLog()
    {
        LogGroup::Delete();
        // The new group already holds the console and the file, so this sink takes index 2.
        LogGroup::Instance()->add(sink);
    }
    ~ProcessLog() override { LogGroup::Delete(); }

    QSharedPointer<test::RecordingSink> sink = QSharedPointer<test::RecordingSink>::create();
};

} // namespace

TEST(LogLine, HasLevelNameTimeOffsetAndLineEnd)
{
    // Info lines carry no level name, but a value outside the levels, here 9, is written as "INFO>
    // ".
    const struct {
        Log::Level level;
        bool timeStamped;
        const char* line;
    } cases[] = {
        {Log::Warning, true, "WARN> 2018-05-14T09:03:07.045+2 text\r\n"},
        {Log::Info, true, "2018-05-14T09:03:07.045+2 text\r\n"},
        {Log::Devel, true, "DEVEL> 2018-05-14T09:03:07.045+2 text\r\n"},
        {Log::Fatal, false, "FATAL> text\r\n"},
        {Log::Critical, false, "CRIT> text\r\n"},
        {Log::Error, false, "ERROR> text\r\n"},
        {Log::Debug, false, "DEBUG> text\r\n"},
        {Log::Info, false, "text\r\n"},
        {static_cast<Log::Level>(9), false, "INFO> text\r\n"},
    };
    for (const auto& [level, timeStamped, line] : cases) {
        const StampedSink sink(timeStamped);
        EXPECT_EQ(sink.formatLine(level, "text", test::timeIn(2, kDay, kTime)), line) << level;
    }

    // formatLine was given its time; log takes it from the sink's clock and has to produce the
    // same stamp.
    StampedSink sink(true);
    sink.log(Log::Warning, "through log");
    EXPECT_THAT(sink.lines(), ElementsAre("WARN> 2018-05-14T09:03:07.045+2 through log\r\n"));
}

TEST(LogLine, OffsetIsInWholeHoursTruncatedTowardsZero)
{
    // Truncation drops the half hour on both sides of zero: 19800 seconds are 5.5 hours and give
    // +5, -19800 give -5. Anything between -1 and 0 hours, such as -3599 seconds, becomes +0 and
    // not -0.
    const struct {
        int seconds;
        const char* text;
    } cases[] = {
        {0, "+0"},     {7200, "+2"},  {-10800, "-3"}, {-1800, "+0"},  {-3599, "+0"},
        {-3600, "-1"}, {19800, "+5"}, {-19800, "-5"}, {50400, "+14"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(Log::getTimeZoneOffset(QDateTime(kDay, kTime, QTimeZone(seconds))), text) << seconds;
}

TEST(LogLine, OffsetIsTheOneInForceAtTheTimeOfTheLine)
{
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid())
        GTEST_SKIP() << "no time zone data";
    // One zone gives +1 in January and +2 in July, so the offset has to come from the line's date
    // and not from today's.
    EXPECT_EQ(Log::getTimeZoneOffset(QDateTime(QDate(2018, 1, 15), kTime, berlin)), "+1");
    EXPECT_EQ(Log::getTimeZoneOffset(QDateTime(QDate(2018, 7, 15), kTime, berlin)), "+2");
}

TEST(Log, WritesOnlyWhenEnabledAndTheLevelPasses)
{
    test::RecordingSink sink;
    // A level admits itself and what is more severe: Error lets Fatal, Critical and Error through
    // and stops the other four.
    sink.setLoggingLevel(Log::Error);
    for (const Log::Level level :
         {Log::Fatal, Log::Critical, Log::Error, Log::Warning, Log::Debug, Log::Info, Log::Devel})
        sink.log(level, "x");
    EXPECT_THAT(sink.lines(), ElementsAre("FATAL> x\r\n", "CRIT> x\r\n", "ERROR> x\r\n"));

    sink.setEnabled(false);
    sink.log(Log::Fatal, "y");
    EXPECT_EQ(sink.lines().size(), 3);

    // A level out of range is not stored as given but becomes Devel, the one that admits the most.
    sink.setLoggingLevel(static_cast<Log::Level>(9));
    EXPECT_EQ(sink.loggingLevel(), Log::Devel);
}

TEST(LogGroup, PassesLinesTheLevelAdmitsToEachEnabledSink)
{
    LogGroup group; // not enabled: the group never looks at its own flag
    const auto first = QSharedPointer<test::RecordingSink>::create();
    const auto second = QSharedPointer<test::RecordingSink>::create();
    const auto disabled = QSharedPointer<test::RecordingSink>::create();
    disabled->setEnabled(false);
    second->setLoggingLevel(Log::Error);
    group.add(first);
    group.add(second);
    group.add(disabled);

    // Debug stops at the group. Warning passes it but is stopped by the second sink's own level,
    // so only Error arrives at both.
    group.setLoggingLevel(Log::Warning);
    group.log(Log::Debug, "debug");
    group.log(Log::Warning, "warning");
    group.log(Log::Error, "error");

    EXPECT_THAT(first->lines(), ElementsAre("WARN> warning\r\n", "ERROR> error\r\n"));
    EXPECT_THAT(second->lines(), ElementsAre("ERROR> error\r\n"));
    EXPECT_THAT(disabled->lines(), IsEmpty());
}

TEST(LogGroup, HoldsEachSinkOnce)
{
    LogGroup group;
    const auto sink = QSharedPointer<test::RecordingSink>::create();
    const auto other = QSharedPointer<test::RecordingSink>::create();
    // Adding the same sink again and adding null are both ignored, which leaves a count of 1.
    group.add(sink);
    group.add(sink);
    group.add({});
    EXPECT_EQ(group.count(), 1);
    EXPECT_EQ(group.find(sink), 0);
    EXPECT_EQ(group.find(other), -1);
    EXPECT_EQ(group.find({}), -1);

    group.remove(other);
    group.remove({});
    EXPECT_EQ(group.count(), 1);
    group.add(other);
    EXPECT_EQ(group[1], other);
    // An index outside the list answers a null pointer, for one past the end as well as for -1.
    EXPECT_TRUE(group[2].isNull());
    EXPECT_TRUE(group[-1].isNull());

    group.remove(sink);
    // Removing the sink in front moves the other from index 1 to 0, so an index is valid only
    // until the next removal.
    EXPECT_EQ(group.find(other), 0);
    group.removeAll();
    EXPECT_EQ(group.count(), 0);
}

TEST(LogGroup, ASinkThatThrowsDoesNotStopTheOthers)
{
    LogGroup group;
    const auto recording = QSharedPointer<test::RecordingSink>::create();
    // The throwing sink is added first, so the recording one gets the line only if the group
    // catches the exception and goes on.
    group.add(QSharedPointer<ThrowingSink>::create());
    group.add(recording);

    testing::internal::CaptureStderr();
    group.log(Log::Error, "still here");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Crash in LogGroup::writeEvent\n");
    EXPECT_THAT(recording->lines(), ElementsAre("ERROR> still here\r\n"));
}

TEST(LogGroup, ProcessGroupStartsWithTheConsoleAndTheFileDisabled)
{
    LogGroup::Delete();
    // This pointer keeps the old group alive after Delete(). A new group therefore cannot get the
    // same address, and the comparison further down is reliable.
    const QSharedPointer<LogGroup> group = LogGroup::Instance();
    ASSERT_EQ(group->count(), 2);
    EXPECT_EQ(group->find(logglobals::logConsole()), 0);
    EXPECT_EQ(group->find(logglobals::logFile()), 1);
    EXPECT_FALSE(logglobals::logConsole()->isEnabled());
    EXPECT_FALSE(logglobals::logFile()->isEnabled());
    EXPECT_EQ(group->loggingLevel(), Log::Devel);

    // Adds a third sink to the existing group instead of replacing the group.
    initializeLogSocket();
    EXPECT_EQ(group->count(), 3);
    EXPECT_EQ(LogGroup::Instance(), group);

    LogGroup::Delete();
    EXPECT_NE(LogGroup::Instance(), group);
    EXPECT_EQ(LogGroup::Instance()->count(), 2);
    LogGroup::Delete();
}

TEST_F(ProcessLog, EachFunctionLogsAtItsLevel)
{
    logDevel("devel");
    logDebug(QStringLiteral("debug"));
    logInfo("info");
    logWarning("warning");
    logError("error");
    logCritical("critical");
    // Without a level, an event is written like an info line, with no level name.
    logEvent("event");
    logEvent(Log::Error, QStringLiteral("event at a level"));
    logDebug1("one %1", "a");
    logWarning2("two %1 %2", "a", "b");
    logCritical3("three %1 %2 %3", "a", "b", "c");
    logEvent3("%3%2%1", "a", "b", "c");

    EXPECT_THAT(sink->lines(),
                ElementsAre("DEVEL> devel\r\n", "DEBUG> debug\r\n", "info\r\n", "WARN> warning\r\n", "ERROR> error\r\n",
                            "CRIT> critical\r\n", "event\r\n", "ERROR> event at a level\r\n", "DEBUG> one a\r\n",
                            "WARN> two a b\r\n", "CRIT> three a b c\r\n", "cba\r\n"));
}

TEST_F(ProcessLog, ArgumentsFillTheLowestMarkerLeft)
{
    logInfo2("%1 and %2", "a", "b");
    // Arguments go in one after the other: the first turns the text into "x%2 and %2", then "b"
    // fills both markers and gives "xb and b".
    logInfo2("%1 and %2", "x%2", "b"); // the first argument's marker takes the second argument too
    logInfo2("%2 then %1", "a", "b");
    // A null argument or text counts as empty, so the line is still written.
    logInfo1("[%1]", nullptr);
    logInfo(static_cast<const char*>(nullptr));
    // The byte e9 is read as Latin-1, which makes it é; on its own it would not be valid UTF-8.
    logInfo1("caf%1", "\xe9"); // Latin-1

    EXPECT_THAT(sink->lines(), ElementsAre("a and b\r\n", "xb and b\r\n", "b then a\r\n", "[]\r\n", "\r\n",
                                           QStringLiteral("café\r\n")));
}

TEST_F(ProcessLog, ArgumentsOfAnyKindFillTheMarkersAtOnce)
{
    logWarning("%1 of %2 in %3", 3, String("items"), QStringLiteral("list"));
    // Here the arguments are placed in one step, so the "%2" brought in by the first stays as
    // text, unlike in the numbered functions.
    logError("%1 and %2", "x%2", "b"); // a marker inside an argument is text
    logDebug(QStringLiteral("size=%1"), 6);

    EXPECT_THAT(sink->lines(),
                ElementsAre("WARN> 3 of items in list\r\n", "ERROR> x%2 and b\r\n", "DEBUG> size=6\r\n"));
}

TEST_F(ProcessLog, ObjectFormsNameTheObject)
{
    // Only the address of this object matters; its value is not used.
    const int object = 0;
    const QString address = ptr2str(&object);
    logWarning(&object, "text");
    logWarning(&object, QStringLiteral("text"));
    logError1(&object, "one %1", "a");
    logEvent2(&object, "%1%2", "a", "b");
    logDebug3(&object, "%1%2%3", "a", "b", "c");
    // A null object adds no bracketed address. The cast selects the form that takes an object.
    logInfo(static_cast<const void*>(nullptr), "no object");

    EXPECT_THAT(sink->lines(), ElementsAre("WARN> [" + address + "] text\r\n", "WARN> [" + address + "] text\r\n",
                                           "ERROR> [" + address + "] one a\r\n", "[" + address + "] ab\r\n",
                                           "DEBUG> [" + address + "] abc\r\n", "no object\r\n"));
}

TEST_F(ProcessLog, GroupLevelFiltersEveryFunction)
{
    LogGroup::Instance()->setLoggingLevel(Log::Warning);
    logDebug("dropped");
    logInfo("dropped");
    logWarning("kept");
    EXPECT_THAT(sink->lines(), ElementsAre("WARN> kept\r\n"));
}

TEST_F(ProcessLog, ASinkMayLogWhileItWrites)
{
    const auto reentering = QSharedPointer<ReenteringSink>::create();
    // The recording sink was added earlier, so it has "first" before the nested line is logged. In
    // the opposite order it would receive the nested line first.
    LogGroup::Instance()->add(reentering);
    // The nested call enters the group while this one is still inside it, so the test would hang
    // if the group held a lock that cannot be taken twice.
    logWarning("first");
    EXPECT_THAT(reentering->lines(), ElementsAre("WARN> first\r\n", "said while writing\r\n"));
    EXPECT_THAT(sink->lines(), ElementsAre("WARN> first\r\n", "said while writing\r\n"));
}

TEST(LogFunctions, AddressesHaveAtLeastEightDigits)
{
    // Eight digits are a minimum, not a fixed width: 0x1234 is filled up with zeros, while the
    // twelve digits below are kept whole.
    EXPECT_EQ(ptr2str(reinterpret_cast<const void*>(0x1234)), "0x00001234");
    EXPECT_EQ(ptr2str(reinterpret_cast<const void*>(0xabcdef)), "0x00abcdef");
    EXPECT_EQ(ptr2str(reinterpret_cast<const void*>(0x123456789abcULL)), "0x123456789abc");
    EXPECT_EQ(ptr2str(nullptr), "0x00000000");
}

TEST(LogConsole, PrintsEachLineOnStandardOutput)
{
    LogConsole console;
    console.setEnabled(true);
    console.setClock(std::make_shared<test::FixedClock>(test::timeIn(-5, kDay, kTime)));
    testing::internal::CaptureStdout();
    console.log(Log::Debug, QStringLiteral("grüße"));
    console.log(Log::Info, "plain");
    // The output is UTF-8, two bytes each for ü and ß. The literal is split before the "e" because
    // a hexadecimal escape takes in every hex digit that follows, and "\x9fe" would be read as one
    // number.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "DEBUG> 2018-05-14T09:03:07.045-5 gr\xc3\xbc\xc3\x9f"
                                                      "e\r\n2018-05-14T09:03:07.045-5 plain\r\n");
}
