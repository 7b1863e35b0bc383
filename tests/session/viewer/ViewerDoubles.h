/*
 * Stands in for both neighbours of a viewer under test. TestPresenter makes screen messages, a
 * test puts them into FakeSession, the viewer fetches them with receiveScreen or receiveControl,
 * and its answers can be read back from the sent lists, while CountingViewerListener tallies its
 * callbacks. The session has a mutex and the counters are atomic, so a test can look at them while
 * the viewer works on another thread. The onScreenSent function is a plain public member without
 * such protection, so set it before the first send.
 */
#pragma once

#include "session/codec/GridEncoder.h"
#include "session/codec/VideoFrame.h"
#include "session/communicator/ISessionCommunicator.h"
#include "session/viewer/IViewerEventListener.h"

#include <QByteArray>
#include <QList>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace test {

// Takes raw bytes, embedded NULs included, so that a test can also build cut or malformed
// messages; bytesOf goes the other way.
QSharedPointer<session::communicator::channel::PData> messageOf(const QByteArray& bytes);
QByteArray bytesOf(const session::communicator::channel::PData& message);

/// A session with queues in memory: the test puts received messages in and reads what the viewer sent.
class FakeSession : public session::communicator::ISessionCommunicator {
    Q_OBJECT

public:
    // Has no field for the sender argument of sendModuleMessage, so a test cannot check that value
    // here.
    struct ModuleSent {
        unsigned char id = 0;
        int to = 0;
        QByteArray payload;
    };

    void putControl(const QByteArray& message);
    void putScreen(const QByteArray& message);
    // Zero means that the viewer has fetched every message put in, not that it has finished acting
    // on the last one.
    int controlQueued() const;
    int screenQueued() const;
    // The sent lists are returned by value, so a test goes through its own copy while the viewer
    // may still be sending.
    QList<QByteArray> sentControl() const;
    QList<QByteArray> sentScreen() const;
    QList<ModuleSent> sentModules() const;
    /// Called with every SCREEN message sent, on the sending thread, as the recorder sees it.
    std::function<void(const QByteArray&)> onScreenSent;

    // Succeeds without reading its arguments, so a viewer can go through its setup with no server.
    bool initSession(int, XMLItem&) override { return true; }
    void sendModuleMessage(unsigned char id, int to, const unsigned char* data, int size, int sender) override;
    void sendModuleMessage(unsigned char id, const Array<int, int>& to, const unsigned char* data, int size,
                           int sender) override;
    // The sent lists hold plain bytes, so a test cannot tell whether the shared message or the
    // pointer and size form was used.
    void sendControl(const QSharedPointer<session::communicator::channel::PData>& message) override;
    void sendControl(const unsigned char* data, int size) override;
    void sendScreen(const QSharedPointer<session::communicator::channel::PData>& message) override;
    void sendScreen(const unsigned char* data, int size) override;
    bool receiveControl(QSharedPointer<session::communicator::channel::PData>& out) override;
    bool receiveScreen(QSharedPointer<session::communicator::channel::PData>& out) override;
    // No connection lies behind the queues, so there is nothing to push out.
    void flush() override {}

private:
    // The queue is a parameter, so the same code can serve both the control and the screen side.
    bool take(std::deque<QByteArray>& queue, QSharedPointer<session::communicator::channel::PData>& out);

    // Mutable because the const getters need to lock it too.
    mutable std::mutex m_mutex;
    std::deque<QByteArray> m_control;
    std::deque<QByteArray> m_screen;
    // No method clears the sent lists. To look at a single step, note the length before it and
    // read from there.
    QList<QByteArray> m_sentControl;
    QList<QByteArray> m_sentScreen;
    QList<ModuleSent> m_sentModules;
};

/// Counts the viewer's own callbacks; the session's do nothing.
class CountingViewerListener : public session::communicator::IViewerEventListener {
    Q_OBJECT

public:
    std::atomic<int> firstScreens = 0;
    std::atomic<int> laterScreens = 0;
    std::atomic<int> remoteStarted = 0;
    std::atomic<int> remoteStopped = 0;
    std::atomic<int> remoteDenied = 0;
    std::atomic<int> closeRequests = 0;
    // Unlike the counters this is not atomic, so read it only when no onFilesDropped call can be
    // running.
    QStringList droppedFiles;

    // Both operands are lvalues of the same type, so the conditional yields the chosen counter
    // itself and not a copy. One call with true and two with false leave firstScreens at 1 and
    // laterScreens at 2.
    void onScreenReceived(bool first) override { ++(first ? firstScreens : laterScreens); }
    void onConfirmCloseViewer() override { ++closeRequests; }
    void onRemoteControlStarted() override { ++remoteStarted; }
    void onRemoteControlStopped() override { ++remoteStopped; }
    void onRemoteControlDenied() override { ++remoteDenied; }
    // The extended viewer callbacks leave no trace, so a test that depends on them needs a new
    // counter here.
    void onExtendedViewerJoinOK(int, int) override {}
    void onExtendedViewerJoinDeny(int, int, const QString&) override {}
    void onDisconnectExtendedViewer(int) override {}
    void onFilesDropped(Array<QString, int>& paths) override;

    void onSessionCreated(const QString&, int, int) override {}
    void onSessionCreateFailed(int, const QString&) override {}
    void onJoinSuccess() override {}
    void onJoinFailed(int, const QString&) override {}
    void onJoinCancelled() override {}
    void onServerUnreachable() override {}
    void onUnableToCommunicate() override {}
    void onTestingConnection(int) override {}
    void onTestingConnectionCompleted() override {}
    void onTestingConnectionFailed() override {}
    void onDistributedServersError(int) override {}
    void onProxyAuthenticationRequired(const QString&, unsigned short, unsigned int, char*, int, char*, int) override {}
    void onProxyNTLMAuthenticationRequired(const QString&, unsigned short, unsigned int, char*, int, char*, int, char*,
                                           int) override
    {
    }
    void onProxyAuthenticationFailed() override {}
    void onUnknownProxyAuthenticationRequired(const QString&, unsigned short, unsigned int) override {}
    void onPasswordProtectedSession() override {}
    void onWaitingOrganizer(const char*) override {}
    void onConnectionLost() override {}
    void onSessionReconnected() override {}
    void onReconnectFailed(int, const QString&) override {}
    void onDisconnectedByPresenter() override {}
    void onSessionLeft() override {}
    void onSessionEnded() override {}
    void onSysModuleMessage(int, unsigned char, const unsigned char*, int) override {}
    void onModuleMessage(int, unsigned char, const unsigned char*, int) override {}
    void onPartyJoined(const QString&, int, bool, const char*) override {}
    void onPartyLeft(const QString&, int, bool) override {}
    void onPartyDisconnected(const QString&, int, bool) override {}
    void onPartyReconnected(const QString&, int, bool, const char*) override {}
    void onOrganizerInfo(int, bool) override {}
    void onPresenterInfo(int, bool) override {}
    void onSessionExpireInfo(session::ISession::SessionExpireType, int) override {}
    void onBecomeOrganizer() override {}
    void onReqStopPresenter() override {}
    void onReqStartPresenter() override {}
    void onRespStopPresenterOK() override {}
    void onRespStartPresenterOK() override {}
    void onRespStartPresenterFail() override {}
};

/// The presenter's half of the screen stream, with the real encoder: a header before every full screen, the chunks
/// as 234, 236 and 237, or 235 for a stream in one piece.
class TestPresenter {
public:
    explicit TestPresenter(bool buildUp = false);

    /// The screen header and every box of the frame, answering the request `echo`.
    QList<QByteArray> fullScreen(const VideoFrame& frame, unsigned char echo, int zoom = 100);
    /// The boxes that changed since the last stream.
    QList<QByteArray> updates(const VideoFrame& frame, unsigned char echo);

private:
    QList<QByteArray> encode(const VideoFrame& frame, unsigned char echo);

    // Lives as long as the presenter, because updates() sends only what differs from the last
    // stream. Use the same TestPresenter for a full screen and for the updates that follow it.
    session::view::encoder::GridEncoder m_encoder;
    QList<QByteArray> m_out;
    unsigned char m_echo = 0;
    bool m_chunkSent = false;
};

/// A frame of 16 x 16 boxes, each of 1 to 16 colours (black among them), chosen at random from the seed.
VideoFrame paletteFrame(int width, int height, unsigned seed);
/// Whether the picture holds the frame's pixels exactly.
::testing::AssertionResult samePixels(const QImage& picture, const VideoFrame& frame);

} // namespace test
