/*
 * Passes a link between processes over a local socket whose name both sides derive from the
 * settings folder. A starting process calls handOver first and turns to listen only when that
 * fails, since listen removes a socket file it cannot bind to. The listening side checks the
 * peer's user, reads one line, answers "ok" and emits linkReceived. An empty m_path means that no
 * private folder was found, and then both calls fail.
 */
#include "app/InstanceLink.h"

#include "base/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QPointer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The array also holds a terminating zero, so the code subtracts one from its size to get the
// three bytes sent.
constexpr char kAnswer[] = "ok\n";

/// A folder that only this user can enter: the session's runtime folder, else our own below the temporary folder,
/// made here when it is missing and refused when it belongs to somebody else or others may enter it.
QString privateFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat info {};
    // The mask 077 picks the group and other permission bits: 0700 leaves 0 and is accepted, 0750
    // leaves 050 and falls through to the folder below.
    if (!runtime.isEmpty() && ::stat(runtime.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == ::getuid() && (info.st_mode & 077) == 0)
        return QString::fromLocal8Bit(runtime);
    const QByteArray own = QFile::encodeName(QDir::tempPath() + QStringLiteral("/nevaro-%1").arg(::getuid()));
    // An existing entry is no failure here, because its type, owner and mode are checked next.
    if (::mkdir(own.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    // lstat examines the entry itself, so a symbolic link under this name is not a directory and
    // is refused.
    if (::lstat(own.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid() ||
        (info.st_mode & 077) != 0)
        return {};
    return QFile::decodeName(own);
}

bool fromThisUser(const QLocalSocket& socket)
{
    // The kernel supplies the peer's user id for the connected socket; a failed query counts as
    // another user.
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

} // namespace

InstanceLink::InstanceLink(const QString& settingsFolder, QObject* parent)
    : QObject(parent)
{
    // The path is made absolute, so a relative and an absolute spelling of the folder give the
    // same socket name.
    const QByteArray key = QFileInfo(settingsFolder).absoluteFilePath().toUtf8();
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(16));
    // Sixteen hex digits of the hash keep the name short, as the system limits the length of a
    // socket path.
    if (const QString folder = privateFolder(); !folder.isEmpty())
        m_path = folder + QStringLiteral("/nevaro-") + hash + QStringLiteral(".socket");
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &InstanceLink::onNewConnection);
}

InstanceLink::~InstanceLink()
{
    // Only the process that listens removes the file; one that merely handed over its link must
    // leave the running process's socket in place.
    if (m_server.isListening()) {
        m_server.close();
        QFile::remove(m_path);
    }
}

bool InstanceLink::handOver(const QString& link, int timeoutMs) const
{
    if (m_path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(m_path);
    // Each wait in this method gets the full timeoutMs.
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(link.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    QByteArray answer;
    // The answer may arrive in pieces, so reading goes on until three bytes are there or a wait
    // fails through timeout or disconnection.
    while (answer.size() < qsizetype(sizeof kAnswer - 1) && socket.waitForReadyRead(timeoutMs))
        answer += socket.readAll();
    return answer == kAnswer;
}

bool InstanceLink::listen()
{
    if (m_path.isEmpty()) {
        logError("InstanceLink::listen: no private folder for the instance socket");
        return false;
    }
    if (m_server.listen(m_path))
        return true;
    // Nobody answered on it (handOver failed before): a process that ended without removing it left it behind.
    QLocalServer::removeServer(m_path);
    if (m_server.listen(m_path))
        return true;
    logError("InstanceLink::listen: %1", m_server.errorString());
    return false;
}

void InstanceLink::onNewConnection()
{
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!fromThisUser(*socket)) {
            logWarning("InstanceLink: a connection from another user was refused");
            socket->abort();
            continue;
        }
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // The link may come in parts: without a line feed the handler waits for the next
            // readyRead, unless more than kMaxMessage bytes have piled up.
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > kMaxMessage)
                    socket->abort();
                return;
            }
            // The line feed is cut off, so "\n" alone becomes the empty link.
            const QByteArray line = socket->readLine(kMaxMessage).chopped(1);
            socket->write(kAnswer);
            // Closing waits until the pending answer has been written, so the sender still
            // receives it.
            socket->disconnectFromServer();
            emit linkReceived(QString::fromUtf8(line));
        });
    }
}
