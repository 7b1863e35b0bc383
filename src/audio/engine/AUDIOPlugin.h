#pragma once

#include "audio/engine/EntryPointMacros.h"
#include "audio/library/VoiceLibraryApi.h"
#include "base/Array.h"

#include <QByteArray>
#include <QLibrary>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QString>

#include <atomic>

class XPacketFilterZipAes;

namespace audio::ts3sdk {

/// The voice library's connection state as the loader last heard it.
enum ConnectStatus {
    STATUS_DISCONNECTED = 0,
    STATUS_CONNECTING = 1,
    STATUS_CONNECTED = 2,
    STATUS_CONNECTION_ESTABLISHING = 3,
    STATUS_CONNECTION_ESTABLISHED = 4,
};

/// The process-wide owner of the voice library: copies it and its sound back end out of the resources into the
/// per-user audio folder, loads it, resolves every entry point by name and hands it the callback table. Each entry
/// point has a wrapper of the same name that returns the library's error code, or 1 when the library is absent.
///
/// Locks: the recursive plug-in lock serialises the wrappers with loading and unloading; callers that hold the voice
/// client's lock take it second. The callbacks arrive on the library's threads and take no plug-in lock; the two
/// packet callbacks each hold their direction's lock while they use that direction's filter.
class AUDIOPlugin : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Version", "1.0.0")
    Q_PROPERTY(uint libInitStatus READ libInitStatus WRITE setLibInitStatus RESET resetLibInitStatus NOTIFY
                   libInitStatusChanged)

public:
    /// Created on the GUI thread by the voice client before the library exists; the callbacks only find it.
    static AUDIOPlugin* Instance();
    static void Delete();
    /// The instance when it exists; never creates one. What the callbacks use, on the library's threads.
    static AUDIOPlugin* existingInstance() { return singleton.load(); }

    ~AUDIOPlugin() override;

    /// Loads the library from `folder`, resolves it and fills the callback table; unloads again on failure.
    bool initializePlugin(QString folder);
    bool load(QString folder);
    bool initAllFunctions();
    bool deinitAllFunctions();
    bool unload();
    bool isLoaded() const;
    /// The library was initialised by `ts3client_initClientLib` and not destroyed since.
    bool isInitialised() const { return m_libInitStatus.load() == 0; }
    /// True only when every byte of the resource reached the target; a cut copy is deleted.
    bool extractLibraryResource(const QString& target, const QString& resource);
    void deleteLibraryResource(const QString& path);

    uint libInitStatus() const { return m_libInitStatus.load(); }
    void setLibInitStatus(uint status);
    void resetLibInitStatus() { setLibInitStatus(1); }

    ConnectStatus getConnectStatus() const { return static_cast<ConnectStatus>(m_connectStatus.load()); }
    void setConnectStatus(ConnectStatus status) { m_connectStatus.store(status); }

    /// The library's text for an error code; empty before initialisation or when it has none.
    QString getErrorCodeDescription(unsigned int code);

    /// Where `load` put the copies; empty before the first load.
    QString libraryPath() const { return _libPath; }
    QString backendPath() const { return _backendPath; }

    /// Initialises the library with the callback table, the log types and folder, and the audio folder.
    unsigned int ts3client_initClientLib(int usedLogTypes, const char* logFileFolder);

#define NEVARO_PLUGIN_WRAPPER_DECLARATION(use, result, name, parameters, arguments)                                    \
    NEVARO_PLUGIN_IF_WRAPPED(use, NEVARO_PLUGIN_IF_GENERIC(name, result ts3client_##name parameters;))
#define NEVARO_PLUGIN_SPECIAL_DECLARATION(use, result, name, parameters, arguments)                                    \
    NEVARO_PLUGIN_IF_SPECIAL(name, result ts3client_##name parameters;)
    NEVARO_VOICE_ENTRY_POINTS(NEVARO_PLUGIN_WRAPPER_DECLARATION)
    NEVARO_VOICE_ENTRY_POINTS(NEVARO_PLUGIN_SPECIAL_DECLARATION)
#undef NEVARO_PLUGIN_WRAPPER_DECLARATION
#undef NEVARO_PLUGIN_SPECIAL_DECLARATION

    // The library's callbacks, one per slot of the table (the reserved slots stay null).
    static void ts3client_onConnectStatusChangeEvent_Callback(quint64 handler, int newStatus, unsigned int error);
    static void ts3client_onServerProtocolVersionEvent_Callback(quint64 handler, int protocolVersion);
    static void ts3client_onNewChannelEvent_Callback(quint64 handler, quint64 channelID, quint64 channelParentID);
    static void ts3client_onNewChannelCreatedEvent_Callback(quint64 handler, quint64 channelID, quint64 channelParentID,
                                                            quint16 invokerID, const char* invokerName,
                                                            const char* invokerUniqueIdentifier);
    static void ts3client_onDelChannelEvent_Callback(quint64 handler, quint64 channelID, quint16 invokerID,
                                                     const char* invokerName, const char* invokerUniqueIdentifier);
    static void ts3client_onChannelMoveEvent_Callback(quint64 handler, quint64 channelID, quint64 newChannelParentID,
                                                      quint16 invokerID, const char* invokerName,
                                                      const char* invokerUniqueIdentifier);
    static void ts3client_onUpdateChannelEvent_Callback(quint64 handler, quint64 channelID);
    static void ts3client_onUpdateChannelEditedEvent_Callback(quint64 handler, quint64 channelID, quint16 invokerID,
                                                              const char* invokerName,
                                                              const char* invokerUniqueIdentifier);
    static void ts3client_onUpdateClientEvent_Callback(quint64 handler, quint16 clientID);
    static void ts3client_onClientMoveEvent_Callback(quint64 handler, quint16 clientID, quint64 oldChannelID,
                                                     quint64 newChannelID, int visibility, const char* moveMessage);
    static void ts3client_onClientMoveSubscriptionEvent_Callback(quint64 handler, quint16 clientID,
                                                                 quint64 oldChannelID, quint64 newChannelID,
                                                                 int visibility);
    static void ts3client_onClientMoveTimeoutEvent_Callback(quint64 handler, quint16 clientID, quint64 oldChannelID,
                                                            quint64 newChannelID, int visibility,
                                                            const char* timeoutMessage);
    static void ts3client_onClientMoveMovedEvent_Callback(quint64 handler, quint16 clientID, quint64 oldChannelID,
                                                          quint64 newChannelID, int visibility, quint16 moverID,
                                                          const char* moverName, const char* moverUniqueIdentifier,
                                                          const char* moveMessage);
    static void ts3client_onClientKickFromChannelEvent_Callback(quint64 handler, quint16 clientID, quint64 oldChannelID,
                                                                quint64 newChannelID, int visibility, quint16 kickerID,
                                                                const char* kickerName,
                                                                const char* kickerUniqueIdentifier,
                                                                const char* kickMessage);
    static void ts3client_onClientKickFromServerEvent_Callback(quint64 handler, quint16 clientID, quint64 oldChannelID,
                                                               quint64 newChannelID, int visibility, quint16 kickerID,
                                                               const char* kickerName,
                                                               const char* kickerUniqueIdentifier,
                                                               const char* kickMessage);
    static void ts3client_onClientIDsEvent_Callback(quint64 handler, const char* uniqueClientIdentifier,
                                                    quint16 clientID, const char* clientName);
    static void ts3client_onClientIDsFinishedEvent_Callback(quint64 handler);
    static void ts3client_onServerEditedEvent_Callback(quint64 handler, quint16 editerID, const char* editerName,
                                                       const char* editerUniqueIdentifier);
    static void ts3client_onServerUpdatedEvent_Callback(quint64 handler);
    static void ts3client_onServerErrorEvent_Callback(quint64 handler, const char* errorMessage, unsigned int error,
                                                      const char* returnCode, const char* extraMessage);
    static void ts3client_onServerStopEvent_Callback(quint64 handler, const char* shutdownMessage);
    static void ts3client_onTextMessageEvent_Callback(quint64 handler, quint16 targetMode, quint16 toID, quint16 fromID,
                                                      const char* fromName, const char* fromUniqueIdentifier,
                                                      const char* message);
    static void ts3client_onTalkStatusChangeEvent_Callback(quint64 handler, int status, int isReceivedWhisper,
                                                           quint16 clientID);
    static void ts3client_onIgnoredWhisperEvent_Callback(quint64 handler, quint16 clientID);
    static void ts3client_onConnectionInfoEvent_Callback(quint64 handler, quint16 clientID);
    static void ts3client_onServerConnectionInfoEvent_Callback(quint64 handler);
    static void ts3client_onChannelSubscribeEvent_Callback(quint64 handler, quint64 channelID);
    static void ts3client_onChannelSubscribeFinishedEvent_Callback(quint64 handler);
    static void ts3client_onChannelUnsubscribeEvent_Callback(quint64 handler, quint64 channelID);
    static void ts3client_onChannelUnsubscribeFinishedEvent_Callback(quint64 handler);
    static void ts3client_onChannelDescriptionUpdateEvent_Callback(quint64 handler, quint64 channelID);
    static void ts3client_onChannelPasswordChangedEvent_Callback(quint64 handler, quint64 channelID);
    static void ts3client_onPlaybackShutdownCompleteEvent_Callback(quint64 handler);
    static void ts3client_onSoundDeviceListChangedEvent_Callback(const char* modeID, int playOrCap);
    static void ts3client_onEditMixedPlaybackVoiceDataEvent_Callback(quint64 handler, short* samples, int sampleCount,
                                                                     int channels,
                                                                     const unsigned int* channelSpeakerArray,
                                                                     unsigned int* channelFillMask);
    static void ts3client_onEditCapturedVoiceDataEvent_Callback(quint64 handler, short* samples, int sampleCount,
                                                                int channels, int* edited);
    static void ts3client_onUserLoggingMessageEvent_Callback(const char* logmessage, int logLevel,
                                                             const char* logChannel, quint64 logID, const char* logTime,
                                                             const char* completeLogString);
    /// Enciphers an outgoing packet; once filters exist a packet that cannot be enciphered is dropped.
    static void ts3client_onCustomPacketEncryptEvent_Callback(char** data, unsigned int* size);
    /// Deciphers an incoming packet; once filters exist anything that is not a well-formed enciphered packet is
    /// dropped.
    static void ts3client_onCustomPacketDecryptEvent_Callback(char** data, unsigned int* size);

    /// How many replaced packets each direction keeps alive for the library.
    static constexpr int kPacketBuffers = 1024;
    /// The longest packet a decrypted result may grow to.
    static constexpr int kMaxPacketSize = 4096;

signals:
    void libInitStatusChanged(uint status);
    void audioplugin_onConnectStatusChangeEvent_Callback(quint64 serverConnectionHandlerID, int newStatus,
                                                         uint errorNumber);
    void audioplugin_onNewChannelEvent_Callback(quint64 serverConnectionHandlerID, quint64 channelID,
                                                quint64 channelParentID);
    void audioplugin_onNewChannelCreatedEvent_Callback(quint64 serverConnectionHandlerID, quint64 channelID,
                                                       quint64 channelParentID, quint16 invokerID, QString invokerName,
                                                       QString invokerUniqueIdentifier);
    void audioplugin_onDelChannelEvent_Callback(quint64 serverConnectionHandlerID, quint64 channelID, quint16 invokerID,
                                                QString invokerName, QString invokerUniqueIdentifier);
    void audioplugin_onChannelMoveEvent_Callback(quint64 serverConnectionHandlerID, quint64 channelID,
                                                 quint64 newChannelParentID, quint16 invokerID, QString invokerName,
                                                 QString invokerUniqueIdentifier);
    void audioplugin_onUpdateChannelEvent_Callback(quint64 serverConnectionHandlerID, quint64 channelID);
    void audioplugin_onUpdateChannelEditedEvent_Callback(quint64 serverConnectionHandlerID, quint64 channelID,
                                                         quint16 invokerID, QString invokerName,
                                                         QString invokerUniqueIdentifier);
    void audioplugin_onClientMoveEvent_Callback(quint64 serverConnectionHandlerID, quint16 clientID,
                                                quint64 oldChannelID, quint64 newChannelID, int visibility,
                                                QString moveMessage);
    void audioplugin_onClientMoveMovedEvent_Callback(quint64 serverConnectionHandlerID, quint16 clientID,
                                                     quint64 oldChannelID, quint64 newChannelID, int visibility,
                                                     quint16 moverID, QString moverName, QString moverUniqueIdentifier,
                                                     QString moveMessage);
    void audioplugin_onClientKickFromChannelEvent_Callback(quint64 serverConnectionHandlerID, quint16 clientID,
                                                           quint64 oldChannelID, quint64 newChannelID, int visibility,
                                                           quint16 kickerID, QString kickerName,
                                                           QString kickerUniqueIdentifier, QString kickMessage);
    void audioplugin_onClientKickFromServerEvent_Callback(quint64 serverConnectionHandlerID, quint16 clientID,
                                                          quint64 oldChannelID, quint64 newChannelID, int visibility,
                                                          quint16 kickerID, QString kickerName,
                                                          QString kickerUniqueIdentifier, QString kickMessage);
    void audioplugin_onServerStopEvent_Callback(quint64 serverConnectionHandlerID, QString shutdownMessage);
    void audioplugin_onTalkStatusChangeEvent_Callback(quint64 serverConnectionHandlerID, int status,
                                                      int isReceivedWhisper, quint16 clientID);
    void audioplugin_onSoundDeviceListChangedEvent_Callback(int playOrCap);
    void audioplugin_onPlaybackShutdownCompleteEvent_Callback();
    void audioplugincap_signal(QSharedPointer<QByteArray> AudioBufferCap, int sampleCount, int channels);
    void audiopluginspk_signal(QSharedPointer<QByteArray> AudioBufferSpk, int sampleCount, int channels);

private:
    AUDIOPlugin();

    /// One function pointer per entry point, in the library's order.
    struct EntryPoints {
#define NEVARO_PLUGIN_ENTRY_MEMBER(use, result, name, parameters, arguments) library::fn::name name = nullptr;
        NEVARO_VOICE_ENTRY_POINTS(NEVARO_PLUGIN_ENTRY_MEMBER)
#undef NEVARO_PLUGIN_ENTRY_MEMBER
    };

    /// Calls `entry` with `arguments` when the library is loaded and the entry resolved; 1 otherwise or on an
    /// exception, which is logged as "Crash in AUDIOPlugin::" and `operation`.
    template <typename Entry, typename... Arguments>
    unsigned int callEntry(Entry entry, const char* operation, Arguments... arguments);

    /// Makes both packet filters from the server password and installs each under its direction's lock.
    bool makePacketFilters(const char* serverPassword);
    /// Emits through the instance when it exists and (for `gated`) the library is initialised; else logs.
    static AUDIOPlugin* eventTarget(const char* logName, bool gated);

    QLibrary _audioLib;
    const QString _resourcePrefix;
    QRecursiveMutex _pluginMutex;
    const QString _libFileName;
    const QString _libResource;
    const QString _backendFileName;
    const QString _backendResource;
    QString _libPath;
    QString _backendPath;
    QString _audioDir;
    QSharedPointer<XPacketFilterZipAes> _decryptFilter;
    QSharedPointer<XPacketFilterZipAes> _encryptFilter;
    QMutex _decryptMutex;
    QMutex _encryptMutex;
    QList<QSharedPointer<ByteArray>> _decryptBuffers;
    QList<QSharedPointer<ByteArray>> _encryptBuffers;
    /// Set once the first filters were made: from then on no packet passes unenciphered.
    std::atomic<bool> m_filtersMade{false};
    std::atomic<unsigned int> m_libInitStatus{1};
    std::atomic<int> m_connectStatus{STATUS_DISCONNECTED};
    EntryPoints m_entries;

    /// Read by the library's callbacks on its own threads, also while `Delete` clears it.
    static std::atomic<AUDIOPlugin*> singleton;
};

} // namespace audio::ts3sdk
