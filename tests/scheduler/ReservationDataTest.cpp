/*
 * Checks how a meeting record turns into the texts of a request and how an answer's XML loads back
 * into a record. Small helpers build a record from zone, offset and start, or an answer element
 * from two time texts, and the table-driven tests send the same values through both directions.
 * Further tests cover the rule for today's meetings, the display forms of key, duration and time,
 * and starts close to a daylight saving change. The last test sets the time zone of the whole
 * process before it builds its dates.
 */
#include "scheduler/ReservationData.h"

#include "base/XMLItem.h"
#include "session/wire/Text.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <ctime>

namespace {

QString text(const String& value)
{
    return QString::fromLatin1(value.toByteArray());
}

// Leaves m_startUTC unset, so a UTC text made from this record can come only from the local start
// and the offset.
ReservationData meetingAt(const QString& zone, const QString& offset, const QDateTime& start)
{
    ReservationData meeting;
    meeting.m_timeZone = zone;
    meeting.m_utcOffset = offset;
    meeting.m_startLocal = start;
    return meeting;
}

// Builds an answer with deliberately mixed spellings: flags as "TRUE", "yes", "no" and "1", and a
// profile number with a leading blank. Free texts go through tools::Text::encode, as load() is
// expected to decode them. There is no duration element, which a later test relies on.
XMLItem meetingElement(const QString& localTime, const QString& utcTime)
{
    XMLItem element("session");
    const auto add = [&](const char* name, const QString& value) {
        element.addSubItem(XMLItem(name, value.toUtf8().constData()));
    };
    add("active", QStringLiteral("TRUE"));
    add("key", QStringLiteral("123456789"));
    add("pass", tools::Text::encode(QStringLiteral("sécret")));
    add("start_local_time", localTime);
    add("start_time", utcTime);
    add("topic", tools::Text::encode(QStringLiteral("Weekly review")));
    add("organizer", tools::Text::encode(QStringLiteral("Ann")));
    add("recurrence", QStringLiteral("2"));
    add("profile", QStringLiteral(" 7"));
    add("include_call_info", QStringLiteral("yes"));
    add("use_external_call_info", QStringLiteral("no"));
    add("call_info", tools::Text::encode(QStringLiteral("Dial 555")));
    add("remind_me", QStringLiteral("1"));
    add("remind_email", QStringLiteral("ann@example.org"));
    return element;
}

// The two time texts a request sends, and what an answer carrying them loads back.
TEST(ReservationData, TimeTextsTravelAndReadBack)
{
    // The local text ends with the zone and the offset's hours alone, so "(UTC-03:30)" gives
    // "UTC-03". Blanks in a zone name travel as "_" and every "_" reads back as a blank, which is
    // why "America/New_York" returns as "America/New York". The UTC text uses the full offset:
    // 12:00 at -03:30 is 15:30.
    struct Case {
        QString zone;
        QString offset;
        QString local;
        QString utc;
        QString zoneReadBack;
    };
    const QDateTime noon(QDate(2018, 5, 14), QTime(12, 0));
    const Case cases[] = {
        {"Europe/Berlin", "(UTC+02:00)", "20180514120000 (UTC+02:00)_Europe/BerlinUTC+02", "20180514100000",
         "Europe/Berlin"},
        {"America/St Johns", "(UTC-03:30)", "20180514120000 (UTC-03:30)_America/St_JohnsUTC-03", "20180514153000",
         "America/St Johns"},
        {"America/New_York", "(UTC-04:00)", "20180514120000 (UTC-04:00)_America/New_YorkUTC-04", "20180514160000",
         "America/New York"},
        {"Asia/Kolkata", "(UTC+05:30)", "20180514120000 (UTC+05:30)_Asia/KolkataUTC+05", "20180514063000",
         "Asia/Kolkata"},
        {"", "(UTC+02:00)", "20180514120000 (UTC+00:00)", "20180514100000", "(UTC+00:00)"},
        {"", "", "20180514120000 (UTC+00:00)", "20180514120000", "(UTC+00:00)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.toStdString());
        const ReservationData meeting = meetingAt(c.zone, c.offset, noon);
        EXPECT_EQ(text(meeting.makeTimeString()), c.local);
        EXPECT_EQ(text(meeting.getUTCstarttime()), c.utc);

        ReservationData loaded;
        loaded.load(meetingElement(c.local, c.utc));
        EXPECT_EQ(loaded.m_startLocal, noon);
        EXPECT_EQ(loaded.m_timeZone, c.zoneReadBack);
        // The formatted text below would look the same for a local time with equal digits, so the
        // value's own offset has to be checked too.
        EXPECT_EQ(loaded.m_startUTC.offsetFromUtc(), 0);
        EXPECT_EQ(loaded.m_startUTC.toString(QStringLiteral("yyyyMMddHHmmss")), c.utc);
        // Without a zone name the local text carries "(UTC+00:00)" whatever the record's offset
        // was, so there is no original offset to read back.
        if (!c.zone.isEmpty()) {
            EXPECT_EQ(loaded.m_utcOffset, c.offset);
        }
    }
}

TEST(ReservationData, LoadsEveryFieldAndFillsTheRequest)
{
    ReservationData meeting;
    meeting.load(meetingElement(QStringLiteral("20180514120000 (UTC+02:00)_Europe/BerlinUTC+02"),
                                QStringLiteral("20180514100000")));
    EXPECT_TRUE(meeting.m_active);
    EXPECT_EQ(meeting.m_key, QStringLiteral("123456789"));
    EXPECT_EQ(meeting.m_password, QStringLiteral("sécret"));
    EXPECT_EQ(meeting.m_topic, QStringLiteral("Weekly review"));
    EXPECT_EQ(meeting.m_organizer, QStringLiteral("Ann"));
    // Absent from the element: reads as 0, not the default of a new record.
    EXPECT_EQ(meeting.m_duration, 0);
    EXPECT_TRUE(meeting.isWeekly());
    EXPECT_EQ(meeting.m_profile, 7);
    EXPECT_TRUE(meeting.m_includeCallInfo);
    EXPECT_FALSE(meeting.m_useExternalCallInfo);
    EXPECT_EQ(meeting.m_callInfo, QStringLiteral("Dial 555"));
    EXPECT_TRUE(meeting.m_remindMe);
    EXPECT_EQ(meeting.m_remindEmail, QStringLiteral("ann@example.org"));

    // The request made from the loaded record must carry the very time texts that came in, so
    // loading and sending again does not shift a meeting.
    const ReservationFields fields = meeting.fields();
    EXPECT_EQ(fields.sessionKey, meeting.m_key);
    EXPECT_EQ(fields.localStartTime, QStringLiteral("20180514120000 (UTC+02:00)_Europe/BerlinUTC+02"));
    EXPECT_EQ(fields.utcStartTime, QStringLiteral("20180514100000"));
    EXPECT_EQ(fields.profileId, 7);
    EXPECT_TRUE(fields.includeCallInfo);
    EXPECT_EQ(fields.remindEmail, meeting.m_remindEmail);

    // An element without children still loads: flags become false, texts empty and the start
    // invalid, and a meeting with an invalid start is never today's.
    ReservationData empty;
    empty.load(XMLItem("session"));
    EXPECT_FALSE(empty.m_active);
    EXPECT_FALSE(empty.m_startLocal.isValid());
    EXPECT_TRUE(empty.m_timeZone.isEmpty());
    EXPECT_FALSE(empty.isToday());
}

TEST(ReservationData, IsTodayFollowsTheRecurrence)
{
    // Passed to isToday() below, so the outcome does not depend on the day the test runs.
    const QDateTime now(QDate(2026, 12, 28), QTime(15, 0)); // a Monday
    struct Case {
        const char* what;
        int recurrence;
        QDateTime start;
        bool today;
    };
    // A series counts only from its first date on: a daily one from tomorrow and a weekly one from
    // next Monday are not today's yet. A weekly one also needs the same weekday: 14 days back is a
    // Monday, 6 days back is a Tuesday. The time of day plays no part, as the later hours show.
    const Case cases[] = {
        {"one-time today, later", ReservationData::OneTime, QDateTime(now.date(), QTime(18, 0)), true},
        {"one-time yesterday", ReservationData::OneTime, now.addDays(-1), false},
        {"daily since last month", ReservationData::Daily, now.addDays(-30), true},
        {"daily from tomorrow", ReservationData::Daily, now.addDays(1), false},
        {"weekly, a Monday two weeks ago", ReservationData::Weekly, now.addDays(-14).addSecs(3600), true},
        {"weekly, a Tuesday", ReservationData::Weekly, now.addDays(-6), false},
        {"weekly from next Monday", ReservationData::Weekly, now.addDays(7), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ReservationData meeting;
        meeting.m_recurrence = c.recurrence;
        meeting.m_startLocal = c.start;
        EXPECT_EQ(meeting.isToday(now), c.today);
    }
}

TEST(ReservationData, KeysAndDurationsReadAsPeopleWriteThem)
{
    ReservationData meeting;
    // Dashes already in the key are dropped before it is grouped in threes, so "12-3456-789" does
    // not keep its odd grouping. An empty key stays empty.
    for (const char* key : {"123456789", "123-456-789", "12-3456-789"}) {
        meeting.m_key = QString::fromLatin1(key);
        EXPECT_EQ(meeting.getGUIKey(), QStringLiteral("123-456-789")) << key;
    }
    meeting.m_key.clear();
    EXPECT_EQ(meeting.getGUIKey(), QString());

    const QString hours = QStringLiteral("hours"), hour = QStringLiteral("hour"), min = QStringLiteral("min");
    // A part that is zero is left out, so 120 gives "2 hours" and 45 gives "45 min". The singular
    // is used for exactly one hour: 61 gives "1 hour 1 min". Zero and negative lengths give an
    // empty text.
    const std::pair<int, const char*> durations[] = {{0, ""},          {15, "15 min"},          {45, "45 min"},
                                                     {60, "1 hour"},   {61, "1 hour 1 min"},    {90, "1 hour 30 min"},
                                                     {120, "2 hours"}, {150, "2 hours 30 min"}, {600, "10 hours"},
                                                     {-90, ""}};
    for (const auto& [minutes, expected] : durations)
        EXPECT_EQ(ReservationData::getDurationStr(minutes, hours, hour, min), QString::fromLatin1(expected)) << minutes;

    // With no zone name the time is followed by the offset text, and once that is cleared too, by
    // "UTC". Both arguments of parseDateTimeStr() are outputs, and hour and minute keep their
    // leading zeros.
    meeting = meetingAt({}, QStringLiteral("(UTC+02:00)"), QDateTime(QDate(2018, 5, 4), QTime(9, 5)));
    QString date, time;
    meeting.parseDateTimeStr(date, time);
    EXPECT_EQ(date, QStringLiteral("2018-05-04"));
    EXPECT_EQ(time, QStringLiteral("09:05 (UTC+02:00)"));
    meeting.m_utcOffset.clear();
    meeting.parseDateTimeStr(date, time);
    EXPECT_EQ(time, QStringLiteral("09:05 UTC"));
}

} // namespace

// The UTC start comes from the wall-clock start and the meeting's offset alone: a start that this machine's own clock
// skips (the spring change in Berlin) or that falls on the other side of a change still comes out right, and the
// offset text is the one in force at the start.
TEST(ReservationData, UtcStartAndOffsetHoldAcrossDaylightSavingChanges)
{
    // The cases need a local clock that has these changes. tzset() makes the C library take up the
    // new value, and it applies to the whole process, not just to this test.
    qputenv("TZ", "Europe/Berlin");
    tzset();
    const QTimeZone berlin("Europe/Berlin");
    struct Case {
        QDateTime start;
        QString offset;
        QString utc;
    };
    // On 28 March 2027 Berlin's clocks jump from 02:00 to 03:00, and 03:30 at +02:00 is 01:30 UTC.
    // On 31 October 02:30 occurs twice, and the offset picks the first: 00:30 UTC. In the last row
    // 02:30 is a valid UTC time but no valid local one, so reading it as local time would move it.
    const Case cases[] = {
        {QDateTime(QDate(2027, 3, 28), QTime(3, 30)), "(UTC+02:00)", "20270328013000"},
        {QDateTime(QDate(2027, 7, 1), QTime(10, 0)), "(UTC+02:00)", "20270701080000"},
        {QDateTime(QDate(2027, 1, 5), QTime(10, 0)), "(UTC+01:00)", "20270105090000"},
        {QDateTime(QDate(2027, 10, 31), QTime(2, 30)), "(UTC+02:00)", "20271031003000"},
        // The UTC text itself lies in the local gap of that night.
        {QDateTime(QDate(2027, 3, 28), QTime(4, 30)), "(UTC+02:00)", "20270328023000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.utc.toStdString());
        ReservationData meeting = meetingAt(QStringLiteral("Europe/Berlin"), c.offset, c.start);
        // Leaves out the October start: 02:30 happens at both +02:00 and +01:00 that night, so the
        // wall clock alone does not settle the offset.
        if (c.start.time() != QTime(2, 30)) {
            EXPECT_EQ(ReservationData::offsetTextAt(berlin, c.start), c.offset);
        }
        ReservationData loaded;
        loaded.load(meetingElement(QString::fromLatin1(meeting.makeTimeString().toByteArray()), c.utc));
        EXPECT_EQ(loaded.m_startUTC.toString(QStringLiteral("yyyyMMddHHmmss")), c.utc);
        EXPECT_EQ(text(meeting.getUTCstarttime()), c.utc);
        EXPECT_EQ(meeting.utcStart().toString(QStringLiteral("yyyyMMddHHmmss")), c.utc);
        EXPECT_EQ(meeting.utcStart().offsetFromUtc(), 0);
    }
    // The minus sign covers hours and minutes together: -12600 seconds is 3 hours 30 minutes
    // behind UTC.
    EXPECT_EQ(ReservationData::offsetText(-(3 * 3600 + 30 * 60)), QStringLiteral("(UTC-03:30)"));
    EXPECT_EQ(ReservationData::zoneNamed(QStringLiteral("America/New York")).id(), QByteArray("America/New_York"));
    // A meeting without a zone name loads with an offset text in the zone field, so a lookup must
    // answer such a text with an invalid zone.
    EXPECT_FALSE(ReservationData::zoneNamed(QStringLiteral("(UTC+02:00)")).isValid());
}
