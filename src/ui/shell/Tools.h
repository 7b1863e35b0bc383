#pragma once

#include "base/String.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

/// Small static helpers that the controller and many panels share. Each runs on its caller's thread and keeps
/// nothing between calls but the folder of the last calendar entry (`writeICS`).
class Tools {
public:
    Tools() = delete;

    /// The last component of the user's home folder.
    static QString getOSLogonName();

    /// A byte count in decimal units, each starting one thousandth above its base: whole bytes up to 1000 ("21 bytes",
    /// "1000 bytes"), then KB, MB and GB with one decimal, cut rather than rounded ("1.0 KB" for 1001, "1.5 KB" for
    /// 1536), the decimal mark being the locale's and no digit grouping: a three-digit fraction behind a point reads
    /// as thousands to many readers. A locale that writes other digits than 0 to 9 gets "2.5 MB", as the program's
    /// other figures stand. `perSecond` appends "/sec". Without a locale, the interface language's.
    static QString bytes2MBytes(unsigned long long bytes, bool perSecond, const QLocale& locale = interfaceLocale());

    /// The locale of the interface language the user chose, which figures follow rather than the system's; the
    /// system's until the language service sets one. GUI thread.
    static QLocale interfaceLocale();
    static void setInterfaceLocale(const QLocale& locale);

    /// The UTF-8 form of the text with every byte other than letters, digits, "-", ".", "_" and "~" written as "%"
    /// and two upper-case hexadecimal digits: the form of a mail link's subject and body.
    static QString mailEncode(const QString& text);

    /// A tooltip that shows `text` as it stands: a tooltip that looks like markup would otherwise be rendered as
    /// such, so a peer's name or a file name of "<b>x</b>" is wrapped as escaped, unbroken text.
    static QString plainTooltip(const QString& text);

    /// `text` with an invisible break opportunity after each "@": a label that wraps at word boundaries can then
    /// put an e-mail address on two lines where it would otherwise cut it off.
    static QString breakableAtAddressSign(const QString& text);

    /// Red, green and blue each moved by `delta` and kept within 0 to 255; opaque.
    static QColor modifyColor(const QColor& color, int delta);
    static QColor modifyColor(const QColor& color, int deltaRed, int deltaGreen, int deltaBlue);

    /// The text of the first child element named `tagName` directly below the root of `xml`; empty when there is
    /// none or the text is no XML.
    static QString getXMLNodeText(const QString& tagName, const QString& xml);

    /// Writes the calendar entry of a planned meeting (see `writeICS`) and, only when that succeeded, hands it to
    /// the desktop, which opens the user's calendar program. GUI thread.
    static void createICS(const QString& uid, const QString& summary, const QString& location,
                          const QString& description, const QString& startDate, const QString& startTime,
                          const QString& durationMinutes, const QString& frequency, const QString& accountLogin = {});

    /// Writes the entry as an iCalendar file "Session.ics" in a new folder of the temporary folder that only this
    /// user may enter, and answers its path; empty when anything failed. The folder of the previous call is removed;
    /// the last one stays until the process ends, since the calendar program reads the file after this returns.
    ///
    /// `summary` (the topic), `location` (the product's name when empty) and `description` are free text, escaped
    /// as iCalendar requires, so a line break never starts a property of its own. The caller gives the others in
    /// their final form: `startDate` "yyyyMMdd", `startTime` "HHmmss" (with "Z" for UTC), `durationMinutes` in
    /// decimal and `frequency` as the rule after "FREQ=" ("WEEKLY;INTERVAL=1"); each of these, and the summary and
    /// the description, is left out when empty, and the start when either of its two parts is. The unique id is
    /// `uid`, or `accountLogin` when `uid` is empty, followed by "_" and the creation time.
    static QString writeICS(const QString& uid, const QString& summary, const QString& location,
                            const QString& description, const QString& startDate, const QString& startTime,
                            const QString& durationMinutes, const QString& frequency, const QString& accountLogin = {});

    /// The same time on the 12-hour clock: hour 0 gives 12, 13 to 23 give 1 to 11; milliseconds 0.
    static QTime getAMPMTimeFrom24hTime(const QTime& time);
    /// 0 (AM) for hours 0 to 11, 1 (PM) for 12 to 23.
    static int getAMPMIndexFrom24hTime(const QTime& time);
    /// Back to 24 hours: AM (0) turns 12 into 0, PM (1) adds 12 to hours other than 12; any other index keeps the
    /// hour. Milliseconds 0.
    static QTime get24hTimeFromAMPMTime(const QTime& time, int ampmIndex);
    /// Whether the user's locale writes times on the 12-hour clock.
    static bool isAMPMClockFormatInUse();

    /// The system's time-zone name, such as "Europe/Berlin"; "Local Time Zone" when it has none.
    static QString getLocalTimeZoneFromOS();
    /// The present local offset from UTC as "(UTC+02:00)"; the form stored with planned meetings.
    static QString createUTCdelayString();
    /// The offset of `localTime` in that form; "-" only from one whole minute behind UTC.
    static QString createUTCdelayString(const QDateTime& localTime);
};
