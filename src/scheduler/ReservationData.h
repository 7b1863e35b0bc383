#pragma once

#include "base/String.h"
#include "web/ReservationFields.h"

#include <QDateTime>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

class QTimeZone;
class XMLItem;

/// One planned meeting of the signed-in account, as the web service keeps it. The scheduler shares its records
/// (`ReservationData::Pointer`) between the rows, the open editor and the requests under way, so a row that goes
/// while a request carries its record leaves nothing dangling; the start page's list keeps copies of its own. An
/// edit works on a copy, which replaces the row's record only once the web service has stored it.
///
/// The times travel in two texts: "start_time" is the UTC start, "yyyyMMddHHmmss"; "start_local_time" is the
/// wall-clock start in the meeting's own zone followed by that zone's offset and name (see `makeTimeString`). GUI
/// thread.
class ReservationData {
public:
    enum Recurrence : int { OneTime = 0, Daily = 1, Weekly = 2 };
    using Pointer = QSharedPointer<ReservationData>;

    /// The running session of this meeting exists at this moment (only an answer sets it).
    bool m_active = false;
    /// Nine digits as the web service gives them; empty for a meeting not yet stored.
    QString m_key;
    QString m_password;
    /// Wall-clock start in the meeting's own zone, held as a local date and time.
    QDateTime m_startLocal;
    QDateTime m_startUTC;
    /// "(UTC+02:00)": 11 characters, "-" west of UTC.
    QString m_utcOffset;
    /// The zone's name as the system gives it (blanks allowed); the offset text when no name is known.
    QString m_timeZone;
    QString m_topic;
    QString m_organizer;
    /// Minutes.
    int m_duration = 15;
    int m_recurrence = OneTime;
    int m_profile = 0;
    bool m_includeCallInfo = false;
    bool m_useExternalCallInfo = false;
    QString m_callInfo;
    QString m_remindEmail;
    bool m_remindMe = false;

    /// Fills every field from one meeting element of a "list" answer; a missing child reads as empty text.
    void load(const XMLItem& meeting);

    /// The "start_local_time" text: "20180514120000 (UTC+02:00)_Europe/BerlinUTC+02", blanks of the zone name
    /// written as "_"; without a zone name "20180514120000 (UTC+00:00)".
    String makeTimeString() const;
    /// The UTC start, "yyyyMMddHHmmss", from the local start and the offset text. Worked out on the wall-clock
    /// values alone, so this machine's own daylight-saving changes never move it.
    String getUTCstarttime() const;
    /// `getUTCstarttime` as a date and time in UTC.
    QDateTime utcStart() const;

    /// "(UTC+02:00)" for an offset east of UTC in seconds; "-" from one whole minute west of UTC on.
    static QString offsetText(int offsetSeconds);
    /// The offset text that the zone has at the wall-clock `start`: the offset in force at that moment, not today's.
    /// Empty for an invalid zone or start.
    static QString offsetTextAt(const QTimeZone& zone, const QDateTime& start);
    /// The system zone for a name as `m_timeZone` holds it (blanks where the name has "_"); invalid when unknown.
    static QTimeZone zoneNamed(const QString& name);
    /// What a "new" or "update" request sends about this meeting.
    ReservationFields fields() const;

    /// The date and time at the head of a "start_local_time" or "start_time" text, as a local date and time.
    static QDateTime parseSessionTime(const QString& text);
    /// The offset text inside a "start_local_time" text; empty when there is none.
    static QString parseSessionUTCdelay(const QString& text);
    /// The zone name inside a "start_local_time" text; the offset text when it names none.
    static QString parseSessionTimeZone(const QString& text);

    /// The meeting has an occurrence today (this machine's clock), given the current time `now`.
    bool isToday(const QDateTime& now = QDateTime::currentDateTime()) const;
    bool isOneTimeOnly() const { return m_recurrence == OneTime; }
    bool isDaily() const { return m_recurrence == Daily; }
    bool isWeekly() const { return m_recurrence == Weekly; }

    /// Moves a weekly start to its next occurrence: this week's day of the start, or next week's once that has
    /// passed; the time of day stays.
    static void adjustWeeklyDate(QDateTime& start, const QDateTime& now = QDateTime::currentDateTime());

    /// The key as people read it: "123-456-789".
    QString getGUIKey() const;

    /// `minutes` in words: "1 hour 30 min" with the words "hours", "hour", "min" passed in; empty below one minute.
    static QString getDurationStr(int minutes, const QString& hours, const QString& hour, const QString& min);
    QString getDurationStr(const QString& hours, const QString& hour, const QString& min) const;
    /// The start for invitations: "2018-05-14" and "12:00 (UTC+02:00)" ("UTC" without an offset text).
    void parseDateTimeStr(QString& date, QString& time) const;
};

Q_DECLARE_METATYPE(ReservationData::Pointer)
