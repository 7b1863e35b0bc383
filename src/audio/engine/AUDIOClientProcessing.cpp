// Sound levels, preprocessing, mute and the quality bar of the voice client facade.

#include "audio/engine/AUDIOClient.h"
#include "audio/engine/AUDIOPlugin.h"
#include "base/Log.h"

#include <algorithm>
#include <functional>

namespace audio::ts3sdk {

namespace {
AUDIOPlugin* plugin()
{
    return AUDIOPlugin::Instance();
}
} // namespace

bool AUDIOClient::setPlaybackConfigValueAsFloat(float volume)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!plugin()->isInitialised()) {
            logCritical("AUDIOClient::setPlaybackConfigValueAsFloat: library not initialised!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::setPlaybackConfigValueAsFloat: serverConnectionHandlerID not initialised!");
            return false;
        }
        const QByteArray value = QString::number(volume, 'g', 6).toUtf8();
        const unsigned int code = plugin()->ts3client_setPlaybackConfigValue(
            serverConnectionHandlerID, library::kVolumeModifier, value.constData());
        if (code != 0) {
            logCritical("AUDIOClient::setPlaybackConfigValueAsFloat: Error setting playback volume! %1 = %2", code,
                        errorText(code));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::setPlaybackConfigValueAsFloat");
        return false;
    }
}

float AUDIOClient::getPlaybackConfigValueAsFloat()
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!plugin()->isInitialised()) {
            logCritical("AUDIOClient::getPlaybackConfigValueAsFloat: library not initialised!");
            return 0;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::getPlaybackConfigValueAsFloat: serverConnectionHandlerID not initialised!");
            return 0;
        }
        float value = 0;
        const unsigned int code = plugin()->ts3client_getPlaybackConfigValueAsFloat(serverConnectionHandlerID,
                                                                                    library::kVolumeModifier, &value);
        if (code != 0) {
            logCritical("AUDIOClient::getPlaybackConfigValueAsFloat: Error getting playback volume! %1 = %2", code,
                        errorText(code));
            return 0;
        }
        return value;
    } catch (...) {
        logCritical("Crash in AUDIOClient::getPlaybackConfigValueAsFloat");
        return 0;
    }
}

bool AUDIOClient::setMicrophoneConfigValueAsInt(int level)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!plugin()->isInitialised()) {
            logCritical("AUDIOClient::setMicrophoneConfigValueAsInt: library not initialised!");
            return false;
        }
        if (!hasServerConnectionHandlerID()) {
            logCritical("AUDIOClient::setMicrophoneConfigValueAsInt: serverConnectionHandlerID not initialised!");
            return false;
        }
        const QByteArray value = QByteArray::number(level * 300);
        const unsigned int code = plugin()->ts3client_setPreProcessorConfigValue(serverConnectionHandlerID,
                                                                                 library::kAgcLevel, value.constData());
        if (code != 0) {
            logCritical("AUDIOClient::setMicrophoneConfigValueAsInt: Error setting microphone level! %1 = %2", code,
                        errorText(code));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::setMicrophoneConfigValueAsInt");
        return false;
    }
}

void AUDIOClient::ts3client_setVADLevel(const QString& level)
{
    if (level.isEmpty()) {
        logCritical("Empty strLevel in AUDIOClient::setVADLevel");
        return;
    }
    const QMutexLocker lock(&m_mutex);
    try {
        const QByteArray value = level.toUtf8();
        plugin()->ts3client_setPreProcessorConfigValue(serverConnectionHandlerID, library::kVoiceActivationLevel,
                                                       value.constData());
    } catch (...) {
        logCritical("Crash in AUDIOClient::setVADLevel");
    }
}

namespace {
QString readPreprocessor(unsigned long long handler, const char* key)
{
    char* text = nullptr;
    plugin()->ts3client_getPreProcessorConfigValue(handler, key, &text);
    if (!text)
        return {};
    QString value = QString::fromUtf8(text);
    plugin()->ts3client_freeMemory(text);
    return value;
}
} // namespace

QString AUDIOClient::ts3client_getVADLevel()
{
    const QMutexLocker lock(&m_mutex);
    try {
        return readPreprocessor(serverConnectionHandlerID, library::kVoiceActivationLevel);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getVADLevel");
        return {};
    }
}

void AUDIOClient::ts3client_setEchoCan(bool on)
{
    const QMutexLocker lock(&m_mutex);
    try {
        plugin()->ts3client_setPreProcessorConfigValue(serverConnectionHandlerID, library::kEchoCanceling,
                                                       on ? "true" : "false");
    } catch (...) {
        logCritical("Crash in AUDIOClient::setEchoCan");
    }
}

QString AUDIOClient::ts3client_getEchoCan()
{
    const QMutexLocker lock(&m_mutex);
    try {
        return readPreprocessor(serverConnectionHandlerID, library::kEchoCanceling);
    } catch (...) {
        logCritical("Crash in  AUDIOClient::getEchoCan");
        return {};
    }
}

void AUDIOClient::ts3client_setDenoise(bool on)
{
    const QMutexLocker lock(&m_mutex);
    try {
        plugin()->ts3client_setPreProcessorConfigValue(serverConnectionHandlerID, library::kDenoise,
                                                       on ? "true" : "false");
    } catch (...) {
        logCritical("Crash in AUDIOClient::setDenoise");
    }
}

QString AUDIOClient::ts3client_getDenoise()
{
    const QMutexLocker lock(&m_mutex);
    try {
        return readPreprocessor(serverConnectionHandlerID, library::kDenoise);
    } catch (...) {
        logCritical("Crash in AUDIOClient::getDenoise");
        return {};
    }
}

bool AUDIOClient::clientUnOrMuteOne(const QString& name, bool mute)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::clientUnOrMuteOne: server not connected!");
            return false;
        }
        bool ok = false;
        const uint id = name.toUInt(&ok, 10);
        if (!ok) {
            logCritical("AUDIOClient::clientUnOrMuteOne: invalid client name!");
            return false;
        }
        return requestClientUnOrMuteOne(static_cast<quint16>(id), mute);
    } catch (...) {
        logCritical("Crash in AUDIOClient::clientUnOrMuteOne");
        return false;
    }
}

bool AUDIOClient::requestClientUnOrMuteOne(quint16 clientID, bool mute)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::requestClientUnOrMuteOne: server not connected!");
            return false;
        }
        const unsigned short ids[] = {clientID, 0};
        const unsigned int code =
            mute ? plugin()->ts3client_requestMuteClients(serverConnectionHandlerID, ids, nullptr)
                 : plugin()->ts3client_requestUnmuteClients(serverConnectionHandlerID, ids, nullptr);
        if (code != 0) {
            logCritical("%1 error %2 = %3",
                        mute ? "AUDIOClient::requestClientUnOrMuteOne: failed to request mute one user!"
                             : "AUDIOClient::requestClientUnOrMuteOne: failed to request unmute one user!",
                        code, errorText(code));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::requestClientUnOrMuteOne");
        return false;
    }
}

bool AUDIOClient::clientUnOrMuteAll(bool mute)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::clientUnOrMuteAll: server not connected!");
            return false;
        }
        const quint64 channel = getClientChannelID();
        if (channel == 0) {
            logCritical("AUDIOClient::clientUnOrMuteAll: channelID is 0!");
            return false;
        }
        QList<unsigned short> ids = getChannelClientIDsList(channel);
        ids.append(0);
        const unsigned int code =
            mute ? plugin()->ts3client_requestMuteClients(serverConnectionHandlerID, ids.constData(), nullptr)
                 : plugin()->ts3client_requestUnmuteClients(serverConnectionHandlerID, ids.constData(), nullptr);
        if (code != 0) {
            logCritical("%1 error %2 = %3",
                        mute ? "AUDIOClient::clientUnOrMuteAll: failed to mute all clients! "
                             : "AUDIOClient::clientUnOrMuteAll: failed to unmute all clients! ",
                        code, errorText(code));
            return false;
        }
        return true;
    } catch (...) {
        logCritical("Crash in AUDIOClient::clientUnOrMuteAll");
        return false;
    }
}

namespace {
/// Sets one own variable and sends it; false (logged) when either step fails. A flush that found nothing to send
/// counts as success where `quietUnchanged` says so.
bool setSelfFlag(unsigned long long handler, library::ClientVariable variable, bool on, const char* operation,
                 bool quietUnchanged, const std::function<QString(unsigned)>& describe)
{
    unsigned int code = plugin()->ts3client_setClientSelfVariableAsInt(handler, variable, on ? 1 : 0);
    if (code != 0) {
        logCritical(QStringLiteral("AUDIOClient::%1: Error toggling push-to-talk: %2 = %3")
                        .arg(QString::fromLatin1(operation))
                        .arg(code)
                        .arg(describe(code)));
        return false;
    }
    code = plugin()->ts3client_flushClientSelfUpdates(handler);
    if (code == library::NothingToUpdate && quietUnchanged)
        return true;
    if (code != 0) {
        logCritical(QStringLiteral("AUDIOClient::%1: Error flushing after toggling push-to-talk: %2 = %3")
                        .arg(QString::fromLatin1(operation))
                        .arg(code)
                        .arg(describe(code)));
        return code == library::NothingToUpdate;
    }
    return true;
}
} // namespace

void AUDIOClient::clientUnOrMuteMe(bool mute)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::clientUnOrMuteMe: server not connected!");
            return;
        }
        setSelfFlag(serverConnectionHandlerID, library::ClientInputMuted, mute, "clientUnOrMuteMe", false,
                    [this](unsigned c) { return errorText(c); });
    } catch (...) {
        logCritical("Crash in AUDIOClient::clientUnOrMuteMe");
    }
}

void AUDIOClient::unOrMutePlayBackDevice(bool mute)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::unOrMutePlayBackDevice: server not connected!");
            return;
        }
        setSelfFlag(serverConnectionHandlerID, library::ClientPlaybackMuted, mute, "unOrMutePlayBackDevice", false,
                    [this](unsigned c) { return errorText(c); });
    } catch (...) {
        logCritical("Crash in AUDIOClient::unOrMutePlayBackDevice");
    }
}

bool AUDIOClient::unOrMuteCaptureDevice(bool mute)
{
    const QMutexLocker lock(&m_mutex);
    try {
        if (!isConnected()) {
            logCritical("AUDIOClient::unOrMuteCaptureDevice: server not connected!");
            return false;
        }
        return setSelfFlag(serverConnectionHandlerID, library::ClientInputMuted, mute, "unOrMuteCaptureDevice", true,
                           [this](unsigned c) { return errorText(c); });
    } catch (...) {
        logCritical("Crash in AUDIOClient::unOrMuteCaptureDevice");
        return false;
    }
}

namespace {
int barIndex(int position)
{
    // A stored level edited by hand must not read outside the table.
    return std::clamp(position, 1, 14) - 1;
}
} // namespace

int AUDIOClient::getCodecFromQualityBarValue(int position)
{
    return AudioQualityOptions[0][barIndex(position)];
}

int AUDIOClient::getFinetuneFromQualityBarValue(int position)
{
    return AudioQualityOptions[1][barIndex(position)];
}

} // namespace audio::ts3sdk
