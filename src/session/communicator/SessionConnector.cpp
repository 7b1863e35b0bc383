#include "session/communicator/SessionConnector.h"

#include "base/Log.h"
#include "session/communicator/CommunicatorExceptions.h"
#include "session/communicator/DirectoryNetwork.h"
#include "session/communicator/IDirectoryNetwork.h"
#include "session/communicator/IModuleMessageHandler.h"
#include "session/communicator/ISessionEventListener.h"
#include "session/communicator/ServerConnection.h"
#include "session/communicator/ServerConnector.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"
#include "settings/ProxyInfo.h"

#include <algorithm>
#include <chrono>

namespace session::communicator {

namespace {

using State = SessionCommunicator::State;

constexpr int kReconnectTimeUsedUp = 151;
constexpr int kWaitStepMs = 300;

/// A fresh configuration for one procedure: direct, no host.
QSharedPointer<ProxyInfo> directConfiguration()
{
    return QSharedPointer<ProxyInfo>::create(ProxyInfo::PT_DIRECT, ProxyInfo::PS_AUTODETECT, QString(), quint16(0),
                                             QString(), QString(), QString(), QString());
}

std::int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

bool SessionConnector::endsReconnection(int code)
{
    return code == 1 || (code >= 102 && code <= 106);
}

int SessionConnector::reconnectPause(int seconds)
{
    if (seconds <= 0)
        return kMaxReconnectPauseMs;
    const int tenth = std::min(seconds / 10, kMaxReconnectPauseMs / 1000);
    return tenth == 0 ? 1000 : tenth * 1000;
}

SessionConnector::SessionConnector(SessionCommunicator& communicator, std::unique_ptr<IDirectoryNetwork> network,
                                   ConnectToServer connectToServer)
    : m_directory(communicator, std::move(network))
    , m_connectToServer(std::move(connectToServer))
{
}

SessionConnector::~SessionConnector() = default;

std::unique_ptr<SessionConnector> SessionConnector::makeDefault(SessionCommunicator& communicator)
{
    auto connection = std::make_shared<ServerConnection>(communicator);
    auto connector = std::make_unique<SessionConnector>(
        communicator, std::make_unique<DirectoryNetwork>(),
        [connection](const QSharedPointer<ProxyInfo>& configuration, bool reconnecting) {
            connection->connectToServer(configuration, reconnecting);
        });
    SessionDirectory& directory = connector->directory();
    directory.setWebConnectionTest([connection, &directory] { connection->testWebConnection(directory); },
                                   [connection] { connection->resetTestAttempts(); });
    return connector;
}

bool SessionConnector::enterRelay(SessionCommunicator& communicator, int state) const
{
    return communicator.compareAndSetState(state, State::CS_RELAY) || communicator.getState() == State::CS_RELAY;
}

void SessionConnector::cancelConnection(SessionCommunicator& communicator, int state) const
{
    communicator.closeChannels();
    communicator.compareAndSetState(state, State::CS_CANCEL_CONNECTION);
}

bool SessionConnector::endAttempt(SessionCommunicator& communicator, int state, bool failureReported) const
{
    communicator.closeChannels();
    if (communicator.compareAndSetState(state, State::CS_IDLE))
        return true;
    // A cancel came first. When the failure has been told already, that was the one callback; otherwise the cancel
    // step reports the cancel.
    if (failureReported)
        communicator.compareAndSetState(State::CS_CANCEL_CONNECTION, State::CS_IDLE);
    return false;
}

void SessionConnector::leaveRelayUnentered(SessionCommunicator& communicator) const
{
    // A leave that came just after the channels were connected is a cancel: its step hands the queued leave request
    // to the server before closing them, so the server does not wait for this participant to come back.
    if (communicator.getState() != State::CS_CANCEL_CONNECTION)
        communicator.closeChannels();
}

bool SessionConnector::pause(SessionCommunicator& communicator, int state, int ms) const
{
    const std::int64_t until = nowMs() + ms;
    for (;;) {
        if (communicator.getState() != state || communicator.isStopping() || communicator.isReconnectionAbandoned())
            return false;
        const std::int64_t left = until - nowMs();
        if (left <= 0)
            return true;
        communicator.waitForRequest(static_cast<int>(std::min<std::int64_t>(left, kWaitStepMs)));
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Create

void SessionConnector::onCreateSession(SessionCommunicator& communicator)
{
    constexpr int state = State::CS_CREATING_SESSION;
    logInfo("SessionCommunicator::onCreateSession");
    m_directory.network().setSessionAccountInfo(communicator.getAccountName(), communicator.getAccountPassword());
    const QSharedPointer<ProxyInfo> configuration = directConfiguration();
    int attempt = 0;
    for (; attempt < kCreateAttempts; ++attempt) {
        const int now = communicator.getState();
        if (now == State::CS_CANCEL_CONNECTION) {
            // Cancelled between two attempts: the cancel step reports it; the session asked for is dropped.
            logDebug("SessionCommunicator::onCreateSession: cancelled before attempt %1", attempt);
            communicator.closeChannels();
            m_directory.clearCreatedSession(configuration);
            return;
        }
        if (now != state || communicator.isStopping())
            break;
        try {
            m_directory.prepareServerAddress(configuration, attempt);
            m_connectToServer(configuration, false);
            if (!enterRelay(communicator, state)) {
                leaveRelayUnentered(communicator);
                return;
            }
            logInfo("SessionCommunicator::onCreateSession: Session CREATED.");
            communicator.sendControl(QSharedPointer<channel::PData>::create(
                static_cast<unsigned char>(channel::control::REQ_INIT_ORGANIZER)));
            communicator.listener().onSessionCreated(communicator.getSessionKey(), communicator.getMaxSessionTime(),
                                                     communicator.getMaxSessionIdleTime());
            return;
        } catch (const CancelConnectProcessException& e) {
            logDebug("SessionCommunicator::onCreateSession: Exception: %1", e.getErrorSender());
            cancelConnection(communicator, state);
            // A quit does not wait for the directory.
            if (!communicator.isStopping())
                m_directory.clearCreatedSession(configuration);
            return;
        } catch (const DistributedServersException& e) {
            logDebug("SessionCommunicator::onCreateSession: Exception: %1", e.getErrorSender());
            endAttempt(communicator, state, true);
            return;
        } catch (const ServerUrlException& e) {
            logDebug("SessionCommunicator::onCreateSession: Exception: %1. We are unable to reach both primary and "
                     "backup web_db, so we don't have to try anymore.",
                     e.getErrorSender());
            break;
        } catch (const ServerConnector::JoinFailedException& e) {
            logError("SessionCommunicator::onCreateSession: ServerConnector::JoinFailedException: %1:%2", e.getCode(),
                     e.getReason());
        } catch (const Exception& e) {
            logError("SessionCommunicator::onCreateSession: Exception: %1", e.getErrorSender());
        } catch (...) {
            logError("SessionCommunicator::onCreateSession: Unhandled C Exception");
        }
        communicator.closeChannels();
    }
    if (communicator.isStopping())
        return;
    if (communicator.getState() == State::CS_CANCEL_CONNECTION) {
        // The cancel came during the last attempt: it is a cancel, reported by its own step.
        communicator.closeChannels();
        m_directory.clearCreatedSession(configuration);
        return;
    }
    if (endAttempt(communicator, state, false))
        communicator.listener().onServerUnreachable();
    logError("SessionCommunicator::onCreateSession: NOT CONNECTED: Tryed to connect %1 times", attempt);
}

// ---------------------------------------------------------------------------------------------------------------
// Join

void SessionConnector::onJoinSession(SessionCommunicator& communicator)
{
    constexpr int state = State::CS_JOINING_SESSION;
    communicator.setPasswordSupplied(false);
    m_directory.network().setSessionAccountInfo(communicator.getAccountName(), communicator.getAccountPassword());
    const QSharedPointer<ProxyInfo> configuration = directConfiguration();
    for (;;) {
        try {
            m_directory.prepareServerAddress(configuration, 0);
            m_connectToServer(configuration, false);
            if (!enterRelay(communicator, state)) {
                leaveRelayUnentered(communicator);
                return;
            }
            logInfo("SessionCommunicator::onJoinSession: CONNECTED");
            communicator.listener().onJoinSuccess();
            return;
        } catch (const CancelConnectProcessException& e) {
            logDebug("SessionCommunicator::onJoinSession:\tException: %1", e.getErrorSender());
            cancelConnection(communicator, state);
            return;
        } catch (const CancelJoinException& e) {
            // The planned meeting has not begun: ask again after a while, until it has or the user gives up.
            logDebug("SessionCommunicator::onJoinSession:\tException: %1", e.getErrorSender());
            if (!pause(communicator, state, m_loungeRetryMs))
                return;
        } catch (const DistributedServersException& e) {
            logDebug("SessionCommunicator::onJoinSession:\tException: %1", e.getErrorSender());
            endAttempt(communicator, state, true);
            return;
        } catch (const ServerUrlException& e) {
            logDebug("SessionCommunicator::onJoinSession: Exception: %1. We are unable to reach both primary and "
                     "backup web_db, so we don't have to try anymore.",
                     e.getErrorSender());
            if (endAttempt(communicator, state, false))
                communicator.listener().onServerUnreachable();
            return;
        } catch (const ServerConnector::JoinFailedException& e) {
            logError("SessionCommunicator::onJoinSession: ServerConnector::JoinFailedException: %1:%2", e.getCode(),
                     e.getReason());
            if (endAttempt(communicator, state, false))
                communicator.listener().onJoinFailed(e.getCode(), e.getReason());
            return;
        } catch (const Exception& e) {
            logError("SessionCommunicator::onJoinSession: NOT CONNECTED: Exception: %1", e.getErrorSender());
            failJoin(communicator);
            return;
        } catch (...) {
            logError("SessionCommunicator::onJoinSession: NOT CONNECTED: Unhandled C Exception");
            failJoin(communicator);
            return;
        }
    }
}

void SessionConnector::failJoin(SessionCommunicator& communicator) const
{
    // A quit is no failure: nobody is told, and the thread's end sets the state.
    if (communicator.isStopping()) {
        communicator.closeChannels();
        return;
    }
    if (endAttempt(communicator, State::CS_JOINING_SESSION, false))
        communicator.listener().onUnableToCommunicate();
}

// ---------------------------------------------------------------------------------------------------------------
// Reconnect

void SessionConnector::endLeftReconnection(SessionCommunicator& communicator) const
{
    communicator.closeChannels();
    // An end that the server could not be told of in time is over as well.
    if (communicator.compareAndSetState(State::CS_LEAVING_SESSION, State::CS_IDLE) ||
        (communicator.isReconnectionAbandoned() &&
         communicator.compareAndSetState(State::CS_RECONNECTING_SESSION, State::CS_IDLE)))
        communicator.listener().onSessionLeft();
}

void SessionConnector::onReconnected(SessionCommunicator& communicator) const
{
    logInfo("SessionCommunicator::onReconnectSession: Session RECONNECTED.");
    if (IModuleMessageHandler* handler = communicator.getModuleMessageHandler())
        handler->onSessionReconnected();
    communicator.listener().onSessionReconnected();
    if (communicator.isEndRequested())
        communicator.resendEnd();
}

void SessionConnector::onReconnectSession(SessionCommunicator& communicator)
{
    constexpr int state = State::CS_RECONNECTING_SESSION;
    const int seconds = communicator.getMaxReconnectTime();
    const int pauseMs = reconnectPause(seconds);
    logDebug("SessionCommunicator::onReconnectSession: Trying to reconnect for %1 seconds every %2 millis", seconds,
             pauseMs);
    if (communicator.getState() != state)
        return;
    const std::int64_t deadline = nowMs() + std::int64_t(seconds) * 1000;
    for (;;) {
        if (communicator.isStopping())
            return;
        if (seconds > 0 && nowMs() > deadline) {
            logError("SessionCommunicator::onReconnectSession: Max reconnect time expired: %1", seconds);
            communicator.closeChannels();
            if (communicator.compareAndSetState(state, State::CS_IDLE))
                communicator.listener().onReconnectFailed(kReconnectTimeUsedUp,
                                                          QStringLiteral("Max reconnects reached"));
            else
                endLeftReconnection(communicator);
            return;
        }
        try {
            m_connectToServer(directConfiguration(), true);
            if (enterRelay(communicator, state)) {
                onReconnected(communicator);
                return;
            }
            // A leave came while connecting: the relay hands the queued leave request to the server and ends.
            if (communicator.getState() != State::CS_LEAVING_SESSION)
                communicator.closeChannels();
            return;
        } catch (const CancelConnectProcessException& e) {
            logDebug("SessionCommunicator::onReconnectSession: Exception: %1", e.getErrorSender());
            communicator.closeChannels();
            // A quit is no leave: nobody is told.
            if (communicator.isStopping())
                return;
            if (communicator.compareAndSetState(state, State::CS_IDLE) ||
                communicator.compareAndSetState(State::CS_LEAVING_SESSION, State::CS_IDLE))
                communicator.listener().onSessionLeft();
            return;
        } catch (const ServerConnector::JoinFailedException& e) {
            logError("SessionCommunicator::onReconnectSession: ServerConnector::JoinFailedException: %1:%2",
                     e.getCode(), e.getReason());
            if (endsReconnection(e.getCode())) {
                communicator.closeChannels();
                if (communicator.compareAndSetState(state, State::CS_IDLE))
                    communicator.listener().onReconnectFailed(e.getCode(), e.getReason());
                else
                    endLeftReconnection(communicator);
                return;
            }
        } catch (const Exception& e) {
            logError("SessionCommunicator::onReconnectSession: Exception: %1", e.getErrorSender());
        } catch (...) {
            logError("SessionCommunicator::onReconnectSession: Unhandled C Exception");
        }
        if (!pause(communicator, state, pauseMs)) {
            if (!communicator.isStopping())
                endLeftReconnection(communicator);
            return;
        }
    }
}

} // namespace session::communicator
