#pragma once

#include <QString>

/// The text rules of the waiting lounge's facts: the duration, the grouped session key and the organizer's start and
/// time zone as the scheduler writes them ("yyyyMMddHHmmss (UTC+hh:mm)_Zone_Name" followed by six characters of the
/// offset). Stateless; any thread.
class WaitingLoungeText {
public:
    WaitingLoungeText() = delete;

    /// The longest topic and zone shown whole; longer ones are cut and end in "...".
    static constexpr int kMaxShownLength = 20;

    /// "45 min", "1 hour", "1 hour 30 min", "2 hours 15 min"; empty below one minute and for negative durations.
    static QString getDurationStr(int minutes);
    /// Nine digits as "ddd-ddd-ddd"; a key with a dash, or of four characters or fewer, unchanged; empty gives " ".
    static QString groupedKey(const QString& key);
    /// The organizer's local start as "yyyy-MM-dd HH:mm", or with `twelveHour` "yyyy-MM-dd hh:mm AM/PM"; the date and
    /// the time are read apart, so that a start in the viewer's daylight-saving gap still shows. Empty when unreadable.
    static QString parseSessionTime(const QString& startLocalTime, bool twelveHour);
    /// The zone's name with blanks, or else the offset in brackets.
    static QString parseSessionTimeZone(const QString& startLocalTime);
    /// The offset "(UTC+hh:mm)" from the first 26 characters; empty without one.
    static QString parseSessionUTCdelay(const QString& startLocalTime);
    /// The first `kMaxShownLength` characters and "..." when the text is longer.
    static QString elide(const QString& text);
};
