#pragma once

#include <QString>

/// What a request to create or change a planned meeting sends, as the scheduler's own record gives it. The worker
/// writes these values into the request; the record itself travels only as the caller's tag.
struct ReservationFields {
    QString sessionKey;
    QString sessionPassword;
    /// The start in UTC, "yyyyMMddHHmmss".
    QString utcStartTime;
    /// The local start with its time-zone description.
    QString localStartTime;
    QString topic;
    QString organizer;
    int duration = 0;
    int recurrence = 0;
    int profileId = 0;
    bool includeCallInfo = false;
    bool useExternalCallInfo = false;
    QString callInfo;
    bool remindMe = false;
    QString remindEmail;
};
