#pragma once

#include "session/communicator/ISession.h"

#include <QObject>
#include <QString>

namespace session::communicator {

/// What a session reports to the local participant's role. The presenter's and the viewer's communicators implement
/// it and pass the callbacks on to a listener of their own role.
///
/// Every callback is made on the session communicator's thread; an implementation hands work to the GUI thread
/// itself. The pointers a callback receives are valid during the call only. The credential callbacks write
/// NUL-terminated 8-bit text into the caller's buffers of the given size, NUL included; an empty user name declines.
/// The order of the callbacks is fixed.
class ISessionEventListener : public QObject {
    Q_OBJECT

public:
    explicit ISessionEventListener(QObject* parent = nullptr);
    ~ISessionEventListener() override;

    /// Directory answered and both channels open.
    virtual void onSessionCreated(const QString& sessionKey, int maxSessionTime, int maxSessionIdleTime) = 0;
    /// Never raised by the session communicator.
    virtual void onSessionCreateFailed(int code, const QString& reason) = 0;
    virtual void onJoinSuccess() = 0;
    /// The server refused the channel handshake of a join, or the directory exchange failed unexpectedly.
    virtual void onJoinFailed(int code, const QString& reason) = 0;
    /// A create or join was cancelled, or gave up, and has been wound up.
    virtual void onJoinCancelled() = 0;
    virtual void onServerUnreachable() = 0;
    virtual void onUnableToCommunicate() = 0;
    /// Counts the tests since the current connection attempt began, from 1.
    virtual void onTestingConnection(int test) = 0;
    virtual void onTestingConnectionCompleted() = 0;
    virtual void onTestingConnectionFailed() = 0;
    virtual void onDistributedServersError(int errorCode) = 0;
    virtual void onProxyAuthenticationRequired(const QString& host, unsigned short port, unsigned int proxyType,
                                               char* user, int userSize, char* password, int passwordSize) = 0;
    virtual void onProxyNTLMAuthenticationRequired(const QString& host, unsigned short port, unsigned int proxyType,
                                                   char* user, int userSize, char* password, int passwordSize,
                                                   char* domain, int domainSize) = 0;
    virtual void onProxyAuthenticationFailed() = 0;
    virtual void onUnknownProxyAuthenticationRequired(const QString& host, unsigned short port,
                                                      unsigned int proxyType) = 0;
    /// The join waits until the password is supplied or the join is cancelled.
    virtual void onPasswordProtectedSession() = 0;
    /// The XML text of the directory reply's "session" element.
    virtual void onWaitingOrganizer(const char* sessionText) = 0;
    /// The channels are given up and reconnection begins.
    virtual void onConnectionLost() = 0;
    virtual void onSessionReconnected() = 0;
    virtual void onReconnectFailed(int code, const QString& reason) = 0;
    virtual void onDisconnectedByPresenter() = 0;
    /// Leaving has finished, or a failure while leaving or reconnecting ended the session for this participant.
    virtual void onSessionLeft() = 0;
    virtual void onSessionEnded() = 0;
    /// Module message ids from 224 on.
    virtual void onSysModuleMessage(int sender, unsigned char id, const unsigned char* data, int size) = 0;
    virtual void onModuleMessage(int sender, unsigned char id, const unsigned char* data, int size) = 0;
    virtual void onPartyJoined(const QString& name, int id, bool notify, const char* features) = 0;
    virtual void onPartyLeft(const QString& name, int id, bool notify) = 0;
    virtual void onPartyDisconnected(const QString& name, int id, bool notify) = 0;
    virtual void onPartyReconnected(const QString& name, int id, bool notify, const char* features) = 0;
    virtual void onOrganizerInfo(int id, bool flag) = 0;
    virtual void onPresenterInfo(int id, bool flag) = 0;
    virtual void onSessionExpireInfo(session::ISession::SessionExpireType type, int seconds) = 0;
    virtual void onBecomeOrganizer() = 0;
    /// Another participant asks this one to become presenter. Does nothing unless overridden, as do the three
    /// callbacks after it.
    virtual void onAskBecomePresenter(int partyId, const QString& name, bool remoteControl);
    virtual void onCancelBecomePresenter();
    virtual void onBecomePresenterOK();
    virtual void onBecomePresenterDenied(int code, const QString& description);
    virtual void onReqStopPresenter() = 0;
    virtual void onReqStartPresenter() = 0;
    virtual void onRespStopPresenterOK() = 0;
    virtual void onRespStartPresenterOK() = 0;
    virtual void onRespStartPresenterFail() = 0;
};

} // namespace session::communicator
