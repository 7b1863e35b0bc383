/*
 * Turns each handler call into one line in the shared log, starting with "module" so that it
 * stands apart from listener and recorder entries.
 */
#include "RecordingModuleHandler.h"

#include <QByteArray>

namespace test {

RecordingModuleHandler::RecordingModuleHandler(EventLog& log)
    : m_log(log)
{
}

void RecordingModuleHandler::onCommunicatorStarted()
{
    m_log.add(QStringLiteral("module started"));
}

void RecordingModuleHandler::onCommunicatorFinished()
{
    m_log.add(QStringLiteral("module finished"));
}

void RecordingModuleHandler::onRawModuleMessage(const QSharedPointer<session::communicator::channel::PData>& message)
{
    // The explicit length keeps zero bytes inside the message, which a C string would end at. Hex
    // then makes the binary data printable: the bytes 0x28 0x3d are logged as "module message
    // 283d".
    const QByteArray bytes(reinterpret_cast<const char*>(message->data()), message->length());
    m_log.add(QStringLiteral("module message ") + QString::fromLatin1(bytes.toHex()));
}

void RecordingModuleHandler::onParticipantLeft(int partyId)
{
    m_log.add(QStringLiteral("module left %1").arg(partyId));
}

void RecordingModuleHandler::onParticipantReconnected(int partyId)
{
    m_log.add(QStringLiteral("module reconnected %1").arg(partyId));
}

void RecordingModuleHandler::onSessionReconnected()
{
    m_log.add(QStringLiteral("module session reconnected"));
}

void RecordingModuleHandler::onSessionEnded()
{
    m_log.add(QStringLiteral("module session ended"));
}

} // namespace test
