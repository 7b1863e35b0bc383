#include "audio/engine/AUDIOPlugin.h"

#include "base/Log.h"
#include "base/String.h"
#include "session/wire/XPacketFilterZipAes.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>
#include <string_view>

namespace audio::ts3sdk {

namespace {

/// The table the library keeps a pointer to: static, so it outlives every use the library makes of it.
library::Callbacks clUIFuncs{};

QString logName(const char* operation)
{
    return QStringLiteral("[audio]client_") + QString::fromLatin1(operation);
}

constexpr qsizetype kCopyChunk = 4096;

} // namespace

std::atomic<AUDIOPlugin*> AUDIOPlugin::singleton{nullptr};

AUDIOPlugin::AUDIOPlugin()
    : _resourcePrefix(QString::fromLatin1(library::kResourcePrefix))
    , _libFileName(QString::fromLatin1(library::kLibraryFileName))
    , _libResource(_resourcePrefix + _libFileName)
    , _backendFileName(QString::fromLatin1(library::kBackendFileName))
    , _backendResource(_resourcePrefix + _backendFileName)
{
    _decryptBuffers.reserve(kPacketBuffers + 1);
    _encryptBuffers.reserve(kPacketBuffers + 1);
    deinitAllFunctions();
}

AUDIOPlugin::~AUDIOPlugin()
{
    unload();
}

AUDIOPlugin* AUDIOPlugin::Instance()
{
    if (AUDIOPlugin* existing = singleton.load())
        return existing;
    try {
        singleton = new AUDIOPlugin;
    } catch (...) {
        singleton = nullptr;
        logFatal("Crash in AUDIOPlugin::Instance, possible memmory allocation error!");
    }
    return singleton;
}

void AUDIOPlugin::Delete()
{
    if (!singleton)
        return;
    try {
        AUDIOPlugin* plugin = singleton.exchange(nullptr);
        delete plugin;
    } catch (...) {
        logFatal("Crash in AUDIOPlugin::Delete!");
    }
}

void AUDIOPlugin::setLibInitStatus(uint status)
{
    m_libInitStatus.store(status);
    emit libInitStatusChanged(status);
}

bool AUDIOPlugin::initializePlugin(QString folder)
{
    const QMutexLocker lock(&_pluginMutex);
    if (!load(std::move(folder)))
        return false;
    if (!initAllFunctions()) {
        unload();
        return false;
    }
    clUIFuncs = library::Callbacks{};
    clUIFuncs.onConnectStatusChangeEvent = &ts3client_onConnectStatusChangeEvent_Callback;
    clUIFuncs.onServerProtocolVersionEvent = &ts3client_onServerProtocolVersionEvent_Callback;
    clUIFuncs.onNewChannelEvent = &ts3client_onNewChannelEvent_Callback;
    clUIFuncs.onNewChannelCreatedEvent = &ts3client_onNewChannelCreatedEvent_Callback;
    clUIFuncs.onDelChannelEvent = &ts3client_onDelChannelEvent_Callback;
    clUIFuncs.onChannelMoveEvent = &ts3client_onChannelMoveEvent_Callback;
    clUIFuncs.onUpdateChannelEvent = &ts3client_onUpdateChannelEvent_Callback;
    clUIFuncs.onUpdateChannelEditedEvent = &ts3client_onUpdateChannelEditedEvent_Callback;
    clUIFuncs.onUpdateClientEvent = &ts3client_onUpdateClientEvent_Callback;
    clUIFuncs.onClientMoveEvent = &ts3client_onClientMoveEvent_Callback;
    clUIFuncs.onClientMoveSubscriptionEvent = &ts3client_onClientMoveSubscriptionEvent_Callback;
    clUIFuncs.onClientMoveTimeoutEvent = &ts3client_onClientMoveTimeoutEvent_Callback;
    clUIFuncs.onClientMoveMovedEvent = &ts3client_onClientMoveMovedEvent_Callback;
    clUIFuncs.onClientKickFromChannelEvent = &ts3client_onClientKickFromChannelEvent_Callback;
    clUIFuncs.onClientKickFromServerEvent = &ts3client_onClientKickFromServerEvent_Callback;
    clUIFuncs.onClientIDsEvent = &ts3client_onClientIDsEvent_Callback;
    clUIFuncs.onClientIDsFinishedEvent = &ts3client_onClientIDsFinishedEvent_Callback;
    clUIFuncs.onServerEditedEvent = &ts3client_onServerEditedEvent_Callback;
    clUIFuncs.onServerUpdatedEvent = &ts3client_onServerUpdatedEvent_Callback;
    clUIFuncs.onServerErrorEvent = &ts3client_onServerErrorEvent_Callback;
    clUIFuncs.onServerStopEvent = &ts3client_onServerStopEvent_Callback;
    clUIFuncs.onTextMessageEvent = &ts3client_onTextMessageEvent_Callback;
    clUIFuncs.onTalkStatusChangeEvent = &ts3client_onTalkStatusChangeEvent_Callback;
    clUIFuncs.onIgnoredWhisperEvent = &ts3client_onIgnoredWhisperEvent_Callback;
    clUIFuncs.onConnectionInfoEvent = &ts3client_onConnectionInfoEvent_Callback;
    clUIFuncs.onServerConnectionInfoEvent = &ts3client_onServerConnectionInfoEvent_Callback;
    clUIFuncs.onChannelSubscribeEvent = &ts3client_onChannelSubscribeEvent_Callback;
    clUIFuncs.onChannelSubscribeFinishedEvent = &ts3client_onChannelSubscribeFinishedEvent_Callback;
    clUIFuncs.onChannelUnsubscribeEvent = &ts3client_onChannelUnsubscribeEvent_Callback;
    clUIFuncs.onChannelUnsubscribeFinishedEvent = &ts3client_onChannelUnsubscribeFinishedEvent_Callback;
    clUIFuncs.onChannelDescriptionUpdateEvent = &ts3client_onChannelDescriptionUpdateEvent_Callback;
    clUIFuncs.onChannelPasswordChangedEvent = &ts3client_onChannelPasswordChangedEvent_Callback;
    clUIFuncs.onPlaybackShutdownCompleteEvent = &ts3client_onPlaybackShutdownCompleteEvent_Callback;
    clUIFuncs.onSoundDeviceListChangedEvent = &ts3client_onSoundDeviceListChangedEvent_Callback;
    clUIFuncs.onEditMixedPlaybackVoiceDataEvent = &ts3client_onEditMixedPlaybackVoiceDataEvent_Callback;
    clUIFuncs.onEditCapturedVoiceDataEvent = &ts3client_onEditCapturedVoiceDataEvent_Callback;
    clUIFuncs.onUserLoggingMessageEvent = &ts3client_onUserLoggingMessageEvent_Callback;
    clUIFuncs.onCustomPacketEncryptEvent = &ts3client_onCustomPacketEncryptEvent_Callback;
    clUIFuncs.onCustomPacketDecryptEvent = &ts3client_onCustomPacketDecryptEvent_Callback;
    return true;
}

bool AUDIOPlugin::load(QString folder)
{
    const QMutexLocker lock(&_pluginMutex);
    try {
        folder.replace(QLatin1Char('/'), QDir::separator());
        folder.replace(QLatin1Char('\\'), QDir::separator());
        const QString backendFolder = folder + QDir::separator() + QString::fromLatin1(library::kBackendFolder);
        _audioDir = folder + QDir::separator();
        _libPath = folder + QDir::separator() + _libFileName;
        _backendPath = backendFolder + QDir::separator() + _backendFileName;

        unload();

        if (!QDir(folder).exists() && !QDir().mkpath(folder))
            return false;
        if (!QFile::exists(_libPath) && !extractLibraryResource(_libPath, _libResource))
            return false;
        if (!QDir(backendFolder).exists() && !QDir().mkpath(backendFolder))
            return false;
        if (!QFile::exists(_backendPath) && !extractLibraryResource(_backendPath, _backendResource))
            return false;
        try {
            _audioLib.setFileName(_libPath);
            return _audioLib.load();
        } catch (...) {
            logCritical("Crash in AUDIOPlugin::load file %1", _libPath);
            return false;
        }
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::load %1", folder);
        return false;
    }
}

bool AUDIOPlugin::initAllFunctions()
{
    const QMutexLocker lock(&_pluginMutex);
    try {
#define NEVARO_PLUGIN_RESOLVE(use, result, name, parameters, arguments)                                                \
    m_entries.name = nullptr;                                                                                          \
    try {                                                                                                              \
        m_entries.name = reinterpret_cast<library::fn::name>(_audioLib.resolve(NEVARO_VOICE_PREFIX #name));            \
    } catch (...) {                                                                                                    \
        logCritical(                                                                                                   \
            QStringLiteral("Crash in AUDIOPlugin::initAllFunctions resolve %1 %2").arg(logName(#name), _libPath));     \
        return false;                                                                                                  \
    }                                                                                                                  \
    if (!m_entries.name) {                                                                                             \
        logCritical(QStringLiteral("AUDIOPlugin::initAllFunctions: %1: can not get mandatory function ->\"%2\".")      \
                        .arg(_libPath, logName(#name)));                                                               \
        return false;                                                                                                  \
    }
        NEVARO_VOICE_ENTRY_POINTS(NEVARO_PLUGIN_RESOLVE)
#undef NEVARO_PLUGIN_RESOLVE
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::initAllFunctions %1", _libPath);
        return false;
    }
    return true;
}

bool AUDIOPlugin::deinitAllFunctions()
{
    const QMutexLocker lock(&_pluginMutex);
    m_entries = EntryPoints{};
    return true;
}

bool AUDIOPlugin::unload()
{
    const QMutexLocker lock(&_pluginMutex);
    bool result = true;
    if (_audioLib.isLoaded()) {
        if (m_entries.destroyClientLib) {
            try {
                ts3client_destroyClientLib();
            } catch (...) {
                logCritical("Crash in AUDIOPlugin::unload fp[audio]client_destroyClientLib %1", _libPath);
                result = false;
            }
        }
        try {
            deinitAllFunctions();
            _audioLib.unload();
        } catch (...) {
            logCritical("Crash in AUDIOPlugin::unload _audioLib.unload %1", _libPath);
        }
    }
    deinitAllFunctions();
    m_libInitStatus.store(1);
    if (!_libPath.isEmpty()) {
        try {
            deleteLibraryResource(_libPath);
            deleteLibraryResource(_backendPath);
            QDir().rmpath(_audioDir + QString::fromLatin1(library::kBackendFolder));
        } catch (...) {
            logCritical("Crash in AUDIOPlugin::unload deleteLibraryResource %1", _libPath);
        }
    }
    return result;
}

bool AUDIOPlugin::isLoaded() const
{
    try {
        return _audioLib.isLoaded();
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::isLoaded %1", _libPath);
        return false;
    }
}

bool AUDIOPlugin::extractLibraryResource(const QString& target, const QString& resource)
{
    if (target.isEmpty() || resource.isEmpty()) {
        logWarning("AUDIOPlugin::extractLibraryResource: Empty file name provided!");
        return false;
    }
    bool complete = false;
    try {
        QFile source(resource);
        if (!source.open(QIODevice::ReadOnly) || source.size() < 1)
            return false;
        QFile copy(target);
        if (!copy.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        QDataStream in(&source);
        QDataStream out(&copy);
        char buffer[kCopyChunk];
        qint64 copied = 0;
        for (;;) {
            const int read = in.readRawData(buffer, sizeof buffer);
            if (read < 0)
                break;
            if (read == 0) {
                complete = copied == source.size();
                break;
            }
            if (out.writeRawData(buffer, read) != read)
                break;
            copied += read;
        }
        copy.close();
        complete = complete && copy.error() == QFileDevice::NoError;
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::extractLibraryResources %1", target);
        complete = false;
    }
    // A cut copy would be loaded as a library and crash the process: it never stays on disk.
    if (!complete)
        QFile::remove(target);
    return complete;
}

void AUDIOPlugin::deleteLibraryResource(const QString& path)
{
    try {
        if (!path.isEmpty() && QFile::exists(path))
            QFile::remove(path);
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::deleteLibraryResource %1", path);
    }
}

// --- Wrappers ------------------------------------------------------------------------------------------------------

namespace {
/// The wrappers whose crash line has a wording of its own; every other one logs "Crash in AUDIOPlugin::<operation>".
struct CrashLine {
    std::string_view operation;
    const char* line;
};
constexpr CrashLine kSpecialCrashLines[] = {
    {"closePlaybackDevice", "Crash in  AUDIOPlugin::closePlaybackDevice"},
    {"requestServerConnectionInfo", "Crash in  AUDIOPlugin::requestServerConnectionInfo"},
    {"setClientSelfVariableAsInt", "Crash in  AUDIOPlugin::setClientSelfVariableAsInt"},
    {"getChannelVariableAsInt", "Crash in  AUDIOPlugin::getChannelVariableAsInt"},
    {"requestServerVariables", "Crash in  AUDIOPlugin::requestServerVariables"},
    {"startVoiceRecording", "AUDIOPlugin::startVoiceRecording"},
    {"requestMuteClients", "Crash in AUDIOPlugin::requestMuteClient"},
};

QString crashLine(const char* operation)
{
    for (const CrashLine& special : kSpecialCrashLines) {
        if (special.operation == operation)
            return QString::fromLatin1(special.line);
    }
    return QStringLiteral("Crash in AUDIOPlugin::") + QString::fromLatin1(operation);
}
} // namespace

template <typename Entry, typename... Arguments>
unsigned int AUDIOPlugin::callEntry(Entry entry, const char* operation, Arguments... arguments)
{
    unsigned int result = 1;
    try {
        if (isLoaded() && entry)
            result = entry(arguments...);
    } catch (...) {
        logCritical(crashLine(operation));
        result = 1;
    }
    return result;
}

namespace {
/// The three wrappers that run without the plug-in lock: they are called while it may be held elsewhere (releasing
/// texts, describing an error, closing playback while a graceful shutdown is pending).
constexpr bool takesPluginLock(std::string_view name)
{
    return name != "freeMemory" && name != "getErrorMessage" && name != "closePlaybackDevice";
}
} // namespace

#define NEVARO_PLUGIN_WRAPPER_DEFINITION(use, result, name, parameters, arguments)                                     \
    NEVARO_PLUGIN_IF_WRAPPED(use,                                                                                      \
                             NEVARO_PLUGIN_IF_GENERIC(                                                                 \
                                 name, result AUDIOPlugin::ts3client_##name parameters {                               \
                                     if constexpr (takesPluginLock(#name)) {                                           \
                                         const QMutexLocker lock(&_pluginMutex);                                       \
                                         return callEntry(m_entries.name, #name NEVARO_PLUGIN_ARGUMENTS arguments);    \
                                     } else {                                                                          \
                                         return callEntry(m_entries.name, #name NEVARO_PLUGIN_ARGUMENTS arguments);    \
                                     }                                                                                 \
                                 }))
// Turns "(a, b)" into ", a, b" and "()" into nothing, so the arguments follow the operation name.
#define NEVARO_PLUGIN_ARGUMENTS(...) __VA_OPT__(, ) __VA_ARGS__
NEVARO_VOICE_ENTRY_POINTS(NEVARO_PLUGIN_WRAPPER_DEFINITION)
#undef NEVARO_PLUGIN_WRAPPER_DEFINITION
#undef NEVARO_PLUGIN_ARGUMENTS

unsigned int AUDIOPlugin::ts3client_initClientLib(int usedLogTypes, const char* logFileFolder)
{
    const QMutexLocker lock(&_pluginMutex);
    try {
        if (!isLoaded() || !m_entries.initClientLib)
            return 1;
        const QByteArray resources = _audioDir.toUtf8();
        const unsigned int result =
            m_entries.initClientLib(&clUIFuncs, nullptr, usedLogTypes, logFileFolder, resources.constData());
        m_libInitStatus.store(result);
        emit libInitStatusChanged(result);
        return result;
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::initClientLib");
        return 1;
    }
}

unsigned int AUDIOPlugin::ts3client_destroyClientLib()
{
    const QMutexLocker lock(&_pluginMutex);
    const unsigned int result = callEntry(m_entries.destroyClientLib, "destroyClientLib");
    m_libInitStatus.store(1);
    return result;
}

unsigned int AUDIOPlugin::ts3client_stopConnection(unsigned long long serverConnectionHandlerID,
                                                   const char* quitMessage)
{
    const QMutexLocker lock(&_pluginMutex);
    logDebug("AUDIOPlugin::stopConnection");
    return callEntry(m_entries.stopConnection, "stopConnection", serverConnectionHandlerID, quitMessage);
}

unsigned int AUDIOPlugin::ts3client_startConnection(unsigned long long serverConnectionHandlerID, const char* identity,
                                                    const char* ip, unsigned int port, const char* nickname,
                                                    const char* const* defaultChannelArray,
                                                    const char* defaultChannelPassword, const char* serverPassword)
{
    const QMutexLocker lock(&_pluginMutex);
    if (!isLoaded() || !m_entries.startConnection)
        return 1;
    // Without both filters the library's packets would leave in the clear: such a start does not happen.
    if (!makePacketFilters(serverPassword))
        return 1;
    return callEntry(m_entries.startConnection, "startConnection", serverConnectionHandlerID, identity, ip, port,
                     nickname, defaultChannelArray, defaultChannelPassword, serverPassword);
}

QString AUDIOPlugin::getErrorCodeDescription(unsigned int code)
{
    QString text;
    try {
        if (m_libInitStatus.load() != 0) {
            logCritical("AUDIOPlugin::getErrorCode: library not initialised!");
            return text;
        }
        char* message = nullptr;
        const unsigned int result = ts3client_getErrorMessage(code, &message);
        if (result != 0) {
            logCritical("AUDIOPlugin::getErrorCodeDescription: Error querying clientlib error: %1", result);
            return text;
        }
        if (message) {
            text = QString::fromUtf8(message);
            logDebug("AUDIOPlugin::getErrorCodeDescription: error %1 is: %2", code, text);
            ts3client_freeMemory(message);
        }
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::getErrorCode");
    }
    return text;
}

// --- Voice packet cipher -------------------------------------------------------------------------------------------

bool AUDIOPlugin::makePacketFilters(const char* serverPassword)
{
    try {
        const QByteArray password = serverPassword ? QByteArray(serverPassword) : QByteArray();
        const QByteArray hex = password.toHex();
        const ByteArray material(reinterpret_cast<const unsigned char*>(password.constData()),
                                 static_cast<int>(password.size()));
        const ByteArray key = XPacketFilterZipAes::makeChannelKey(material, String(hex.constData(), hex.size()));
        auto makeFilter = [&key] {
            auto filter = QSharedPointer<XPacketFilterZipAes>::create();
            filter->setCompressionMethod(XPacketFilterZipAes::ZipNone);
            filter->aes().makeKey(key.items(), key.count(), 16, nullptr);
            filter->setAesEnabled(true);
            return filter;
        };
        auto decrypt = makeFilter();
        auto encrypt = makeFilter();
        {
            const QMutexLocker decryptLock(&_decryptMutex);
            _decryptFilter = std::move(decrypt);
        }
        {
            const QMutexLocker encryptLock(&_encryptMutex);
            _encryptFilter = std::move(encrypt);
        }
        m_filtersMade.store(true);
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::startConnection: making the channel key failed!");
        return false;
    }
}

void AUDIOPlugin::ts3client_onCustomPacketEncryptEvent_Callback(char** data, unsigned int* size)
{
    if (!size || !data || *size == 0 || !*data)
        return;
    try {
        // Without the plug-in object or its filters the packet could only leave in the clear: it is dropped.
        AUDIOPlugin* plugin = singleton.load();
        if (!plugin || !plugin->m_filtersMade.load()) {
            *size = 0;
            return;
        }
        const QMutexLocker lock(&plugin->_encryptMutex);
        try {
            ByteArray out;
            const unsigned char flags = plugin->_encryptFilter->encode(reinterpret_cast<const unsigned char*>(*data),
                                                                       static_cast<int>(*size), out);
            const int n = out.count();
            if ((flags & 0x80) == 0 || n <= 0) {
                *size = 0; // never sent in the clear
                return;
            }
            if (static_cast<unsigned int>(n) < *size) {
                (*data)[0] = static_cast<char>(flags);
                std::memcpy(*data + 1, out.items(), static_cast<std::size_t>(n));
                *size = static_cast<unsigned int>(n) + 1;
                return;
            }
            auto buffer = QSharedPointer<ByteArray>::create();
            buffer->ensureCapacity(n + 9);
            buffer->append(flags);
            for (const unsigned char byte : out)
                buffer->append(byte);
            *data = reinterpret_cast<char*>(buffer->items());
            *size = static_cast<unsigned int>(n) + 1;
            plugin->_encryptBuffers.append(std::move(buffer));
            if (plugin->_encryptBuffers.size() > kPacketBuffers)
                plugin->_encryptBuffers.removeFirst();
        } catch (...) {
            *size = 0;
            logCritical("Crash in AUDIOPlugin::onCustomPacketEncryptEvent_Callback processing!");
        }
    } catch (...) {
        *size = 0;
        logCritical("Crash in AUDIOPlugin::onCustomPacketEncryptEvent_Callback!");
    }
}

void AUDIOPlugin::ts3client_onCustomPacketDecryptEvent_Callback(char** data, unsigned int* size)
{
    if (!size || !data || *size == 0 || !*data)
        return;
    const auto flags = static_cast<unsigned char>((*data)[0]);
    try {
        AUDIOPlugin* plugin = singleton.load();
        if (!plugin || !plugin->m_filtersMade.load())
            return;
        const unsigned int body = *size - 1;
        // Only a whole number of cipher blocks behind an enciphering flag with at most one block of padding is a
        // packet of ours; whatever else reaches the port is dropped.
        if ((flags & 0xE0) != 0x80 || (flags & 0x1F) > 15 || body == 0 || body % 16 != 0 ||
            body > static_cast<unsigned int>(kMaxPacketSize)) {
            *size = 0;
            return;
        }
        const QMutexLocker lock(&plugin->_decryptMutex);
        try {
            ByteArray out;
            const bool ok = plugin->_decryptFilter->decode(reinterpret_cast<const unsigned char*>(*data + 1),
                                                           static_cast<int>(body), out, flags);
            const int n = out.count();
            if (!ok || n <= 0 || n > kMaxPacketSize) {
                *size = 0;
                return;
            }
            if (static_cast<unsigned int>(n) <= *size) {
                std::memcpy(*data, out.items(), static_cast<std::size_t>(n));
                *size = static_cast<unsigned int>(n);
                return;
            }
            auto buffer = QSharedPointer<ByteArray>::create();
            buffer->ensureCapacity(n + 8);
            for (const unsigned char byte : out)
                buffer->append(byte);
            *data = reinterpret_cast<char*>(buffer->items());
            *size = static_cast<unsigned int>(n);
            plugin->_decryptBuffers.append(std::move(buffer));
            if (plugin->_decryptBuffers.size() > kPacketBuffers)
                plugin->_decryptBuffers.removeFirst();
        } catch (...) {
            *size = 0;
            logCritical("Crash in AUDIOPlugin::onCustomPacketDecryptEvent_Callback processing!");
        }
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::onCustomPacketDecryptEvent_Callback!");
    }
}

} // namespace audio::ts3sdk
