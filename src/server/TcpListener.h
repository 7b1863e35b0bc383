#pragma once

#include "server/AdmissionPolicy.h"

#include <QHostAddress>
#include <QObject>
#include <QTcpServer>

#include <functional>

class QTcpSocket;

/// A listening port that asks the admission policy before it takes a connection: each source may hold its share of
/// the port's connections and of the connections not yet admitted, and the port as a whole no more than its cap, so
/// that neither a flood from one address nor one from many can use up the process's descriptors or lock the others
/// out. A connection beyond its share is closed at once.
///
/// The connection's ticket lives as long as its socket. The acceptor takes ownership of the socket and gets the
/// source and the unadmitted ticket, which it gives back once the peer has shown that it speaks the protocol. Lives
/// on the server's thread.
class TcpListener : public QObject {
    Q_OBJECT

public:
    struct Admission {
        AdmissionSource source;
        AdmissionTicket unadmitted;
    };
    using Acceptor = std::function<void(QTcpSocket* socket, Admission admission)>;

    TcpListener(AdmissionPolicy& policy, Budget connections, Acceptor acceptor, QObject* parent = nullptr);

    /// False, with the reason in `error`, when the address and port cannot be listened on.
    bool listen(const QHostAddress& address, quint16 port, QString* error);
    quint16 port() const { return m_server.serverPort(); }
    QHostAddress address() const { return m_server.serverAddress(); }

private:
    void acceptPending();

    AdmissionPolicy& m_policy;
    Budget m_connections;
    Acceptor m_acceptor;
    QTcpServer m_server;
};
