/*
 * Wraps the voice library behind a single object that starts it, keeps an identity, and opens and
 * closes a server connection. Calls go through the `AUDIOPlugin` loader, and its events come back
 * as signals that `connectPluginSignals` ties to this object's slots. The order is `Initialise`,
 * `connectServer`, the queries that need a connection, `disconnectServer`, and `Delete` at the
 * end. Methods that hold `m_mutex` call one another, so the mutex must be recursive. Library
 * errors are logged and, where a method returns something, show in its result.
 */
#include "audio/engine/AUDIOClient.h"

#include "audio/engine/AUDIOPlugin.h"
#include "base/Log.h"

namespace audio::ts3sdk {

// Null until `Instance` first succeeds and again after `Delete`.
AUDIOClient* AUDIOClient::singleton = nullptr;

namespace {
AUDIOPlugin* plugin()
{
    return AUDIOPlugin::Instance();
}
} // namespace

AUDIOClient::AUDIOClient() = default;

// Creates the client on first use. Callers must test for null, which they get when construction
// throws; the next call then tries again.
AUDIOClient* AUDIOClient::Instance()
{
    if (singleton)
        return singleton;
    try {
        singleton = new AUDIOClient;
    } catch (...) {
        singleton = nullptr;
        logFatal("Crash in AUDIOClient::Instance, possible memmory allocation error!");
    }
    return singleton;
}

void AUDIOClient::Delete()
{
    if (!singleton)
        return;
    try {
        // This runs the whole shutdown in the destructor. With the pointer then null, a later
        // `Instance` builds a new client.
        delete singleton;
        singleton = nullptr;
    } catch (...) {
        logFatal("Crash in AUDIOClient::Delete!");
    }
}

// Lets a caller ask without creating the client, as `Instance` would.
bool AUDIOClient::hasInstance()
{
    return singleton != nullptr;
}

// Shuts down from the inside out: connection, connection handler, library, then the loader. Each
// step needs the later ones still in place, and an error code is logged without stopping the rest.
AUDIOClient::~AUDIOClient()
{
    {
        const QMutexLocker lock(&m_mutex);
        try {
            if (plugin()->isInitialised()) {
                // An attempt still in progress may not count as connected yet, so the pending flag
                // is asked as well.
                if (isConnected() || m_connectionPending)
                    disconnectServer(QStringLiteral("Leaving"));
                if (hasServerConnectionHandlerID()) {
                    const unsigned int code =
                        plugin()->ts3client_destroyServerConnectionHandler(serverConnectionHandlerID);
                    serverConnectionHandlerID = kNoHandler;
                    if (code != 0)
                        logWarning("AUDIOClient::~AUDIOClient: Error destroy spawning server conection handler: code "
                                   "%1, %2",
                                   code, errorText(code));
                }
                const unsigned int code = plugin()->ts3client_destroyClientLib();
                if (code != 0)
                    logWarning("AUDIOClient::~AUDIOClient: Error destroying clientlib: code %1, %2", code,
                               errorText(code));
            }
        } catch (...) {
            logCritical("Crash in AUDIOClient::~AUDIOClient");
        }
        // Comes last because the calls and `errorText` above need the loader; it also runs when
        // the library was not initialised or a step threw.
        AUDIOPlugin::Delete();
    }
}

QString AUDIOClient::errorText(unsigned int code)
{
    return plugin()->getErrorCodeDescription(code);
}

bool AUDIOClient::isInitialised()
{
    return plugin()->isInitialised();
}

// Returns the identity to store and reports success through `ok`. A given identity is adopted as
// it is, without a check; for an empty one the library creates a new one. If that creation fails,
// the returned text is empty and `ok` stays false. Once the library runs, a repeated call only
// settles the identity.
QString AUDIOClient::Initialise(const QString& identity, QString folder, bool& ok)
{
    QString result = identity;
    ok = false;
    const QMutexLocker lock(&m_mutex);
    try {
        AUDIOPlugin* loader = plugin();
        if (!loader->isInitialised()) {
            if (!loader->initializePlugin(std::move(folder)))
                logCritical("AUDIOClient::Initialise: Error [audio]initializePlugin: error ");
            const unsigned int code =
                loader->ts3client_initClientLib(library::LogTypeConsole | library::LogTypeCallback, "log");
            // The signals are connected only on the pass that starts the library; connecting them
            // again would run every slot twice per event.
            if (code != 0)
                logCritical("AUDIOClient::Initialise: Error [audio]client_initClientLib: error %1 = %2", code,
                            errorText(code));
            else
                connectPluginSignals();
        }
        // Asks for the library's state anew, which also covers a library that was running before
        // this call; the codes above are only logged.
        if (loader->isInitialised()) {
            if (!identity.isEmpty()) {
                clientIdentity = identity;
                ok = true;
            } else {
                char* created = nullptr;
                const unsigned int code = loader->ts3client_createIdentity(&created);
                if (code != 0) {
                    logCritical("AUDIOClient::Initialise: Error creating identity: %1", code);
                } else if (created) {
                    clientIdentity = QString::fromUtf8(created);
                    // The text was allocated by the library, so it is copied first and then given
                    // back through the library's own release call.
                    loader->ts3client_freeMemory(created);
                    if (!clientIdentity.isEmpty()) {
                        result = clientIdentity;
                        ok = true;
                    }
                }
            }
        } else {
            logCritical("AUDIOClient::Initialise: Error initializing clientlib: %1", loader->libInitStatus());
        }
    } catch (...) {
        AUDIOPlugin::Instance()->setProperty("libInitStatus", 1u);
        result.clear();
        ok = false;
        logCritical("Crash in AUDIOClient::Initialise");
    }
    return result;
}

void AUDIOClient::connectPluginSignals()
{
    AUDIOPlugin* loader = plugin();
    // Queued slots run from the event loop of this object's thread, with copies of the arguments,
    // whichever thread the loader emits from. The state that an event reports may therefore have
    // changed again by the time its slot runs.
    const auto queued = Qt::QueuedConnection;
    connect(loader, &AUDIOPlugin::audioplugin_onConnectStatusChangeEvent_Callback, this,
            &AUDIOClient::ts3client_onConnectStatusChange_Event, queued);
    // Overloaded slots need their parameter list spelled out, since the bare name would be
    // ambiguous to `connect`.
    connect(loader, &AUDIOPlugin::audioplugin_onNewChannelEvent_Callback, this,
            qOverload<quint64, quint64, quint64>(&AUDIOClient::ts3client_onNewChannel_Event), queued);
    connect(loader, &AUDIOPlugin::audioplugin_onNewChannelCreatedEvent_Callback, this,
            qOverload<quint64, quint64, quint64, quint16, const QString&, const QString&>(
                &AUDIOClient::ts3client_onNewChannelCreated_Event),
            queued);
    connect(loader, &AUDIOPlugin::audioplugin_onDelChannelEvent_Callback, this,
            qOverload<quint64, quint64, quint16, const QString&, const QString&>(
                &AUDIOClient::ts3client_onDelChannel_Event),
            queued);
    connect(loader, &AUDIOPlugin::audioplugin_onChannelMoveEvent_Callback, this,
            qOverload<quint64, quint64, quint64, quint16, const QString&, const QString&>(
                &AUDIOClient::ts3client_onChannelMove_Event),
            queued);
    connect(loader, &AUDIOPlugin::audioplugin_onUpdateChannelEvent_Callback, this,
            qOverload<quint64, quint64>(&AUDIOClient::ts3client_onUpdateChannel_Event), queued);
    connect(loader, &AUDIOPlugin::audioplugin_onUpdateChannelEditedEvent_Callback, this,
            qOverload<quint64, quint64, quint16, const QString&, const QString&>(
                &AUDIOClient::ts3client_onUpdateChannelEdited_Event),
            queued);
    connect(
        loader, &AUDIOPlugin::audioplugin_onClientMoveEvent_Callback, this,
        qOverload<quint64, quint16, quint64, quint64, int, const QString&>(&AUDIOClient::ts3client_onClientMove_Event),
        queued);
    connect(loader, &AUDIOPlugin::audioplugin_onClientMoveMovedEvent_Callback, this,
            qOverload<quint64, quint16, quint64, quint64, int, quint16, const QString&, const QString&, const QString&>(
                &AUDIOClient::ts3client_onClientMoveMoved_Event),
            queued);
    connect(loader, &AUDIOPlugin::audioplugin_onClientKickFromChannelEvent_Callback, this,
            qOverload<quint64, quint16, quint64, quint64, int, quint16, const QString&, const QString&, const QString&>(
                &AUDIOClient::ts3client_onClientKickFromChannel_Event),
            queued);
    connect(loader, &AUDIOPlugin::audioplugin_onClientKickFromServerEvent_Callback, this,
            qOverload<quint64, quint16, quint64, quint64, int, quint16, const QString&, const QString&, const QString&>(
                &AUDIOClient::ts3client_onClientKickFromServer_Event),
            queued);
    connect(loader, &AUDIOPlugin::audioplugin_onServerStopEvent_Callback, this,
            qOverload<quint64, const QString&>(&AUDIOClient::ts3client_onServerStop_Event), queued);
    connect(loader, &AUDIOPlugin::audioplugin_onTalkStatusChangeEvent_Callback, this,
            qOverload<quint64, int, int, quint16>(&AUDIOClient::ts3client_onTalkStatusChange_Event), queued);
    connect(loader, &AUDIOPlugin::audioplugin_onSoundDeviceListChangedEvent_Callback, this,
            &AUDIOClient::ts3client_onSoundDeviceListChanged_Event, queued);
    // Direct: the slot runs on the emitting thread and ends before the emission returns, so it
    // must not assume that it is on this object's thread.
    connect(loader, &AUDIOPlugin::audioplugin_onPlaybackShutdownCompleteEvent_Callback, this,
            &AUDIOClient::ts3client_onPlaybackShutdownCompleteEvent_Event, Qt::DirectConnection);
    // The two voice-data signals are direct as well: the emitter waits until the slot has finished
    // with the data, which a queued call could not offer. Slow work in these slots holds up the
    // emitting thread.
    connect(loader, &AUDIOPlugin::audioplugincap_signal, this, &AUDIOClient::ts3client_onEditCapturedVoiceData_Event,
            Qt::DirectConnection);
    connect(loader, &AUDIOPlugin::audiopluginspk_signal, this,
            &AUDIOClient::ts3client_onEditMixedPlaybackVoiceData_Event, Qt::DirectConnection);
}

// Returns nothing: `connectServer` learns the outcome by testing the handler id afterwards.
void AUDIOClient::spawnNewServerConnectionHandler()
{
    const QMutexLocker lock(&m_mutex);
    logDebug("AUDIOClient::spawnNewServerConnectionHandler");
    try {
        if (!plugin()->isInitialised()) {
            logCritical("AUDIOClient::spawnNewServerConnectionHandler: library not initialised!");
            return;
        }
        serverConnectionHandlerID = kNoHandler;
        // Starts as the "no handler" value, so an id that the library leaves unwritten is
        // recognised as missing.
        unsigned long long id = kNoHandler;
        const unsigned int code = plugin()->ts3client_spawnNewServerConnectionHandler(library::kAnyLocalPort, &id);
        serverConnectionHandlerID = id;
        if (code != 0)
            logCritical(
                "AUDIOClient::spawnNewServerConnectionHandler: Error new spawning server conection handler: %1 ", code);
    } catch (...) {
        logCritical("Crash in AUDIOClient::spawnNewServerConnectionHandler");
    }
}

bool AUDIOClient::hasServerConnectionHandlerID()
{
    const QMutexLocker lock(&m_mutex);
    return serverConnectionHandlerID != kNoHandler;
}

bool AUDIOClient::hasClientIdentity()
{
    const QMutexLocker lock(&m_mutex);
    return !clientIdentity.isEmpty();
}

QString AUDIOClient::getClientIdentity()
{
    const QMutexLocker lock(&m_mutex);
    return clientIdentity;
}

// True means only that the attempt has begun; whether it succeeds shows later, in the connection
// status. False means that the library, the handler or the identity is missing, or that the start
// itself failed.
bool AUDIOClient::connectServer(const QString& host, const QString& nickname, const QString& serverPassword,
                                QString& channelPassword, unsigned int port)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!plugin()->isInitialised()) {
            logCritical("AUDIOClient::connectServer: library not initialised!");
            return false;
        }
        spawnNewServerConnectionHandler();
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::connectServer: serverConnectionHandlerID not initialised!");
            return false;
        }
        if (!hasClientIdentity()) {
            logCritical("AUDIOClient::connectServer: clientIdentity not initialised!");
            return false;
        }
        logDebug("AUDIOPlugin::Instance()->startConnection");
        // Named buffers keep the UTF-8 bytes alive until the call returns; `constData` only points
        // into them.
        const QByteArray identity = clientIdentity.toUtf8();
        const QByteArray address = host.toUtf8();
        const QByteArray nick = nickname.toUtf8();
        const QByteArray channelSecret = channelPassword.toUtf8();
        const QByteArray serverSecret = serverPassword.toUtf8();
        // The text arguments share one pointer type, so the compiler cannot catch a swap: the port
        // stands between address and nickname, and the channel password comes before the server
        // password, the reverse of this method's own order.
        const unsigned int code = plugin()->ts3client_startConnection(
            serverConnectionHandlerID, identity.constData(), address.constData(), port, nick.constData(), nullptr,
            channelSecret.constData(), serverSecret.constData());
        if (code != 0) {
            logWarning("AUDIOClient::connectServer: failed to connect to server! %1 = %2", code, errorText(code));
            return false;
        }
        // From here on `disconnectServer` and the destructor can stop the attempt before the
        // connection is up.
        m_connectionPending = true;
        // The new connection's id is not known yet, and an id from an earlier connection must not
        // be taken for it; `getClientID` fills it in.
        m_ownClientID.store(0);
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::connectServer!");
        return false;
    }
}

bool AUDIOClient::isConnected()
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!plugin()->isInitialised()) {
            logDebug("AUDIOClient::isConnected: library not initialised!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logDebug("AUDIOClient::isConnected: serverConnectionHandlerID not initialised!");
            return false;
        }
        int status = 0;
        const unsigned int code = plugin()->ts3client_getConnectionStatus(serverConnectionHandlerID, &status);
        if (code != 0) {
            logCritical("AUDIOClient::isConnected: failed to connect to server! %1 = %2", code, errorText(code));
            return false;
        }
        // Either view is enough: the library's own status, or the one the loader holds once it is
        // past `STATUS_CONNECTING`.
        return status == library::kConnectionStatusUp || plugin()->getConnectStatus() > STATUS_CONNECTING;
    } catch (...) {
        logCritical("Crash in AUDIOClient::isConnected");
        return false;
    }
}

// False comes only from a stop call that returns an error. Having nothing to disconnect is logged
// but counts as success, since the wanted state already holds.
bool AUDIOClient::disconnectServer(const QString& quitMessage)
{
    const QMutexLocker lock(&m_mutex);
    logDebug("AUDIOClient::disconnectServer");
    try {
        // An attempt that is still connecting is stopped too, or it would complete after the user left.
        const bool pending = m_connectionPending && hasServerConnectionHandlerID() && plugin()->isInitialised();
        // `pending` includes the handler and library tests that `isConnected` makes for itself,
        // because it can lead to the stop call when `isConnected` is false.
        if (isConnected() || pending) {
            m_connectionPending = false;
            const QByteArray message = quitMessage.toUtf8();
            const unsigned int code =
                plugin()->ts3client_stopConnection(serverConnectionHandlerID, message.constData());
            if (code != 0) {
                logCritical("AUDIOClient::disconnectServer: failed to disconnect from server! %1 = %2", code,
                            errorText(code));
                return false;
            }
            return true;
        }
        logCritical("AUDIOClient::disconnectServer: server not connected!");
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::disconnectServer!");
        return true;
    }
}

// 0 stands for "no id": not connected, a failed query or an exception.
unsigned short AUDIOClient::getClientID()
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getClientID: server not connected!");
            return 0;
        }
        unsigned short id = 0;
        const unsigned int code = plugin()->ts3client_getClientID(serverConnectionHandlerID, &id);
        if (code != 0) {
            logCritical("AUDIOClient::getClientID: failed to get client ID from server! %1 = %2", code,
                        errorText(code));
            return 0;
        }
        // Only a real id is remembered, so a 0 does not erase one already known.
        if (id != 0)
            m_ownClientID.store(id);
        return id;
    } catch (...) {
        logCritical("Crash in AUDIOClient::getClientID");
        return 0;
    }
}

// Needs an established connection. The result is empty without one, after a failed query and for
// an empty message alike; only the log tells these apart.
QString AUDIOClient::getServerWelcomeMessage()
{
    const QMutexLocker lock(&m_mutex);
    QString message;
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getServerWelcomeMessage: server not connected!");
            return message;
        }
        char* text = nullptr;
        const unsigned int code = plugin()->ts3client_getServerVariableAsString(serverConnectionHandlerID,
                                                                                library::ServerWelcomeMessage, &text);
        if (code != 0) {
            logCritical("AUDIOClient::getServerWelcomeMessage: failed to get message from server! %1 = %2", code,
                        errorText(code));
            return message;
        }
        // The copy must come before the release, as `text` points into memory that the library
        // allocated.
        if (text) {
            message = QString::fromUtf8(text);
            plugin()->ts3client_freeMemory(text);
        }
    } catch (...) {
        logCritical("Crash in AUDIOClient::getServerWelcomeMessage");
    }
    return message;
}

// Unlike the welcome message, this needs only an initialised library and no connection; an empty
// text means that the version could not be read.
QString AUDIOClient::getClientLibVersion()
{
    const QMutexLocker lock(&m_mutex);
    QString version;
    try {
        if (!plugin()->isInitialised()) {
            logCritical("AUDIOClient::getClientLibVersion: library not initialised!");
            return version;
        }
        char* text = nullptr;
        const unsigned int code = plugin()->ts3client_getClientLibVersion(&text);
        if (code != 0) {
            logCritical("AUDIOClient::getClientLibVersion: Error querying clientlib version: %1", code);
            return version;
        }
        if (text) {
            version = QString::fromUtf8(text);
            logWarning("AUDIOClient::getClientLibVersion: AUDIO Client library version: %1", version);
            plugin()->ts3client_freeMemory(text);
        }
    } catch (...) {
        logCritical("Crash in AUDIOClient::getClientLibVersion");
    }
    return version;
}

} // namespace audio::ts3sdk
