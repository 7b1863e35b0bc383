#pragma once

#include "video/bridge/BridgeProcess.h"
#include "video/bridge/BridgeServer.h"
#include "video/bridge/CommandRecords.h"

#include <QAbstractSocket>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QTimer>

class QMessageBox;
class QWidget;
class WaitingDialog;

namespace video::bridge {
class BridgeSocket;
}

namespace video {

/// The client of the separate video application, which does audio and video conferencing with cameras.
///
/// It opens the loopback server of the link, starts the application (an executable in the "App" folder of the
/// video folder) with the port and the interface language, keeps one link to it, and tells it the state of the
/// running session: session key and service data, presenter, participants' names and colours, language and window
/// geometry. It asks the application to join or leave the services and turns the application's requests into work
/// for the controller: resizing the viewer window and setting the two service buttons.
///
/// Only a process of the same user may link. A lost link starts the application again after a second; a missing
/// application is not retried. One object per process, on the GUI thread.
class ApplicationVideo : public QObject {
    Q_OBJECT

public:
    /// The video application's executable, in the "App" folder of the video folder.
    static constexpr char ProgramName[] = "nevaro-video";
    static constexpr int RestartDelayMs = 1000;
    static constexpr int LeaveTimeoutMs = 5000;

    /// The process-wide object, created on the first call.
    static QSharedPointer<ApplicationVideo> Instance();
    /// Drops the process-wide object, with every connection made to it.
    static void Delete();
    static bool hasInstance();

    ~ApplicationVideo() override;

    /// Listens when not yet listening and starts the application. False when the server cannot listen or the
    /// application could not be started; a server that listens still accepts an application that comes later.
    bool initializeVideoBridge();
    /// The full path of the application that `initializeVideoBridge()` starts.
    static QString programPath();
    /// The one argument the application is started with: "--port,<port> --lang,<code>".
    QStringList programArguments() const;

    /// The window whose geometry goes to the application, and the busy overlay of a leave; both optional.
    void setMainWindow(QWidget* window);
    void setWaitingDialog(WaitingDialog* dialog);

    void sendGUILanguage();
    void sendVideoWindowPosition();
    bridge::command::commandClientWindowPosition getClientAndPrimaryDesktopDimensions() const;
    void sendSessionSettings();
    void sendBridgeJoin(bool audio, bool video);
    void sendVideoParticipantNames();
    void sendVideoParticipantName(int participantId);
    void sendVideoParticipantColor(int participantId);
    void sendVideoPresenter();
    /// Asks the application to leave its services and covers the main window until it acknowledges, at most
    /// `LeaveTimeoutMs`. Nothing without a link.
    void sendSessionLeft();
    /// Session features, presenter and every participant's name, the local one last.
    void prepareVideoSession();

    bool isBridgeInitialized() const { return m_bridgeInitialized; }
    bool isBridgeConnected() const { return m_bridgeConnected; }
    quint16 port() const { return m_server.getBridgeTCPPort(); }
    bool isLeavePending() const { return m_leaveTimer.isActive(); }

signals:
    void sendVideoBridgeCommand(int id, const QStringList& args);
    void sendVideoBridgeCommand(int id, const QString& payload);
    /// The service buttons may have to appear or disappear.
    void updateActionButtons();

public slots:
    void onVideoBridgeNewConnection();
    void onVideoBridgeRequestVideoWindowPosition();
    void onVideoBridgeJoinResponse(int minHeight);
    void onVideoBridgeResizeWindow(int minHeight);
    void onVideoBridgeDisplayError(QAbstractSocket::SocketError error, const QString& text);
    void onBridgeLeave(bool audio, bool video);
    void onBridgeDisplayAudioButton(bool enable, bool toggled);
    void onBridgeDisconnected();
    void onInitializeVideoClientLib();
    void onAcknowledgeLeaveAudioVideo();

private:
    ApplicationVideo();

    void sendText(int id, const QString& payload);

    bridge::BridgeServer m_server;
    bridge::BridgeProcess m_process;
    QSharedPointer<bridge::BridgeSocket> m_link;
    bool m_bridgeInitialized = false;
    bool m_bridgeConnected = false;
    QTimer m_leaveTimer;
    QPointer<QWidget> m_mainWindow;
    /// A `WaitingDialog`, held weakly.
    QPointer<QObject> m_waitingDialog;
    /// The link's error box while the user has not answered it: one at a time.
    QPointer<QMessageBox> m_errorBox;

    static QSharedPointer<ApplicationVideo> singleton;
};

} // namespace video
