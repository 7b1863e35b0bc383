#pragma once

// The voice library's binary interface: every exported entry point, the callback table it reports through and the
// numbers both sides agree on. The library (src/audio/library) exports the functions of the table below; the client
// loads it at run time, resolves each name and calls it through a wrapper generated from the same table.
//
// Plain C++ with C linkage for the functions; no Qt. Conventions:
// - Every entry point returns an error code (`Error`), 0 on success.
// - Texts are NUL-terminated UTF-8. Every text, list or pair handed out goes back through `freeMemory` (both texts
//   of a pair, then the pair, then the array) except the mode texts returned by the default-mode queries, which stay
//   the library's and live as long as it is initialised.
// - Text lists and pair lists end with a null entry, id lists with 0.
// - Calls that act on a server connection take its handler id first. Request calls end with a return-code text,
//   which may be null.
// - A null or empty mode text means the default mode. Lists and default devices work without a connection.
// - Entry points that nothing in the client calls may answer `Error::NotSupported`.
// - Callbacks arrive on the library's own threads, never from inside one of its entry points.
// - Slots 41 and 42 see every packet, handshake included, just before it is sent and just after it arrived. They may
//   rewrite it in place or point the data at a buffer of the client's, which the library must never free; a size of
//   0 on return means the packet is to be dropped.

#include <cstdint>

namespace audio::library {

using ConnectionHandler = unsigned long long;
using ChannelId = unsigned long long;
using ClientId = unsigned short;
using VariableId = unsigned long;

/// Error codes returned by every entry point and carried by the connect-status callback.
enum Error : unsigned int {
    Ok = 0,
    Failed = 1, // also what the client's wrappers report when the library is absent
    NotSupported = 2,
    NothingToUpdate = 3, // a flush that found nothing changed: not a failure
    InvalidArgument = 4,
    NotInitialised = 5,
    AlreadyInitialised = 6,
    InvalidHandler = 7,
    NotConnected = 8,
    AlreadyConnected = 9,
    ServerUnreachable = 10, // no answer to the handshake
    ServerPasswordWrong = 11,
    ConnectionLost = 12, // the server fell silent
    NoSuchChannel = 13,
    NoSuchClient = 14,
    ChannelNameInUse = 15,
    ChannelPasswordWrong = 16,
    ChannelFull = 17,
    NoSuchDevice = 18,
    DeviceOpenFailed = 19,
    SoundServerUnavailable = 20,
    OutOfMemory = 21,
    Kicked = 22,
    ServerStopped = 23,
};

/// Connection states, as the connect-status callback reports them.
enum ConnectStatus : int {
    StatusDisconnected = 0,
    StatusConnecting = 1,
    StatusConnected = 2,
    StatusConnectionEstablishing = 3,
    StatusConnectionEstablished = 4,
};

/// What `getConnectionStatus` writes: 1 while a connection is up (connected to established), else 0.
inline constexpr int kConnectionStatusUp = 1;

/// Bits of the log-type mask of `initClientLib`. The client passes console and callback (6).
enum LogType : int {
    LogTypeNone = 0,
    LogTypeFile = 1,
    LogTypeConsole = 2,
    LogTypeCallback = 4,
};

enum LogLevel : int {
    LogLevelCritical = 0,
    LogLevelError = 1,
    LogLevelWarning = 2,
    LogLevelDebug = 3,
    LogLevelInfo = 4,
    LogLevelDevel = 5,
};

/// Channel variables (`...ChannelVariable...`). 8 is unused. Set on channel 0 before `flushChannelCreation`, or on a
/// channel before `flushChannelUpdates`.
enum ChannelVariable : VariableId {
    ChannelName = 0,         // text, unique on the server
    ChannelTopic = 1,        // text
    ChannelDescription = 2,  // text
    ChannelPassword = 3,     // text, may be empty; never read back
    ChannelCodec = 4,        // int, `Codec`
    ChannelCodecQuality = 5, // int, 0..10
    ChannelMaxClients = 6,   // int, -1 or 0 for no limit
    ChannelMaxFamilyClients = 7,
    ChannelFlagPermanent = 9,
    ChannelFlagSemiPermanent = 10,
    ChannelFlagDefault = 11,
    ChannelFlagPassword = 12, // int, read only: 1 when the channel has a non-empty password
};

/// Client variables (`...ClientSelfVariable...`, `...ClientVariable...`).
enum ClientVariable : VariableId {
    ClientOutputMuted = 6,    // own: 1 silences playback
    ClientPlaybackMuted = 7,  // own: 1 silences playback as well (either of 6 and 7 does)
    ClientOutputHardware = 9, // own: 1 = the playback device is on
    ClientInputMuted = 10,    // own: 1 stops sending the microphone; survives a device change
    ClientIsMuted = 16,       // any client: 1 when muted by a request of another client
};

/// Server variables (`...ServerVariable...`).
enum ServerVariable : VariableId {
    ServerName = 0,
    ServerUniqueIdentifier = 1,
    ServerWelcomeMessage = 2,
};

/// Channel codecs (variable 4). 0 to 2 are the narrow, wide and ultra-wide voice codecs, 3 the music codec.
enum Codec : int {
    CodecNarrowband = 0,
    CodecWideband = 1,
    CodecUltraWideband = 2,
    CodecFullband = 3,
};

/// The talk-status callback's `status`.
enum TalkStatus : int {
    TalkStatusNotTalking = 0,
    TalkStatusTalking = 1,
    TalkStatusTalkingWhileDisabled = 2,
};

/// `playOrCap` of the sound-device-list callback.
enum DeviceDirection : int {
    DevicePlayback = 0,
    DeviceCapture = 1,
};

/// `visibility` of the client-move callbacks.
enum Visibility : int {
    VisibilityEnter = 0,
    VisibilityRetain = 1,
    VisibilityLeave = 2,
};

/// Preprocessor values (`get/setPreProcessorConfigValue`) and playback values (`...PlaybackConfigValue...`).
inline constexpr const char* kEchoCanceling = "echo_canceling"; // "true" / "false"
inline constexpr const char* kDenoise = "denoise";              // "true" / "false"
// Decimal dB, -50..50, counted from -40 dB below full scale: quieter sound is not sent.
inline constexpr const char* kVoiceActivationLevel = "voiceactivation_level";
// Decimal, 0..30000: the microphone level, 30000 leaving the captured sound as it is.
inline constexpr const char* kAgcLevel = "agc_level";
inline constexpr const char* kVolumeModifier = "volume_modifier"; // decimal dB, -30..30

/// Where the program carries the library and its sound back end, and the names the loader copies them to: the
/// library into the per-user audio folder, the back end into its subfolder `kBackendFolder`. `initClientLib` gets
/// the audio folder (with a trailing separator) as its resources folder and finds the back end there.
inline constexpr const char* kResourcePrefix = ":/audio/";
inline constexpr const char* kLibraryFileName = "libaudio_linux.so";
inline constexpr const char* kBackendFileName = "libpulseaudio_linux.so";
inline constexpr const char* kBackendFolder = "soundbackends";

/// The first argument of `spawnNewServerConnectionHandler`: 0 lets the library pick its local port.
inline constexpr int kAnyLocalPort = 0;

/// A position for the 3D calls, which the client resolves but never calls.
struct Vector3 {
    float x;
    float y;
    float z;
};

// clang-format off

/// The callback table, one entry per slot: X(slot, name, parameters). Slots 34, 35, 38 and 39 are reserved: the
/// library never calls them and the client leaves them null.
#define NEVARO_VOICE_CALLBACKS(X) \
    X(0, onConnectStatusChangeEvent, (unsigned long long serverConnectionHandlerID, int newStatus, unsigned int errorNumber)) \
    X(1, onServerProtocolVersionEvent, (unsigned long long serverConnectionHandlerID, int protocolVersion)) \
    X(2, onNewChannelEvent, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned long long channelParentID)) \
    X(3, onNewChannelCreatedEvent, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned long long channelParentID, unsigned short invokerID, const char* invokerName, const char* invokerUniqueIdentifier)) \
    X(4, onDelChannelEvent, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned short invokerID, const char* invokerName, const char* invokerUniqueIdentifier)) \
    X(5, onChannelMoveEvent, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned long long newChannelParentID, unsigned short invokerID, const char* invokerName, const char* invokerUniqueIdentifier)) \
    X(6, onUpdateChannelEvent, (unsigned long long serverConnectionHandlerID, unsigned long long channelID)) \
    X(7, onUpdateChannelEditedEvent, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned short invokerID, const char* invokerName, const char* invokerUniqueIdentifier)) \
    X(8, onUpdateClientEvent, (unsigned long long serverConnectionHandlerID, unsigned short clientID)) \
    X(9, onClientMoveEvent, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long long oldChannelID, unsigned long long newChannelID, int visibility, const char* moveMessage)) \
    X(10, onClientMoveSubscriptionEvent, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long long oldChannelID, unsigned long long newChannelID, int visibility)) \
    X(11, onClientMoveTimeoutEvent, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long long oldChannelID, unsigned long long newChannelID, int visibility, const char* timeoutMessage)) \
    X(12, onClientMoveMovedEvent, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long long oldChannelID, unsigned long long newChannelID, int visibility, unsigned short moverID, const char* moverName, const char* moverUniqueIdentifier, const char* moveMessage)) \
    X(13, onClientKickFromChannelEvent, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long long oldChannelID, unsigned long long newChannelID, int visibility, unsigned short kickerID, const char* kickerName, const char* kickerUniqueIdentifier, const char* kickMessage)) \
    X(14, onClientKickFromServerEvent, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long long oldChannelID, unsigned long long newChannelID, int visibility, unsigned short kickerID, const char* kickerName, const char* kickerUniqueIdentifier, const char* kickMessage)) \
    X(15, onClientIDsEvent, (unsigned long long serverConnectionHandlerID, const char* uniqueClientIdentifier, unsigned short clientID, const char* clientName)) \
    X(16, onClientIDsFinishedEvent, (unsigned long long serverConnectionHandlerID)) \
    X(17, onServerEditedEvent, (unsigned long long serverConnectionHandlerID, unsigned short editerID, const char* editerName, const char* editerUniqueIdentifier)) \
    X(18, onServerUpdatedEvent, (unsigned long long serverConnectionHandlerID)) \
    X(19, onServerErrorEvent, (unsigned long long serverConnectionHandlerID, const char* errorMessage, unsigned int error, const char* returnCode, const char* extraMessage)) \
    X(20, onServerStopEvent, (unsigned long long serverConnectionHandlerID, const char* shutdownMessage)) \
    X(21, onTextMessageEvent, (unsigned long long serverConnectionHandlerID, unsigned short targetMode, unsigned short toID, unsigned short fromID, const char* fromName, const char* fromUniqueIdentifier, const char* message)) \
    X(22, onTalkStatusChangeEvent, (unsigned long long serverConnectionHandlerID, int status, int isReceivedWhisper, unsigned short clientID)) \
    X(23, onIgnoredWhisperEvent, (unsigned long long serverConnectionHandlerID, unsigned short clientID)) \
    X(24, onConnectionInfoEvent, (unsigned long long serverConnectionHandlerID, unsigned short clientID)) \
    X(25, onServerConnectionInfoEvent, (unsigned long long serverConnectionHandlerID)) \
    X(26, onChannelSubscribeEvent, (unsigned long long serverConnectionHandlerID, unsigned long long channelID)) \
    X(27, onChannelSubscribeFinishedEvent, (unsigned long long serverConnectionHandlerID)) \
    X(28, onChannelUnsubscribeEvent, (unsigned long long serverConnectionHandlerID, unsigned long long channelID)) \
    X(29, onChannelUnsubscribeFinishedEvent, (unsigned long long serverConnectionHandlerID)) \
    X(30, onChannelDescriptionUpdateEvent, (unsigned long long serverConnectionHandlerID, unsigned long long channelID)) \
    X(31, onChannelPasswordChangedEvent, (unsigned long long serverConnectionHandlerID, unsigned long long channelID)) \
    X(32, onPlaybackShutdownCompleteEvent, (unsigned long long serverConnectionHandlerID)) \
    X(33, onSoundDeviceListChangedEvent, (const char* modeID, int playOrCap)) \
    X(34, reservedSlot34, (unsigned long long serverConnectionHandlerID)) \
    X(35, reservedSlot35, (unsigned long long serverConnectionHandlerID)) \
    X(36, onEditMixedPlaybackVoiceDataEvent, (unsigned long long serverConnectionHandlerID, short* samples, int sampleCount, int channels, const unsigned int* channelSpeakerArray, unsigned int* channelFillMask)) \
    X(37, onEditCapturedVoiceDataEvent, (unsigned long long serverConnectionHandlerID, short* samples, int sampleCount, int channels, int* edited)) \
    X(38, reservedSlot38, (unsigned long long serverConnectionHandlerID)) \
    X(39, reservedSlot39, (unsigned long long serverConnectionHandlerID)) \
    X(40, onUserLoggingMessageEvent, (const char* logmessage, int logLevel, const char* logChannel, unsigned long long logID, const char* logTime, const char* completeLogString)) \
    X(41, onCustomPacketEncryptEvent, (char** dataToSend, unsigned int* sizeOfData)) \
    X(42, onCustomPacketDecryptEvent, (char** dataReceived, unsigned int* dataReceivedSize))

/// How the client treats an entry point: it is called, wrapped but not called, or only resolved.
#define NEVARO_VOICE_CALLED 1
#define NEVARO_VOICE_UNCALLED 2
#define NEVARO_VOICE_UNWRAPPED 3

/// The exported entry points in their fixed order: X(use, return type, name, parameters, arguments). The exported
/// symbol is the name with the prefix `NEVARO_VOICE_PREFIX`.
#define NEVARO_VOICE_ENTRY_POINTS(X) \
    X(NEVARO_VOICE_CALLED, unsigned int, freeMemory, (void* pointer), (pointer)) \
    X(NEVARO_VOICE_CALLED, unsigned int, initClientLib, (const struct audio::library::Callbacks* functionPointers, const void* rareFunctionPointers, int usedLogTypes, const char* logFileFolder, const char* resourcesFolder), (functionPointers, rareFunctionPointers, usedLogTypes, logFileFolder, resourcesFolder)) \
    X(NEVARO_VOICE_CALLED, unsigned int, destroyClientLib, (), ()) \
    X(NEVARO_VOICE_CALLED, unsigned int, getClientLibVersion, (char** result), (result)) \
    X(NEVARO_VOICE_UNWRAPPED, unsigned int, getClientLibVersionNumber, (unsigned long long* result), (result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, spawnNewServerConnectionHandler, (int port, unsigned long long* result), (port, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, destroyServerConnectionHandler, (unsigned long long serverConnectionHandlerID), (serverConnectionHandlerID)) \
    X(NEVARO_VOICE_CALLED, unsigned int, createIdentity, (char** result), (result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getPlaybackDeviceList, (const char* modeID, char**** result), (modeID, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getPlaybackModeList, (char*** result), (result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getCaptureDeviceList, (const char* modeID, char**** result), (modeID, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getCaptureModeList, (char*** result), (result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getDefaultPlaybackDevice, (const char* modeID, char*** result), (modeID, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getDefaultPlayBackMode, (char** result), (result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getDefaultCaptureDevice, (const char* modeID, char*** result), (modeID, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getDefaultCaptureMode, (char** result), (result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, openPlaybackDevice, (unsigned long long serverConnectionHandlerID, const char* modeID, const char* playbackDevice), (serverConnectionHandlerID, modeID, playbackDevice)) \
    X(NEVARO_VOICE_CALLED, unsigned int, openCaptureDevice, (unsigned long long serverConnectionHandlerID, const char* modeID, const char* captureDevice), (serverConnectionHandlerID, modeID, captureDevice)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getCurrentPlaybackDeviceName, (unsigned long long serverConnectionHandlerID, char** result, int* isDefault), (serverConnectionHandlerID, result, isDefault)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getCurrentPlayBackMode, (unsigned long long serverConnectionHandlerID, char** result), (serverConnectionHandlerID, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getCurrentCaptureDeviceName, (unsigned long long serverConnectionHandlerID, char** result, int* isDefault), (serverConnectionHandlerID, result, isDefault)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getCurrentCaptureMode, (unsigned long long serverConnectionHandlerID, char** result), (serverConnectionHandlerID, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, initiateGracefulPlaybackShutdown, (unsigned long long serverConnectionHandlerID), (serverConnectionHandlerID)) \
    X(NEVARO_VOICE_CALLED, unsigned int, closePlaybackDevice, (unsigned long long serverConnectionHandlerID), (serverConnectionHandlerID)) \
    X(NEVARO_VOICE_CALLED, unsigned int, closeCaptureDevice, (unsigned long long serverConnectionHandlerID), (serverConnectionHandlerID)) \
    X(NEVARO_VOICE_CALLED, unsigned int, activateCaptureDevice, (unsigned long long serverConnectionHandlerID), (serverConnectionHandlerID)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, playWaveFile, (unsigned long long serverConnectionHandlerID, const char* path), (serverConnectionHandlerID, path)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, playWaveFileHandle, (unsigned long long serverConnectionHandlerID, const char* path, int loop, unsigned long long* waveHandle), (serverConnectionHandlerID, path, loop, waveHandle)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, pauseWaveFileHandle, (unsigned long long serverConnectionHandlerID, unsigned long long waveHandle, int pause), (serverConnectionHandlerID, waveHandle, pause)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, closeWaveFileHandle, (unsigned long long serverConnectionHandlerID, unsigned long long waveHandle), (serverConnectionHandlerID, waveHandle)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, registerCustomDevice, (const char* deviceID, const char* deviceDisplayName, int capFrequency, int capChannels, int playFrequency, int playChannels), (deviceID, deviceDisplayName, capFrequency, capChannels, playFrequency, playChannels)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, unregisterCustomDevice, (const char* deviceID), (deviceID)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, processCustomCaptureData, (const char* deviceName, const short* buffer, int samples), (deviceName, buffer, samples)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, acquireCustomPlaybackData, (const char* deviceName, short* buffer, int samples), (deviceName, buffer, samples)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, setLocalTestMode, (unsigned long long serverConnectionHandlerID, int status), (serverConnectionHandlerID, status)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, startVoiceRecording, (unsigned long long serverConnectionHandlerID), (serverConnectionHandlerID)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, stopVoiceRecording, (unsigned long long serverConnectionHandlerID), (serverConnectionHandlerID)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, allowWhispersFrom, (unsigned long long serverConnectionHandlerID, unsigned short clID), (serverConnectionHandlerID, clID)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, removeFromAllowedWhispersFrom, (unsigned long long serverConnectionHandlerID, unsigned short clID), (serverConnectionHandlerID, clID)) \
    X(NEVARO_VOICE_UNWRAPPED, unsigned int, systemset3DListenerAttributes, (unsigned long long serverConnectionHandlerID, const audio::library::Vector3* position, const audio::library::Vector3* forward, const audio::library::Vector3* up), (serverConnectionHandlerID, position, forward, up)) \
    X(NEVARO_VOICE_UNWRAPPED, unsigned int, set3DWaveAttributes, (unsigned long long serverConnectionHandlerID, unsigned long long waveHandle, const audio::library::Vector3* position), (serverConnectionHandlerID, waveHandle, position)) \
    X(NEVARO_VOICE_UNWRAPPED, unsigned int, systemset3DSettings, (unsigned long long serverConnectionHandlerID, float distanceFactor, float rolloffScale), (serverConnectionHandlerID, distanceFactor, rolloffScale)) \
    X(NEVARO_VOICE_UNWRAPPED, unsigned int, channelset3DAttributes, (unsigned long long serverConnectionHandlerID, unsigned short clientID, const audio::library::Vector3* position), (serverConnectionHandlerID, clientID, position)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getPreProcessorInfoValueFloat, (unsigned long long serverConnectionHandlerID, const char* ident, float* result), (serverConnectionHandlerID, ident, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getPreProcessorConfigValue, (unsigned long long serverConnectionHandlerID, const char* ident, char** result), (serverConnectionHandlerID, ident, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, setPreProcessorConfigValue, (unsigned long long serverConnectionHandlerID, const char* ident, const char* value), (serverConnectionHandlerID, ident, value)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getEncodeConfigValue, (unsigned long long serverConnectionHandlerID, const char* ident, char** result), (serverConnectionHandlerID, ident, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getPlaybackConfigValueAsFloat, (unsigned long long serverConnectionHandlerID, const char* ident, float* result), (serverConnectionHandlerID, ident, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, setPlaybackConfigValue, (unsigned long long serverConnectionHandlerID, const char* ident, const char* value), (serverConnectionHandlerID, ident, value)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, setClientVolumeModifier, (unsigned long long serverConnectionHandlerID, unsigned short clientID, float value), (serverConnectionHandlerID, clientID, value)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, logMessage, (const char* logMessage, int severity, const char* channel, unsigned long long logID), (logMessage, severity, channel, logID)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, setLogVerbosity, (int logVerbosity), (logVerbosity)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getErrorMessage, (unsigned int errorCode, char** error), (errorCode, error)) \
    X(NEVARO_VOICE_CALLED, unsigned int, startConnection, (unsigned long long serverConnectionHandlerID, const char* identity, const char* ip, unsigned int port, const char* nickname, const char* const* defaultChannelArray, const char* defaultChannelPassword, const char* serverPassword), (serverConnectionHandlerID, identity, ip, port, nickname, defaultChannelArray, defaultChannelPassword, serverPassword)) \
    X(NEVARO_VOICE_CALLED, unsigned int, stopConnection, (unsigned long long serverConnectionHandlerID, const char* quitMessage), (serverConnectionHandlerID, quitMessage)) \
    X(NEVARO_VOICE_CALLED, unsigned int, requestClientMove, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long long newChannelID, const char* password, const char* returnCode), (serverConnectionHandlerID, clientID, newChannelID, password, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestClientVariables, (unsigned long long serverConnectionHandlerID, unsigned short clientID, const char* returnCode), (serverConnectionHandlerID, clientID, returnCode)) \
    X(NEVARO_VOICE_CALLED, unsigned int, requestClientKickFromChannel, (unsigned long long serverConnectionHandlerID, unsigned short clientID, const char* kickReason, const char* returnCode), (serverConnectionHandlerID, clientID, kickReason, returnCode)) \
    X(NEVARO_VOICE_CALLED, unsigned int, requestClientKickFromServer, (unsigned long long serverConnectionHandlerID, unsigned short clientID, const char* kickReason, const char* returnCode), (serverConnectionHandlerID, clientID, kickReason, returnCode)) \
    X(NEVARO_VOICE_CALLED, unsigned int, requestChannelDelete, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, int force, const char* returnCode), (serverConnectionHandlerID, channelID, force, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestChannelMove, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned long long newChannelParentID, unsigned long long newChannelOrder, const char* returnCode), (serverConnectionHandlerID, channelID, newChannelParentID, newChannelOrder, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestSendPrivateTextMsg, (unsigned long long serverConnectionHandlerID, const char* message, unsigned short targetClientID, const char* returnCode), (serverConnectionHandlerID, message, targetClientID, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestSendChannelTextMsg, (unsigned long long serverConnectionHandlerID, const char* message, unsigned long long targetChannelID, const char* returnCode), (serverConnectionHandlerID, message, targetChannelID, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestSendServerTextMsg, (unsigned long long serverConnectionHandlerID, const char* message, const char* returnCode), (serverConnectionHandlerID, message, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestConnectionInfo, (unsigned long long serverConnectionHandlerID, unsigned short clientID, const char* returnCode), (serverConnectionHandlerID, clientID, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestClientSetWhisperList, (unsigned long long serverConnectionHandlerID, unsigned short clientID, const unsigned long long* targetChannelIDArray, const unsigned short* targetClientIDArray, const char* returnCode), (serverConnectionHandlerID, clientID, targetChannelIDArray, targetClientIDArray, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestChannelSubscribe, (unsigned long long serverConnectionHandlerID, const unsigned long long* channelIDArray, const char* returnCode), (serverConnectionHandlerID, channelIDArray, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestChannelSubscribeAll, (unsigned long long serverConnectionHandlerID, const char* returnCode), (serverConnectionHandlerID, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestChannelUnsubscribe, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, const char* returnCode), (serverConnectionHandlerID, channelID, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestChannelUnsubscribeAll, (unsigned long long serverConnectionHandlerID, const char* returnCode), (serverConnectionHandlerID, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestChannelDescription, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, const char* returnCode), (serverConnectionHandlerID, channelID, returnCode)) \
    X(NEVARO_VOICE_CALLED, unsigned int, requestMuteClients, (unsigned long long serverConnectionHandlerID, const unsigned short* clientIDArray, const char* returnCode), (serverConnectionHandlerID, clientIDArray, returnCode)) \
    X(NEVARO_VOICE_CALLED, unsigned int, requestUnmuteClients, (unsigned long long serverConnectionHandlerID, const unsigned short* clientIDArray, const char* returnCode), (serverConnectionHandlerID, clientIDArray, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestClientIDs, (unsigned long long serverConnectionHandlerID, const char* clientUniqueIdentifier, const char* returnCode), (serverConnectionHandlerID, clientUniqueIdentifier, returnCode)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getClientID, (unsigned long long serverConnectionHandlerID, unsigned short* result), (serverConnectionHandlerID, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getConnectionStatus, (unsigned long long serverConnectionHandlerID, int* result), (serverConnectionHandlerID, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getConnectionVariableAsUInt64, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long flag, unsigned long long* result), (serverConnectionHandlerID, clientID, flag, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getConnectionVariableAsDouble, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long flag, double* result), (serverConnectionHandlerID, clientID, flag, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getConnectionVariableAsString, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long flag, char** result), (serverConnectionHandlerID, clientID, flag, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, cleanUpConnectionInfo, (unsigned long long serverConnectionHandlerID, unsigned short clientID), (serverConnectionHandlerID, clientID)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestServerConnectionInfo, (unsigned long long serverConnectionHandlerID, const char* returnCode), (serverConnectionHandlerID, returnCode)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getServerConnectionVariableAsUInt64, (unsigned long long serverConnectionHandlerID, unsigned long flag, unsigned long long* result), (serverConnectionHandlerID, flag, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getServerConnectionVariableAsFloat, (unsigned long long serverConnectionHandlerID, unsigned long flag, float* result), (serverConnectionHandlerID, flag, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getClientSelfVariableAsInt, (unsigned long long serverConnectionHandlerID, unsigned long flag, int* result), (serverConnectionHandlerID, flag, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getClientSelfVariableAsString, (unsigned long long serverConnectionHandlerID, unsigned long flag, char** result), (serverConnectionHandlerID, flag, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, setClientSelfVariableAsInt, (unsigned long long serverConnectionHandlerID, unsigned long flag, int value), (serverConnectionHandlerID, flag, value)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, setClientSelfVariableAsString, (unsigned long long serverConnectionHandlerID, unsigned long flag, const char* value), (serverConnectionHandlerID, flag, value)) \
    X(NEVARO_VOICE_CALLED, unsigned int, flushClientSelfUpdates, (unsigned long long serverConnectionHandlerID), (serverConnectionHandlerID)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getClientVariableAsInt, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long flag, int* result), (serverConnectionHandlerID, clientID, flag, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getClientVariableAsUInt64, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long flag, unsigned long long* result), (serverConnectionHandlerID, clientID, flag, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getClientVariableAsString, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long flag, char** result), (serverConnectionHandlerID, clientID, flag, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getClientList, (unsigned long long serverConnectionHandlerID, unsigned short** result), (serverConnectionHandlerID, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getChannelOfClient, (unsigned long long serverConnectionHandlerID, unsigned short clientID, unsigned long long* result), (serverConnectionHandlerID, clientID, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getChannelVariableAsInt, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned long flag, int* result), (serverConnectionHandlerID, channelID, flag, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getChannelVariableAsUInt64, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned long flag, unsigned long long* result), (serverConnectionHandlerID, channelID, flag, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getChannelVariableAsString, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned long flag, char** result), (serverConnectionHandlerID, channelID, flag, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getChannelIDFromChannelNames, (unsigned long long serverConnectionHandlerID, const char* const* channelNameArray, unsigned long long* result), (serverConnectionHandlerID, channelNameArray, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, setChannelVariableAsInt, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned long flag, int value), (serverConnectionHandlerID, channelID, flag, value)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, setChannelVariableAsUInt64, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned long flag, unsigned long long value), (serverConnectionHandlerID, channelID, flag, value)) \
    X(NEVARO_VOICE_CALLED, unsigned int, setChannelVariableAsString, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned long flag, const char* value), (serverConnectionHandlerID, channelID, flag, value)) \
    X(NEVARO_VOICE_CALLED, unsigned int, flushChannelUpdates, (unsigned long long serverConnectionHandlerID, unsigned long long channelID), (serverConnectionHandlerID, channelID)) \
    X(NEVARO_VOICE_CALLED, unsigned int, flushChannelCreation, (unsigned long long serverConnectionHandlerID, unsigned long long channelParentID), (serverConnectionHandlerID, channelParentID)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getChannelList, (unsigned long long serverConnectionHandlerID, unsigned long long** result), (serverConnectionHandlerID, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getChannelClientList, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned short** result), (serverConnectionHandlerID, channelID, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getParentChannelOfChannel, (unsigned long long serverConnectionHandlerID, unsigned long long channelID, unsigned long long* result), (serverConnectionHandlerID, channelID, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getServerConnectionHandlerList, (unsigned long long** result), (result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getServerVariableAsInt, (unsigned long long serverConnectionHandlerID, unsigned long flag, int* result), (serverConnectionHandlerID, flag, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, getServerVariableAsUInt64, (unsigned long long serverConnectionHandlerID, unsigned long flag, unsigned long long* result), (serverConnectionHandlerID, flag, result)) \
    X(NEVARO_VOICE_CALLED, unsigned int, getServerVariableAsString, (unsigned long long serverConnectionHandlerID, unsigned long flag, char** result), (serverConnectionHandlerID, flag, result)) \
    X(NEVARO_VOICE_UNCALLED, unsigned int, requestServerVariables, (unsigned long long serverConnectionHandlerID), (serverConnectionHandlerID))

// clang-format on

/// The prefix of every exported name, as the loader resolves them.
#define NEVARO_VOICE_PREFIX "ts3client_"

/// The callback table handed to `initClientLib`: 43 function pointers in slot order. The library keeps the pointer
/// and calls a slot only when it is set.
struct Callbacks {
#define NEVARO_VOICE_CALLBACK_MEMBER(slot, name, parameters) void(*name) parameters;
    NEVARO_VOICE_CALLBACKS(NEVARO_VOICE_CALLBACK_MEMBER)
#undef NEVARO_VOICE_CALLBACK_MEMBER
};

inline constexpr int kCallbackSlotCount = 43;
static_assert(sizeof(Callbacks) == kCallbackSlotCount * sizeof(void (*)()), "the callback table has 43 slots");

/// The function-pointer types of the entry points, `audio::library::fn::<name>`.
namespace fn {
#define NEVARO_VOICE_ENTRY_TYPE(use, result, name, parameters, arguments) using name = result(*) parameters;
NEVARO_VOICE_ENTRY_POINTS(NEVARO_VOICE_ENTRY_TYPE)
#undef NEVARO_VOICE_ENTRY_TYPE
} // namespace fn

/// Number of exported entry points.
inline constexpr int kEntryPointCount = 0
#define NEVARO_VOICE_ENTRY_COUNT(use, result, name, parameters, arguments) +1
    NEVARO_VOICE_ENTRY_POINTS(NEVARO_VOICE_ENTRY_COUNT)
#undef NEVARO_VOICE_ENTRY_COUNT
    ;
static_assert(kEntryPointCount == 110, "the library exports 110 entry points");

} // namespace audio::library

/// Declarations of the exported functions, for the library's own sources.
#ifdef NEVARO_VOICE_LIBRARY_BUILD
#define NEVARO_VOICE_EXPORT __attribute__((visibility("default")))
extern "C" {
#define NEVARO_VOICE_DECLARE(use, result, name, parameters, arguments)                                                 \
    NEVARO_VOICE_EXPORT result ts3client_##name parameters;
NEVARO_VOICE_ENTRY_POINTS(NEVARO_VOICE_DECLARE)
#undef NEVARO_VOICE_DECLARE
}
#endif
