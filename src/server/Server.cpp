/*
 * Builds the server from its data folder, opens its ports and reads the settings again on request.
 * start() loads the settings, opens the store, puts the shared account into it and only then
 * creates the object, whose listen() opens the session port, the web port and the voice relay in
 * turn. The order matters because later parts are given what earlier ones made, above all the port
 * numbers. A step that fails leaves its reason in `error`, and start() returns nothing. Once it
 * runs, readyLine() tells where it can be reached, and reload() takes over new settings without
 * touching the ports.
 */
#include "server/Server.h"

#include "base/Log.h"
#include "server/ConferenceCommands.h"
#include "server/Directory.h"
#include "server/HttpConnection.h"
#include "server/ProfileCommands.h"
#include "server/SchedulerCommands.h"
#include "server/ServerOptions.h"
#include "server/SessionKeys.h"
#include "server/SessionPort.h"
#include "server/SessionServer.h"
#include "server/Store.h"
#include "server/TcpListener.h"
#include "server/TunnelService.h"
#include "server/VoiceRelayThread.h"
#include "server/WebService.h"
#include "session/wire/ChannelCheck.h"
#include "settings/AccountAuthInfo.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkInterface>
#include <QTcpSocket>

#include <cerrno>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Mode 0700: the folder holds the accounts, so neither the group nor others get in.
constexpr auto kOwnerOnlyFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

/// A user by name when it has one.
QString userName(uid_t user)
{
    // The entry lies in static memory that the next getpwuid() overwrites, so the name is copied
    // into a QString at once. A user without an entry, as in some containers, is shown by number.
    const passwd* entry = ::getpwuid(user);
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QString::number(user);
}

/// The user the server runs as.
QString runningUser()
{
    // The effective user, not the real one, since that is the owner new files get and the one
    // openStore() compares with.
    return userName(::geteuid());
}

/// What to do when the data folder belongs to another user than the one the server runs as.
QString ownershipAdvice(const QString& path)
{
    // arg() with two texts fills all places in a single pass, so a "%1" inside the path is not
    // taken for a place to fill.
    return QStringLiteral("the data folder and its files must belong to the user the server runs as (%1): "
                          "run it as their owner, or give them to %1 with: chown -R %1: %2")
        .arg(runningUser(), path);
}

/// Said when the data folder lies on a read-only file system, as every folder but its own does for the service.
QString readOnlyAdvice()
{
    return QStringLiteral("its file system is read-only here; the system service writes only into "
                          "/var/lib/nevaro-server, unless its override adds the folder with ReadWritePaths=");
}

/// What to do when the data folder cannot be written into for `reason`, an errno value.
QString writeAdvice(const QString& path, int reason)
{
    // Tested before ownership, since neither a new owner nor new rights help on a read-only file
    // system.
    if (reason == EROFS)
        return readOnlyAdvice();
    // Three outcomes: the folder is the server user's own and lacks only the rights, it belongs to
    // somebody else, or stat() fails, which gets the same advice as a foreign owner.
    struct stat status = {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && status.st_uid == ::geteuid())
        return QStringLiteral("it belongs to %1, who may not write into it: give %1 the right with: chmod u+rwx %2")
            .arg(runningUser(), path);
    return ownershipAdvice(path);
}

// Makes sure that the folder exists and can be used, creating it when it is missing. On false,
// `error` holds the reason together with advice that fits it.
bool prepareFolder(const QString& path, QString* error)
{
    const QFileInfo info(path);
    if (info.exists() && !info.isDir()) {
        *error = QStringLiteral("%1 is not a folder").arg(path);
        return false;
    }
    // Only a folder made here gets the owner-only rights; one that exists keeps its own. mkpath()
    // makes missing parents too, and those are left with the default rights.
    if (!info.exists() && (!QDir().mkpath(path) || !QFile::setPermissions(path, kOwnerOnlyFolder))) {
        // errno is read before the message is built, since calls made on the way may overwrite it.
        const bool readOnly = errno == EROFS;
        *error = QStringLiteral("cannot create the folder %1").arg(path);
        if (readOnly)
            *error += QStringLiteral(": ") + readOnlyAdvice();
        return false;
    }
    // The database's journal files are made beside it, so the folder itself must be writable.
    if (::access(QFile::encodeName(path).constData(), R_OK | W_OK | X_OK) != 0) {
        // Kept in a variable at once, because writeAdvice() makes system calls of its own, which
        // may change errno.
        const int reason = errno;
        *error = QStringLiteral("cannot write into %1: %2").arg(path, writeAdvice(path, reason));
        return false;
    }
    return true;
}

/// Where the tunnel reaches the session port: the listening address, or loopback when it listens on every address.
QHostAddress reachable(const QHostAddress& listening)
{
    // Two different addresses: the dual-stack and the IPv4 wildcard.
    if (listening == QHostAddress::Any || listening == QHostAddress::AnyIPv4) // NOLINT(misc-redundant-expression)
        return QHostAddress(QHostAddress::LocalHost);
    // A socket on the IPv6 wildcard takes no IPv4 connections in Qt, so the IPv4 loopback would
    // not reach it.
    if (listening == QHostAddress::AnyIPv6)
        return QHostAddress(QHostAddress::LocalHostIPv6);
    // A particular address comes back unchanged, and readyLine() relies on that: a result that
    // differs from its input means a wildcard.
    return listening;
}

// An address as it stands in a URL: an IPv6 one needs brackets, or its colons would run into the
// one before the port, as in "[::1]:80".
QString shown(const QHostAddress& address)
{
    return address.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + address.toString() + u']' : address.toString();
}

} // namespace

// Checks come before opening, because opening may already create files in the folder. The owner
// must match exactly, so that even root is turned away from another user's data.
std::unique_ptr<Store> Server::openStore(const QString& dataFolder, QString* error)
{
    if (!prepareFolder(dataFolder, error))
        return nullptr;
    const QString path = QDir(dataFolder).filePath(QString::fromLatin1(Store::kFileName));
    // A database of another user could be opened by root, but would then be left with files its owner cannot open.
    // So could a database made anew in another user's folder, as root running the first add-account would.
    struct stat status = {};
    // Without a database, as on the first run, this is false and the folder's owner counts
    // instead, since new files would be put there.
    const bool exists = ::stat(QFile::encodeName(path).constData(), &status) == 0;
    const QString owned = exists ? path : dataFolder;
    // Both stat() calls fill the same `status`, so st_uid is the owner of whatever `owned` names.
    // When neither succeeds there is no owner to compare, and opening the store decides.
    if ((exists || ::stat(QFile::encodeName(dataFolder).constData(), &status) == 0) && status.st_uid != ::geteuid()) {
        *error = QStringLiteral("%1 belongs to %2, not to %3: run the server and its commands as %2 (sudo -u %2 ...); "
                                "to run them as %3 instead, give them the folder with: chown -R %3: %4")
                     .arg(owned, userName(status.st_uid), runningUser(), dataFolder);
        return nullptr;
    }
    auto store = std::make_unique<Store>(path);
    if (!store->open(error)) {
        // The first letter is left out so that "Permission denied" and "permission denied" both
        // match.
        if (error->contains(QLatin1StringView("ermission denied")))
            *error += QStringLiteral("; ") + ownershipAdvice(dataFolder);
        return nullptr;
    }
    return store;
}

// Everything is read and checked before a port is opened, so a mistake in the settings shows up
// without the server ever having listened.
std::unique_ptr<Server> Server::start(const ServerOptions& options, QString* error)
{

    auto configuration = ServerConfiguration::load(options.dataFolder, error);
    if (!configuration)
        return nullptr;
    auto dialIn = DialInList::load(options.dataFolder, error);
    // When the dial-in list failed, the manifest is not loaded at all, which keeps the first
    // reason in `error`; testing the manifest then covers both.
    auto manifest = dialIn ? UpdateManifest::load(options.dataFolder, error) : std::nullopt;
    if (!manifest)
        return nullptr;
    auto store = openStore(options.dataFolder, error);
    if (!store)
        return nullptr;

    // The shared account is there from the start, with a standard profile that its clients need not save.
    const AccountAuthInfo shared =
        AccountAuthInfo::fromPlainPassword(configuration->sharedAccountLogin, configuration->sharedAccountPassword);
    // Done at each start, from the settings just loaded. It must come before the configuration and
    // the store are moved into the server below.
    if (!store->putAccount(shared.login(), shared.password()) ||
        !ProfileCommands::ensureStandardProfile(*store, shared.login())) {
        *error = QStringLiteral("cannot store the shared account");
        return nullptr;
    }

    // The constructor is private, which std::make_unique cannot get past, hence the plain new.
    std::unique_ptr<Server> server(new Server(std::move(*configuration), std::move(store), std::move(*dialIn),
                                              std::move(*manifest), BrandingPictures::find(options.dataFolder)));
    // Kept for reload(), which has no options to take the folder from.
    server->m_dataFolder = options.dataFolder;
    if (!server->listen(options, error))
        return nullptr;
    return server;
}

// Members are built in the order the header declares them, not in the order of this list.
// SessionKeys needs `m_store` and `m_sessions` to exist by then, and it is given `*m_store`
// because the parameter `store` is empty after the move.
Server::Server(ServerConfiguration configuration, std::unique_ptr<Store> store, DialInList dialIn,
               UpdateManifest manifest, BrandingPictures pictures)
    : m_configuration(std::move(configuration))
    , m_admission(m_configuration.admission)
    , m_store(std::move(store))
    , m_dialIn(std::move(dialIn))
    , m_manifest(std::move(manifest))
    , m_pictures(std::move(pictures))
    , m_sessionKeys(std::make_unique<SessionKeys>(*m_store, m_sessions))
    , m_keys(m_admission, m_configuration.keyLifetime)
{
}

// Defined here, where the classes that the header only declares are complete, as destroying a
// unique_ptr to them requires.
Server::~Server() = default;

// Opens the ports and creates the parts that depend on them. On false the object is only half
// built, with some pointers still null; start() then destroys it, so nobody calls the accessors
// that dereference them.
bool Server::listen(const ServerOptions& options, QString* error)
{
    m_listenAddress = options.listenAddress;
    m_sessionPort =
        std::make_unique<SessionPort>(m_admission, ChannelCheck::probe(m_configuration.probeWord.toStdString()),
                                      m_configuration.answerWord.toLatin1(), m_configuration.requestTimeout);
    if (!m_sessionPort->listen(m_listenAddress, options.sessionPort, error))
        return false;
    // Read back from the socket rather than from the options, since a request for port 0 lets the
    // system choose.
    m_addresses.sessionPort = m_sessionPort->port();

    m_tunnels = std::make_unique<TunnelService>(m_admission, reachable(m_listenAddress), m_addresses.sessionPort,
                                                m_configuration.tunnelIdleTimeout);
    // A connection through the tunnel reaches the session port from the server itself; the
    // resolver finds the client behind it from the peer's address and port. It holds a plain
    // pointer, so it must not be called once `m_tunnels` is gone.
    m_admission.setResolver([tunnels = m_tunnels.get()](const QHostAddress& peer, quint16 peerPort) {
        return tunnels->clientAddressOf(peer, peerPort);
    });
    SessionServer::Settings sessionSettings;
    sessionSettings.maxReconnectTime = std::chrono::seconds(m_configuration.maxReconnectSeconds);
    sessionSettings.establishTimeout = std::chrono::seconds(Directory::kEstablishmentSeconds);
    sessionSettings.handshakeTimeout = m_configuration.requestTimeout;
    // A message that compression does not shorten travels as it is, in whole cipher blocks.
    sessionSettings.control = {m_configuration.maxControlMessage + 16, m_configuration.maxControlMessage};
    sessionSettings.screen = {m_configuration.maxScreenPacket, m_configuration.maxScreenMessage};
    sessionSettings.pace = {m_configuration.packetTimeout, m_configuration.packetMinRate};
    m_sessionServer = std::make_unique<SessionServer>(m_sessions, m_admission, m_tunnels.get(), sessionSettings);
    // Set before control returns to the event loop, so that a channel finds its handler.
    m_sessionPort->setChannelHandler(m_sessionServer.get());
    // The limit is passed as a number, so a later change in `m_configuration` does not reach the
    // scheduler; ServerConfiguration::reload() therefore lists it among the settings that need a
    // restart.
    m_scheduler =
        std::make_unique<SchedulerCommands>(*m_store, m_sessions, *m_sessionKeys, m_configuration.maxReservations);
    m_conference = std::make_unique<ConferenceCommands>(m_configuration, m_dialIn, m_sessions);

    HttpConnection::Limits limits;
    limits.requestTimeout = m_configuration.requestTimeout;
    limits.minTransferRate = m_configuration.admission.minTransferRate;
    // The function reads `m_webService` and `m_webListener` through `this` when a connection
    // comes, not now. The web service is made only at the end of listen(), because it is given the
    // profiles and the directory, which need the web port; no connection may be handed over before
    // that.
    m_webListener = std::make_unique<TcpListener>(
        m_admission, Budget::WebConnections, [this, limits](QTcpSocket* socket, TcpListener::Admission admission) {
            new HttpConnection(socket, *m_webService, m_admission, std::move(admission), limits, m_webListener.get());
        });
    if (!m_webListener->listen(m_listenAddress, options.webPort, error))
        return false;
    m_addresses.webPort = m_webListener->port();

    VoiceRelay::Settings voiceSettings;
    voiceSettings.password = m_configuration.voiceRelayPassword;
    voiceSettings.helloRate = m_configuration.voiceHelloRate;
    voiceSettings.helloBurst = m_configuration.voiceHelloBurst;
    // A pointer to the same admission object that the session and web ports use, so it must
    // outlive the relay.
    voiceSettings.admission = &m_admission;
    m_voiceRelay = std::make_unique<VoiceRelayThread>();
    if (!m_voiceRelay->start(voiceSettings, m_listenAddress, options.voicePort, error))
        return false;

    // These hand out addresses, so they are made once both ports are known.
    m_profiles = std::make_unique<ProfileCommands>(*m_store, m_configuration, m_pictures, m_addresses);
    m_directory = std::make_unique<Directory>(*m_store, m_sessions, *m_sessionKeys, m_configuration, m_pictures,
                                              m_addresses, m_admission);
    m_webService = std::make_unique<WebService>(
        WebService::Parts{m_admission, *m_store, m_configuration.sharedAccountLogin, m_keys, *m_scheduler, *m_profiles,
                          *m_conference, *m_directory, *m_tunnels, m_manifest, m_pictures});
    return true;
}

QString Server::readyLine() const
{
    // True for the three wildcard addresses, the ones reachable() replaces.
    const bool everywhere = reachable(m_listenAddress) != m_listenAddress;
    QStringList hosts;
    if (everywhere) {
        // The host's addresses of the families it listens on; link-local ones need a scope that clients lack.
        const bool ipv4 = m_listenAddress != QHostAddress::AnyIPv6;
        // On the dual-stack wildcard both flags are true; each single-family wildcard turns the
        // other family off.
        const bool ipv6 = m_listenAddress != QHostAddress::AnyIPv4;
        // Collected apart, so that `hosts` starts with an address that other machines can use
        // whenever there is one.
        QStringList loopback;
        for (const QHostAddress& address : QNetworkInterface::allAddresses()) {
            const bool family = address.protocol() == QAbstractSocket::IPv4Protocol ? ipv4 : ipv6;
            if (!family || address.isLinkLocal())
                continue;
            (address.isLoopback() ? loopback : hosts).append(shown(address));
        }
        // Those that other machines can reach come first.
        hosts += loopback;
    }
    // Two cases end here: the server listens on one particular address, which is then shown as it
    // is, or it listens everywhere but no interface had a usable address, which leaves loopback.
    if (hosts.isEmpty())
        hosts.append(shown(reachable(m_listenAddress)));
    const QString& host = hosts.first();
    // The host fills %1 in all three places at once; each further arg() fills the lowest number
    // that is left.
    QString line =
        QStringLiteral("nevaro-server ready: web service http://%1:%2%3, session server %1:%4, voice relay %1:%5")
            .arg(host)
            .arg(m_addresses.webPort)
            .arg(QLatin1StringView(WebService::kServicePath))
            .arg(m_addresses.sessionPort)
            .arg(m_voiceRelay->port());
    if (everywhere)
        line += QStringLiteral("; listening on every address, which clients reach as %1").arg(hosts.join(u", "));
    return line;
}

void Server::reload()
{
    QString error;
    // All files are read into local variables first, so a bad one cannot leave half of the new
    // settings in force. Each load runs only if the one before succeeded, so `error` keeps the
    // first reason.
    auto configuration = ServerConfiguration::load(m_dataFolder, &error);
    auto dialIn = configuration ? DialInList::load(m_dataFolder, &error) : std::nullopt;
    auto manifest = dialIn ? UpdateManifest::load(m_dataFolder, &error) : std::nullopt;
    if (!manifest) {
        logWarning("nevaro-server: SIGHUP: %1; nothing was changed", error);
        return;
    }
    // Copies only the settings that may change at run time. The others keep their old values in
    // `m_configuration` and are therefore reported again at each reload until a restart.
    const ServerConfiguration::Reload changes = m_configuration.reload(*configuration);
    m_dialIn = std::move(*dialIn);
    m_manifest = std::move(*manifest);
    m_pictures = BrandingPictures::find(m_dataFolder);
    logInfo("nevaro-server: SIGHUP: read server.ini, dialin.txt, update.ini and branding/ again; %1",
            changes.applied.isEmpty() ? QStringLiteral("no setting changed")
                                      : QStringLiteral("now in force: ") + changes.applied.join(u", "));
    if (!changes.needRestart.isEmpty())
        logWarning("nevaro-server: SIGHUP: %1 changed, which takes a restart; the old values stay until then",
                   changes.needRestart.join(u", "));
}
