#pragma once

#include <QObject>

class QTcpSocket;

/// Sends log lines to one connected socket; lives on the application's main thread. What the peer sends is ignored.
///
/// Emits `finished()` when the peer disconnects, a write fails, or it is told to remove its descriptor; whoever made
/// it then deletes it, which closes the socket.
class LogSocketWorker : public QObject {
    Q_OBJECT

public:
    /// Takes over the connected descriptor at once.
    explicit LogSocketWorker(int descriptor, QObject* parent = nullptr);
    ~LogSocketWorker() override;

    int descriptor() const { return m_descriptor; }

    /// Wraps the descriptor; a descriptor that the socket refuses leaves the worker idle.
    void onStarted();
    void onReadyRead();
    void onDisconnected();
    void onWriteLogEvent(const QString& line);
    void onRemoveSocket(int descriptor);

signals:
    void finished();

private:
    void end();

    int m_descriptor;
    QTcpSocket* m_socket = nullptr; // a child
    bool m_ended = false;
};
