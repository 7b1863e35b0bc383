/*
 * Supplies an empty body for each callback that ISessionEventListener leaves pure virtual, and the
 * one shared instance of the class. The hand-over callbacks are not repeated, since the base
 * already gives them empty bodies. A pure virtual callback added to the base needs an empty body
 * here too, or the shared instance no longer compiles.
 */
#include "session/communicator/NullSessionEventListener.h"

namespace session::communicator {

NullSessionEventListener::NullSessionEventListener(QObject* parent)
    : ISessionEventListener(parent)
{
}

void NullSessionEventListener::onSessionCreated(const QString&, int, int) {}

void NullSessionEventListener::onSessionCreateFailed(int, const QString&) {}

void NullSessionEventListener::onJoinSuccess() {}

void NullSessionEventListener::onJoinFailed(int, const QString&) {}

void NullSessionEventListener::onJoinCancelled() {}

void NullSessionEventListener::onServerUnreachable() {}

void NullSessionEventListener::onUnableToCommunicate() {}

void NullSessionEventListener::onTestingConnection(int) {}

void NullSessionEventListener::onTestingConnectionCompleted() {}

void NullSessionEventListener::onTestingConnectionFailed() {}

void NullSessionEventListener::onDistributedServersError(int) {}

// Leaves both buffers as the caller prepared them. An empty user name declines, so the caller has
// to empty the buffer beforehand for this silence to count as declining.
void NullSessionEventListener::onProxyAuthenticationRequired(const QString&, unsigned short, unsigned int, char*, int,
                                                             char*, int)
{
}

// As above, with the domain buffer left unwritten too.
void NullSessionEventListener::onProxyNTLMAuthenticationRequired(const QString&, unsigned short, unsigned int, char*,
                                                                 int, char*, int, char*, int)
{
}

void NullSessionEventListener::onProxyAuthenticationFailed() {}

void NullSessionEventListener::onUnknownProxyAuthenticationRequired(const QString&, unsigned short, unsigned int) {}

// No password is supplied from here, so the join goes on waiting until one comes by another way or
// the join is cancelled.
void NullSessionEventListener::onPasswordProtectedSession() {}

void NullSessionEventListener::onWaitingOrganizer(const char*) {}

void NullSessionEventListener::onConnectionLost() {}

void NullSessionEventListener::onSessionReconnected() {}

void NullSessionEventListener::onReconnectFailed(int, const QString&) {}

void NullSessionEventListener::onDisconnectedByPresenter() {}

void NullSessionEventListener::onSessionLeft() {}

void NullSessionEventListener::onSessionEnded() {}

void NullSessionEventListener::onSysModuleMessage(int, unsigned char, const unsigned char*, int) {}

void NullSessionEventListener::onModuleMessage(int, unsigned char, const unsigned char*, int) {}

void NullSessionEventListener::onPartyJoined(const QString&, int, bool, const char*) {}

void NullSessionEventListener::onPartyLeft(const QString&, int, bool) {}

void NullSessionEventListener::onPartyDisconnected(const QString&, int, bool) {}

void NullSessionEventListener::onPartyReconnected(const QString&, int, bool, const char*) {}

void NullSessionEventListener::onOrganizerInfo(int, bool) {}

void NullSessionEventListener::onPresenterInfo(int, bool) {}

void NullSessionEventListener::onSessionExpireInfo(session::ISession::SessionExpireType, int) {}

void NullSessionEventListener::onBecomeOrganizer() {}

void NullSessionEventListener::onReqStopPresenter() {}

void NullSessionEventListener::onReqStartPresenter() {}

void NullSessionEventListener::onRespStopPresenterOK() {}

void NullSessionEventListener::onRespStartPresenterOK() {}

void NullSessionEventListener::onRespStartPresenterFail() {}

NullSessionEventListener& nullSessionEventListener()
{
    // The language makes this initialization safe when several threads call first at once. As a
    // QObject, the listener belongs to the thread that made the first call. It is destroyed at
    // process exit, so destructors of other static objects should not count on it.
    static NullSessionEventListener listener;
    return listener;
}

} // namespace session::communicator
