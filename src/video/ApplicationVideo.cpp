#include "video/ApplicationVideo.h"

#include "base/Log.h"
#include "controller/LanguageService.h"
#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/viewer/ViewerDlg.h"
#include "settings/ConfigurationManager.h"
#include "settings/FolderSettings.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/WaitingDialog.h"
#include "video/bridge/BridgeCommandId.h"
#include "video/bridge/BridgeDataComposer.h"
#include "video/bridge/BridgeSocket.h"
#include "video/bridge/PeerOwner.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>

namespace video {

namespace {

using namespace bridge::command;
using bridge::BridgeSocket;

constexpr char LeaveSender[] = "ApplicationVideo::sendSessionLeft";

/// The position of a window with the size of its client area.
QRect clientRectangle(const QWidget& window)
{
    return QRect(window.x(), window.y(), window.width(), window.height());
}

session::settings::features::UserFeatures* sessionFeatures(Orv& orv)
{
    return orv.sessionCommunicator().getSessionSettings().getUserFeatures();
}

} // namespace

QSharedPointer<ApplicationVideo> ApplicationVideo::singleton;

QSharedPointer<ApplicationVideo> ApplicationVideo::Instance()
{
    if (!singleton)
        singleton = QSharedPointer<ApplicationVideo>(new ApplicationVideo());
    return singleton;
}

void ApplicationVideo::Delete()
{
    if (singleton)
        singleton->disconnect();
    singleton.reset();
}

bool ApplicationVideo::hasInstance()
{
    return !singleton.isNull();
}

ApplicationVideo::ApplicationVideo()
{
    m_leaveTimer.setSingleShot(true);
    // The main window stays covered for the full time, not a coarse timer's few percent less.
    m_leaveTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_leaveTimer, &QTimer::timeout, this, &ApplicationVideo::onAcknowledgeLeaveAudioVideo);
    connect(&m_server, &bridge::BridgeServer::newConnection, this, &ApplicationVideo::onVideoBridgeNewConnection);
}

ApplicationVideo::~ApplicationVideo()
{
    if (m_leaveTimer.isActive())
        m_leaveTimer.stop();
    m_link.reset();
}

QString ApplicationVideo::programPath()
{
    const QSharedPointer<Orv> orv = Orv::Instance();
    if (!orv)
        return {};
    const QString folder = orv->configuration().getFolderSettings().getVideoDir();
    return QDir::toNativeSeparators(folder + QDir::separator() + QStringLiteral("App") + QDir::separator() +
                                    QLatin1StringView(ProgramName));
}

void ApplicationVideo::setMainWindow(QWidget* window)
{
    m_mainWindow = window;
}

void ApplicationVideo::setWaitingDialog(WaitingDialog* dialog)
{
    m_waitingDialog = dialog;
}

QStringList ApplicationVideo::programArguments() const
{
    const QSharedPointer<Orv> orv = Orv::Instance();
    const QString language = orv ? orv->languages().getCurrentShortLanguage() : QString();
    return {QStringLiteral("--port,%1 --lang,%2").arg(QString::number(m_server.getBridgeTCPPort()), language)};
}

bool ApplicationVideo::initializeVideoBridge()
{
    m_bridgeInitialized = false;
    if (!m_server.isBridgeTCPServerLintening()) {
        if (!m_server.initBridgeServer(m_server.getBridgeTCPPort())) {
            logError("ApplicationVideo::initializeVideoBridge: VideoTCP Server failed to start!");
            return false;
        }
        logDebug("ApplicationVideo::initializeVideoBridge: VideoTCP Server started successfully");
    }
    m_bridgeInitialized = true;
    return m_process.bridgeProcessInit(programPath(), programArguments());
}

void ApplicationVideo::onVideoBridgeNewConnection()
{
    logDebug("ApplicationVideo::onVideoTCPServerNewConnection");
    QTcpSocket* connection = m_server.server()->nextPendingConnection();
    if (connection == nullptr)
        return;
    // The link carries the session key and the video key: only a program of the same user may have it.
    if (!bridge::PeerOwner::isSameUser(*connection)) {
        logWarning("ApplicationVideo::onVideoTCPServerNewConnection: refused a peer of another user, port %1",
                   connection->peerPort());
        connection->abort();
        connection->deleteLater();
        return;
    }
    connect(connection, &QTcpSocket::disconnected, connection, &QObject::deleteLater);

    if (m_link) {
        // One video application at a time: the older one loses its link, and with it the session's data.
        m_link->disconnect(this);
        m_link->closeConnection();
    }
    m_link = QSharedPointer<BridgeSocket>::create(connection);
    BridgeSocket* link = m_link.get();
    connect(link, &BridgeSocket::bridgeLeave, this, &ApplicationVideo::onBridgeLeave);
    connect(link, &BridgeSocket::displayAudioButton, this, &ApplicationVideo::onBridgeDisplayAudioButton);
    connect(link, &BridgeSocket::requestVideoWindowPosition, this,
            &ApplicationVideo::onVideoBridgeRequestVideoWindowPosition, Qt::DirectConnection);
    connect(link, &BridgeSocket::joinResponse, this, &ApplicationVideo::onVideoBridgeJoinResponse,
            Qt::DirectConnection);
    connect(link, &BridgeSocket::resizeWindow, this, &ApplicationVideo::onVideoBridgeResizeWindow,
            Qt::DirectConnection);
    connect(link, &BridgeSocket::acknowledgeLeaveAudioVideo, this, &ApplicationVideo::onAcknowledgeLeaveAudioVideo,
            Qt::DirectConnection);
    connect(this, qOverload<int, const QStringList&>(&ApplicationVideo::sendVideoBridgeCommand), link,
            qOverload<int, const QStringList&>(&BridgeSocket::sendCommand), Qt::DirectConnection);
    connect(this, qOverload<int, const QString&>(&ApplicationVideo::sendVideoBridgeCommand), link,
            qOverload<int, const QString&>(&BridgeSocket::sendCommand), Qt::DirectConnection);
    connect(link, &BridgeSocket::displayError, this, &ApplicationVideo::onVideoBridgeDisplayError);
    // Queued: the handler releases the link that emits it.
    connect(link, &BridgeSocket::bridgeDisconnected, this, &ApplicationVideo::onBridgeDisconnected,
            Qt::QueuedConnection);

    m_bridgeConnected = true;
    emit updateActionButtons();
    if (!ApplicationState::isIdle())
        sendSessionSettings();
}

void ApplicationVideo::onBridgeDisconnected()
{
    logDebug("ApplicationVideo::onBridgeDisconnected");
    m_bridgeConnected = false;
    m_link.reset();
    emit updateActionButtons();
    QTimer::singleShot(RestartDelayMs, this, &ApplicationVideo::onInitializeVideoClientLib);
}

void ApplicationVideo::onInitializeVideoClientLib()
{
    const bool started = initializeVideoBridge();
    logDebug("ApplicationVideo::onInitializeVideoClientLib: Initialization %1", started ? "success" : "failure");
}

void ApplicationVideo::sendText(int id, const QString& payload)
{
    emit sendVideoBridgeCommand(id, payload);
}

void ApplicationVideo::sendGUILanguage()
{
    const QSharedPointer<Orv> orv = Orv::Instance();
    if (!orv)
        return;
    const QString payload =
        BridgeDataComposer::composeJsonCommandLanguageSetting({orv->languages().getCurrentShortLanguage()});
    sendText(IPC_SEND_LANGUAGE, payload);
    logDebug("ApplicationVideo::sendGUILanguage: %1", payload);
}

commandClientWindowPosition ApplicationVideo::getClientAndPrimaryDesktopDimensions() const
{
    commandClientWindowPosition position;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            position.desktop = primary->availableGeometry();
    }
    if (m_mainWindow)
        position.mainWindow = clientRectangle(*m_mainWindow);
    const QSharedPointer<Orv> orv = Orv::Instance();
    if (orv && !ApplicationState::isIdle() && !Orv::isPresenter()) {
        if (const session::view::ViewerDlg* viewer = orv->viewerWindow())
            position.viewingWindow = clientRectangle(*viewer);
    }
    return position;
}

void ApplicationVideo::sendVideoWindowPosition()
{
    const QString payload =
        BridgeDataComposer::composeJsonCommandClientWindowPos(getClientAndPrimaryDesktopDimensions());
    logDebug("ApplicationVideo::sendVideoWindowPosition: %1", payload);
    sendText(IPC_SEND_CLIENT_WINDOW_POSITION, payload);
}

void ApplicationVideo::sendSessionSettings()
{
    logDebug("ApplicationVideo::sendSessionSettings");
    const QSharedPointer<Orv> orv = Orv::Instance();
    if (!orv)
        return;
    const auto* features = sessionFeatures(*orv);
    commandSessionSettings settings;
    settings.session = orv->lifecycle().state().sessionKey;
    settings.videoEnabled = features->isVideoServiceEnabled();
    settings.videoData = features->getVideoServiceData();
    settings.audioEnabled = features->isAudioServiceEnabled();
    settings.audioData = features->getAudioServiceData();
    settings.videoKey = features->videoKey();
    if (!settings.videoKey.isEmpty())
        logDebug("ApplicationVideo::sendSessionSettings: received videokey, size: %1", settings.videoKey.size());
    sendText(IPC_SEND_SESSION_FEATURES, BridgeDataComposer::composeJsonCommandSessionFeatures(settings));
}

void ApplicationVideo::sendBridgeJoin(bool audio, bool video)
{
    logDebug("ApplicationVideo::sendBridgeJoin");
    const QSharedPointer<Orv> orv = Orv::Instance();
    if (!orv)
        return;
    commandJoinAudioVideo join;
    join.participantId = orv->getParticipantID();
    join.session = orv->lifecycle().state().sessionKey;
    join.presenter = Orv::isPresenter();
    join.audio = audio;
    join.video = video;
    join.name = orv->lifecycle().screenName();
    sendText(IPC_REQUEST_JOIN_AUDIO_VIDEO, BridgeDataComposer::composeJsonCommandJoinAudioVideo(join));
}

void ApplicationVideo::sendVideoParticipantName(int participantId)
{
    logDebug("ApplicationVideo::sendVideoParticipantName: PID: %1", participantId);
    const QSharedPointer<Orv> orv = Orv::Instance();
    if (!orv)
        return;
    if (const auto participant = orv->participants().getParticipantById(participantId))
        sendText(IPC_SEND_PART_NAME,
                 BridgeDataComposer::composeJsonCommandParticipantName({participantId, participant->getName()}));
}

void ApplicationVideo::sendVideoParticipantColor(int participantId)
{
    logDebug("ApplicationVideo::sendVideoParticipantColor: PID: %1", participantId);
    const QSharedPointer<Orv> orv = Orv::Instance();
    if (!orv)
        return;
    if (const auto participant = orv->participants().getParticipantById(participantId))
        sendText(IPC_SEND_PART_COLOUR, BridgeDataComposer::composeJsonCommandParticipantColor(
                                           {participantId, participant->getColor().name()}));
}

void ApplicationVideo::sendVideoParticipantNames()
{
    logDebug("ApplicationVideo::sendVideoParticipantNames");
    const QSharedPointer<Orv> orv = Orv::Instance();
    if (!orv)
        return;
    const auto& list = orv->participants();
    for (int index = 0; index < list.getParticipantsCount(); ++index) {
        if (const auto participant = list.getParticipantByIndex(index))
            sendText(IPC_SEND_PART_NAME, BridgeDataComposer::composeJsonCommandParticipantName(
                                             {participant->getId(), participant->getName()}));
    }
}

void ApplicationVideo::sendVideoPresenter()
{
    logDebug("ApplicationVideo::sendVideoPresenter");
    const QSharedPointer<Orv> orv = Orv::Instance();
    const auto presenter = orv ? orv->participants().getPresenter() : nullptr;
    if (!presenter) {
        logDebug("ApplicationVideo::sendVideoPresenter: No presenter detected");
        return;
    }
    emit sendVideoBridgeCommand(IPC_SEND_PRESENTER_ROLE_INFO, QStringList{QString::number(presenter->getId())});
}

void ApplicationVideo::sendSessionLeft()
{
    logDebug("ApplicationVideo::sendSessionLeft");
    if (!m_bridgeInitialized || !m_bridgeConnected)
        return;
    const QString payload = BridgeDataComposer::composeJsonCommandLeaveAudioVideo(false, false);
    sendText(IPC_REQUEST_LEAVE_AUDIO_VIDEO, payload);
    logDebug("ApplicationVideo::sendSessionLeft: Sent session left: %1", payload);
    if (auto* overlay = qobject_cast<WaitingDialog*>(m_waitingDialog.data()))
        overlay->showDialog(tr("Processing..."), QLatin1StringView(LeaveSender));
    m_leaveTimer.start(LeaveTimeoutMs);
}

void ApplicationVideo::onAcknowledgeLeaveAudioVideo()
{
    logDebug("ApplicationVideo::onAcknowledgeLeaveAudioVideo");
    if (m_leaveTimer.isActive())
        m_leaveTimer.stop();
    else
        logCritical("ApplicationVideo::onAcknowledgeLeaveAudioVideo: Timeout occured from "
                    "ApplicationVideo::sendSessionLeft");
    if (auto* overlay = qobject_cast<WaitingDialog*>(m_waitingDialog.data()))
        overlay->hideDialog(QLatin1StringView(LeaveSender));
}

void ApplicationVideo::prepareVideoSession()
{
    sendSessionSettings();
    sendVideoPresenter();
    sendVideoParticipantNames();
    if (const QSharedPointer<Orv> orv = Orv::Instance())
        sendVideoParticipantName(orv->getParticipantID());
}

void ApplicationVideo::onVideoBridgeRequestVideoWindowPosition()
{
    logDebug("ApplicationVideo::onVideoBridgeRequestVideoWindowPosition");
    sendVideoWindowPosition();
}

void ApplicationVideo::onVideoBridgeJoinResponse(int minHeight)
{
    logDebug("ApplicationVideo::onVideoBridgeJoinResponse: minHeight: %1", minHeight);
    sendVideoWindowPosition();
    if (const QSharedPointer<Orv> orv = Orv::Instance())
        orv->onresizeViewerDlg(minHeight);
}

void ApplicationVideo::onVideoBridgeResizeWindow(int minHeight)
{
    logDebug("ApplicationVideo::onVideoBridgeResizeWindow: minHeight: %1", minHeight);
    if (const QSharedPointer<Orv> orv = Orv::Instance())
        orv->onresizeViewerDlg(minHeight);
}

void ApplicationVideo::onBridgeLeave(bool audio, bool video)
{
    logDebug("ApplicationVideo::onBridgeLeave");
    if (const QSharedPointer<Orv> orv = Orv::Instance())
        orv->checkServiceToolbarButtons(audio, video);
}

void ApplicationVideo::onBridgeDisplayAudioButton(bool enable, bool toggled)
{
    logDebug("ApplicationVideo::onBridgeDisplayAudioButton");
    if (const QSharedPointer<Orv> orv = Orv::Instance())
        orv->checkServiceToolbarAudioButton(enable, toggled);
}

void ApplicationVideo::onVideoBridgeDisplayError(QAbstractSocket::SocketError error, const QString& text)
{
    QString message;
    switch (error) {
    case QAbstractSocket::RemoteHostClosedError:
        return;
    case QAbstractSocket::ConnectionRefusedError:
        message = tr("The connection was refused by the peer. Make sure the fortune server is running, and check "
                     "that the host name and port settings are correct.");
        break;
    case QAbstractSocket::HostNotFoundError:
        // Not translated, as the box's title is not.
        message = QStringLiteral("The host was not found. Please check the host name and port settings.");
        break;
    default:
        message = tr("The following error occurred: %1.").arg(text);
        break;
    }
    logWarning("ApplicationVideo::onVideoBridgeDisplayError: %1", message);
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    // A box the user has not answered yet takes the newest error instead of a second box over it.
    if (!m_errorBox.isNull() && m_errorBox->isVisible()) {
        m_errorBox->setText(message);
        m_errorBox->raise();
        return;
    }
    // Modal, but shown rather than run: a nested event loop here, inside the link's own signal, could release the
    // link that is still emitting (its loss is queued to this object).
    m_errorBox =
        new QMessageBox(QMessageBox::Information, QStringLiteral("IPC socket error"), message, QMessageBox::Ok);
    m_errorBox->setAttribute(Qt::WA_DeleteOnClose);
    m_errorBox->setWindowModality(Qt::ApplicationModal);
    m_errorBox->show();
}

} // namespace video
