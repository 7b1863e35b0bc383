#pragma once

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

/// A listening port that hands each accepted connection to a callback, and closes connections beyond
/// `kMaxConnections` at once, so that a flood of clients cannot use up the process's descriptors.
///
/// The callback takes ownership of the socket; a connection counts until its socket is destroyed. Lives on the
/// server's thread.
class TcpListener : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxConnections = 1000;

    using Acceptor = std::function<void(QTcpSocket* socket)>;

    explicit TcpListener(Acceptor acceptor, QObject* parent = nullptr);

    /// False, with the reason in `error`, when the address and port cannot be listened on.
    bool listen(const QHostAddress& address, quint16 port, QString* error);
    quint16 port() const { return m_server.serverPort(); }
    QHostAddress address() const { return m_server.serverAddress(); }

    int openConnections() const { return m_open; }

private:
    void acceptPending();

    Acceptor m_acceptor;
    QTcpServer m_server;
    int m_open = 0;
};
