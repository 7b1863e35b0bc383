#pragma once

#include "net/IProxyCredentialsProvider.h"
#include "session/presenter/IProviderEventListener.h"
#include "session/viewer/IViewerEventListener.h"

#include <QStringList>

#include <functional>
#include <memory>

namespace controller {

class ControllerEvent;

/// Turns what the session reports into events for the controller, which handles them on the GUI thread.
///
/// Every callback runs on the session communicator's thread and only posts: each event carries copies of the values
/// its handler needs (reason texts, the lounge's description, payloads, the sender's id), since the pointers a
/// callback receives die with the call. The presenter's filtered frames are the one exception: they are handed on at
/// once, on the stream's thread, to whoever copies what it keeps. The callbacks of both roles come here until the
/// presenter's and the viewer's sides pass theirs on. It is the listener of the session communicator, of the viewer's
/// side (which puts itself between while attached) and of the presenter's side; the viewer's and presenter's own
/// callbacks come on their channel threads and only post too.
///
/// The proxy prompts are answered by the credentials provider, which waits for the user on the GUI thread.
class SessionEventPoster : public session::communicator::IViewerEventListener,
                           public session::communicator::IProviderEventListener {
    Q_OBJECT

public:
    /// Events go to `receiver`, which must outlive the session thread's callbacks.
    explicit SessionEventPoster(QObject& receiver, QObject* parent = nullptr);
    ~SessionEventPoster() override;

    /// Who answers the proxy prompts; without one they decline. Not owned; set before the session thread starts.
    void setCredentialsProvider(IProxyCredentialsProvider* provider) { m_credentials = provider; }
    /// Whether clipboard text from this participant is taken now: from the other side of remote control only.
    /// Called on the session thread; set before it starts.
    void setClipboardSource(std::function<bool(int sender)> source) { m_clipboardSource = std::move(source); }
    /// Who gets the presenter's filtered frames, with whether each changed; called on the stream's thread. Set
    /// before the presenter's side starts.
    void setScreenFilter(std::function<void(const VideoFrame& frame, bool changed)> filter)
    {
        m_screenFilter = std::move(filter);
    }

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
    void onAskBecomePresenter(int partyId, const QString& name, bool remoteControl) override;
    void onCancelBecomePresenter() override;
    void onBecomePresenterOK() override;
    void onBecomePresenterDenied(int code, const QString& description) override;
    void onReqStopPresenter() override;
    void onReqStartPresenter() override;
    void onRespStopPresenterOK() override;
    void onRespStartPresenterOK() override;
    void onRespStartPresenterFail() override;

    // The viewer's side.
    void onScreenReceived(bool first) override;
    void onConfirmCloseViewer() override;
    void onRemoteControlStarted() override;
    void onRemoteControlStopped() override;
    void onRemoteControlDenied() override;
    void onExtendedViewerJoinOK(int hubId, int viewerId) override;
    void onExtendedViewerJoinDeny(int hubId, int reasonCode, const QString& reason) override;
    void onDisconnectExtendedViewer(int serverId) override;
    void onFilesDropped(Array<QString, int>& paths) override;
    using IProviderEventListener::onFilesDropped;

    // The presenter's side.
    void onFilterScreen(VideoFrame* frame, Array<QRect, int>& changed) override;
    void onPauseResponseSent() override;
    void onRequestRemoteControl(int viewerId) override;

signals:
    /// Local files dropped on the viewer window, on the GUI thread; file transfer offers them.
    void filesDropped(const QStringList& paths);

private:
    void post(std::unique_ptr<ControllerEvent> event);
    void post(int code, quint64 w = 0, quint64 l = 0);
    /// The event of a refusal, carrying its text: a second refusal before the first is handled cannot overwrite it.
    void postRefusal(int eventCode, int refusalCode, const QString& serverText);

    /// Answers a prompt into the session layer's buffers; declines without a provider.
    void askCredentials(const QString& host, unsigned short port, unsigned int proxyType, char* user, int userSize,
                        char* password, int passwordSize, char* domain, int domainSize);

    QObject& m_receiver;
    IProxyCredentialsProvider* m_credentials = nullptr;
    std::function<bool(int sender)> m_clipboardSource;
    std::function<void(const VideoFrame& frame, bool changed)> m_screenFilter;
};

} // namespace controller
