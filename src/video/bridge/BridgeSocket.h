#pragma once

#include <QAbstractSocket>
#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class QTcpSocket;

namespace video::bridge {

/// One link to the video application: commands go out as frames, received frames are read, acknowledged and turned
/// into one signal each. GUI thread.
///
/// Every frame sent takes the next number of the link's counter (from 1) as its time stamp. Every valid frame
/// received is acknowledged after its signal has been handled, except an acknowledgement itself; so what a slot sends
/// in answer leaves before the acknowledgement. Writes go through one queued hop, so a frame never leaves from inside
/// the caller's own call, and frames leave in the order they were composed.
///
/// Leave requests sent with the text variant of `sendCommand` wait for their acknowledgement, which raises
/// `acknowledgeLeaveAudioVideo()` once.
class BridgeSocket : public QObject {
    Q_OBJECT

public:
    /// The connection is not owned (the server owns what it accepts) and may be null.
    explicit BridgeSocket(QTcpSocket* socket, QObject* parent = nullptr);

    /// What the log shows of a payload: the session key, the service data and the video key are masked.
    static QString payloadForLog(int id, const QString& payload);

    /// Closes the connection for good, as when a newer link takes this one's place; raises no signal.
    void closeConnection();

    /// The time stamps of the leave requests that no acknowledgement has answered yet.
    const QList<int>& pendingLeaves() const { return m_pendingLeaves; }

public slots:
    /// Sends a command whose payload the link builds from `args`.
    void sendCommand(int id, const QStringList& args);
    /// Sends a command with a finished payload; a leave request (33) then waits for its acknowledgement.
    void sendCommand(int id, const QString& payload);
    /// Writes a composed frame; dropped when the connection is gone or not writable.
    void onSendCommand(const QByteArray& frame);
    void onDisplayError(QAbstractSocket::SocketError error);
    /// Reads every whole frame that is buffered; a frame still arriving stays buffered.
    void readCommand();

signals:
    void sendFrame(const QByteArray& frame);
    void bridgeLeave(bool audio, bool video);
    void displayAudioButton(bool enable, bool toggled);
    void requestVideoWindowPosition();
    void joinResponse(int minheight);
    void resizeWindow(int minheight);
    void displayError(QAbstractSocket::SocketError error, const QString& text);
    void bridgeDisconnected();
    void acknowledgeLeaveAudioVideo();

private:
    /// Composes and queues one frame; its time stamp, or -1 when it was refused.
    int send(int id, const QString& payload);
    void processReceivedAcknowledgement(int identifier);
    void sendAcknowledgement(int identifier);

    QPointer<QTcpSocket> m_socket;
    int m_frameCounter = 0;
    QList<int> m_pendingLeaves;
};

} // namespace video::bridge
