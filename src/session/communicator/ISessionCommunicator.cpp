#include "session/communicator/ISessionCommunicator.h"

namespace session::communicator {

ISessionCommunicator::ISessionCommunicator(QObject* parent)
    : ISession(parent)
{
}

ISessionCommunicator::~ISessionCommunicator() = default;

} // namespace session::communicator
