#pragma once

#include "session/communicator/LockedValue.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>

namespace session {

/// The descriptor of the running session: its key and password, what the session directory and the server said of
/// it, and when it expires.
///
/// Threads: the GUI thread writes the request values (key, password, screen name, the participant count), the
/// communicator's thread writes what the directory and the server report, and both read everything. Numbers and
/// flags are atomics and texts are copied under a lock of their own, so every accessor may be called from any thread;
/// a sequence of calls is not atomic.
class ISession : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString sessionKey READ getSessionKey WRITE setSessionKey)
    Q_PROPERTY(QString sessionPassword READ getSessionPassword WRITE supplySessionPassword)
    Q_PROPERTY(QString videoKey READ getVideoKey WRITE setVideoKey)
    Q_PROPERTY(int sessionID READ getSessionID WRITE setSessionID)
    Q_PROPERTY(int maxViewers READ getMaxViewers WRITE setMaxViewers)
    Q_PROPERTY(int maxIdleParticipantTime READ getMaxIdleParticipantTime WRITE setMaxIdleParticipantTime)
    Q_PROPERTY(int pingTimeout READ getPingTimeout WRITE setPingTimeout)
    Q_PROPERTY(int maxIdleParticipantTimeMs READ getMaxIdleParticipantTimeMs WRITE setMaxIdleParticipantTimeMs)
    Q_PROPERTY(int pingTimeoutMs READ getPingTimeoutMs WRITE setPingTimeoutMs)
    Q_PROPERTY(int participantsCount READ getParticipantsCount WRITE setParticipantsCount)
    Q_PROPERTY(QDateTime sessionStartTime READ getSessionStartTime)
    Q_PROPERTY(bool showParticipants READ getShowParticipants WRITE setShowParticipants)
    Q_PROPERTY(qint64 sessionExpireTime READ getSessionExpireTime WRITE setSessionExpireTime)
    Q_PROPERTY(SessionExpireType sessionExpireType READ getSessionExpireType WRITE setSessionExpireType)

public:
    /// The kind of expiry that the server's notice announced, from the two low bits of its flags.
    enum SessionExpireType : int {
        ExpireFlagNone = 0,
        ExpireFlagBit0 = 1,
        ExpireFlagBit1 = 2,
    };
    Q_ENUM(SessionExpireType)

    static constexpr int kDefaultMaxIdleParticipantTime = 30;
    static constexpr int kDefaultPingTimeout = 10;
    static constexpr int kDefaultMaxReconnectTime = 120;

    explicit ISession(QObject* parent = nullptr);
    ~ISession() override;

    /// The key without dashes: what the participant gave, trimmed and with every "-" removed, or what the directory
    /// answered.
    QString getSessionKey() const { return m_sessionKey.get(); }
    void setSessionKey(const QString& key) { m_sessionKey.set(key); }
    QString getSessionPassword() const { return m_sessionPassword.get(); }
    /// Stores the password without counting it as supplied, as a create or join does.
    void setSessionPassword(const QString& password) { m_sessionPassword.set(password); }
    /// The participant has answered the request for the password: stores it, then sets `passwordSupplied`.
    void supplySessionPassword(const QString& password);
    QString getVideoKey() const { return m_videoKey.get(); }
    void setVideoKey(const QString& key) { m_videoKey.set(key); }
    QString getGroup() const { return m_group.get(); }
    void setGroup(const QString& group) { m_group.set(group); }

    int getSessionID() const { return m_sessionID; }
    void setSessionID(int id) { m_sessionID = id; }
    int getMaxViewers() const { return m_maxViewers; }
    void setMaxViewers(int count) { m_maxViewers = count; }
    int getParticipantsCount() const { return m_participantsCount; }
    void setParticipantsCount(int count) { m_participantsCount = count; }
    QDateTime getSessionStartTime() const { return m_sessionStartTime; }
    bool getShowParticipants() const { return m_showParticipants; }
    void setShowParticipants(bool show) { m_showParticipants = show; }

    // Idle detection of the relay: with no message received for `pingTimeout`, both channels are pinged; with none
    // for `maxIdleParticipantTime`, they are given up and reconnected. An idle time of 0 or less switches both off.
    // The times are kept in milliseconds; the second forms round down.

    int getMaxIdleParticipantTime() const { return m_maxIdleParticipantTimeMs / 1000; }
    void setMaxIdleParticipantTime(int seconds) { m_maxIdleParticipantTimeMs = seconds * 1000; }
    int getPingTimeout() const { return m_pingTimeoutMs / 1000; }
    void setPingTimeout(int seconds) { m_pingTimeoutMs = seconds * 1000; }
    int getMaxIdleParticipantTimeMs() const { return m_maxIdleParticipantTimeMs; }
    void setMaxIdleParticipantTimeMs(int ms) { m_maxIdleParticipantTimeMs = ms; }
    int getPingTimeoutMs() const { return m_pingTimeoutMs; }
    void setPingTimeoutMs(int ms) { m_pingTimeoutMs = ms; }

    /// Seconds since the epoch; 0 or less: no expiry.
    qint64 getSessionExpireTime() const { return m_sessionExpireTime; }
    void setSessionExpireTime(qint64 seconds) { m_sessionExpireTime = seconds; }
    SessionExpireType getSessionExpireType() const { return m_sessionExpireType; }
    void setSessionExpireType(SessionExpireType type) { m_sessionExpireType = type; }
    /// True once the current second is past a set expiry time.
    bool isExpired() const;
    /// The session expires `seconds` from now.
    void setExpireTime(SessionExpireType type, int seconds);

    int getPresenterId() const { return m_presenterId; }
    void setPresenterId(int id) { m_presenterId = id; }
    int getOrganizerId() const { return m_organizerId; }
    void setOrganizerId(int id) { m_organizerId = id; }
    /// Seconds, from the directory's reply.
    int getMaxSessionTime() const { return m_maxSessionTime; }
    void setMaxSessionTime(int seconds) { m_maxSessionTime = seconds; }
    int getMaxSessionIdleTime() const { return m_maxSessionIdleTime; }
    void setMaxSessionIdleTime(int seconds) { m_maxSessionIdleTime = seconds; }
    /// Seconds that a lost session is tried again; 0 or less tries without end.
    int getMaxReconnectTime() const { return m_maxReconnectTime; }
    void setMaxReconnectTime(int seconds) { m_maxReconnectTime = seconds; }
    bool isLocked() const { return m_locked; }
    void setLocked(bool locked) { m_locked = locked; }
    bool isPasswordSupplied() const { return m_passwordSupplied; }
    void setPasswordSupplied(bool supplied) { m_passwordSupplied = supplied; }

    /// The relay's deadlines, in milliseconds of the monotonic clock (`steadyMillis`); 0 is none. After
    /// `idleExpireTime` the channels count as dead; after `pingTime` they are pinged.
    std::int64_t getIdleExpireTime() const { return m_idleExpireTime; }
    void setIdleExpireTime(std::int64_t ms) { m_idleExpireTime = ms; }
    std::int64_t getPingTime() const { return m_pingTime; }
    void setPingTime(std::int64_t ms) { m_pingTime = ms; }
    static std::int64_t steadyMillis();

protected:
    /// The per-session values that a fresh create or join starts from.
    void resetSessionValues();

private:
    LockedValue<QString> m_sessionKey;
    LockedValue<QString> m_sessionPassword;
    LockedValue<QString> m_videoKey;
    LockedValue<QString> m_group;
    std::atomic<int> m_sessionID = 0;
    std::atomic<int> m_maxViewers = 0;
    std::atomic<int> m_maxIdleParticipantTimeMs = kDefaultMaxIdleParticipantTime * 1000;
    std::atomic<int> m_pingTimeoutMs = kDefaultPingTimeout * 1000;
    std::atomic<int> m_participantsCount = 0;
    const QDateTime m_sessionStartTime;
    std::atomic<bool> m_showParticipants = true;
    std::atomic<qint64> m_sessionExpireTime = 0;
    std::atomic<SessionExpireType> m_sessionExpireType = ExpireFlagNone;

    std::atomic<int> m_presenterId = 0;
    std::atomic<int> m_organizerId = 0;
    std::atomic<int> m_maxSessionTime = 0;
    std::atomic<int> m_maxSessionIdleTime = 0;
    std::atomic<int> m_maxReconnectTime = kDefaultMaxReconnectTime;
    std::atomic<std::int64_t> m_idleExpireTime = 0;
    std::atomic<std::int64_t> m_pingTime = 0;
    std::atomic<bool> m_locked = false;
    std::atomic<bool> m_passwordSupplied = false;
};

} // namespace session
