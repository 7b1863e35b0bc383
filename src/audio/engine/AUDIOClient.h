#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QRecursiveMutex>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <mutex>

namespace audio::ts3sdk {

/// Display names of the four channel codecs, by codec number 0 to 3.
inline const QString strCODEC_SPEEX_NARROWBAND = QStringLiteral("Low");
inline const QString strCODEC_SPEEX_WIDEBAND = QStringLiteral("Medium");
inline const QString strCODEC_SPEEX_ULTRAWIDEBAND = QStringLiteral("High");
inline const QString strCODEC_CELT_MONO = QStringLiteral("Best");

/// Codec (row 0) and codec quality (row 1) of the quality bar's positions 1 to 14, indexed by position - 1.
inline constexpr int AudioQualityOptions[2][14] = {
    {0, 0, 0, 1, 1, 2, 2, 2, 2, 2, 2, 3, 3, 3},
    {1, 3, 5, 4, 7, 3, 5, 7, 8, 9, 10, 6, 8, 10},
};

/// The voice-conference facade: the one object through which the controller and the voice panels drive the voice
/// library. It holds the client identity and the server-connection handler, puts every call into the library under
/// one recursive lock, and turns the library's events into signals in the controller's terms (channel names, client
/// ids as decimal text, flags for the own client).
///
/// GUI thread: every operation takes the facade lock, then (inside each library call) the loader's lock. The
/// shutdown completion and the two audio-frame slots run directly on the library's threads and take no facade lock.
class AUDIOClient : public QObject {
    Q_OBJECT
    Q_CLASSINFO("Version", "1.0.0")

public:
    /// Created on first use, on the GUI thread; the controller deletes it after dropping its connections.
    static AUDIOClient* Instance();
    static void Delete();
    static bool hasInstance();

    ~AUDIOClient() override;

    // Life cycle and connection.
    bool isInitialised();
    /// Loads and initialises the library when needed; `ok` is true when it is initialised and an identity is held.
    /// Returns the identity in use: `identity`, or a new one when `identity` was empty.
    QString Initialise(const QString& identity, QString folder, bool& ok);
    void spawnNewServerConnectionHandler();
    bool hasServerConnectionHandlerID();
    bool hasClientIdentity();
    QString getClientIdentity();
    /// Starts a connection; true means only that the attempt is under way (progress comes as signals).
    bool connectServer(const QString& host, const QString& nickname, const QString& serverPassword,
                       QString& channelPassword, unsigned int port);
    bool isConnected();
    /// Stops the connection, also an attempt that is still connecting.
    bool disconnectServer(const QString& quitMessage);
    unsigned short getClientID();
    QString getServerWelcomeMessage();
    QString getClientLibVersion();

    // Channels and codec quality.
    bool getChannelIDFromChannelNames(const QString& name, quint64& channelID);
    QString getChannelAsString(quint64 handlerID, quint64 channelID);
    quint64 getClientChannelID();
    quint64 getChannelIDOfClient(quint16 clientID);
    QString getClientChannelName();
    QString getChannelNameOfClient(quint16 clientID);
    QList<unsigned long long> getChannelListAsInt();
    QStringList getChannelListAsString();
    bool createChannel(const QString& name, const QString& topic, const QString& description, const QString& password,
                       int codec, int codecQuality, int maxClients);
    bool createChannel(quint64 handlerID, quint64 parentChannelID, const QString& name, const QString& topic,
                       const QString& description, const QString& password, int codec, int codecQuality, int maxClients,
                       int maxFamilyClients, int permanent, int semiPermanent, int isDefault);
    bool channelDelete(const QString& name);
    bool requestChannelDelete(quint64 handlerID, quint64 channelID, bool force);
    bool channelJoin(const QString& name, const QString& password);
    bool requestChannelJoin(quint64 handlerID, quint64 channelID, const QString& password);
    QList<unsigned short> getChannelClientIDsList(quint64 channelID);
    QStringList getChannelClientNamesList(quint64 channelID);
    QStringList getChannelClientNamesList(const QString& name);
    bool clientKick(const QString& clientID, const QString& reason, bool fromServer);
    bool requestClientKick(quint16 clientID, const QString& reason, bool fromServer);
    bool setChannelPassword(const QString& name, const QString& password);
    bool setChannelPassword(quint64 channelID, const QString& password);
    bool isFlagSetChannelPassword(quint64 channelID);
    bool isFlagSetChannelPassword(const QString& name);
    bool isFlagSetClientIsMuted(quint16 clientID);
    bool isFlagSetClientIsMuted(const QString& clientID);
    bool getCodecQualityLevel(int& quality);
    bool getChannelCodecQualityLevel(quint64 channelID, int& quality);
    bool setCodecQualityLevel(int quality);
    bool setChannelCodecQualityLevel(quint64 channelID, int quality);

    // Audio devices. A descriptor names a device; "NO_DEVICE" is a cleared selection.
    bool initialiseDefaultDevicePlayBack();
    bool initialiseCustomDevicePlayBack(const QString& descriptor);
    bool initialiseDefaultDeviceCapture();
    bool initialiseCustomDeviceCapture(const QString& descriptor);
    QString getPlaybackDescriptorFromName(const QString& name);
    QString getPlaybackNameFromDescriptor(const QString& descriptor);
    QString getDeviceCaptureDescriptorFromName(const QString& name);
    QString getDeviceCaptureNameFromDescriptor(const QString& descriptor);
    QStringList getDevicePlaybackListDescriptors();
    QStringList getDeviceCaptureListNames();
    /// The lists that need no connection; an empty mode means the default mode.
    QStringList getDevicePlaybackListDescriptors2(const char* mode);
    QStringList getDevicePlaybackListNames2(const char* mode);
    QStringList getDeviceCaptureListDescriptors2(const char* mode);
    QStringList getDeviceCaptureListNames2(const char* mode);
    QString getDefaultDevicePlayBackDescriptor();
    QString getDefaultDeviceCaptureDescriptor();
    QString getSelectedDevicePlayBackMode();
    QString getSelectedDevicePlayBackName();
    QString getSelectedDevicePlayBackDescriptor();
    QString getSelectedDeviceCaptureMode();
    QString getSelectedDeviceCaptureName();
    QString getSelectedDeviceCaptureDescriptor();
    void clearSelectedDevicePlayBackDescriptor();
    void clearSelectedDeviceCaptureDescriptor();
    bool openDefaultDevicePlayBack();
    bool openCustomDevicePlayBack(const QString& descriptor);
    /// The three texts come in the order noise reduction, echo cancelling, voice-activation level.
    bool openDefaultDeviceCapture(const QString& denoise, const QString& echo, const QString& vad);
    bool openCustomDeviceCapture(const QString& descriptor, const QString& denoise, const QString& echo,
                                 const QString& vad);
    /// Note the order: echo cancelling first here.
    void initEchocanDenoiseVAD(const QString& echo, const QString& denoise, const QString& vad);
    /// Ends playback gracefully: waits up to `kPlaybackShutdownWaitMs` for the library to finish, then closes.
    bool closeDefaultDevicePlayBack();
    bool closeCustomDevicePlayBack(const QString& descriptor);
    bool closeCustomDevicePlayBackUngracefully(const QString& descriptor);
    bool closeDefaultDeviceCapture();
    bool closeCustomDeviceCapture(const QString& descriptor);
    QStringList getCodecList();
    QString getSelectedCodec();
    QString getChannelCodec(unsigned long long channelID);
    bool setCodec(const QString& name);
    bool setChannelCodec(unsigned long long channelID, int codec);

    // Processing, volume and mute.
    bool setPlaybackConfigValueAsFloat(float volume);
    float getPlaybackConfigValueAsFloat();
    bool setMicrophoneConfigValueAsInt(int level);
    void ts3client_setVADLevel(const QString& level);
    QString ts3client_getVADLevel();
    void ts3client_setEchoCan(bool on);
    QString ts3client_getEchoCan();
    void ts3client_setDenoise(bool on);
    QString ts3client_getDenoise();
    bool clientUnOrMuteOne(const QString& name, bool mute);
    bool requestClientUnOrMuteOne(quint16 clientID, bool mute);
    bool clientUnOrMuteAll(bool mute);
    void clientUnOrMuteMe(bool mute);
    void unOrMutePlayBackDevice(bool mute);
    /// True when the microphone's mute state was set and sent.
    bool unOrMuteCaptureDevice(bool mute);
    /// The quality bar's codec and codec quality; positions outside 1..14 count as the nearest end.
    static int getCodecFromQualityBarValue(int position);
    static int getFinetuneFromQualityBarValue(int position);

    static constexpr unsigned long kPlaybackShutdownWaitMs = 3000;

signals:
    void ts3client_disconnected();
    void ts3client_connecting();
    void ts3client_connected();
    void ts3client_connection_establishing();
    void ts3client_connection_established();
    void ts3client_onNewChannel_Event(QString channelName, QString channelParentName);
    void ts3client_onNewChannelCreated_Event(QString channelName, QString channelParentName, QString invokerName);
    void ts3client_onDelChannel_Event(QString channelName, QString invokerName);
    void ts3client_onChannelMove_Event(QString channelName, QString newChannelParentName, QString invokerName);
    void ts3client_onClientMove_Event(QString clientName, QString oldChannelName, QString newChannelName,
                                      bool localClient);
    void ts3client_onClientMoveMoved_Event(QString clientName, QString oldChannelName, QString newChannelName,
                                           QString moverName, QString moveMessage, bool localClient);
    void ts3client_onClientKickFromChannel_Event(QString clientName, QString oldChannelName, QString newChannelName,
                                                 QString kickerName, QString kickMessage, bool localClient);
    void ts3client_onClientKickFromServer_Event(QString clientName, QString oldChannelName, QString newChannelName,
                                                QString kickerName, QString kickMessage, bool localClient);
    void ts3client_onTalkStatusChange_Event(QString clientName, bool talking, int isReceivedWhisper, bool localClient);
    void ts3client_onUpdateChannel_Event(bool localChannel);
    void ts3client_onUpdateChannelEdited_Event(bool localChannel);
    void ts3client_onServerStop_Event(QString shutdownMessage);
    void ts3client_onSoundDeviceListChanged_Signal(int playOrCap);
    void ts3client_onEditCapturedVoiceDataEvent_Signal(QSharedPointer<QByteArray> AudioBufferCap, int size,
                                                       int channels);
    void ts3client_onEditMixedPlaybackVoiceDataEvent_Signal(QSharedPointer<QByteArray> AudioBufferSpk, int size,
                                                            int channels);

public slots:
    void ts3client_onConnectStatusChange_Event(quint64 serverConnectionHandlerID, int newStatus, uint errorNumber);
    void ts3client_onNewChannel_Event(quint64 serverConnectionHandlerID, quint64 channelID, quint64 channelParentID);
    void ts3client_onNewChannelCreated_Event(quint64 serverConnectionHandlerID, quint64 channelID,
                                             quint64 channelParentID, quint16 invokerID, const QString& invokerName,
                                             const QString& invokerUniqueIdentifier);
    void ts3client_onDelChannel_Event(quint64 serverConnectionHandlerID, quint64 channelID, quint16 invokerID,
                                      const QString& invokerName, const QString& invokerUniqueIdentifier);
    void ts3client_onChannelMove_Event(quint64 serverConnectionHandlerID, quint64 channelID, quint64 newChannelParentID,
                                       quint16 invokerID, const QString& invokerName,
                                       const QString& invokerUniqueIdentifier);
    void ts3client_onUpdateChannel_Event(quint64 serverConnectionHandlerID, quint64 channelID);
    void ts3client_onUpdateChannelEdited_Event(quint64 serverConnectionHandlerID, quint64 channelID, quint16 invokerID,
                                               const QString& invokerName, const QString& invokerUniqueIdentifier);
    void ts3client_onClientMove_Event(quint64 serverConnectionHandlerID, quint16 clientID, quint64 oldChannelID,
                                      quint64 newChannelID, int visibility, const QString& moveMessage);
    void ts3client_onClientMoveMoved_Event(quint64 serverConnectionHandlerID, quint16 clientID, quint64 oldChannelID,
                                           quint64 newChannelID, int visibility, quint16 moverID,
                                           const QString& moverName, const QString& moverUniqueIdentifier,
                                           const QString& moveMessage);
    void ts3client_onClientKickFromChannel_Event(quint64 serverConnectionHandlerID, quint16 clientID,
                                                 quint64 oldChannelID, quint64 newChannelID, int visibility,
                                                 quint16 kickerID, const QString& kickerName,
                                                 const QString& kickerUniqueIdentifier, const QString& kickMessage);
    void ts3client_onClientKickFromServer_Event(quint64 serverConnectionHandlerID, quint16 clientID,
                                                quint64 oldChannelID, quint64 newChannelID, int visibility,
                                                quint16 kickerID, const QString& kickerName,
                                                const QString& kickerUniqueIdentifier, const QString& kickMessage);
    void ts3client_onServerStop_Event(quint64 serverConnectionHandlerID, const QString& shutdownMessage);
    void ts3client_onTalkStatusChange_Event(quint64 serverConnectionHandlerID, int status, int isReceivedWhisper,
                                            quint16 clientID);
    void ts3client_onSoundDeviceListChanged_Event(int playOrCap);
    /// Library thread: wakes a graceful playback close. Takes only the shutdown-wait lock.
    void ts3client_onPlaybackShutdownCompleteEvent_Event();
    /// Library audio thread: passes the frame on without copying it.
    void ts3client_onEditCapturedVoiceData_Event(QSharedPointer<QByteArray> AudioBufferCap, int sampleCount,
                                                 int channels);
    void ts3client_onEditMixedPlaybackVoiceData_Event(QSharedPointer<QByteArray> AudioBufferSpk, int sampleCount,
                                                      int channels);

private:
    AUDIOClient();

    void connectPluginSignals();
    QString errorText(unsigned int code);

    static constexpr unsigned long long kNoHandler = ~0ULL;

    unsigned long long serverConnectionHandlerID = kNoHandler;
    QString clientIdentity;
    QRecursiveMutex m_mutex;
    // Standard types, not Qt's: the wait is shared with the voice library's thread, and the thread sanitizer sees
    // their locking.
    std::mutex m_shutdownWaitMutex;
    std::condition_variable m_shutdownWaitCondition;
    /// Guarded by `m_shutdownWaitMutex`: set by the completion, so one that arrives before the wait still counts.
    bool m_playbackShutdownComplete = false;
    char* m_playbackMode = nullptr;
    QString m_playbackModeName;
    QString m_playbackDeviceName;
    QString m_playbackDeviceDescriptor;
    char* m_captureMode = nullptr;
    QString m_captureModeName;
    QString m_captureDeviceName;
    QString m_captureDeviceDescriptor;
    /// A started attempt that has not yet been reported down: what `disconnectServer` also stops.
    bool m_connectionPending = false;
    /// The own client id as last read while connected: the kick and stop events need it after the loss.
    std::atomic<unsigned short> m_ownClientID{0};

    static AUDIOClient* singleton;
};

} // namespace audio::ts3sdk
