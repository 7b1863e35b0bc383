#pragma once

#include "server/BrandingPictures.h"
#include "server/DialInList.h"
#include "server/KeyRegistry.h"
#include "server/ServerAddresses.h"
#include "server/ServerConfiguration.h"
#include "server/SessionRegistry.h"
#include "server/UpdateManifest.h"

#include <QHostAddress>
#include <QObject>

#include <memory>

class ConferenceCommands;
class Directory;
class ProfileCommands;
class SchedulerCommands;
class SessionKeys;
class SessionPort;
class SessionServer;
class Store;
class TcpListener;
class TunnelService;
class VoiceRelay;
class WebService;
struct ServerOptions;

/// The whole server: the web service with its directory and tunnel on the web port, the session port and the voice
/// relay, all on the one thread that runs the event loop.
///
/// The session server plugs in through `sessionPort().setChannelHandler`, finds the sessions that the directory
/// created in `sessions()`, and asks `tunnels()` who is behind a connection that came through the tunnel.
class Server : public QObject {
    Q_OBJECT

public:
    /// Reads the data folder, opens the store and listens on both ports. Nothing, with the reason in `error`, when
    /// any of that fails.
    static std::unique_ptr<Server> start(const ServerOptions& options, QString* error);
    ~Server() override;

    /// Creates the data folder owner-only when it is missing and opens its store.
    static std::unique_ptr<Store> openStore(const QString& dataFolder, QString* error);

    /// The line that tells that the server is ready, and where; on every address, the addresses clients can use.
    QString readyLine() const;
    /// Reads the data folder's files again, as SIGHUP asks, takes over what can change while the server runs (see
    /// `ServerConfiguration::reload`, dialin.txt, update.ini and the branding pictures) and logs what changed and
    /// what waits for a restart. Files that cannot be read leave everything as it was.
    void reload();

    const ServerConfiguration& configuration() const { return m_configuration; }
    Store& store() { return *m_store; }
    SessionRegistry& sessions() { return m_sessions; }
    SessionPort& sessionPort() { return *m_sessionPort; }
    TunnelService& tunnels() { return *m_tunnels; }

private:
    Server(ServerConfiguration configuration, std::unique_ptr<Store> store, DialInList dialIn, UpdateManifest manifest,
           BrandingPictures pictures);
    bool listen(const ServerOptions& options, QString* error);

    QString m_dataFolder;
    ServerConfiguration m_configuration;
    std::unique_ptr<Store> m_store;
    DialInList m_dialIn;
    UpdateManifest m_manifest;
    BrandingPictures m_pictures;
    SessionRegistry m_sessions;
    std::unique_ptr<SessionKeys> m_sessionKeys;
    KeyRegistry m_keys;
    ServerAddresses m_addresses;
    QHostAddress m_listenAddress;

    // Made once the ports are known, in this order.
    std::unique_ptr<SessionPort> m_sessionPort;
    std::unique_ptr<TunnelService> m_tunnels;
    std::unique_ptr<SessionServer> m_sessionServer;
    std::unique_ptr<SchedulerCommands> m_scheduler;
    std::unique_ptr<ProfileCommands> m_profiles;
    std::unique_ptr<ConferenceCommands> m_conference;
    std::unique_ptr<Directory> m_directory;
    std::unique_ptr<WebService> m_webService;
    std::unique_ptr<TcpListener> m_webListener;
    std::unique_ptr<VoiceRelay> m_voiceRelay;
};
