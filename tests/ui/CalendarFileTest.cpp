/*
 * Checks the calendar entries that Tools writes and hands to the desktop. The written file is
 * judged twice: lineProblems() looks at the raw lines strictly, and libical then parses the same
 * bytes to show that the values survive. Other cases cover the folder and its permissions, and
 * what happens when the temporary folder cannot be used. The last case changes TMPDIR for the
 * whole process, and the fixture's TearDown() removes it again.
 */
#include "QtPrinters.h"
#include "ui/shell/Tools.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <gmock/gmock.h>

#include <memory>

#include <libical/ical.h>

using testing::IsEmpty;

namespace {

// Qt also reports what the current user may do, in separate flags. The mask keeps just the nine
// owner, group and other bits, so that permissions can be compared exactly.
constexpr QFile::Permissions kModeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                         QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther |
                                         QFile::ExeOther;

// Answers an empty array when the file cannot be opened. lineProblems() reports that as a missing
// CRLF, so a failed write does not pass as a file without unwanted properties.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// What RFC 5545 asks of the file's lines, checked strictly: CRLF endings, at most 75 octets a line, folded parts
/// starting with a blank, "NAME:value" content lines without control characters, and TEXT values whose only
/// backslashes start the four escapes and whose commas and semicolons are escaped. Answers the problems found.
QStringList lineProblems(const QByteArray& file, const QStringList& textProperties)
{
    QStringList problems;
    if (!file.endsWith("\r\n"))
        problems << "the file does not end with CRLF";
    QList<QByteArray> physical = file.split('\n');
    // Splitting leaves an empty part behind the last line feed: "A\r\nB\r\n" gives "A\r", "B\r"
    // and "", and the last is no line.
    physical.removeLast();
    QList<QByteArray> logical;
    for (const QByteArray& line : physical) {
        if (!line.endsWith('\r') || line.count('\r') != 1)
            problems << "a line without CRLF: " + QString::fromUtf8(line);
        const QByteArray content = line.chopped(1);
        // The size of a QByteArray counts bytes, which is what the limit is about: an accented
        // letter that takes two bytes in UTF-8 counts twice.
        if (content.size() > 75)
            problems << "a line of more than 75 octets: " + QString::fromUtf8(content);
        // A folded part is joined to the line before it without its leading blank. The joining is
        // done on bytes, since a fold may fall inside a multi-byte character, and decoding waits
        // until the lines are whole.
        if (content.startsWith(' ') || content.startsWith('\t')) {
            if (logical.isEmpty())
                problems << "a folded first line";
            else
                logical.last() += content.mid(1);
        } else {
            logical << content;
        }
    }
    // The groups are the name, the optional parameters and the value. The value starts after the
    // first colon and may contain more of them.
    static const QRegularExpression contentLine(QStringLiteral("^([A-Za-z0-9-]+)(;[^:]*)?:(.*)$"));
    // Finds a backslash before a character that has no escape, a backslash at the very end, and a
    // comma or semicolon without a backslash before it.
    static const QRegularExpression badTextEscape(QStringLiteral(R"((\\[^\\;,nN]|\\$|(?<!\\)[;,]))"));
    for (const QByteArray& line : logical) {
        const QString text = QString::fromUtf8(line);
        // Broken bytes decode to a replacement character, so encoding the text again no longer
        // gives the same line.
        if (text.toUtf8() != line)
            problems << "invalid UTF-8";
        const QRegularExpressionMatch match = contentLine.match(text);
        if (!match.hasMatch()) {
            problems << "not a content line: " + text;
            continue;
        }
        const QString value = match.captured(3);
        for (const QChar character : value) {
            if ((character.unicode() < 0x20 && character != u'\t') || character.unicode() == 0x7f)
                problems << "a control character in: " + text;
        }
        // Strip the escapes pairwise, so that "\\;" counts as an escaped backslash and a bare semicolon.
        if (textProperties.contains(match.captured(1))) {
            QString rest = value;
            rest.replace(QStringLiteral("\\\\"), QStringLiteral("_"));
            if (badTextEscape.match(rest).hasMatch())
                problems << "a badly escaped text: " + text;
        }
    }
    return problems;
}

// Freeing the calendar frees the components inside it, so the event pointers that the cases take
// from it are valid only while their Calendar lives.
struct CalendarDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Calendar = std::unique_ptr<icalcomponent, CalendarDeleter>;

/// The file as an independent parser reads it; its parse and restriction errors are counted separately.
Calendar parse(const QByteArray& file)
{
    return Calendar(icalparser_parse_string(file.constData()));
}

// Only these values are held to the text escapes. A recurrence rule, for one, separates its parts
// with bare semicolons.
const QStringList kTextProperties{QStringLiteral("SUMMARY"), QStringLiteral("DESCRIPTION"), QStringLiteral("LOCATION"),
                                  QStringLiteral("UID")};

class CalendarFileTest : public testing::Test {
protected:
    // Runs even when a failed assertion ends the case early, so a changed folder does not reach
    // the next case.
    void TearDown() override { qunsetenv("TMPDIR"); }
};

TEST_F(CalendarFileTest, FreeTextIsEscapedSoAnIndependentParserReadsItBackUnchanged)
{
    // The part after the line break looks like a property of its own. It has to stay inside the
    // summary, which is why the entry is expected to have no attendee.
    const QString summary = QStringLiteral("Review; budget, Q3\nATTENDEE:mailto:intruder@example.com");
    // Sixty of these letters are 120 octets in UTF-8, more than one line may hold, so the
    // description has to be folded.
    const QString description = QStringLiteral("Agenda:\r\n1. C:\\reports\\2024\n2. Lunch \u00e0 la carte \u2013 %1")
                                    .arg(QString(60, u'\u00fc'));
    const QString path = Tools::writeICS(QStringLiteral("anna"), summary, QStringLiteral("Room 4, floor 2"),
                                         description, QStringLiteral("20240301"), QStringLiteral("093000"),
                                         QStringLiteral("45"), QStringLiteral("WEEKLY;INTERVAL=1"));
    ASSERT_FALSE(path.isEmpty());
    const QByteArray file = readFile(path);

    EXPECT_THAT(lineProblems(file, kTextProperties), IsEmpty()) << file.toStdString();

    const Calendar calendar = parse(file);
    ASSERT_TRUE(calendar);
    ASSERT_EQ(icalcomponent_isa(calendar.get()), ICAL_VCALENDAR_COMPONENT);
    EXPECT_EQ(icalrestriction_check(calendar.get()), 1);
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0) << icalcomponent_as_ical_string(calendar.get());
    EXPECT_EQ(icalcomponent_count_components(calendar.get(), ICAL_VEVENT_COMPONENT), 1);
    icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    ASSERT_NE(event, nullptr);

    EXPECT_EQ(QString::fromUtf8(icalcomponent_get_summary(event)), summary);
    // The escape for a line break does not tell CRLF from LF, so both come back as a plain line
    // feed.
    EXPECT_EQ(QString::fromUtf8(icalcomponent_get_description(event)), QString(description).replace("\r\n", "\n"));
    EXPECT_EQ(QString::fromUtf8(icalcomponent_get_location(event)), QStringLiteral("Room 4, floor 2"));
    EXPECT_EQ(icalcomponent_count_properties(event, ICAL_ATTENDEE_PROPERTY), 0);
    // The user name, an underscore and a UTC time stamp; the pattern has to match the whole value.
    EXPECT_THAT(icalcomponent_get_uid(event), testing::MatchesRegex("anna_[0-9]{8}T[0-9]{6}Z"));

    const icaltimetype start = icalcomponent_get_dtstart(event);
    EXPECT_EQ(std::tuple(start.year, start.month, start.day, start.hour, start.minute), std::tuple(2024, 3, 1, 9, 30));
    // The argument is in minutes and libical answers in seconds: 45 becomes 2700.
    EXPECT_EQ(icaldurationtype_as_int(icalcomponent_get_duration(event)), 45 * 60);
    icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
    ASSERT_NE(rule, nullptr);
    // The argument started with the bare word WEEKLY, so the writer has to supply the name of the
    // frequency part itself.
    EXPECT_EQ(icalproperty_get_rrule(rule).freq, ICAL_WEEKLY_RECURRENCE);
    EXPECT_EQ(icalproperty_get_rrule(rule).interval, 1);
}

TEST_F(CalendarFileTest, EmptyValuesLeaveTheirPropertiesOutAndTheEntryStaysValid)
{
    const QString path =
        Tools::writeICS({}, {}, {}, {}, QStringLiteral("20240301"), {}, {}, {}, QStringLiteral("login@example.com"));
    const QByteArray file = readFile(path);
    EXPECT_THAT(lineProblems(file, kTextProperties), IsEmpty()) << file.toStdString();
    EXPECT_FALSE(file.contains("SUMMARY")) << file.toStdString();
    EXPECT_FALSE(file.contains("DESCRIPTION"));
    EXPECT_FALSE(file.contains("DTSTART"));
    EXPECT_FALSE(file.contains("DURATION"));
    EXPECT_FALSE(file.contains("RRULE"));

    const Calendar calendar = parse(file);
    ASSERT_TRUE(calendar);
    EXPECT_EQ(icalrestriction_check(calendar.get()), 1);
    EXPECT_EQ(icalcomponent_count_errors(calendar.get()), 0);
    icalcomponent* event = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(QString::fromUtf8(icalcomponent_get_location(event)), QStringLiteral("Nevaro"));
    EXPECT_THAT(icalcomponent_get_uid(event), testing::StartsWith("login@example.com_"));
    EXPECT_FALSE(icaltime_is_null_time(icalcomponent_get_dtstamp(event)));
}

TEST_F(CalendarFileTest, EachEntryGoesIntoAFreshFolderOnlyItsUserMayEnter)
{
    const QString first = Tools::writeICS({}, QStringLiteral("one"), {}, {}, {}, {}, {}, {});
    ASSERT_FALSE(first.isEmpty());
    const QFileInfo file(first);
    EXPECT_EQ(file.fileName(), QStringLiteral("Session.ics"));
    EXPECT_EQ(QFileInfo(file.absolutePath()).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(file.absolutePath()).permissions() & kModeBits,
              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(file.permissions() & kModeBits, QFile::ReadOwner | QFile::WriteOwner);

    const QString second = Tools::writeICS({}, QStringLiteral("two"), {}, {}, {}, {}, {}, {});
    ASSERT_FALSE(second.isEmpty());
    EXPECT_NE(QFileInfo(second).absolutePath(), file.absolutePath());
    // Writing an entry removes the folder of the one before, so a returned path holds only until
    // the next call.
    EXPECT_FALSE(QFileInfo::exists(file.absolutePath()));
    EXPECT_TRUE(readFile(second).contains("SUMMARY:two"));
}

/// Takes the place of the desktop's handler of file addresses.
class OpenedFiles : public QObject {
    Q_OBJECT

public:
    // Qt calls the slot by its name, so it has to stay a slot called "open" that takes a QUrl.
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    // The handler must be withdrawn before the object goes, or Qt would keep a pointer to it.
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls << url; }
};

TEST_F(CalendarFileTest, OnlyAFileJustWrittenIsHandedToTheDesktop)
{
    OpenedFiles opened;
    Tools::createICS({}, QStringLiteral("Planning"), {}, {}, {}, {}, {}, {});
    ASSERT_EQ(opened.urls.size(), 1);
    EXPECT_TRUE(readFile(opened.urls.first().toLocalFile()).contains("SUMMARY:Planning"));

    // A temporary folder that is missing, or that is a file, takes no entry.
    const QString notAFolder = opened.urls.first().toLocalFile();
    // Both paths are built before TMPDIR changes, so the missing folder is named below the
    // original temporary folder and not below the other path.
    for (const QString& temporary : {QDir::tempPath() + "/missing-folder", notAFolder}) {
        qputenv("TMPDIR", QFile::encodeName(temporary));
        EXPECT_EQ(Tools::writeICS({}, QStringLiteral("Planning"), {}, {}, {}, {}, {}, {}), QString());
        Tools::createICS({}, QStringLiteral("Planning"), {}, {}, {}, {}, {}, {});
    }
    // Still the one address from the first call: a failed write gives an empty path, and
    // createICS() then opens nothing.
    EXPECT_EQ(opened.urls.size(), 1);
}

} // namespace

#include "CalendarFileTest.moc"
