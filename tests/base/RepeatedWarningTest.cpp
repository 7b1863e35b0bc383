/*
 * Checks how RepeatedWarning thins out a flood of like messages: one line per period, with a count
 * of those held back. Times are passed in as offsets from a fixed start, so no test has to sleep.
 * The lines travel through the shared LogGroup to a recording sink, which the fixture adds before
 * each test and removes afterwards.
 */
#include "base/RepeatedWarning.h"

#include "base/LogGroup.h"
#include "base/RecordingSink.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

class RepeatedWarningTest : public testing::Test {
protected:
    RepeatedWarningTest() { LogGroup::Instance()->add(sink); }
    // The group is shared by the whole process, so a sink left in it would go on receiving lines
    // from later tests.
    ~RepeatedWarningTest() override { LogGroup::Instance()->remove(sink); }

    void warnAt(RepeatedWarning& warning, RepeatedWarning::Clock::duration sinceStart, int number)
    {
        warning.write([&] { return QStringLiteral("odd entry %1").arg(number); }, start + sinceStart);
    }

    const RepeatedWarning::Clock::time_point start = RepeatedWarning::Clock::now();
    QSharedPointer<test::RecordingSink> sink = QSharedPointer<test::RecordingSink>::create();
};

TEST_F(RepeatedWarningTest, WritesOneLineAPeriodAndCountsTheRest)
{
    RepeatedWarning warning(Log::Warning, 10s);
    int made = 0;
    const auto counted = [&](int number) {
        return [&made, number] {
            ++made;
            return QStringLiteral("odd entry %1").arg(number);
        };
    };
    // Number 1 comes at 1 ms, is written and opens the period. Numbers 2 to 1000 fall within the
    // next second and are held, which makes 999.
    for (int number = 1; number <= 1000; ++number)
        warning.write(counted(number), start + number * 1ms);
    EXPECT_EQ(made, 1) << "only a line that is written is made";
    EXPECT_EQ(warning.held(), 999);

    // Just short of the period: still held. Then the next line tells how many were held back.
    warnAt(warning, 1ms + 10s - 1ns, 1001);
    // Number 1001 raised the held count to 1000. This one comes exactly 10 s after the first line,
    // which is enough to be written.
    warnAt(warning, 1ms + 10s, 1002);
    warnAt(warning, 1ms + 10s + 1s, 1003);
    // 15 s after number 1002, so the period is over; only number 1003 was held in between.
    warnAt(warning, 1ms + 25s, 1004);
    EXPECT_THAT(sink->lines(),
                ElementsAre("WARN> odd entry 1\r\n", "WARN> odd entry 1002 (1000 more like it since the last line)\r\n",
                            "WARN> odd entry 1004 (1 more like it since the last line)\r\n"));
    EXPECT_EQ(warning.held(), 0);
}

TEST_F(RepeatedWarningTest, EachWarningKeepsItsOwnPeriod)
{
    RepeatedWarning first(Log::Error, 10s);
    RepeatedWarning second(Log::Error, 10s);
    for (int number = 1; number <= 3; ++number) {
        warnAt(first, 0s, number);
        warnAt(second, 0s, number);
    }
    EXPECT_THAT(sink->lines(), ElementsAre("ERROR> odd entry 1\r\n", "ERROR> odd entry 1\r\n"));
}

} // namespace
