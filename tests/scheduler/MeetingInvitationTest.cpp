/*
 * Builds one sample meeting and one set of interface words, turns them into invitation text, and
 * checks that text directly, as a calendar file and as a mail link. The calendar test feeds the
 * invitation into a calendar entry, has it written to disk and reads it back with libical. The
 * text templates and the dial-in list are singletons shared by the whole process, so a test that
 * expects dial-in lines fills that list first. Tests that compare the invitation only with itself
 * leave it as it is.
 */
#include "scheduler/MeetingInvitation.h"

#include "audio/ui/TelcoList.h"
#include "base/XMLItem.h"
#include "scheduler/ReservationData.h"
#include "scheduler/TextTemplates.h"
#include "ui/shell/Tools.h"

#include <QFile>
#include <QRegularExpression>
#include <QTimeZone>
#include <QUrl>

#include <gmock/gmock.h>

#include <memory>

#include <libical/ical.h>

using testing::HasSubstr;
using testing::Not;

namespace {

// The values are picked so that mistakes show. The password has a non-ASCII letter and a blank,
// which a link must encode; the start carries 42 seconds, which may not reach the calendar file;
// and 90 minutes needs both the hour and the minute word. The local start, the offset and the UTC
// start agree (14:30 minus 2 hours is 12:30), so change them together.
ReservationData meeting()
{
    ReservationData record;
    record.m_key = QStringLiteral("123456789");
    record.m_password = QStringLiteral("pä ss");
    record.m_topic = QStringLiteral("Budget");
    record.m_startLocal = QDateTime(QDate(2027, 7, 7), QTime(14, 30, 42));
    record.m_utcOffset = QStringLiteral("(UTC+02:00)");
    record.m_timeZone = QStringLiteral("Europe/Berlin");
    record.m_startUTC = QDateTime(QDate(2027, 7, 7), QTime(12, 30, 42), QTimeZone::utc());
    record.m_duration = 90;
    record.m_includeCallInfo = true;
    return record;
}

// The day names start with Monday, in the order of Qt's dayOfWeek(), where Monday is 1. 7 July
// 2027 is a Wednesday, day 3, so a weekly meeting needs at least three names here.
MeetingInvitation::Values values()
{
    MeetingInvitation::Values v;
    v.browserJoinAddress = QStringLiteral("https://join.example.org");
    v.webSiteAddress = QStringLiteral("https://www.example.org");
    v.sessionLoginAddress = QStringLiteral("https://login.example.org");
    v.dayNames = QStringLiteral("Monday Tuesday Wednesday Thursday Friday Saturday Sunday").split(' ');
    v.daily = QStringLiteral("daily");
    v.hours = QStringLiteral("hours");
    v.hour = QStringLiteral("hour");
    v.min = QStringLiteral("min");
    return v;
}

// Germany comes before Austria on purpose: the expected text has Austria first, so an invitation
// that kept the order of the answer would fail.
void fillTelcoList()
{
    XMLItem answer;
    answer.parse("<xml><list><entry><abb>DE</abb><name>Germany</name><num>+49 30 1</num></entry>"
                 "<entry><abb>AT</abb><name>Austria</name><num>+43 1 2</num></entry></list></xml>");
    TelcoList::Instance()->extractInfoFromXML(answer);
}

// Matches a leftover such as <session_key>; one with capitals or digits in its name would slip
// through.
const QRegularExpression kPlaceholder(QStringLiteral("<[a-z_]+>"));

// A one-time meeting with password and dial-in text: every placeholder filled, the password encoded in the link and
// plain in step 5, the dial-in lines in alphabet order, the time with its zone.
TEST(MeetingInvitation, AOneTimeMeetingFillsEveryPlaceholder)
{
    TextTemplates::Instance()->setCurrentLanguage(QStringLiteral("en"));
    fillTelcoList();
    const QString text = MeetingInvitation::text(meeting(), values());
    EXPECT_FALSE(text.contains(kPlaceholder)) << text.toStdString();
    EXPECT_THAT(text.toStdString(), HasSubstr("You have been invited to a Nevaro session.\n\nTopic: Budget\n"
                                              "Date & Time: 2027-07-07 at 14:30 Europe/Berlin\n"
                                              "Duration: 1 hour 30 min\n"));
    // The link takes the password as percent-encoded UTF-8 (ä becomes %C3%A4, the blank %20) and
    // the key without dashes, while the steps meant for reading show the key in groups of three.
    EXPECT_THAT(text.toStdString(), HasSubstr("https://join.example.org/?sp=p%C3%A4%20ss&sid=123456789\n"));
    EXPECT_THAT(text.toStdString(), HasSubstr("2. Enter the Session ID: 123-456-789\n"));
    EXPECT_THAT(text.toStdString(), HasSubstr("5. Enter the Session Password: pä ss\n"));
    EXPECT_THAT(text.toStdString(), HasSubstr("when prompted:\n123-456-789\n\nAustria +43 1 2\nGermany +49 30 1\n"));
    EXPECT_THAT(text.toStdString(), HasSubstr("https://www.example.org/jump/telco?uilang=en"));
    EXPECT_THAT(text.toStdString(), HasSubstr("https://www.example.org/jump/quickguide?uilang=en"));
    EXPECT_THAT(text.toStdString(), HasSubstr("1. Go to https://login.example.org\n"));
}

// Recurrence, password, dial-in and clock variants of the same meeting.
TEST(MeetingInvitation, VariantsOfTheDateTimePasswordAndDialInLines)
{
    // One variation: `change` edits a fresh meeting and fresh values, then every text in `present`
    // must occur in the invitation and none in `absent`. Both lists may be empty.
    struct Case {
        const char* name;
        std::function<void(ReservationData&, MeetingInvitation::Values&)> change;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    const std::vector<Case> cases = {
        {"weekly",
         [](ReservationData& r, auto&) { r.m_recurrence = ReservationData::Weekly; },
         {"Date & Time: Wednesday at 14:30 Europe/Berlin"},
         {"2027-07-07"}},
        {"daily",
         [](ReservationData& r, auto&) { r.m_recurrence = ReservationData::Daily; },
         {"Date & Time: daily at 14:30"},
         {}},
        {"weekly with too few day names",
         [](ReservationData& r, MeetingInvitation::Values& v) {
             r.m_recurrence = ReservationData::Weekly;
             // With a single name there is none for Wednesday, so the text falls back to the date
             // instead of reading past the end of the list.
             v.dayNames = QStringList{QStringLiteral("Mo")};
         },
         {"Date & Time: 2027-07-07 at 14:30"},
         {}},
        {"twelve-hour clock without zone name",
         [](ReservationData& r, MeetingInvitation::Values& v) {
             // Without a zone name the offset text takes its place after the time, and 14:30 turns
             // into 02:30 PM.
             r.m_timeZone.clear();
             v.twelveHour = true;
         },
         {"at 02:30 PM (UTC+02:00)"},
         {}},
        {"no password",
         [](ReservationData& r, auto&) { r.m_password.clear(); },
         {"?sp=&sid=123456789", "4. Click \"Join Session\"\n\n"},
         {"5. Enter", "6. Click"}},
        {"no dial-in", [](ReservationData& r, auto&) { r.m_includeCallInfo = false; }, {}, {"dial one of", "+49"}},
        {"own dial-in text with CRLF",
         [](ReservationData& r, auto&) {
             // The meeting's own text replaces the lines from the dial-in list, hence no "+49".
             // Its placeholders are filled like those of the template, and its CRLF line ends come
             // out as plain LF.
             r.m_useExternalCallInfo = true;
             r.m_callInfo = QStringLiteral("Call <session_key>\r\nPIN <session_password> at <hour>:<minute>");
         },
         {"Call 123-456-789\nPIN pä ss at 14:30 Europe/Berlin"},
         {"\r", "+49"}},
        {"weekly in a text that writes the day first",
         [](ReservationData& r, auto&) {
             // A weekly meeting has no single date, so day, month and year together give way to
             // one day name, separators included: "<day>.<month>.<year>" becomes "Wednesday", not
             // "Wednesday..". The next case asks the same of "daily" with the month first and
             // slashes between.
             r.m_recurrence = ReservationData::Weekly;
             r.m_useExternalCallInfo = true;
             r.m_callInfo = QStringLiteral("Am <day>.<month>.<year> um <hour>:<minute>");
         },
         {"Am Wednesday um 14:30 Europe/Berlin"},
         {}},
        {"daily in a text that writes the month first",
         [](ReservationData& r, auto&) {
             r.m_recurrence = ReservationData::Daily;
             r.m_useExternalCallInfo = true;
             r.m_callInfo = QStringLiteral("On <month>/<day>/<year>, <hour>:<minute>");
         },
         {"On daily, 14:30"},
         {}},
    };
    fillTelcoList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copies made anew in each round keep one case's change from reaching the next.
        ReservationData record = meeting();
        MeetingInvitation::Values v = values();
        c.change(record, v);
        const std::string text = MeetingInvitation::text(record, v).toStdString();
        EXPECT_FALSE(QString::fromStdString(text).contains(kPlaceholder)) << text;
        for (const std::string& part : c.present)
            EXPECT_THAT(text, HasSubstr(part));
        for (const std::string& part : c.absent)
            EXPECT_THAT(text, Not(HasSubstr(part)));
    }
}

// Frees the whole parsed tree. The event and the rule taken from it below are pointers into that
// tree, so they are never freed on their own and are valid only as long as the calendar.
struct CalendarDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};

// The calendar file, read back by an independent parser: the start on the minute (local in the meeting's zone, UTC
// elsewhere), the duration and the rule; the location names the key and points to the description.
TEST(MeetingInvitation, TheCalendarFileReadsBackWithStartDurationAndRule)
{
    // The first three fields after the recurrence's own describe this machine's offset and zone
    // and the hour expected in the file. The start stays local at 14:30 if either the offset or
    // the zone name matches the meeting's: Paris matches by offset, Berlin by name despite
    // "(UTC-04:00)". If neither matches, as for New York with a Berlin meeting, it is written in
    // UTC as 12:30.
    struct Case {
        int recurrence;
        QString currentOffset;
        QString currentZone;
        int hour;
        bool utc;
        icalrecurrencetype_frequency frequency;
        // Stands last with a default so that only the row about another meeting zone has to spell
        // it out.
        QString meetingZone = QStringLiteral("Europe/Berlin");
    };
    const Case cases[] = {
        {ReservationData::Weekly, "(UTC+02:00)", "Europe/Paris", 14, false, ICAL_WEEKLY_RECURRENCE},
        {ReservationData::Daily, "(UTC-04:00)", "America/New_York", 12, true, ICAL_DAILY_RECURRENCE},
        {ReservationData::OneTime, "(UTC-04:00)", "Europe/Berlin", 14, false, ICAL_NO_RECURRENCE},
        // The zone name as the web service gives it back, with a blank for "_": still this machine's zone.
        {ReservationData::OneTime, "(UTC-05:00)", "America/New_York", 14, false, ICAL_NO_RECURRENCE,
         "America/New York"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.currentZone + QLatin1String(" / ") + c.meetingZone).toStdString());
        ReservationData record = meeting();
        record.m_recurrence = c.recurrence;
        record.m_timeZone = c.meetingZone;
        const QString invitation = MeetingInvitation::text(record, values());
        const MeetingInvitation::CalendarEntry entry = MeetingInvitation::calendarEntry(
            record, invitation, QStringLiteral("Nevaro"), c.currentOffset, c.currentZone, QStringLiteral("Session ID"),
            QStringLiteral("(see the description)"));
        EXPECT_EQ(entry.location, QStringLiteral("Nevaro - Session ID 123-456-789 (see the description)"));
        // The entry's fields pass through unchanged, so what is read back below tests the entry
        // and the file writer together. An empty path counts as a failed write.
        const QString path = Tools::writeICS(QStringLiteral("ann"), entry.summary, entry.location, entry.description,
                                             entry.startDate, entry.startTime, entry.durationMinutes, entry.frequency);
        ASSERT_FALSE(path.isEmpty());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        std::unique_ptr<icalcomponent, CalendarDeleter> calendar(icalparser_parse_string(file.readAll().constData()));
        ASSERT_TRUE(calendar);
        icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
        ASSERT_TRUE(event);
        const icaltimetype start = icalcomponent_get_dtstart(event);
        EXPECT_EQ(start.year, 2027);
        EXPECT_EQ(start.month, 7);
        EXPECT_EQ(start.day, 7);
        EXPECT_EQ(start.hour, c.hour);
        EXPECT_EQ(start.minute, 30);
        // The meeting starts at 42 seconds past the minute; the file has to drop them.
        EXPECT_EQ(start.second, 0);
        EXPECT_EQ(icaltime_is_utc(start) != 0, c.utc);
        EXPECT_EQ(icaldurationtype_as_int(icalcomponent_get_duration(event)), 90 * 60);
        // A one-time meeting must have no rule at all, while a repeating one has the right
        // frequency with interval 1, that is every day or every week.
        icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        if (c.frequency == ICAL_NO_RECURRENCE) {
            EXPECT_EQ(rule, nullptr);
        } else {
            ASSERT_NE(rule, nullptr);
            EXPECT_EQ(icalproperty_get_rrule(rule).freq, c.frequency);
            EXPECT_EQ(icalproperty_get_rrule(rule).interval, 1);
        }
        EXPECT_EQ(QString::fromUtf8(icalcomponent_get_description(event)), invitation);
        EXPECT_EQ(QString::fromUtf8(icalcomponent_get_summary(event)), QStringLiteral("Budget"));
    }
}

// The mail link holds only ASCII and decodes to the invitation itself.
TEST(MeetingInvitation, TheMailLinkDecodesToTheSameText)
{
    const QString body = MeetingInvitation::text(meeting(), values());
    const QString link = QStringLiteral("mailto:?body=") + Tools::mailEncode(body) + QStringLiteral("&subject=") +
                         Tools::mailEncode(QStringLiteral("You have been invited to a Nevaro session"));
    const QByteArray ascii = link.toLatin1();
    // Holds whether char is signed or not: a byte above 127 is either negative and fails the first
    // comparison, or too large and fails the second. Blanks and line breaks fail the first one as
    // well.
    EXPECT_TRUE(std::all_of(ascii.begin(), ascii.end(), [](char c) { return c > ' ' && c < 127; }));
    const QUrl url = QUrl::fromEncoded(ascii);
    // The query has to stay encoded while it is split. The body contains "Date & Time", whose "&"
    // must travel as %26; decoded too early, it would end the body at that point.
    const QString query = url.query(QUrl::FullyEncoded);
    // Takes the part before the first "&" and drops the five characters of "body=".
    const QString encodedBody = query.section(QLatin1Char('&'), 0, 0).mid(5);
    EXPECT_EQ(QUrl::fromPercentEncoding(encodedBody.toLatin1()), body);
}

} // namespace
