/*
 * Gives tests a session listener whose callbacks end up as lines of text in an EventLog, so a test
 * can wait for a callback, count it or compare its arguments as one string. The object holds no
 * record of its own: the log is shared by reference, and the two credential texts are its other
 * state.
 */
#pragma once

#include "EventLog.h"
#include "session/communicator/ISessionEventListener.h"

namespace test {

/// A listener that writes every callback into the log as its name and arguments, blank-separated: "onPartyJoined Ann
/// 17 true <f/>". Credential requests are answered with the texts given beforehand.
class RecordingListener : public session::communicator::ISessionEventListener {
    Q_OBJECT

public:
    // The log is kept by reference and must outlive the listener. Passing the same log to other
    // recording helpers puts their entries and these in one sequence.
    explicit RecordingListener(EventLog& log);

    /// What the proxy credential callbacks write into their buffers.
    QByteArray proxyUser;
    // Both texts have to be set before a request arrives, since the callbacks return nothing to
    // wait on.
    QByteArray proxyPassword;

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
    // Credentials can go back only through the two char buffers, as the return type is void;
    // userSize and passwordSize give their room.
    void onProxyAuthenticationRequired(const QString& host, unsigned short port, unsigned int proxyType, char* user,
                                       int userSize, char* password, int passwordSize) override;
    // Adds a domain buffer with its own size; the class has no public text for the domain.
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
    // The length comes in size because module data may contain zero bytes, so data cannot be read
    // as a C string.
    void onSysModuleMessage(int sender, unsigned char id, const unsigned char* data, int size) override;
    void onModuleMessage(int sender, unsigned char id, const unsigned char* data, int size) override;
    // The name arrives decoded: a notice carrying "0041006E006E" for party 17 is logged with the
    // name Ann.
    void onPartyJoined(const QString& name, int id, bool notify, const char* features) override;
    void onPartyLeft(const QString& name, int id, bool notify) override;
    void onPartyDisconnected(const QString& name, int id, bool notify) override;
    void onPartyReconnected(const QString& name, int id, bool notify, const char* features) override;
    void onOrganizerInfo(int id, bool flag) override;
    void onPresenterInfo(int id, bool flag) override;
    void onSessionExpireInfo(session::ISession::SessionExpireType type, int seconds) override;
    void onBecomeOrganizer() override;
    void onAskBecomePresenter(int partyId, const QString& name, bool remoteControl) override;
    void onCancelBecomePresenter() override;
    void onBecomePresenterOK() override;
    void onBecomePresenterDenied(int code, const QString& description) override;
    void onReqStopPresenter() override;
    void onReqStartPresenter() override;
    void onRespStopPresenterOK() override;
    void onRespStartPresenterOK() override;
    void onRespStartPresenterFail() override;

private:
    EventLog& m_log;
};

} // namespace test
