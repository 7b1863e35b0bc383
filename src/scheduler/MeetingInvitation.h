#pragma once

#include <QString>
#include <QStringList>

class ReservationData;

/// The invitation to a planned meeting, as the scheduler mails it, copies it and puts it into a calendar entry: the
/// templates of `TextTemplates` with the meeting's values filled in. Nothing is kept between calls. GUI thread.
class MeetingInvitation {
public:
    /// What the text needs besides the meeting itself.
    struct Values {
        /// The host through which a guest joins in a browser; scheme, host and port.
        QString browserJoinAddress;
        /// The product's web site, whose "/jump/" pages the text links.
        QString webSiteAddress;
        /// The page on which a guest types the session key.
        QString sessionLoginAddress;
        /// The translated weekday names, Monday first.
        QStringList dayNames;
        /// The translated words "daily", "hours", "hour" and "min".
        QString daily;
        QString hours;
        QString hour;
        QString min;
        /// The system writes times on the 12-hour clock.
        bool twelveHour = false;
        /// The generated dial-in text lists the numbers.
        bool withDialInNumbers = true;
    };

    /// A calendar entry's values, in the forms the calendar file takes them.
    struct CalendarEntry {
        QString summary;
        QString location;
        QString description;
        /// "yyyyMMdd".
        QString startDate;
        /// "HHmm00", with "Z" when the start is given in UTC.
        QString startTime;
        /// Minutes, decimal.
        QString durationMinutes;
        /// The rule after "FREQ="; empty for a one-time meeting.
        QString frequency;
    };

    MeetingInvitation() = delete;

    /// The whole invitation, with "\n" line ends and no placeholder left.
    static QString text(const ReservationData& meeting, const Values& values);
    /// "14:30 Europe/Berlin", or "02:30 PM Europe/Berlin" on the 12-hour clock; the offset text without a zone name.
    static QString timeText(const ReservationData& meeting, bool twelveHour);
    /// The weekday name of the meeting's start; the date "yyyy-MM-dd" when the start is unreadable or the names
    /// are too few.
    static QString weekdayText(const ReservationData& meeting, const QStringList& dayNames);
    /// The entry of the meeting: the local start, or the UTC start when this machine is neither in the meeting's
    /// zone (`currentZone`) nor at its offset (`currentOffset`). `sessionIdWord` and `seeDescription` are the
    /// translated location words.
    static CalendarEntry calendarEntry(const ReservationData& meeting, const QString& invitation,
                                       const QString& productName, const QString& currentOffset,
                                       const QString& currentZone, const QString& sessionIdWord,
                                       const QString& seeDescription);
};
