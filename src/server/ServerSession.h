#pragma once

#include <QDateTime>
#include <QString>

/// A session that the directory created: what the session server needs to admit its participants, and what the
/// directory needs to answer for it. The password reaches the session server in no other way.
struct ServerSession {
    /// Above 0, unique while the server runs.
    int id = 0;
    /// Nine decimal digits, unique among running sessions and planned meetings.
    QString key;
    /// The session password in plain text; empty for a session without one.
    QString password;
    /// The account that created it.
    QString ownerLogin;
    bool showParticipants = true;
    QDateTime createdAt;

    /// 0: no limit.
    int maxParticipants = 0;
    /// Seconds from the first entry; 0: no limit.
    int maxDurationSeconds = 0;
    /// The end of the planned meeting that this session holds, when the server ends planned meetings on time;
    /// invalid for none.
    QDateTime plannedEnd;
    /// The video service's key of the session; empty without a video service.
    QString videoKey;

    /// Whether a participant has ever been admitted; kept by the session server. An unused session may be cleared
    /// or handed out again to its creator's retries, and expires after a while.
    bool used = false;
    /// When the first participant was admitted; invalid until then.
    QDateTime startedAt;

    /// When a session first entered at `startedAt` ends: the earlier of its longest duration and its planned end.
    /// Invalid for a session without an end.
    QDateTime endFor(const QDateTime& startedAt) const
    {
        QDateTime end = plannedEnd;
        if (maxDurationSeconds > 0) {
            const QDateTime limit = startedAt.addSecs(maxDurationSeconds);
            if (!end.isValid() || limit < end)
                end = limit;
        }
        return end;
    }
};
