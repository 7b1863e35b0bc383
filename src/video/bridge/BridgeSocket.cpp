#include "video/bridge/BridgeSocket.h"

#include "base/Log.h"
#include "video/bridge/BridgeCommandId.h"
#include "video/bridge/BridgeCommands.h"
#include "video/bridge/BridgeDataComposer.h"
#include "video/bridge/BridgeDataExtractor.h"
#include "video/bridge/BridgeMessageComposer.h"
#include "video/bridge/BridgeMessageExtractor.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTcpSocket>

#include <array>

namespace video::bridge {

namespace {

using command::BridgeDataComposer;
using command::BridgeDataExtractor;
using namespace command;

constexpr std::array SecretMembers{"session", "video", "audio", "videokey"};

/// "<what>: ID: .., Name: .., TimeStamp: .., Size: .., Payload: .." for the log.
QString frameLine(const char* what, const BridgeMessage& frame, const QString& payload)
{
    return QStringLiteral("%1: ID: %2, Name: %3, TimeStamp: %4, Size: %5, Payload: %6")
        .arg(QLatin1StringView(what), QString::number(frame.id()), frame.name(), QString::number(frame.timestamp()),
             QString::number(frame.size()), payload);
}

} // namespace

BridgeSocket::BridgeSocket(QTcpSocket* socket, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
{
    if (socket == nullptr)
        return;
    connect(socket, &QTcpSocket::readyRead, this, &BridgeSocket::readCommand);
    connect(socket, &QTcpSocket::errorOccurred, this, &BridgeSocket::onDisplayError);
    connect(socket, &QTcpSocket::disconnected, this, &BridgeSocket::bridgeDisconnected);
    connect(this, &BridgeSocket::sendFrame, this, &BridgeSocket::onSendCommand, Qt::QueuedConnection);
}

void BridgeSocket::closeConnection()
{
    if (m_socket.isNull())
        return;
    m_socket->disconnect(this);
    m_socket->close();
}

QString BridgeSocket::payloadForLog(int id, const QString& payload)
{
    if (id != IPC_SEND_SESSION_FEATURES && id != IPC_REQUEST_JOIN_AUDIO_VIDEO)
        return payload;
    QJsonObject members = QJsonDocument::fromJson(payload.toUtf8()).object();
    for (const char* name : SecretMembers) {
        const QString key = QString::fromLatin1(name);
        if (members.value(key).isString())
            members.insert(key, QStringLiteral("***"));
    }
    return QString::fromUtf8(QJsonDocument(members).toJson(QJsonDocument::Compact));
}

void BridgeSocket::sendCommand(int id, const QStringList& args)
{
    send(id, BridgeCommands::composeJsonCommand(id, args));
}

void BridgeSocket::sendCommand(int id, const QString& payload)
{
    const int timestamp = send(id, payload);
    if (timestamp >= 0 && id == IPC_REQUEST_LEAVE_AUDIO_VIDEO)
        m_pendingLeaves.append(timestamp);
}

int BridgeSocket::send(int id, const QString& payload)
{
    BridgeMessageComposer composer;
    composer.setId(static_cast<quint16>(id));
    composer.setData(payload);
    ++m_frameCounter;
    composer.setTimestamp(static_cast<quint16>(m_frameCounter));
    if (!composer.composeMessage())
        return -1;
    logDevel(frameLine("BridgeSocket::sendCommand", composer, payloadForLog(id, payload)));
    emit sendFrame(composer.getRawMessage());
    return composer.timestamp();
}

void BridgeSocket::onSendCommand(const QByteArray& frame)
{
    if (!m_socket || !m_socket->isValid() || !m_socket->isOpen() || !m_socket->isWritable())
        return;
    m_socket->write(frame);
    m_socket->flush();
}

void BridgeSocket::onDisplayError(QAbstractSocket::SocketError error)
{
    emit displayError(error, m_socket ? m_socket->errorString() : QString());
}

void BridgeSocket::readCommand()
{
    while (m_socket && m_socket->bytesAvailable() > 0) {
        BridgeMessageExtractor frame;
        if (!frame.extractMessage(m_socket)) {
            // Not whole yet, or a device that cannot be read: wait for the next read.
            if (frame.isPending() || frame.getRawMessage().isEmpty())
                return;
            logWarning(
                frameLine("BridgeSocket::processReceivedCommand: Invalid message Received", frame, frame.data()));
            continue;
        }
        const int id = frame.id();
        const QString& payload = frame.data();
        logDevel(frameLine("BridgeSocket::processReceivedCommand", frame, payloadForLog(id, payload)));
        switch (id) {
        case IPC_ACKNOWLEDGEMENT:
            processReceivedAcknowledgement(BridgeDataExtractor::extractIdentifierFromAcknowledgementCommand(payload));
            continue;
        case IPC_REQUEST_VIDEO_WINDOW_POSITION:
            emit requestVideoWindowPosition();
            break;
        case IPC_REQUEST_RESIZE_WINDOW:
            emit resizeWindow(BridgeDataExtractor::extractMinHeightIntFromResizeWindowRequest(payload));
            break;
        case IPC_DISPLAY_AUDIO_BUTTON:
            emit displayAudioButton(BridgeDataExtractor::extractEnableStatusFromDisplayAudioButtonCommand(payload),
                                    BridgeDataExtractor::extractToggledStatusFromDisplayAudioButtonCommand(payload));
            break;
        case IPC_RECEIVE_JOIN_RESPONSE:
            emit joinResponse(BridgeDataExtractor::extractMinHeightIntFromJoinResponse(payload));
            break;
        case IPC_REQUEST_LEAVE_AUDIO_VIDEO:
            emit bridgeLeave(BridgeDataExtractor::extractAudioStatusFromLeaveCommand(payload),
                             BridgeDataExtractor::extractVideoStatusFromLeaveCommand(payload));
            break;
        default:
            logWarning("BridgeSocket::processReceivedCommand: Not handled ID: %1, Name: %2", id, frame.name());
            break;
        }
        sendAcknowledgement(frame.timestamp());
    }
}

void BridgeSocket::processReceivedAcknowledgement(int identifier)
{
    if (!m_pendingLeaves.contains(identifier))
        return;
    m_pendingLeaves.removeAll(identifier);
    emit acknowledgeLeaveAudioVideo();
}

void BridgeSocket::sendAcknowledgement(int identifier)
{
    sendCommand(IPC_ACKNOWLEDGEMENT, BridgeDataComposer::composeJsonCommandAcknowledgement(identifier));
}

} // namespace video::bridge
