/*
 * Lets a communicator have a listener to call before any role has attached.
 * SessionCommunicator::listener() yields a reference, which ModuleMessageHandler uses without a
 * test, so some object has to stand behind it at all times. Callers can share the instance that
 * nullSessionEventListener() returns, or construct one of their own with a QObject parent.
 */
#pragma once

#include "session/communicator/ISessionEventListener.h"

namespace session::communicator {

/// The listener of a communicator that no role has attached to yet: every callback does nothing. It has no state;
/// any thread may call it.
class NullSessionEventListener : public ISessionEventListener {
    Q_OBJECT

public:
    // A parent deletes its children, so an instance with static storage, such as the shared one,
    // must be made without a parent.
    explicit NullSessionEventListener(QObject* parent = nullptr);

    // Nothing is recorded: a role that attaches later does not learn from this object what was
    // reported earlier, and has to ask the communicator for the present state.
    void onSessionCreated(const QString& sessionKey, int maxSessionTime, int maxSessionIdleTime) override;
    void onSessionCreateFailed(int code, const QString& reason) override;
    void onJoinSuccess() override;
    void onJoinFailed(int code, const QString& reason) override;
    void onJoinCancelled() override;
    void onServerUnreachable() override;
    void onUnableToCommunicate() override;
    void onTestingConnection(int test) override;
    void onTestingConnectionCompleted() override;
    void onTestingConnectionFailed() override;
    void onDistributedServersError(int errorCode) override;
    // The two credential overrides write nothing into the buffers they are given, so a caller must
    // not expect a terminated text that it did not put there itself.
    void onProxyAuthenticationRequired(const QString& host, unsigned short port, unsigned int proxyType, char* user,
                                       int userSize, char* password, int passwordSize) override;
    void onProxyNTLMAuthenticationRequired(const QString& host, unsigned short port, unsigned int proxyType, char* user,
                                           int userSize, char* password, int passwordSize, char* domain,
                                           int domainSize) override;
    void onProxyAuthenticationFailed() override;
    void onUnknownProxyAuthenticationRequired(const QString& host, unsigned short port,
                                              unsigned int proxyType) override;
    void onPasswordProtectedSession() override;
    void onWaitingOrganizer(const char* sessionText) override;
    void onConnectionLost() override;
    void onSessionReconnected() override;
    void onReconnectFailed(int code, const QString& reason) override;
    void onDisconnectedByPresenter() override;
    void onSessionLeft() override;
    void onSessionEnded() override;
    // Module messages that end here are lost to the listener side, though ModuleMessageHandler has
    // already done its own part, such as loading settings or feeding the file-transfer engine.
    void onSysModuleMessage(int sender, unsigned char id, const unsigned char* data, int size) override;
    void onModuleMessage(int sender, unsigned char id, const unsigned char* data, int size) override;
    void onPartyJoined(const QString& name, int id, bool notify, const char* features) override;
    void onPartyLeft(const QString& name, int id, bool notify) override;
    void onPartyDisconnected(const QString& name, int id, bool notify) override;
    void onPartyReconnected(const QString& name, int id, bool notify, const char* features) override;
    void onOrganizerInfo(int id, bool flag) override;
    void onPresenterInfo(int id, bool flag) override;
    void onSessionExpireInfo(session::ISession::SessionExpireType type, int seconds) override;
    void onBecomeOrganizer() override;
    // These presenter start and stop callbacks are pure in the base, unlike the hand-over ones. A
    // become-presenter request that meets this listener is therefore shown to nobody, while
    // ModuleMessageHandler still notes the asker in the communicator.
    void onReqStopPresenter() override;
    void onReqStartPresenter() override;
    void onRespStopPresenterOK() override;
    void onRespStartPresenterOK() override;
    void onRespStartPresenterFail() override;
};

/// The one do-nothing listener, made on first use and kept until the process ends.
NullSessionEventListener& nullSessionEventListener();

} // namespace session::communicator
