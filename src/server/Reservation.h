#pragma once

#include <QString>

#include <array>

/// One planned meeting as an account stored it: the key the server gave it and the texts of the request that made or
/// last changed it, kept exactly as they came, so that every client reads back what it wrote.
struct Reservation {
    /// A text of the meeting: its element in "new" and "update" requests (which is also its column in the store) and
    /// its element in the "list" answer.
    struct Field {
        const char* request;
        const char* answer;
    };

    static constexpr std::array<Field, 13> kFields{{
        {"session_password", "pass"},
        {"start_time", "start_time"},
        {"start_local_time", "start_local_time"},
        {"topic", "topic"},
        {"organizer", "organizer"},
        {"duration", "duration"},
        {"recurrence", "recurrence"},
        {"profile", "profile"},
        {"include_call_info", "include_call_info"},
        {"use_external_call_info", "use_external_call_info"},
        {"call_info", "call_info"},
        {"remind_me", "remind_me"},
        {"remind_email", "remind_email"},
    }};

    /// Nine decimal digits.
    QString key;
    /// The account that owns it.
    QString login;
    std::array<QString, kFields.size()> values;

    /// The text of the field with that request name; empty for a name that is no field.
    QString value(const char* request) const;
};
