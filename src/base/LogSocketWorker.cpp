#include "base/LogSocketWorker.h"

#include <QTcpSocket>

LogSocketWorker::LogSocketWorker(int descriptor, QObject* parent)
    : QObject(parent)
    , m_descriptor(descriptor)
{
    onStarted();
}

LogSocketWorker::~LogSocketWorker() = default;

void LogSocketWorker::onStarted()
{
    if (m_socket)
        return;
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(m_descriptor, QAbstractSocket::ConnectedState, QIODevice::ReadWrite)) {
        delete socket;
        return;
    }
    m_socket = socket;
    connect(m_socket, &QTcpSocket::readyRead, this, &LogSocketWorker::onReadyRead, Qt::DirectConnection);
    connect(m_socket, &QTcpSocket::disconnected, this, &LogSocketWorker::onDisconnected, Qt::DirectConnection);
}

void LogSocketWorker::onReadyRead()
{
    // Nothing is expected from the peer; drop it so that it does not pile up.
    m_socket->readAll();
}

void LogSocketWorker::onDisconnected()
{
    end();
}

void LogSocketWorker::onWriteLogEvent(const QString& line)
{
    // A closed socket would warn about the write, and that warning would come back here as a line.
    if (m_ended || !m_socket || !m_socket->isOpen())
        return;
    if (m_socket->write(line.toUtf8()) < 0)
        end();
}

void LogSocketWorker::onRemoveSocket(int descriptor)
{
    if (descriptor == m_descriptor)
        end();
}

void LogSocketWorker::end()
{
    if (m_ended)
        return;
    m_ended = true;
    if (m_socket)
        m_socket->close();
    emit finished();
}
