#include "session/communicator/ServerConnection.h"

#include "session/communicator/CommunicatorExceptions.h"
#include "session/communicator/SessionCommunicator.h"

namespace session::communicator {

ServerConnection::ServerConnection(SessionCommunicator& communicator)
    : m_communicator(communicator)
{
}

ServerConnection::~ServerConnection() = default;

void ServerConnection::connectToServer(const QSharedPointer<ProxyInfo>&, bool)
{
    throw CancelConnectProcessException();
}

void ServerConnection::testWebConnection(ServerUrls&)
{
    throw CancelConnectProcessException();
}

void ServerConnection::testORVConnection(const QString&, ServerUrls&)
{
    throw CancelConnectProcessException();
}

bool ServerConnection::answerCredentialDemand(ProxyInfo&, const Exception&)
{
    return false;
}

} // namespace session::communicator
