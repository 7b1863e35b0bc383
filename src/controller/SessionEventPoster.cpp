#include "controller/SessionEventPoster.h"

#include "base/Log.h"
#include "base/ThreadHandOff.h"
#include "controller/ApplicationClipboard.h"
#include "controller/ChatTextEvent.h"
#include "controller/ControllerEvent.h"
#include "controller/EventCode.h"
#include "controller/Orv.h"
#include "controller/PartyJoinedEvent.h"
#include "controller/ProxyCredentials.h"
#include "controller/ReasonTexts.h"
#include "controller/RecordingNoticeEvent.h"
#include "filetransfer/TransferPaths.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ScreenName.h"
#include "session/wire/Text.h"
#include "settings/ParticipantInfo.h"

#include <algorithm>
#include <array>
#include <utility>

namespace controller {

namespace {

using namespace session::communicator::channel::modules;

struct ModuleRoute {
    unsigned char message;
    EventCode event;
};

// The module messages whose handling belongs to the controller's services, and the event each becomes. The payload
// and the sender travel with the event; whether that sender may send it is decided where the roles are known.
constexpr std::array kModuleRoutes{
    ModuleRoute{MM_URL_PUSH, EVENT_URL_PUSH},
    ModuleRoute{MM_GROUP_CHAT_ALLOWED, EVENT_GROUP_CHAT_ENABLED},
    ModuleRoute{MM_GROUP_CHAT_DISALLOWED, EVENT_GROUP_CHAT_DISABLED},
    ModuleRoute{MM_EMOTION_STATUS_SEND, EVENT_EMOTION_STATUS},
    ModuleRoute{MM_PARTICIPANT_RENAMED, EVENT_PARTICIPANT_RENAMED},
    ModuleRoute{MM_ASK_FOR_REMOTE_CONTROL, EVENT_REMOTE_CONTROL_REQUESTED},
    ModuleRoute{MM_REMOTE_CONTROL_SET_ICON, EVENT_REMOTE_CONTROL_ICON},
    ModuleRoute{MM_CALL_INFO, EVENT_CALL_INFO},
    ModuleRoute{MM_REMOTE_KEYBOARD_COMBINATIONS, EVENT_REMOTE_KEY_COMBINATION},
    ModuleRoute{MM_PARTICIPANT_COLOR, EVENT_PARTICIPANT_COLOR},
    ModuleRoute{MM_COMPANY_LOGO, EVENT_COMPANY_LOGO},
    ModuleRoute{MM_SESSION_LOCKED, EVENT_SESSION_LOCKED},
    ModuleRoute{MM_SESSION_UNLOCKED, EVENT_SESSION_UNLOCKED},
    ModuleRoute{MM_NEW_PARTICIPANT_COLOR, EVENT_NEW_PARTICIPANT_COLOR},
    ModuleRoute{MM_AUDIO_STATUS_SEND, EVENT_AUDIO_STATUS},
    ModuleRoute{MM_AUDIO_COMMAND_SEND, EVENT_AUDIO_COMMAND},
    ModuleRoute{MM_TELCO_STARTED_SEND, EVENT_TELCO_STARTED},
    ModuleRoute{MM_TELCO_ENDED_SEND, EVENT_TELCO_ENDED},
    ModuleRoute{MM_WHITEBOARD_VIEWER_ENABLE, EVENT_WHITEBOARD_ENABLED},
    ModuleRoute{MM_WHITEBOARD_VIEWER_DISABLE, EVENT_WHITEBOARD_DISABLED},
    ModuleRoute{MM_WHITEBOARD_GOBJECT_SEND, EVENT_WHITEBOARD_OBJECT},
    ModuleRoute{MM_WHITEBOARD_POINTER_NEW, EVENT_WHITEBOARD_POINTER_NEW},
    ModuleRoute{MM_TELCO_STARTED_RECEIVED, EVENT_TELCO_STARTED_CONFIRMED},
    ModuleRoute{MM_TELCO_ENDED_RECEIVED, EVENT_TELCO_ENDED_CONFIRMED},
    ModuleRoute{MM_AUDIO_REMOTE_QUERY_SEND, EVENT_AUDIO_REMOTE_QUERY},
    ModuleRoute{MM_AUDIO_REMOTE_RESPONSE_SEND, EVENT_AUDIO_REMOTE_RESPONSE},
};

// The messages each side acts on, whose receipt is logged by name after the first line: "R: " and the name.
constexpr std::array kPresenterNamedMessages{
    MM_CHAT_DATA_SEND,      MM_CHECK_GROUP_CHAT_STATUS,      MM_EMOTION_STATUS_SEND,
    MM_PARTICIPANT_RENAMED, MM_ASK_FOR_REMOTE_CONTROL,       MM_REMOTE_CONTROL_SET_ICON,
    MM_CALL_INFO,           MM_REMOTE_KEYBOARD_COMBINATIONS, MM_WHITEBOARD_GOBJECT_SEND,
    MM_PARTICIPANT_COLOR,   MM_NEW_PARTICIPANT_COLOR,        MM_AUDIO_STATUS_SEND,
    MM_AUDIO_COMMAND_SEND};
constexpr std::array kViewerNamedMessages{MM_URL_PUSH,
                                          MM_CHAT_DATA_SEND,
                                          MM_GROUP_CHAT_ALLOWED,
                                          MM_GROUP_CHAT_DISALLOWED,
                                          MM_EMOTION_STATUS_SEND,
                                          MM_PARTICIPANT_RENAMED,
                                          MM_ASK_FOR_REMOTE_CONTROL,
                                          MM_REMOTE_CONTROL_SET_ICON,
                                          MM_CALL_INFO,
                                          MM_REMOTE_KEYBOARD_COMBINATIONS,
                                          MM_WHITEBOARD_VIEWER_ENABLE,
                                          MM_WHITEBOARD_VIEWER_DISABLE,
                                          MM_WHITEBOARD_POINTER_NEW,
                                          MM_PARTICIPANT_COLOR,
                                          MM_COMPANY_LOGO,
                                          MM_SESSION_LOCKED,
                                          MM_SESSION_UNLOCKED,
                                          MM_NEW_PARTICIPANT_COLOR,
                                          MM_AUDIO_STATUS_SEND,
                                          MM_AUDIO_COMMAND_SEND};
// Logged by their bare name on either side.
constexpr std::array kBareNamedMessages{
    MM_AUDIO_REMOTE_QUERY_SEND, MM_AUDIO_REMOTE_RESPONSE_SEND, MM_RECORDING_STARTED, MM_RECORDING_IN_PROGRESS,
    MM_TELCO_STARTED_SEND,      MM_TELCO_STARTED_RECEIVED,     MM_TELCO_ENDED_SEND,  MM_TELCO_ENDED_RECEIVED};

/// The line after the first that tells of a received module message: at the debug level on the presenter's side,
/// the development level on a viewer's; none for the messages a side does not name.
void logReceipt(bool presenter, unsigned char id)
{
    const QString name = tools::Text::sessionMessageModuleStringification(id);
    QString line;
    if (std::ranges::find(kBareNamedMessages, id) != kBareNamedMessages.end())
        line = name;
    else if (presenter && std::ranges::find(kPresenterNamedMessages, id) != kPresenterNamedMessages.end())
        line = QStringLiteral("R: ") + name;
    else if (!presenter && id == MM_COMPANY_LOGO)
        line = QStringLiteral("R:MM_COMPANY_LOGO");
    else if (!presenter && std::ranges::find(kViewerNamedMessages, id) != kViewerNamedMessages.end())
        line = QStringLiteral("R: ") + name;
    if (line.isEmpty())
        return;
    if (presenter)
        logDebug(line);
    else
        logDevel(line);
}

constexpr quint64 kRemoteControlEnded = 1;

void declineCredentials(char* user, int userSize)
{
    if (user && userSize > 0)
        user[0] = '\0';
}

quint64 asParameter(int value)
{
    return static_cast<quint64>(static_cast<qint64>(value));
}

} // namespace

SessionEventPoster::SessionEventPoster(QObject& receiver, QObject* parent)
    : IViewerEventListener(parent)
    , m_receiver(receiver)
{
}

SessionEventPoster::~SessionEventPoster() = default;

void SessionEventPoster::post(std::unique_ptr<ControllerEvent> event)
{
    threads::postAcross(&m_receiver, event.release());
}

void SessionEventPoster::post(int code, quint64 w, quint64 l)
{
    post(std::make_unique<ControllerEvent>(code, w, l));
}

void SessionEventPoster::postRefusal(int eventCode, int refusalCode, const QString& serverText)
{
    auto event = std::make_unique<ControllerEvent>(eventCode, asParameter(refusalCode));
    event->setText(reasonText(refusalCode, serverText));
    post(std::move(event));
}

void SessionEventPoster::onSessionCreated(const QString& sessionKey, int maxSessionTime, int maxSessionIdleTime)
{
    auto event = std::make_unique<ControllerEvent>(EVENT_SESSION_CREATED, asParameter(maxSessionTime),
                                                   asParameter(maxSessionIdleTime));
    event->setText(sessionKey);
    post(std::move(event));
}

void SessionEventPoster::onSessionCreateFailed(int code, const QString& reason)
{
    postRefusal(EVENT_SESSION_NOT_CREATED, code, reason);
}

void SessionEventPoster::onJoinSuccess()
{
    post(EVENT_JOIN_SUCCESS);
}

void SessionEventPoster::onJoinFailed(int code, const QString& reason)
{
    postRefusal(EVENT_JOIN_FAILED, code, reason);
}

void SessionEventPoster::onJoinCancelled()
{
    post(EVENT_JOIN_CANCELLED);
}

void SessionEventPoster::onServerUnreachable()
{
    // No directory answered: the user learns it, whichever role was being taken.
    post(EVENT_SERVER_UNREACHABLE);
}

void SessionEventPoster::onUnableToCommunicate()
{
    post(EVENT_UNABLE_TO_COMMUNICATE);
}

void SessionEventPoster::onTestingConnection(int test)
{
    post(EVENT_TESTING_CONNECTION, asParameter(test));
}

void SessionEventPoster::onTestingConnectionCompleted()
{
    post(EVENT_TESTING_CONNECTION_COMPLETED);
}

void SessionEventPoster::onTestingConnectionFailed()
{
    post(EVENT_TESTING_CONNECTION_FAILED);
}

void SessionEventPoster::onDistributedServersError(int errorCode)
{
    post(EVENT_DIRECTORY_ERROR, asParameter(errorCode));
}

void SessionEventPoster::askCredentials(const QString& host, unsigned short port, unsigned int proxyType, char* user,
                                        int userSize, char* password, int passwordSize, char* domain, int domainSize)
{
    declineCredentials(user, userSize);
    if (!m_credentials)
        return;
    const auto answer = m_credentials->askProxyAuthenticationInfo(
        host, port, static_cast<ProxyInfo::ProxyType>(proxyType), domain != nullptr);
    ProxyCredentials::copyToBuffer(answer.name, user, userSize);
    ProxyCredentials::copyToBuffer(answer.password, password, passwordSize);
    ProxyCredentials::copyToBuffer(answer.domain, domain, domainSize);
}

void SessionEventPoster::onProxyAuthenticationRequired(const QString& host, unsigned short port, unsigned int proxyType,
                                                       char* user, int userSize, char* password, int passwordSize)
{
    askCredentials(host, port, proxyType, user, userSize, password, passwordSize, nullptr, 0);
}

void SessionEventPoster::onProxyNTLMAuthenticationRequired(const QString& host, unsigned short port,
                                                           unsigned int proxyType, char* user, int userSize,
                                                           char* password, int passwordSize, char* domain,
                                                           int domainSize)
{
    askCredentials(host, port, proxyType, user, userSize, password, passwordSize, domain, domainSize);
}

void SessionEventPoster::onProxyAuthenticationFailed()
{
    if (m_credentials)
        m_credentials->proxyAuthenticationFailed();
}

void SessionEventPoster::onUnknownProxyAuthenticationRequired(const QString&, unsigned short, unsigned int) {}

void SessionEventPoster::onPasswordProtectedSession()
{
    post(EVENT_PASSWORD_REQUIRED);
}

void SessionEventPoster::onWaitingOrganizer(const char* sessionText)
{
    auto event = std::make_unique<ControllerEvent>(EVENT_WAITING_ORGANIZER);
    event->setText(QString::fromUtf8(sessionText));
    post(std::move(event));
}

void SessionEventPoster::onConnectionLost()
{
    post(Orv::isPresenter() ? EVENT_CONNECTION_LOST_PRESENTER : EVENT_CONNECTION_LOST_VIEWER);
}

void SessionEventPoster::onSessionReconnected()
{
    post(EVENT_SESSION_RECONNECTED);
}

void SessionEventPoster::onReconnectFailed(int code, const QString& reason)
{
    postRefusal(EVENT_RECONNECT_FAILED, code, reason);
}

void SessionEventPoster::onDisconnectedByPresenter()
{
    post(EVENT_DISCONNECTED_BY_PRESENTER);
}

void SessionEventPoster::onSessionLeft()
{
    post(EVENT_SESSION_LEFT);
}

void SessionEventPoster::onSessionEnded()
{
    post(EVENT_SESSION_ENDED);
}

void SessionEventPoster::onSysModuleMessage(int, unsigned char, const unsigned char*, int) {}

void SessionEventPoster::onModuleMessage(int sender, unsigned char id, const unsigned char* data, int size)
{
    const bool presenter = Orv::isPresenter();
    logDebug(QStringLiteral("onModuleMessage %1: sender: %2, command: %3 - %4")
                 .arg(presenter ? QLatin1String("Presenter") : QLatin1String("Viewer"))
                 .arg(sender)
                 .arg(id)
                 .arg(tools::Text::sessionMessageModuleStringification(id)));
    logReceipt(presenter, id);
    if (id == MM_CLIPBOARD_DATA) {
        // Anyone else's clipboard text would overwrite the local clipboard unasked.
        if (data != nullptr && size > 0 && m_clipboardSource && m_clipboardSource(sender))
            ApplicationClipboard::Instance()->onClipboardDataReceived(
                QString::fromLocal8Bit(reinterpret_cast<const char*>(data), size));
        return;
    }
    if (id == MM_CHAT_DATA_SEND) {
        const QByteArrayView payload(reinterpret_cast<const char*>(data), data ? size : 0);
        threads::postAcross(&m_receiver, new ChatTextEvent(sender, payload));
        return;
    }
    if (id == MM_RECORDING_STARTED || id == MM_RECORDING_IN_PROGRESS) {
        const bool started = id == MM_RECORDING_STARTED;
        threads::postAcross(&m_receiver, new RecordingNoticeEvent(sender, started));
        return;
    }
    if (id == MM_CHECK_GROUP_CHAT_STATUS) {
        // Answered at once, without an event code of its own; the controller takes it to its thread.
        if (auto* orv = qobject_cast<Orv*>(&m_receiver))
            orv->onCheckGroupChatStatus(sender);
        return;
    }
    if (id == MM_NOTIFY_SHOW) {
        if (auto* orv = qobject_cast<Orv*>(&m_receiver))
            orv->onNotifyShow(sender);
        return;
    }
    if (id == MM_RESP_WATCH_CONTROL_NO || id == MM_RESP_WATCH_CONTROL_NO_CONTROL ||
        id == MM_RESP_WATCH_CONTROL_ALREADY_CONFIRMED) {
        if (auto* orv = qobject_cast<Orv*>(&m_receiver))
            orv->onWatchControlAnswer(sender, id);
        return;
    }
    if (id == MM_REQ_WATCH || id == MM_REQ_WATCH_CONTROL) {
        auto event = std::make_unique<ControllerEvent>(EVENT_WATCH_REQUEST, id, asParameter(sender));
        event->setSender(sender);
        if (data && size > 0)
            event->setPayload(QByteArray(reinterpret_cast<const char*>(data), size));
        post(std::move(event));
        return;
    }
    for (const ModuleRoute& route : kModuleRoutes) {
        if (route.message != id)
            continue;
        auto event = std::make_unique<ControllerEvent>(route.event, asParameter(sender), asParameter(size));
        event->setSender(sender);
        if (data && size > 0)
            event->setPayload(QByteArray(reinterpret_cast<const char*>(data), size));
        post(std::move(event));
        return;
    }
}

void SessionEventPoster::onPartyJoined(const QString& name, int id, bool notify, const char* features)
{
    using session::settings::participant::ParticipantInfo;
    // Every name a peer gives goes through the one rule for names, whichever message brings it.
    auto participant = QSharedPointer<ParticipantInfo>::create(id, tools::ScreenName::kept(name));
    participant->setFeatures(features);
    // The record is made here and handed over whole; it belongs to no thread's object tree.
    participant->moveToThread(m_receiver.thread());
    threads::postAcross(&m_receiver, new PartyJoinedEvent(notify, std::move(participant)));
}

void SessionEventPoster::onPartyLeft(const QString& name, int id, bool notify)
{
    auto event = std::make_unique<ControllerEvent>(EVENT_PARTY_LEFT, notify ? 1 : 0, asParameter(id));
    event->setText(tools::ScreenName::kept(name));
    post(std::move(event));
}

void SessionEventPoster::onPartyDisconnected(const QString& name, int id, bool notify)
{
    auto event = std::make_unique<ControllerEvent>(EVENT_PARTY_DISCONNECTED, notify ? 1 : 0, asParameter(id));
    event->setText(tools::ScreenName::kept(name));
    post(std::move(event));
}

void SessionEventPoster::onPartyReconnected(const QString& name, int id, bool notify, const char* features)
{
    auto event = std::make_unique<ControllerEvent>(EVENT_PARTY_RECONNECTED, notify ? 1 : 0, asParameter(id));
    event->setText(tools::ScreenName::kept(name));
    if (features)
        event->setPayload(QByteArray(features));
    post(std::move(event));
}

void SessionEventPoster::onOrganizerInfo(int id, bool flag)
{
    post(EVENT_ORGANIZER_INFO, flag ? 1 : 0, asParameter(id));
}

void SessionEventPoster::onPresenterInfo(int id, bool flag)
{
    post(EVENT_PRESENTER_INFO, flag ? 1 : 0, asParameter(id));
}

void SessionEventPoster::onSessionExpireInfo(session::ISession::SessionExpireType type, int seconds)
{
    post(EVENT_SESSION_EXPIRE_INFO, asParameter(type), asParameter(seconds));
}

void SessionEventPoster::onBecomeOrganizer()
{
    post(EVENT_BECOME_ORGANIZER);
}

void SessionEventPoster::onAskBecomePresenter(int partyId, const QString& name, bool remoteControl)
{
    auto event =
        std::make_unique<ControllerEvent>(EVENT_BECOME_PRESENTER_REQUESTED, asParameter(partyId), remoteControl);
    event->setSender(partyId);
    event->setText(tools::ScreenName::kept(name));
    post(std::move(event));
}

void SessionEventPoster::onCancelBecomePresenter()
{
    post(EVENT_BECOME_PRESENTER_CANCELLED);
}

void SessionEventPoster::onBecomePresenterOK()
{
    post(EVENT_BECOME_PRESENTER_ACCEPTED);
}

void SessionEventPoster::onBecomePresenterDenied(int code, const QString& description)
{
    auto event = std::make_unique<ControllerEvent>(EVENT_BECOME_PRESENTER_DENIED, asParameter(code));
    event->setText(description);
    post(std::move(event));
}

void SessionEventPoster::onReqStopPresenter()
{
    post(EVENT_STOP_PRESENTER_REQUESTED);
}

void SessionEventPoster::onReqStartPresenter()
{
    post(EVENT_START_PRESENTER_REQUESTED);
}

void SessionEventPoster::onRespStopPresenterOK()
{
    post(EVENT_STOP_PRESENTER_OK);
}

void SessionEventPoster::onRespStartPresenterOK()
{
    post(EVENT_START_PRESENTER_OK);
}

void SessionEventPoster::onRespStartPresenterFail()
{
    post(EVENT_START_PRESENTER_FAILED);
}

void SessionEventPoster::onScreenReceived(bool first)
{
    if (first)
        post(EVENT_FIRST_SCREEN_RECEIVED);
}

void SessionEventPoster::onConfirmCloseViewer()
{
    post(EVENT_CONFIRM_CLOSE_VIEWER);
}

void SessionEventPoster::onRemoteControlStarted()
{
    post(EVENT_REMOTE_CONTROL_STARTED);
}

void SessionEventPoster::onRemoteControlStopped()
{
    // The viewer's control ended, or the presenter took it back: each side's handler reads its own role. On the
    // viewer's side w tells an end (1) from a refusal of the request (0), which are announced differently.
    if (Orv::isPresenter())
        post(EVENT_REMOTE_CONTROL_STOPPED);
    else
        post(EVENT_REMOTE_CONTROL_DENIED, kRemoteControlEnded);
}

void SessionEventPoster::onRemoteControlDenied()
{
    post(EVENT_REMOTE_CONTROL_DENIED);
}

// No server of ours sends these; one that did would be heard of in the log.
void SessionEventPoster::onExtendedViewerJoinOK(int hubId, int viewerId)
{
    logError("ViewerEventListener::onExtendedViewerJoinOK: viewerHubID:%1, viewerID:%2. Unexpected Event! Not "
             "Implemented.",
             hubId, viewerId);
}

void SessionEventPoster::onExtendedViewerJoinDeny(int hubId, int reasonCode, const QString& reason)
{
    logError("ViewerEventListener::onExtendedViewerJoinDeny: viewerHubID:%1, reasonCode:%2, reason:%3, Unexpected "
             "Event! Not Implemented.",
             hubId, reasonCode, session::communicator::file::TransferPaths::printable(reason));
}

void SessionEventPoster::onDisconnectExtendedViewer(int serverId)
{
    logError("ViewerEventListener::onDisconnectExtendedViewer: viewerServerID:%1, Unexpected Event! Not Implemented.",
             serverId);
}

void SessionEventPoster::onFilesDropped(Array<QString, int>& paths)
{
    QStringList files;
    for (int i = 0; i < paths.count(); ++i)
        files << paths[i];
    if (!files.isEmpty())
        emit filesDropped(files);
}

void SessionEventPoster::onFilterScreen(VideoFrame* frame, Array<QRect, int>& changed)
{
    // Not posted: the frame is the stream's own, and whoever takes it copies what it keeps.
    if (frame != nullptr && m_screenFilter)
        m_screenFilter(*frame, !changed.isEmpty());
}

void SessionEventPoster::onPauseResponseSent()
{
    post(EVENT_PAUSE_RESPONSE_SENT);
}

void SessionEventPoster::onRequestRemoteControl(int viewerId)
{
    auto event = std::make_unique<ControllerEvent>(EVENT_REMOTE_CONTROL_REQUESTED, asParameter(viewerId));
    event->setSender(viewerId);
    post(std::move(event));
}

} // namespace controller
