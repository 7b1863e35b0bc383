#include "ui/shell/Tools.h"

#include "base/Log.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QLocale>
#include <QMutex>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimeZone>
#include <QUrl>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

namespace {

constexpr int kMinutesPerHour = 60;
constexpr int kSecondsPerMinute = 60;
constexpr int kNoonHour = 12;

/// One row of the byte-count table: counts from `lowest` up show as `unit`s with one decimal.
struct ByteUnit {
    unsigned long long lowest;
    unsigned long long unit;
    const char* name;
};

/// Largest first. Each unit starts one thousandth above its base, so 1000 bytes still read as bytes.
constexpr std::array<ByteUnit, 3> kByteUnits{{
    {1001000000ULL, 1000000000ULL, "GB"},
    {1001000ULL, 1000000ULL, "MB"},
    {1001ULL, 1000ULL, "KB"},
}};

int channel(int value, int delta)
{
    return std::clamp(value + delta, 0, 255);
}

// The calendar file, RFC 5545.

constexpr char kCalendarFileName[] = "Session.ics";
constexpr char kCalendarFolderTemplate[] = "/nevaro-calendar-XXXXXX";
constexpr char kProductId[] = "-//Orvendale GmbH//Nevaro//EN";
constexpr char kStampFormat[] = "yyyyMMddTHHmmssZ";
/// Content lines are folded to at most this many octets, line break excluded.
constexpr int kMaxLineOctets = 75;
constexpr char kLineBreak[] = "\r\n";

bool isControl(QChar character)
{
    return character.unicode() < 0x20 || character.unicode() == 0x7f;
}

/// A TEXT value: backslash, semicolon and comma escaped, each line break as "\n", other control characters but the
/// tab dropped (RFC 5545 3.3.11).
QString escapedText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar character = text[i];
        if (character == u'\\' || character == u';' || character == u',') {
            escaped += u'\\';
            escaped += character;
        } else if (character == u'\r' || character == u'\n') {
            if (character == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            escaped += QLatin1StringView("\\n");
        } else if (character == u'\t' || !isControl(character)) {
            escaped += character;
        }
    }
    return escaped;
}

/// A value of another type, which the caller gives in its final form: only control characters are taken out, so that
/// no value can end its line.
QString withoutControls(QString value)
{
    value.removeIf(isControl);
    return value;
}

bool isUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xc0) == 0x80;
}

/// One content line, folded: every further part starts with a blank, and no part splits a UTF-8 character.
QByteArray foldedLine(const QByteArray& line)
{
    QByteArray folded;
    qsizetype start = 0;
    int room = kMaxLineOctets;
    while (line.size() - start > room) {
        qsizetype end = start + room;
        while (end > start && isUtf8Continuation(line[end]))
            --end;
        folded += line.mid(start, end - start) + kLineBreak + ' ';
        start = end;
        room = kMaxLineOctets - 1;
    }
    return folded + line.mid(start) + kLineBreak;
}

/// The entry's text. Kept apart from the writing so the caller knows whether everything reached the file.
class CalendarText {
public:
    void add(const char* name, const QString& value) { m_text += foldedLine(name + (':' + value.toUtf8())); }
    void addText(const char* name, const QString& value) { add(name, escapedText(value)); }
    void addValue(const char* name, const QString& value) { add(name, withoutControls(value)); }
    const QByteArray& bytes() const { return m_text; }

private:
    QByteArray m_text;
};

/// The folders that the calendar files are written to: a new one for each file, private to the user and made
/// exclusively, so nobody else can place or read a file there. GUI thread; the lock only guards against misuse.
class CalendarFolders {
public:
    static CalendarFolders& instance()
    {
        static CalendarFolders folders;
        return folders;
    }

    /// The path of a new, empty folder; empty when none could be made. Removes the previous one.
    QString fresh()
    {
        const QMutexLocker lock(&m_mutex);
        m_folder.reset();
        // Empty when the temporary folder named by TMPDIR does not exist: then there is none, not the root.
        const QString base = QDir::tempPath();
        if (base.isEmpty())
            return {};
        auto folder = std::make_unique<QTemporaryDir>(base + kCalendarFolderTemplate);
        if (!folder->isValid())
            return {};
        m_folder = std::move(folder);
        return m_folder->path();
    }

private:
    CalendarFolders() = default;

    QMutex m_mutex;
    std::unique_ptr<QTemporaryDir> m_folder;
};

bool writeNewFile(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, QFile::ReadOwner | QFile::WriteOwner))
        return false;
    const bool written = file.write(contents) == contents.size() && file.flush();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

} // namespace

QString Tools::getOSLogonName()
{
    return QDir(QDir::homePath()).dirName();
}

namespace {

std::optional<QLocale>& interfaceLocaleSlot()
{
    static std::optional<QLocale> locale;
    return locale;
}

} // namespace

QLocale Tools::interfaceLocale()
{
    return interfaceLocaleSlot().value_or(QLocale());
}

void Tools::setInterfaceLocale(const QLocale& locale)
{
    interfaceLocaleSlot() = locale;
}

QString Tools::bytes2MBytes(unsigned long long bytes, bool perSecond, const QLocale& locale)
{
    QLocale plain = locale.zeroDigit() == QStringLiteral("0") ? locale : QLocale::c();
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text;
    const auto unit = std::find_if(kByteUnits.begin(), kByteUnits.end(),
                                   [bytes](const ByteUnit& row) { return bytes >= row.lowest; });
    if (unit == kByteUnits.end()) {
        text = plain.toString(bytes) + (bytes == 1 ? QLatin1StringView(" byte") : QLatin1StringView(" bytes"));
    } else {
        const unsigned long long tenths = bytes / (unit->unit / 10);
        text =
            plain.toString(static_cast<double>(tenths) / 10, 'f', 1) + QLatin1Char(' ') + QLatin1StringView(unit->name);
    }
    if (perSecond)
        text += QLatin1StringView("/sec");
    return text;
}

QString Tools::mailEncode(const QString& text)
{
    return QString::fromUtf8(QUrl::toPercentEncoding(text));
}

QString Tools::plainTooltip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpacePre) : text;
}

QString Tools::breakableAtAddressSign(const QString& text)
{
    static constexpr QChar kZeroWidthSpace{0x200B};
    QString breakable = text;
    return breakable.replace(QLatin1Char('@'), QStringLiteral("@") + kZeroWidthSpace);
}

QColor Tools::modifyColor(const QColor& color, int delta)
{
    return modifyColor(color, delta, delta, delta);
}

QColor Tools::modifyColor(const QColor& color, int deltaRed, int deltaGreen, int deltaBlue)
{
    return QColor(channel(color.red(), deltaRed), channel(color.green(), deltaGreen), channel(color.blue(), deltaBlue));
}

QString Tools::getXMLNodeText(const QString& tagName, const QString& xml)
{
    if (xml.isEmpty())
        return {};
    QDomDocument document(QStringLiteral("xml"));
    document.setContent(xml);
    const QDomElement root = document.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && node.nodeName() == tagName)
            return node.toElement().text();
    }
    return {};
}

void Tools::createICS(const QString& uid, const QString& summary, const QString& location, const QString& description,
                      const QString& startDate, const QString& startTime, const QString& durationMinutes,
                      const QString& frequency, const QString& accountLogin)
{
    const QString path =
        writeICS(uid, summary, location, description, startDate, startTime, durationMinutes, frequency, accountLogin);
    if (path.isEmpty()) {
        logWarning("Tools::createICS: The calendar entry could not be written.");
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString Tools::writeICS(const QString& uid, const QString& summary, const QString& location, const QString& description,
                        const QString& startDate, const QString& startTime, const QString& durationMinutes,
                        const QString& frequency, const QString& accountLogin)
{
    const QString stamp = QDateTime::currentDateTimeUtc().toString(QLatin1StringView(kStampFormat));
    const bool hasStart = !startDate.isEmpty() && !startTime.isEmpty();

    CalendarText text;
    text.add("BEGIN", QStringLiteral("VCALENDAR"));
    text.add("VERSION", QStringLiteral("2.0"));
    text.add("PRODID", QLatin1StringView(kProductId));
    text.add("BEGIN", QStringLiteral("VEVENT"));
    text.add("CREATED", stamp);
    text.addText("UID", (uid.isEmpty() ? accountLogin : uid) + u'_' + stamp);
    if (!frequency.isEmpty())
        text.addValue("RRULE", "FREQ=" + frequency);
    if (!summary.isEmpty())
        text.addText("SUMMARY", summary);
    text.addText("LOCATION", location.isEmpty() ? QCoreApplication::translate("QObject", "Nevaro") : location);
    if (!description.isEmpty())
        text.addText("DESCRIPTION", description);
    if (hasStart)
        text.addValue("DTSTART", startDate + u'T' + startTime);
    text.add("DTSTAMP", stamp);
    if (!durationMinutes.isEmpty())
        text.addValue("DURATION", "PT" + durationMinutes + u'M');
    text.add("END", QStringLiteral("VEVENT"));
    text.add("END", QStringLiteral("VCALENDAR"));

    const QString folder = CalendarFolders::instance().fresh();
    if (folder.isEmpty())
        return {};
    const QString path = folder + u'/' + QLatin1StringView(kCalendarFileName);
    return writeNewFile(path, text.bytes()) ? path : QString();
}

QTime Tools::getAMPMTimeFrom24hTime(const QTime& time)
{
    int hour = time.hour() % kNoonHour;
    if (hour == 0)
        hour = kNoonHour;
    return QTime(hour, time.minute(), time.second());
}

int Tools::getAMPMIndexFrom24hTime(const QTime& time)
{
    return time.hour() >= kNoonHour ? 1 : 0;
}

QTime Tools::get24hTimeFromAMPMTime(const QTime& time, int ampmIndex)
{
    int hour = time.hour();
    if (ampmIndex == 0 && hour == kNoonHour)
        hour = 0;
    else if (ampmIndex == 1 && hour != kNoonHour)
        hour += kNoonHour;
    return QTime(hour, time.minute(), time.second());
}

bool Tools::isAMPMClockFormatInUse()
{
    const QLocale locale;
    const QLatin1StringView twelveHourMark("h:");
    return locale.timeFormat(QLocale::LongFormat).contains(twelveHourMark) ||
           locale.timeFormat(QLocale::ShortFormat).contains(twelveHourMark);
}

QString Tools::getLocalTimeZoneFromOS()
{
    const QByteArray name = QTimeZone::systemTimeZoneId();
    return name.isEmpty() ? QStringLiteral("Local Time Zone") : QString::fromUtf8(name);
}

QString Tools::createUTCdelayString()
{
    return createUTCdelayString(QDateTime::currentDateTime());
}

QString Tools::createUTCdelayString(const QDateTime& localTime)
{
    const int minutes = localTime.offsetFromUtc() / kSecondsPerMinute;
    const int absolute = minutes < 0 ? -minutes : minutes;
    return QStringLiteral("(UTC%1%2:%3)")
        .arg(minutes < 0 ? QStringLiteral("-") : QStringLiteral("+"), twoDigits(absolute / kMinutesPerHour),
             twoDigits(absolute % kMinutesPerHour));
}
