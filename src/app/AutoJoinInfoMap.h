#pragma once

#include "app/AutoJoinRequest.h"

#include <QObject>
#include <QString>

namespace application::autojoin {

/// The parameters that one source gave. A new or reset record has null texts, false flags and a time stamp of 0.
class AutoJoinInfoMap : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool createSession MEMBER m_createSession)
    Q_PROPERTY(QString sessionKey MEMBER m_sessionKey)
    Q_PROPERTY(QString sessionPassword MEMBER m_sessionPassword)
    Q_PROPERTY(QString screenName MEMBER m_screenName)
    Q_PROPERTY(bool createURI MEMBER m_createURI)
    Q_PROPERTY(bool noOperation MEMBER m_noOperation)
    Q_PROPERTY(qint64 msecsSinceEpoch MEMBER m_msecsSinceEpoch)

public:
    explicit AutoJoinInfoMap(QObject* parent = nullptr);

    void reset();
    void screenNameConvertCharUnderLinetoSpace();

    /// The join that the record asks for. "cr" is deliberately not part of it: auto-join only ever joins.
    AutoJoinRequest request() const;

    bool createSession() const { return m_createSession; }
    void setCreateSession(bool on) { m_createSession = on; }
    const QString& sessionKey() const { return m_sessionKey; }
    void setSessionKey(const QString& key) { m_sessionKey = key; }
    const QString& sessionPassword() const { return m_sessionPassword; }
    void setSessionPassword(const QString& password) { m_sessionPassword = password; }
    const QString& screenName() const { return m_screenName; }
    void setScreenName(const QString& name) { m_screenName = name; }
    bool createURI() const { return m_createURI; }
    void setCreateURI(bool on) { m_createURI = on; }
    bool noOperation() const { return m_noOperation; }
    void setNoOperation(bool on) { m_noOperation = on; }
    qint64 msecsSinceEpoch() const { return m_msecsSinceEpoch; }
    void setMsecsSinceEpoch(qint64 msecs) { m_msecsSinceEpoch = msecs; }

private:
    bool m_createSession = false;
    QString m_sessionKey;
    QString m_sessionPassword;
    QString m_screenName;
    bool m_createURI = false;
    bool m_noOperation = false;
    qint64 m_msecsSinceEpoch = 0;
};

} // namespace application::autojoin
