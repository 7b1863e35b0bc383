#include "session/communicator/SessionCommunicatorController.h"

#include "session/communicator/ModuleMessageHandler.h"
#include "session/communicator/SessionCommands.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionConnector.h"

namespace session::communicator {

SessionCommunicatorController::SessionCommunicatorController(QObject* parent)
    : QObject(parent)
{
    m_thread.setObjectName(QStringLiteral("SessionCommunicator"));
    setSessionCommunicator(QSharedPointer<SessionCommunicator>(new SessionCommunicator));
}

SessionCommunicatorController::~SessionCommunicatorController()
{
    stop(true);
    // The thread has finished, so the communicator may be destroyed here although it belongs to it.
    setSessionCommunicator(nullptr);
}

file::FileTransferEngine* SessionCommunicatorController::getFileTransferEngine() const
{
    return m_moduleHandler == nullptr ? nullptr : &m_moduleHandler->fileTransfer();
}

void SessionCommunicatorController::setSessionCommunicator(QSharedPointer<SessionCommunicator> communicator)
{
    if (m_communicator != nullptr) {
        QObject::disconnect(&m_thread, nullptr, m_communicator.get(), nullptr);
        // Only the handler this controller set is taken back; one set by someone else stays theirs.
        if (m_communicator->getModuleMessageHandler() == m_moduleHandler.get())
            m_communicator->setModuleMessageHandler(nullptr);
    }
    m_commands.reset();
    m_moduleHandler.reset();
    m_communicator = std::move(communicator);
    if (m_communicator == nullptr)
        return;
    m_communicator->moveToThread(&m_thread);
    m_moduleHandler = std::make_unique<ModuleMessageHandler>(*m_communicator);
    m_commands = std::make_unique<SessionCommands>(*m_communicator);
    m_communicator->setModuleMessageHandler(m_moduleHandler.get());
    if (m_communicator->getConnector() == nullptr)
        m_communicator->setConnector(SessionConnector::makeDefault(*m_communicator));
    connect(&m_thread, &QThread::started, m_communicator.get(), &SessionCommunicator::onStarted);
    connect(&m_thread, &QThread::finished, m_communicator.get(), &SessionCommunicator::onFinished);
}

void SessionCommunicatorController::start()
{
    if (!m_thread.isRunning())
        m_thread.start(QThread::InheritPriority);
}

void SessionCommunicatorController::stop(bool wait)
{
    if (!m_thread.isRunning())
        return;
    // The communicator's next step quits the loop from within; without one the loop is quit from here.
    if (m_communicator != nullptr)
        m_communicator->stopSignalled();
    else
        m_thread.quit();
    if (wait)
        m_thread.wait();
}

} // namespace session::communicator
