/*
 * Keeps the sessions in one hash under random ids and drops those that nobody enters. Adding a
 * session starts a periodic sweep, which runs until the hash is empty again; marking a session as
 * used exempts it from the sweep. Expiry goes through `remove` like any other end, so listeners
 * get the signal either way.
 */
#include "server/SessionRegistry.h"

#include "base/Log.h"
#include "server/SessionKeys.h"

#include <QRandomGenerator>

#include <climits>

namespace {

constexpr std::chrono::minutes kExpiryInterval{1};

} // namespace

SessionRegistry::SessionRegistry(QObject* parent)
    : QObject(parent)
{
    m_expiry.setInterval(kExpiryInterval);
    connect(&m_expiry, &QTimer::timeout, this, &SessionRegistry::expireUnused);
}

int SessionRegistry::freshId() const
{
    for (;;) {
        // The upper bound is exclusive, so ids run from 1 to INT_MAX - 1 and 0 is never given out.
        const int id = static_cast<int>(QRandomGenerator::system()->bounded(1, INT_MAX));
        if (!m_sessions.contains(id))
            return id;
    }
}

int SessionRegistry::add(ServerSession session)
{
    session.id = freshId();
    session.createdAt = QDateTime::currentDateTimeUtc();
    // Read before the move below, after which `session` must not be relied on.
    const int id = session.id;
    m_sessions.emplace(id, std::move(session));
    if (!m_expiry.isActive())
        m_expiry.start();
    return id;
}

ServerSession* SessionRegistry::find(int id)
{
    const auto found = m_sessions.find(id);
    return found == m_sessions.end() ? nullptr : &*found;
}

const ServerSession* SessionRegistry::find(int id) const
{
    const auto found = m_sessions.constFind(id);
    return found == m_sessions.constEnd() ? nullptr : &*found;
}

ServerSession* SessionRegistry::findByKey(const QString& key)
{
    // A linear scan, since the hash is ordered by id and not by key.
    for (ServerSession& session : m_sessions) {
        if (session.key == key)
            return &session;
    }
    return nullptr;
}

const ServerSession* SessionRegistry::findByKey(const QString& key) const
{
    return const_cast<SessionRegistry*>(this)->findByKey(key);
}

void SessionRegistry::markUsed(int id)
{
    ServerSession* session = find(id);
    // Later participants stop here, so `startedAt` keeps the time of the first.
    if (session == nullptr || session->used)
        return;
    session->used = true;
    session->startedAt = QDateTime::currentDateTimeUtc();
    logInfo("%1 started", meetingName(id));
}

QString SessionRegistry::meetingName(int id) const
{
    const ServerSession* session = find(id);
    return session != nullptr ? QStringLiteral("meeting %1").arg(SessionKeys::grouped(session->key))
                              : QStringLiteral("meeting (gone)");
}

bool SessionRegistry::remove(int id)
{
    const ServerSession* session = find(id);
    if (session == nullptr)
        return false;
    if (session->used) {
        const qint64 seconds = session->startedAt.secsTo(QDateTime::currentDateTimeUtc());
        // 3725 seconds are logged as 1:02:05.
        logInfo("%1 ended after %2", meetingName(id),
                QStringLiteral("%1:%2:%3")
                    .arg(seconds / 3600)
                    .arg(seconds / 60 % 60, 2, 10, QChar(u'0'))
                    .arg(seconds % 60, 2, 10, QChar(u'0')));
    }
    // Listeners may still look the session up, so the entry is erased only after they have run.
    emit sessionRemoved(id);
    m_sessions.remove(id);
    if (m_sessions.isEmpty())
        m_expiry.stop();
    return true;
}

void SessionRegistry::expireUnused()
{
    // With a sweep each minute, an unused session goes roughly 10 to 11 minutes after its
    // creation.
    const QDateTime oldest = QDateTime::currentDateTimeUtc().addSecs(-std::chrono::seconds(kUnusedLifetime).count());
    // Ids are collected first because `remove` changes the hash, which must not happen during the
    // loop over it.
    QList<int> expired;
    for (const ServerSession& session : std::as_const(m_sessions)) {
        if (!session.used && session.createdAt < oldest)
            expired.append(session.id);
    }
    for (int id : expired) {
        // Logged before the removal, while the name can still be built from the key.
        logInfo("%1 is dropped: nobody entered it within %2 minutes", meetingName(id), kUnusedLifetime.count());
        remove(id);
    }
}
