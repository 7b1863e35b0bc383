#pragma once

#include "server/ServerSession.h"

#include <QHash>
#include <QObject>
#include <QTimer>

#include <chrono>

/// The sessions that run on this server, shared by the directory, which creates and clears them, and the session
/// server, which admits participants to them and ends them.
///
/// Lives on the server's one thread. A session found here stays valid until `remove` is called for it or the
/// registry expires it; callers keep ids, not references, across returns to the event loop.
class SessionRegistry : public QObject {
    Q_OBJECT

public:
    /// A session that no participant has entered for this long is dropped.
    static constexpr std::chrono::minutes kUnusedLifetime{10};

    explicit SessionRegistry(QObject* parent = nullptr);

    /// Adds the session under a fresh id, which it answers. The key must not be in use.
    int add(ServerSession session);

    ServerSession* find(int id);
    const ServerSession* find(int id) const;
    ServerSession* findByKey(const QString& key);
    const ServerSession* findByKey(const QString& key) const;
    int count() const { return static_cast<int>(m_sessions.size()); }

    /// Notes that a participant has been admitted, which ends the expiry of an unused session. The first one starts
    /// the meeting, which the log tells.
    void markUsed(int id);
    /// "meeting 869-159-236", as the log names a session: by its key as clients show it.
    QString meetingName(int id) const;
    /// Ends the session; false when there is none of that id. Emits `sessionRemoved` first.
    bool remove(int id);

signals:
    /// The session is about to go; it can still be found while the signal is delivered.
    void sessionRemoved(int id);

private:
    void expireUnused();
    int freshId() const;

    QHash<int, ServerSession> m_sessions;
    QTimer m_expiry;
};
