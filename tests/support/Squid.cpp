/*
 * Writes a squid configuration, and a password file when a scheme is chosen, into a temporary
 * folder and runs squid on them. The folder's permissions and owner are settled first, since squid
 * may run as another user. The reserved port gives both the listening address and the service
 * name, which in turn names the shared memory removed before the start and after the end. The log
 * queries read squid's own access log from the same folder each time.
 */
#include "support/Squid.h"

#include "support/Loopback.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

namespace test {
namespace {

// Ends with a slash because the helper's name is appended directly.
constexpr char kHelpers[] = "/usr/lib/squid/";
/// The user that squid switches to when it is started as root.
constexpr char kSquidUser[] = "proxy";

void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        throw std::runtime_error("cannot write " + path.toStdString());
    // When squid is started as root, its helpers run as another user and still have to read the
    // password file.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

/// An apr1 hash of the password, from openssl.
QByteArray apr1Hash(const QString& password)
{
    QProcess openssl;
    openssl.start("openssl", {"passwd", "-apr1", password});
    if (!openssl.waitForFinished() || openssl.exitCode() != 0)
        throw std::runtime_error("openssl passwd failed");
    // The output ends with a newline, which would break the account's line in the password file.
    return openssl.readAllStandardOutput().trimmed();
}

/// Squid started as root writes its logs as its own user, which must own the folder.
void handFolderToSquid(const QString& path)
{
    // Without root, squid runs as the current user, who owns the folder already.
    if (::geteuid() != 0)
        return;
    const passwd* user = ::getpwnam(kSquidUser);
    if (user == nullptr || ::chown(QFile::encodeName(path).constData(), user->pw_uid, user->pw_gid) != 0)
        throw std::runtime_error("cannot hand the squid folder to its user");
}

/// Shared memory segments left by a squid of the same name that was killed.
void removeStaleSegments(const QString& serviceName)
{
    // Linux shows POSIX shared memory as files here. The dash ends the name, so "nevarotest2041-*"
    // does not match the segments of "nevarotest20417".
    QDir shared("/dev/shm");
    for (const QString& name : shared.entryList({serviceName + "-*"}, QDir::Files))
        shared.remove(name);
}

} // namespace

Squid::Squid(Authentication authentication, const QList<Account>& accounts, const QString& realm)
{
    if (!m_folder.isValid())
        throw std::runtime_error("no temporary folder for squid");
    const QDir folder(m_folder.path());
    // QTemporaryDir makes its folder accessible to the owner alone; the user squid switches to
    // must be able to enter and read it.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                             QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    handFolderToSquid(folder.path());

    const std::uint16_t port = reservePort();
    // Port 20417 gives "nevarotest20417". As reservePort() does not give one port to two live
    // tests, their squids do not share a name.
    m_serviceName = QString("nevarotest%1").arg(port);
    // The log goes through stdio to a plain file, which accessLog() reads. With caching denied, a
    // repeated request is not answered from a stored reply.
    QByteArray configuration = QString("http_port 127.0.0.1:%1\n"
                                       "visible_hostname nevaro-test\n"
                                       "pid_filename %2/squid.pid\n"
                                       "cache_log %2/cache.log\n"
                                       "access_log stdio:%2/access.log\n"
                                       "cache_store_log none\n"
                                       "coredump_dir %2\n"
                                       "cache deny all\n"
                                       "pinger_enable off\n"
                                       "shutdown_lifetime 0 seconds\n")
                                   .arg(port)
                                   .arg(folder.path())
                                   .toUtf8();
    QByteArray passwords;
    switch (authentication) {
    case Authentication::None:
        break;
    case Authentication::Basic:
        // One "name:hash" line per account, the htpasswd form that basic_ncsa_auth reads.
        for (const Account& account : accounts)
            passwords += account.name.toUtf8() + ':' + apr1Hash(account.password) + '\n';
        configuration += QString("auth_param basic program %1basic_ncsa_auth %2\n"
                                 "auth_param basic realm %3\n")
                             .arg(kHelpers, folder.filePath("passwords"), realm)
                             .toUtf8();
        break;
    case Authentication::Digest:
        // In the digest scheme the client sends only a hash computed from the password, so the
        // helper needs the plain text to compute its own.
        for (const Account& account : accounts)
            passwords += account.name.toUtf8() + ':' + account.password.toUtf8() + '\n';
        configuration += QString("auth_param digest program %1digest_file_auth %2\n"
                                 "auth_param digest realm %3\n")
                             .arg(kHelpers, folder.filePath("passwords"), realm)
                             .toUtf8();
        break;
    case Authentication::NTLM:
        // Accounts and realm play no part in this scheme; the password file below is written
        // empty, and no helper is pointed to it.
        configuration += QString("auth_param ntlm program %1ntlm_fake_auth\n").arg(kHelpers).toUtf8();
        break;
    }
    if (authentication == Authentication::None) {
        configuration += "http_access allow all\n";
    } else {
        writeFile(folder.filePath("passwords"), passwords);
        // The rules apply in order and the first match decides: a request with accepted
        // credentials stops at the allow line, and others are refused.
        configuration += "acl authenticated proxy_auth REQUIRED\n"
                         "http_access allow authenticated\n"
                         "http_access deny all\n";
    }
    writeFile(folder.filePath("squid.conf"), configuration);

    // Ports are drawn at random, so a name can come up again after an earlier run was killed; its
    // segments must go before the new squid creates its own.
    removeStaleSegments(m_serviceName);
    // In the foreground (-N), under a name of its own (-n) so that its shared memory is apart from other squids.
    m_server = std::make_unique<ListeningProcess>(
        "squid", QStringList{"-N", "-d", "1", "-n", m_serviceName, "-f", folder.filePath("squid.conf")}, port);
}

Squid::~Squid()
{
    // Squid takes seconds to shut down however it is configured, and keeps nothing worth a clean end; its helpers
    // end when their input closes.
    m_server->process().kill();
    // The process must be gone before its segments are removed, as it uses them while it runs.
    m_server->process().waitForFinished();
    removeStaleSegments(m_serviceName);
}

QStringList Squid::accessLog() const
{
    QFile file(QDir(m_folder.path()).filePath("access.log"));
    // A log that cannot be opened, for instance because it does not exist yet, counts as empty.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
}

int Squid::countInAccessLog(const QString& text) const
{
    // The match is case-sensitive, and a line counts once however often it contains the text.
    return static_cast<int>(accessLog().filter(text).size());
}

} // namespace test
