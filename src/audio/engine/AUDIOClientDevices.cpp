// Playback and capture devices and the channel codec of the voice client facade.

#include "audio/engine/AUDIOClient.h"
#include "audio/engine/AUDIOPlugin.h"
#include "base/Log.h"

#include <chrono>
#include <functional>
#include <optional>

namespace audio::ts3sdk {

namespace {

AUDIOPlugin* plugin()
{
    return AUDIOPlugin::Instance();
}

const QString kNoDevice = QStringLiteral("NO_DEVICE");

struct Device {
    QString name;
    QString descriptor;
};

/// Copies a library pair list and hands every text, pair and the array back to the library.
QList<Device> takeDevices(char*** list)
{
    QList<Device> devices;
    if (!list)
        return devices;
    for (int i = 0; list[i]; ++i) {
        char** pair = list[i];
        devices.append({QString::fromUtf8(pair[0] ? pair[0] : ""), QString::fromUtf8(pair[1] ? pair[1] : "")});
        plugin()->ts3client_freeMemory(pair[0]);
        plugin()->ts3client_freeMemory(pair[1]);
        plugin()->ts3client_freeMemory(pair);
    }
    plugin()->ts3client_freeMemory(list);
    return devices;
}

/// The first non-empty entry of a library text list equal to `mode`; releases the list.
QString takeModeName(char** list, const char* mode)
{
    QString name;
    if (!list)
        return name;
    for (int i = 0; list[i]; ++i) {
        const QString entry = QString::fromUtf8(list[i]);
        if (name.isEmpty() && !entry.isEmpty() && mode && entry == QString::fromUtf8(mode))
            name = entry;
        plugin()->ts3client_freeMemory(list[i]);
    }
    plugin()->ts3client_freeMemory(list);
    return name;
}

struct Direction {
    const char* label;
    unsigned int (AUDIOPlugin::*defaultMode)(char**);
    unsigned int (AUDIOPlugin::*modeList)(char***);
    unsigned int (AUDIOPlugin::*deviceList)(const char*, char****);
    unsigned int (AUDIOPlugin::*defaultDevice)(const char*, char***);
};

const Direction kPlayback{"playback", &AUDIOPlugin::ts3client_getDefaultPlayBackMode,
                          &AUDIOPlugin::ts3client_getPlaybackModeList, &AUDIOPlugin::ts3client_getPlaybackDeviceList,
                          &AUDIOPlugin::ts3client_getDefaultPlaybackDevice};
const Direction kCapture{"capture", &AUDIOPlugin::ts3client_getDefaultCaptureMode,
                         &AUDIOPlugin::ts3client_getCaptureModeList, &AUDIOPlugin::ts3client_getCaptureDeviceList,
                         &AUDIOPlugin::ts3client_getDefaultCaptureDevice};

/// Lists the devices of `mode`, or nothing (with `line` logged) when the library refuses.
std::optional<QList<Device>> listDevices(const Direction& direction, const char* mode, const char* line)
{
    char*** list = nullptr;
    const unsigned int code = (plugin()->*direction.deviceList)(mode, &list);
    if (code != 0) {
        logCritical(line, code);
        return std::nullopt;
    }
    return takeDevices(list);
}

} // namespace

// --- Selection -----------------------------------------------------------------------------------------------------

namespace {
/// Reads the default mode into `mode` and the mode name into `modeName`; false when the mode cannot be read.
bool readMode(const Direction& direction, char*& mode, QString& modeName, const char* modeLine, const char* listLine)
{
    char* current = nullptr;
    unsigned int code = (plugin()->*direction.defaultMode)(&current);
    if (code != 0) {
        logCritical(modeLine, code);
        return false;
    }
    // Default-mode texts stay the library's: they are kept, never freed.
    mode = current;
    char** modes = nullptr;
    code = (plugin()->*direction.modeList)(&modes);
    if (code != 0) {
        logCritical(listLine, code);
        return true;
    }
    const QString name = takeModeName(modes, mode);
    if (!name.isEmpty())
        modeName = name;
    return true;
}
} // namespace

bool AUDIOClient::initialiseDefaultDevicePlayBack()
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::initiateDefaultDevicePlayBack: server not connected!");
            return false;
        }
        if (!readMode(kPlayback, m_playbackMode, m_playbackModeName,
                      "AUDIOClient::initiateDefaultDevicePlayBack: Error getting default playback mode! %1",
                      "AUDIOClient::initiateDefaultDevicePlayBack: Error getting default playback mode list! %1"))
            return false;
        char** pair = nullptr;
        const unsigned int code = plugin()->ts3client_getDefaultPlaybackDevice(m_playbackMode, &pair);
        if (code != 0) {
            logCritical("AUDIOClient::initiateDefaultDevicePlayBack: Error getting default playback device! error %1",
                        code);
            return false;
        }
        if (!pair)
            return false;
        m_playbackDeviceName = QString::fromUtf8(pair[0] ? pair[0] : "");
        m_playbackDeviceDescriptor = QString::fromUtf8(pair[1] ? pair[1] : "");
        plugin()->ts3client_freeMemory(pair[0]);
        plugin()->ts3client_freeMemory(pair[1]);
        plugin()->ts3client_freeMemory(pair);
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::initialiseDefaultDevicePlayBack!");
        return false;
    }
}

bool AUDIOClient::initialiseDefaultDeviceCapture()
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::initiateDefaultDeviceCapture: server not connected!");
            return false;
        }
        if (!readMode(kCapture, m_captureMode, m_captureModeName,
                      "AUDIOClient::initiateDefaultDeviceCapture: Error getting default capture mode! error %1",
                      "AUDIOClient::initiateDefaultDeviceCapture: Error getting capture mode list! error %1"))
            return false;
        char** pair = nullptr;
        const unsigned int code = plugin()->ts3client_getDefaultCaptureDevice(m_captureMode, &pair);
        if (code != 0) {
            logCritical("AUDIOClient::initiateDefaultDeviceCapture: Error getting default capture device! error %1",
                        code);
            return false;
        }
        if (!pair)
            return false;
        m_captureDeviceName = QString::fromUtf8(pair[0] ? pair[0] : "");
        m_captureDeviceDescriptor = QString::fromUtf8(pair[1] ? pair[1] : "");
        plugin()->ts3client_freeMemory(pair[0]);
        plugin()->ts3client_freeMemory(pair[1]);
        plugin()->ts3client_freeMemory(pair);
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::initialiseDefaultDeviceCapture");
        return false;
    }
}

bool AUDIOClient::initialiseCustomDevicePlayBack(const QString& descriptor)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::initiateCustomDevicePlayBack: server not connected!");
            return false;
        }
        if (!readMode(kPlayback, m_playbackMode, m_playbackModeName,
                      "AUDIOClient::initiateCustomDevicePlayBack: Error getting default playback mode! error %1",
                      "AUDIOClient::initiateCustomDevicePlayBack: Error getting default playback mode list! error %1"))
            return false;
        const auto devices =
            listDevices(kPlayback, m_playbackMode,
                        "AUDIOClient::initiateCustomDevicePlayBack: Error getting playback device list! error %1");
        if (!devices)
            return false;
        for (const Device& device : *devices) {
            if (!device.descriptor.isEmpty() && device.descriptor == descriptor) {
                m_playbackDeviceName = device.name;
                m_playbackDeviceDescriptor = device.descriptor;
                return true;
            }
        }
        return false;
    } catch (...) {
        logCritical("Crash in AUDIOClient::initialiseCustomDevicePlayBack");
        return false;
    }
}

bool AUDIOClient::initialiseCustomDeviceCapture(const QString& descriptor)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::initialiseCustomDeviceCapture: server not connected!");
            return false;
        }
        if (!readMode(kCapture, m_captureMode, m_captureModeName,
                      "AUDIOClient::initialiseCustomDeviceCapture: Error getting default capture mode! error %1",
                      "AUDIOClient::initialiseCustomDeviceCapture: Error getting default capture mode list! error %1"))
            return false;
        const auto devices =
            listDevices(kCapture, m_captureMode,
                        "AUDIOClient::initialiseCustomDeviceCapture: Error getting capture device list! error %1");
        if (!devices)
            return false;
        for (const Device& device : *devices) {
            if (!device.descriptor.isEmpty() && device.descriptor == descriptor) {
                m_captureDeviceName = device.name;
                m_captureDeviceDescriptor = device.descriptor;
                return true;
            }
        }
        return false;
    } catch (...) {
        logCritical("Crash in AUDIOClient::initialiseCustomDeviceCapture");
        return false;
    }
}

// --- Look-ups and lists --------------------------------------------------------------------------------------------

namespace {
QString findDevice(const std::optional<QList<Device>>& devices, const QString& key, bool byName)
{
    if (!devices)
        return {};
    for (const Device& device : *devices) {
        if (device.descriptor.isEmpty())
            continue;
        if (byName && device.name == key)
            return device.descriptor;
        if (!byName && device.descriptor == key)
            return device.name;
    }
    return {};
}

QStringList column(const std::optional<QList<Device>>& devices, bool names)
{
    QStringList values;
    if (devices)
        for (const Device& device : *devices)
            values.append(names ? device.name : device.descriptor);
    return values;
}
} // namespace

QString AUDIOClient::getPlaybackDescriptorFromName(const QString& name)
{
    const QMutexLocker lock(&m_mutex);
    try {
        return findDevice(listDevices(kPlayback, m_playbackMode,
                                      "AUDIOClient::getPlaybackDescriptorFromName: Error getting playback device "
                                      "list! error %1"),
                          name, true);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getPlaybackDescriptorFromName");
        return {};
    }
}

QString AUDIOClient::getPlaybackNameFromDescriptor(const QString& descriptor)
{
    const QMutexLocker lock(&m_mutex);
    try {
        return findDevice(listDevices(kPlayback, m_playbackMode,
                                      "AUDIOClient::getPlaybackNameFromDescriptor: Error getting playback device "
                                      "list! error %1"),
                          descriptor, false);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getPlaybackNameFromDescriptor");
        return {};
    }
}

QString AUDIOClient::getDeviceCaptureDescriptorFromName(const QString& name)
{
    const QMutexLocker lock(&m_mutex);
    try {
        return findDevice(listDevices(kCapture, m_captureMode,
                                      "AUDIOClient::getDeviceCaptureDescriptorFromName: Error getting capture device "
                                      "list! error %1"),
                          name, true);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getDeviceCaptureDescriptorFromName");
        return {};
    }
}

QString AUDIOClient::getDeviceCaptureNameFromDescriptor(const QString& descriptor)
{
    const QMutexLocker lock(&m_mutex);
    try {
        return findDevice(listDevices(kCapture, m_captureMode,
                                      "AUDIOClient::getDeviceCaptureNameFromDescriptor: Error getting capture device "
                                      "list! error %1"),
                          descriptor, false);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getDeviceCaptureNameFromDescriptor!");
        return {};
    }
}

QStringList AUDIOClient::getDevicePlaybackListDescriptors()
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getDevicePlaybackListDescriptor: server not connected!");
            return {};
        }
        char* mode = nullptr;
        const unsigned int code = plugin()->ts3client_getDefaultPlayBackMode(&mode);
        if (code != 0) {
            logCritical("AUDIOClient::getDevicePlaybackListDescriptor: Error getting default playback mode! error %1",
                        code);
            return {};
        }
        return column(listDevices(kPlayback, mode,
                                  "AUDIOClient::getDevicePlaybackListDescriptor: Error getting playback device list! "
                                  "error %1"),
                      false);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getDevicePlaybackListDescriptors");
        return {};
    }
}

QStringList AUDIOClient::getDeviceCaptureListNames()
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getDeviceCaptureListNames: server not connected!");
            return {};
        }
        char* mode = nullptr;
        const unsigned int code = plugin()->ts3client_getDefaultCaptureMode(&mode);
        if (code != 0) {
            logCritical("AUDIOClient::getDeviceCaptureListNames: Error getting default capture mode! error %1", code);
            return {};
        }
        return column(listDevices(kCapture, mode,
                                  "AUDIOClient::getDeviceCaptureListNames: Error getting capture device list! error "
                                  "%1"),
                      true);
    } catch (...) {
        logCritical("Crash in  AUDIOClient::getDeviceCaptureListNames");
        return {};
    }
}

QStringList AUDIOClient::getDevicePlaybackListDescriptors2(const char* mode)
{
    const QMutexLocker lock(&m_mutex);
    try {
        return column(listDevices(kPlayback, mode,
                                  "AUDIOClient::getDevicePlaybackListDescriptors2: Error getting playback device "
                                  "list! error %1"),
                      false);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getDevicePlaybackListDescriptors2");
        return {};
    }
}

QStringList AUDIOClient::getDevicePlaybackListNames2(const char* mode)
{
    const QMutexLocker lock(&m_mutex);
    try {
        return column(listDevices(kPlayback, mode,
                                  "AUDIOClient::getDevicePlaybackListNames2: Error getting playback device list! error "
                                  "%1"),
                      true);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getDevicePlaybackListNames2");
        return {};
    }
}

QStringList AUDIOClient::getDeviceCaptureListDescriptors2(const char* mode)
{
    const QMutexLocker lock(&m_mutex);
    try {
        return column(listDevices(kCapture, mode,
                                  "AUDIOClient::getDeviceCaptureListDescriptors2: Error getting capture device list! "
                                  "error %1"),
                      false);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getDeviceCaptureListDescriptors2");
        return {};
    }
}

QStringList AUDIOClient::getDeviceCaptureListNames2(const char* mode)
{
    const QMutexLocker lock(&m_mutex);
    try {
        return column(listDevices(kCapture, mode,
                                  "AUDIOClient::getDeviceCaptureListNames2: Error getting capture device list! error "
                                  "%1"),
                      true);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getDeviceCaptureListNames2");
        return {};
    }
}

namespace {
QString defaultDescriptor(const Direction& direction, const char* line)
{
    char** pair = nullptr;
    const unsigned int code = (plugin()->*direction.defaultDevice)("", &pair);
    if (code != 0) {
        logCritical(line, code);
        return {};
    }
    if (!pair)
        return {};
    QString descriptor = QString::fromUtf8(pair[1] ? pair[1] : "");
    plugin()->ts3client_freeMemory(pair[0]);
    plugin()->ts3client_freeMemory(pair[1]);
    plugin()->ts3client_freeMemory(pair);
    return descriptor;
}
} // namespace

QString AUDIOClient::getDefaultDevicePlayBackDescriptor()
{
    const QMutexLocker lock(&m_mutex);
    try {
        return defaultDescriptor(kPlayback, "AUDIOClient::getDefaultDevicePlayBackDescriptor: Error getting default "
                                            "playback device! error %1");
    } catch (...) {
        logCritical("Crash in AUDIOClient::getDefaultDevicePlayBackDescriptor");
        return {};
    }
}

QString AUDIOClient::getDefaultDeviceCaptureDescriptor()
{
    const QMutexLocker lock(&m_mutex);
    try {
        return defaultDescriptor(kCapture, "AUDIOClient::getDefaultDeviceCaptureDescriptor: Error getting default "
                                           "capture device! error %1");
    } catch (...) {
        logCritical("Crash in AUDIOClient::getDefaultDeviceCaptureDescriptor");
        return {};
    }
}

QString AUDIOClient::getSelectedDevicePlayBackMode()
{
    const QMutexLocker lock(&m_mutex);
    return m_playbackModeName;
}

QString AUDIOClient::getSelectedDevicePlayBackName()
{
    const QMutexLocker lock(&m_mutex);
    return m_playbackDeviceName;
}

QString AUDIOClient::getSelectedDevicePlayBackDescriptor()
{
    const QMutexLocker lock(&m_mutex);
    return m_playbackDeviceDescriptor;
}

QString AUDIOClient::getSelectedDeviceCaptureMode()
{
    const QMutexLocker lock(&m_mutex);
    return m_captureModeName;
}

QString AUDIOClient::getSelectedDeviceCaptureName()
{
    const QMutexLocker lock(&m_mutex);
    return m_captureDeviceName;
}

QString AUDIOClient::getSelectedDeviceCaptureDescriptor()
{
    const QMutexLocker lock(&m_mutex);
    return m_captureDeviceDescriptor;
}

void AUDIOClient::clearSelectedDevicePlayBackDescriptor()
{
    const QMutexLocker lock(&m_mutex);
    m_playbackDeviceDescriptor = kNoDevice;
}

void AUDIOClient::clearSelectedDeviceCaptureDescriptor()
{
    const QMutexLocker lock(&m_mutex);
    m_captureDeviceDescriptor = kNoDevice;
}

// --- Opening and closing -------------------------------------------------------------------------------------------

namespace {
/// Switches the playback hardware on and the output mute off where needed, after a successful open.
void enablePlayback(unsigned long long handler, const QString& operation,
                    const std::function<QString(unsigned)>& describe)
{
    int value = 0;
    unsigned int code = plugin()->ts3client_getClientSelfVariableAsInt(handler, library::ClientOutputHardware, &value);
    if (code != 0) {
        logCritical(QStringLiteral("AUDIOClient::%1: Error getting custom playback hardware status! %2 = %3")
                        .arg(operation)
                        .arg(code)
                        .arg(describe(code)));
        return;
    }
    if (value == 0) {
        code = plugin()->ts3client_setClientSelfVariableAsInt(handler, library::ClientOutputHardware, 1);
        if (code != 0)
            logCritical(QStringLiteral("AUDIOClient::%1: Error enabling custom playback hardware status! %2 = %3")
                            .arg(operation)
                            .arg(code)
                            .arg(describe(code)));
    }
    code = plugin()->ts3client_getClientSelfVariableAsInt(handler, library::ClientOutputMuted, &value);
    if (code != 0) {
        logCritical(QStringLiteral("AUDIOClient::%1: Error getting custom playback output muted status! %2 = %3")
                        .arg(operation)
                        .arg(code)
                        .arg(describe(code)));
        return;
    }
    if (value == 1) {
        code = plugin()->ts3client_setClientSelfVariableAsInt(handler, library::ClientOutputMuted, 0);
        if (code != 0)
            logCritical(QStringLiteral("AUDIOClient::%1: Error unmuting custom playback hardware status! %2 = %3")
                            .arg(operation)
                            .arg(code)
                            .arg(describe(code)));
    }
}
} // namespace

bool AUDIOClient::openDefaultDevicePlayBack()
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::openDefaultDevicePlayBack: server not connected!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::openDefaultDevicePlayBack: serverConnectionHandlerID not initialised!");
            return false;
        }
        const QByteArray device = m_playbackDeviceDescriptor.toUtf8();
        const unsigned int code = plugin()->ts3client_openPlaybackDevice(
            serverConnectionHandlerID, m_playbackMode, device.isEmpty() ? nullptr : device.constData());
        if (code != 0) {
            logCritical("AUDIOClient::openDefaultDevicePlayBack: Error opening default playback device! error %1",
                        code);
            return false;
        }
        enablePlayback(serverConnectionHandlerID, QStringLiteral("openDefaultDevicePlayBack"),
                       [this](unsigned c) { return errorText(c); });
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::openDefaultDevicePlayBack");
        return false;
    }
}

bool AUDIOClient::openCustomDevicePlayBack(const QString& descriptor)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::openCustomDevicePlayBack: server not connected!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::openCustomDevicePlayBack: serverConnectionHandlerID not initialised!");
            return false;
        }
        const QByteArray device = descriptor.toUtf8();
        const unsigned int code =
            device.isEmpty()
                ? 1u
                : plugin()->ts3client_openPlaybackDevice(serverConnectionHandlerID, m_playbackMode, device.constData());
        if (code != 0) {
            logCritical("AUDIOClient::openCustomDevicePlayBack: Error opening custom playback device! error %1", code);
            return false;
        }
        enablePlayback(serverConnectionHandlerID, QStringLiteral("openCustomDevicePlayBack"),
                       [this](unsigned c) { return errorText(c); });
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::openCustomDevicePlayBack");
        return false;
    }
}

bool AUDIOClient::openDefaultDeviceCapture(const QString& denoise, const QString& echo, const QString& vad)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::openDefaultDeviceCapture: server not connected!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::openDefaultDeviceCapture: serverConnectionHandlerID not initialised!");
            return false;
        }
        const QByteArray device = m_captureDeviceDescriptor.toUtf8();
        const unsigned int code = plugin()->ts3client_openCaptureDevice(
            serverConnectionHandlerID, m_captureMode, device.isEmpty() ? nullptr : device.constData());
        if (code != 0) {
            logCritical("AUDIOClient::openDefaultDeviceCapture: Error opening default capture device! error %1", code);
            return false;
        }
        if (plugin()->ts3client_activateCaptureDevice(serverConnectionHandlerID) != 0)
            return false;
        initEchocanDenoiseVAD(echo, denoise, vad);
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::openDefaultDeviceCapture");
        return false;
    }
}

bool AUDIOClient::openCustomDeviceCapture(const QString& descriptor, const QString& denoise, const QString& echo,
                                          const QString& vad)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::openCustomDeviceCapture: server not connected!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::openCustomDeviceCapture: serverConnectionHandlerID not initialised!");
            return false;
        }
        const QByteArray device = descriptor.toUtf8();
        const unsigned int code =
            device.isEmpty()
                ? 1u
                : plugin()->ts3client_openCaptureDevice(serverConnectionHandlerID, m_captureMode, device.constData());
        if (code != 0) {
            logCritical("AUDIOClient::openCustomDeviceCapture: Error opening custom capture device! error %1", code);
            return false;
        }
        if (plugin()->ts3client_activateCaptureDevice(serverConnectionHandlerID) != 0)
            return false;
        initEchocanDenoiseVAD(echo, denoise, vad);
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::openCustomDeviceCapture");
        return false;
    }
}

void AUDIOClient::initEchocanDenoiseVAD(const QString& echo, const QString& denoise, const QString& vad)
{
    const QMutexLocker lock(&m_mutex);
    try {
        const auto onOff = [](const QString& text) { return text == QLatin1String("false") ? "false" : "true"; };
        unsigned int code = plugin()->ts3client_setPreProcessorConfigValue(serverConnectionHandlerID,
                                                                           library::kEchoCanceling, onOff(echo));
        if (code != 0)
            logCritical("AUDIOClient::initEchocanDenoiseVAD: Error setting preprocessor echo_canceling: error %1",
                        code);
        code = plugin()->ts3client_setPreProcessorConfigValue(serverConnectionHandlerID, library::kDenoise,
                                                              onOff(denoise));
        if (code != 0)
            logCritical("AUDIOClient::initEchocanDenoiseVAD: Error setting preprocessor denoise: error %1", code);
        QString level = vad.section(QLatin1Char('.'), 0, 0);
        bool ok = false;
        const int value = level.toInt(&ok, 10);
        if (!ok || value < -30 || value > 30)
            level = QStringLiteral("0.0");
        const QByteArray text = level.toUtf8();
        code = plugin()->ts3client_setPreProcessorConfigValue(serverConnectionHandlerID, library::kVoiceActivationLevel,
                                                              text.constData());
        if (code != 0)
            logCritical("AUDIOClient::initEchocanDenoiseVAD: Error setting preprocessor vad: %1", code);
    } catch (...) {
        logCritical("Crash in AUDIOClient::initEchocanDenoiseVAD");
    }
}

bool AUDIOClient::closeDefaultDevicePlayBack()
{
    const QMutexLocker lock(&m_mutex);
    logDebug("AUDIOClient::closeDefaultDevicePlayBack");
    try {
        if (!plugin()->isInitialised()) {
            logCritical("AUDIOClient::closeDefaultDevicePlayBack: library not initialised!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::closeDefaultDevicePlayBack: serverConnectionHandlerID not initialised!");
            return false;
        }
        bool result = true;
        // The completion may come on the library's thread before this thread waits: the flag keeps it.
        {
            const std::lock_guard wait(m_shutdownWaitMutex);
            m_playbackShutdownComplete = false;
        }
        const unsigned int code = plugin()->ts3client_initiateGracefulPlaybackShutdown(serverConnectionHandlerID);
        if (code == 0) {
            std::unique_lock wait(m_shutdownWaitMutex);
            m_shutdownWaitCondition.wait_for(wait, std::chrono::milliseconds(kPlaybackShutdownWaitMs),
                                             [this] { return m_playbackShutdownComplete; });
        } else {
            logCritical("AUDIOClient::closeDefaultDevicePlayBack: Error closing default playback device! Error %1",
                        code);
            result = false;
        }
        logDebug("AUDIOClient::closeDefaultDevicePlayBack:[audio]client_closePlaybackDevice");
        if (plugin()->isInitialised()) {
            const unsigned int closed = plugin()->ts3client_closePlaybackDevice(serverConnectionHandlerID);
            if (closed != 0)
                logDebug("AUDIOClient::closeDefaultDevicePlayBack:[audio]client_closePlaybackDevice: Error closing "
                         "default playback device! Error: %1 = %2",
                         closed, errorText(closed));
        } else {
            logDebug("AUDIOClient::closeDefaultDevicePlayBack: library not initialised!");
        }
        return result;
    } catch (...) {
        logCritical("Crash in AUDIOClient::closeDefaultDevicePlayBack");
        return false;
    }
}

bool AUDIOClient::closeCustomDevicePlayBack(const QString&)
{
    return closeDefaultDevicePlayBack();
}

bool AUDIOClient::closeCustomDevicePlayBackUngracefully(const QString&)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!plugin()->isInitialised()) {
            logCritical("AUDIOClient::closeCustomDevicePlayBackUngracefully: library not initialised!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::closeCustomDevicePlayBackUngracefully: serverConnectionHandlerID not "
                        "initialised!");
            return false;
        }
        const unsigned int code = plugin()->ts3client_closePlaybackDevice(serverConnectionHandlerID);
        if (code != 0) {
            logCritical("AUDIOClient::closeCustomDevicePlayBackUngracefully: Error closing default playback device! "
                        "error %1",
                        code);
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::closeCustomDevicePlayBackUngracefully");
        return false;
    }
}

bool AUDIOClient::closeDefaultDeviceCapture()
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!plugin()->isInitialised()) {
            logCritical("AUDIOClient::closeDefaultDeviceCapture: library not initialised!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::closeDefaultDeviceCapture: serverConnectionHandlerID not initialised!");
            return false;
        }
        const unsigned int code = plugin()->ts3client_closeCaptureDevice(serverConnectionHandlerID);
        if (code != 0) {
            logCritical("AUDIOClient::closeDefaultDeviceCapture: Error closing capture device! error %1", code);
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::closeDefaultDeviceCapture!");
        return false;
    }
}

bool AUDIOClient::closeCustomDeviceCapture(const QString&)
{
    return closeDefaultDeviceCapture();
}

// --- Codec ---------------------------------------------------------------------------------------------------------

namespace {
const QString* const kCodecNames[] = {&strCODEC_SPEEX_NARROWBAND, &strCODEC_SPEEX_WIDEBAND,
                                      &strCODEC_SPEEX_ULTRAWIDEBAND, &strCODEC_CELT_MONO};
}

QStringList AUDIOClient::getCodecList()
{
    return {strCODEC_CELT_MONO, strCODEC_SPEEX_ULTRAWIDEBAND, strCODEC_SPEEX_WIDEBAND, strCODEC_SPEEX_NARROWBAND};
}

QString AUDIOClient::getChannelCodec(unsigned long long channelID)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getChannelCodec: server not connected!");
            return {};
        }
        if (channelID == 0) {
            logCritical("AUDIOClient::getChannelCodec: channelID is 0!");
            return {};
        }
        int codec = -1;
        const unsigned int code = plugin()->ts3client_getChannelVariableAsInt(serverConnectionHandlerID, channelID,
                                                                              library::ChannelCodec, &codec);
        if (code != 0) {
            logCritical("AUDIOClient::getChannelCodec: Error getting channel codec! error %1", code);
            return {};
        }
        return codec >= 0 && codec <= 3 ? *kCodecNames[codec] : QString();
    } catch (...) {
        logCritical("Crash in AUDIOClient::getChannelCodec!");
        return {};
    }
}

QString AUDIOClient::getSelectedCodec()
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::getSelectedCodec: server not connected!");
            return {};
        }
        const quint64 channel = getClientChannelID();
        if (channel == 0) {
            logCritical("AUDIOClient::getSelectedCodec: channelID is 0!");
            return {};
        }
        return getChannelCodec(channel);
    } catch (...) {
        logCritical("Crash in  AUDIOClient::getSelectedCodec");
        return {};
    }
}

bool AUDIOClient::setCodec(const QString& name)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::setCodec: server not connected!");
            return false;
        }
        if (name.isEmpty()) {
            logCritical("AUDIOClient::setCodec: codec name is empty!");
            return false;
        }
        const quint64 channel = getClientChannelID();
        if (channel == 0) {
            logCritical("AUDIOClient::setCodec: channelID is 0!");
            return false;
        }
        int codec = 0;
        for (int i = 0; i < 4; ++i)
            if (name == *kCodecNames[i])
                codec = i;
        return setChannelCodec(channel, codec);
    } catch (...) {
        logCritical("Crash in AUDIOClient::setCodec");
        return false;
    }
}

bool AUDIOClient::setChannelCodec(unsigned long long channelID, int codec)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::setChannelCodec: server not connected!");
            return false;
        }
        if (channelID == 0) {
            logCritical("AUDIOClient::setChannelCodec: channelID is 0!");
            return false;
        }
        unsigned int code = plugin()->ts3client_setChannelVariableAsInt(serverConnectionHandlerID, channelID,
                                                                        library::ChannelCodec, codec);
        if (code != 0) {
            logCritical("AUDIOClient::setChannelCodec: Error setting channel codec! error %1", code);
            return false;
        }
        code = plugin()->ts3client_flushChannelUpdates(serverConnectionHandlerID, channelID);
        if (code != 0) {
            logCritical("AUDIOClient::setChannelCodec: Error flushing channel update! error %1", code);
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::setChannelCodec!");
        return false;
    }
}

} // namespace audio::ts3sdk
