// The voice library's callbacks: each writes its line, then re-emits the event as a signal of the plug-in. They run
// on the library's threads and take no lock; event signals reach the voice client queued, the shutdown completion
// and the audio frames directly.

#include "audio/engine/AUDIOPlugin.h"
#include "base/Log.h"

namespace audio::ts3sdk {

namespace {

const QString kPrefix = QStringLiteral("AUDIOPlugin::[audio]client_");

QString text(const char* value)
{
    return value ? QString::fromUtf8(value) : QString();
}

QString latin1(const char* value)
{
    return value ? QString::fromLatin1(value) : QString();
}

QString orDash(const char* value)
{
    return value ? QString::fromUtf8(value) : QStringLiteral("-");
}

QString eventLogName(const char* event)
{
    return kPrefix + QString::fromLatin1(event) + QStringLiteral("_Callback");
}

/// Runs `emitter` on the plug-in when it exists and, for a gated event, the library is initialised.
template <typename Emitter>
void deliver(const char* event, bool gated, Emitter emitter, const char* crashPrefix = "Crash in ")
{
    try {
        AUDIOPlugin* plugin = AUDIOPlugin::existingInstance();
        if (!plugin || (gated && !plugin->isInitialised())) {
            logCritical(eventLogName(event) + QStringLiteral(": library not initialised!"));
            return;
        }
        emitter(plugin);
    } catch (...) {
        logCritical(QString::fromLatin1(crashPrefix) + eventLogName(event));
    }
}

QSharedPointer<QByteArray> copyFrame(const short* samples, int sampleCount, int channels)
{
    auto frame = QSharedPointer<QByteArray>::create();
    const qsizetype bytes = qsizetype(sampleCount) * channels * 2;
    if (samples && bytes > 0)
        frame->append(reinterpret_cast<const char*>(samples), bytes);
    return frame;
}

} // namespace

void AUDIOPlugin::ts3client_onConnectStatusChangeEvent_Callback(quint64 handler, int newStatus, unsigned int error)
{
    logDebug(kPrefix + QStringLiteral("onConnectStatusChangeEvent_Callback: serverConnectionHandlerID: %1  newStatus: "
                                      "%2 errorNumber: %3")
                           .arg(handler)
                           .arg(newStatus)
                           .arg(error));
    deliver("onConnectStatusChangeEvent", true, [&](AUDIOPlugin* plugin) {
        plugin->setConnectStatus(static_cast<ConnectStatus>(newStatus));
        emit plugin->audioplugin_onConnectStatusChangeEvent_Callback(handler, newStatus, error);
    });
}

void AUDIOPlugin::ts3client_onServerProtocolVersionEvent_Callback(quint64, int protocolVersion)
{
    logDebug(kPrefix +
             QStringLiteral("onServerProtocolVersionEvent_Callback: protocolVersion %1").arg(protocolVersion));
}

void AUDIOPlugin::ts3client_onNewChannelEvent_Callback(quint64 handler, quint64 channelID, quint64 channelParentID)
{
    logDebug(kPrefix + QStringLiteral("onNewChannelEvent_Callback: serverConnectionHandlerID: %1 channelID: %2 "
                                      "channelParentID: %3")
                           .arg(handler)
                           .arg(channelID)
                           .arg(channelParentID));
    deliver("onNewChannelEvent", true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onNewChannelEvent_Callback(handler, channelID, channelParentID);
    });
}

void AUDIOPlugin::ts3client_onNewChannelCreatedEvent_Callback(quint64 handler, quint64 channelID,
                                                              quint64 channelParentID, quint16 invokerID,
                                                              const char* invokerName,
                                                              const char* invokerUniqueIdentifier)
{
    logDebug(kPrefix + QStringLiteral("onNewChannelCreatedEvent_Callback: serverConnectionHandlerID: %1 channelID: %2 "
                                      "channelParentID: %3 invokerID: %4 invokerName: %5 invokerUniqueIdentifier: %6")
                           .arg(handler)
                           .arg(channelID)
                           .arg(channelParentID)
                           .arg(invokerID)
                           .arg(latin1(invokerName), latin1(invokerUniqueIdentifier)));
    deliver("onNewChannelCreatedEvent", true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onNewChannelCreatedEvent_Callback(handler, channelID, channelParentID, invokerID,
                                                                   text(invokerName), text(invokerUniqueIdentifier));
    });
}

void AUDIOPlugin::ts3client_onDelChannelEvent_Callback(quint64 handler, quint64 channelID, quint16 invokerID,
                                                       const char* invokerName, const char* invokerUniqueIdentifier)
{
    logDebug(kPrefix + QStringLiteral("onDelChannelEvent_Callback: serverConnectionHandlerID: %1 channelID: %2 "
                                      "invokerID: %3 invokerName: %4 invokerUniqueIdentifier: %5")
                           .arg(handler)
                           .arg(channelID)
                           .arg(invokerID)
                           .arg(latin1(invokerName), latin1(invokerUniqueIdentifier)));
    deliver("onDelChannelEvent", true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onDelChannelEvent_Callback(handler, channelID, invokerID, text(invokerName),
                                                            text(invokerUniqueIdentifier));
    });
}

void AUDIOPlugin::ts3client_onChannelMoveEvent_Callback(quint64 handler, quint64 channelID, quint64 newChannelParentID,
                                                        quint16 invokerID, const char* invokerName,
                                                        const char* invokerUniqueIdentifier)
{
    logDebug(kPrefix + QStringLiteral("onChannelMoveEvent_Callback: channelID: %1 newChannelParentID: %2 invokerID: %3 "
                                      "invokerName: %4 invokerUniqueIdentifier: %5")
                           .arg(channelID)
                           .arg(newChannelParentID)
                           .arg(invokerID)
                           .arg(text(invokerName), text(invokerUniqueIdentifier)));
    deliver("onChannelMoveEvent", true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onChannelMoveEvent_Callback(handler, channelID, newChannelParentID, invokerID,
                                                             text(invokerName), text(invokerUniqueIdentifier));
    });
}

void AUDIOPlugin::ts3client_onUpdateChannelEvent_Callback(quint64 handler, quint64 channelID)
{
    logDebug(kPrefix + QStringLiteral("onUpdateChannelEvent_Callback: channelID ") + QString::number(channelID));
    deliver("onUpdateChannelEvent", true,
            [&](AUDIOPlugin* plugin) { emit plugin->audioplugin_onUpdateChannelEvent_Callback(handler, channelID); });
}

void AUDIOPlugin::ts3client_onUpdateChannelEditedEvent_Callback(quint64 handler, quint64 channelID, quint16 invokerID,
                                                                const char* invokerName,
                                                                const char* invokerUniqueIdentifier)
{
    logDebug(kPrefix + QStringLiteral("onUpdateChannelEditedEvent_Callback: channelID: %1 invokerID: %2 invokerName: "
                                      "%3 invokerUniqueIdentifier: %4")
                           .arg(channelID)
                           .arg(invokerID)
                           .arg(latin1(invokerName), latin1(invokerUniqueIdentifier)));
    deliver("onUpdateChannelEditedEvent", true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onUpdateChannelEditedEvent_Callback(handler, channelID, invokerID, text(invokerName),
                                                                     text(invokerUniqueIdentifier));
    });
}

void AUDIOPlugin::ts3client_onUpdateClientEvent_Callback(quint64, quint16 clientID)
{
    logDebug(kPrefix + QStringLiteral("onUpdateClientEvent_Callback: clientID %1").arg(clientID));
}

void AUDIOPlugin::ts3client_onClientMoveEvent_Callback(quint64 handler, quint16 clientID, quint64 oldChannelID,
                                                       quint64 newChannelID, int visibility, const char* moveMessage)
{
    logDebug(kPrefix + QStringLiteral("onClientMoveEvent_Callback: clientID: %1 oldChannelID: %2 newChannelID: %3 "
                                      "visibility: %4 moveMessage: %5")
                           .arg(clientID)
                           .arg(oldChannelID)
                           .arg(newChannelID)
                           .arg(visibility)
                           .arg(text(moveMessage)));
    deliver("onClientMoveEvent", true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onClientMoveEvent_Callback(handler, clientID, oldChannelID, newChannelID, visibility,
                                                            text(moveMessage));
    });
}

void AUDIOPlugin::ts3client_onClientMoveSubscriptionEvent_Callback(quint64, quint16 clientID, quint64 oldChannelID,
                                                                   quint64 newChannelID, int visibility)
{
    logDebug(kPrefix + QStringLiteral("onClientMoveSubscriptionEvent_Callback: clientID: %1 oldChannelID: %2 "
                                      "newChannelID: %3 visibility: %4")
                           .arg(clientID)
                           .arg(oldChannelID)
                           .arg(newChannelID)
                           .arg(visibility));
}

void AUDIOPlugin::ts3client_onClientMoveTimeoutEvent_Callback(quint64, quint16 clientID, quint64 oldChannelID,
                                                              quint64 newChannelID, int visibility,
                                                              const char* timeoutMessage)
{
    logDebug(kPrefix + QStringLiteral("onClientMoveTimeoutEvent_Callback: clientID: %1 oldChannelID: %2 newChannelID: "
                                      "%3 visibility: %4 timeoutMessage: %5")
                           .arg(clientID)
                           .arg(oldChannelID)
                           .arg(newChannelID)
                           .arg(visibility)
                           .arg(text(timeoutMessage)));
}

void AUDIOPlugin::ts3client_onClientMoveMovedEvent_Callback(quint64 handler, quint16 clientID, quint64 oldChannelID,
                                                            quint64 newChannelID, int visibility, quint16 moverID,
                                                            const char* moverName, const char* moverUniqueIdentifier,
                                                            const char* moveMessage)
{
    logDebug(kPrefix + QStringLiteral("onClientMoveMovedEvent_Callback: clientID: %1 oldChannelID: %2 newChannelID: "
                                      "%3 visibility: %4 moverID: %5 moverName: %6 moverUniqueIdentifier: %7 "
                                      "moveMessage: %8")
                           .arg(clientID)
                           .arg(oldChannelID)
                           .arg(newChannelID)
                           .arg(visibility)
                           .arg(moverID)
                           .arg(text(moverName), text(moverUniqueIdentifier), text(moveMessage)));
    deliver("onClientMoveMovedEvent", true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onClientMoveMovedEvent_Callback(handler, clientID, oldChannelID, newChannelID,
                                                                 visibility, moverID, text(moverName),
                                                                 text(moverUniqueIdentifier), text(moveMessage));
    });
}

namespace {
QString kickLine(const char* event, quint16 clientID, quint64 oldChannelID, quint64 newChannelID, int visibility,
                 quint16 kickerID, const char* kickerName, const char* kickerUniqueIdentifier, const char* kickMessage)
{
    return kPrefix + QString::fromLatin1(event) +
           QStringLiteral("_Callback: clientID: %1 oldChannelID: %2 newChannelID: %3 visibility: %4 kickerID: %5 "
                          "kickerName: %6 kickerUniqueIdentifier: %7 kickMessage: %8")
               .arg(clientID)
               .arg(oldChannelID)
               .arg(newChannelID)
               .arg(visibility)
               .arg(kickerID)
               .arg(text(kickerName), text(kickerUniqueIdentifier), text(kickMessage));
}
} // namespace

void AUDIOPlugin::ts3client_onClientKickFromChannelEvent_Callback(
    quint64 handler, quint16 clientID, quint64 oldChannelID, quint64 newChannelID, int visibility, quint16 kickerID,
    const char* kickerName, const char* kickerUniqueIdentifier, const char* kickMessage)
{
    logDebug(kickLine("onClientKickFromChannelEvent", clientID, oldChannelID, newChannelID, visibility, kickerID,
                      kickerName, kickerUniqueIdentifier, kickMessage));
    deliver(
        "onClientKickFromChannelEvent", true,
        [&](AUDIOPlugin* plugin) {
            emit plugin->audioplugin_onClientKickFromChannelEvent_Callback(
                handler, clientID, oldChannelID, newChannelID, visibility, kickerID, text(kickerName),
                text(kickerUniqueIdentifier), text(kickMessage));
        },
        "crash in ");
}

void AUDIOPlugin::ts3client_onClientKickFromServerEvent_Callback(
    quint64 handler, quint16 clientID, quint64 oldChannelID, quint64 newChannelID, int visibility, quint16 kickerID,
    const char* kickerName, const char* kickerUniqueIdentifier, const char* kickMessage)
{
    logDebug(kickLine("onClientKickFromServerEvent", clientID, oldChannelID, newChannelID, visibility, kickerID,
                      kickerName, kickerUniqueIdentifier, kickMessage));
    deliver("onClientKickFromServerEvent", true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onClientKickFromServerEvent_Callback(handler, clientID, oldChannelID, newChannelID,
                                                                      visibility, kickerID, text(kickerName),
                                                                      text(kickerUniqueIdentifier), text(kickMessage));
    });
}

void AUDIOPlugin::ts3client_onClientIDsEvent_Callback(quint64, const char* uniqueClientIdentifier, quint16 clientID,
                                                      const char* clientName)
{
    logDebug(kPrefix +
             QStringLiteral("onClientIDsEvent_Callback: clientID: %1 uniqueClientIdentifier: %2 clientName: %3")
                 .arg(clientID)
                 .arg(text(uniqueClientIdentifier), text(clientName)));
}

void AUDIOPlugin::ts3client_onClientIDsFinishedEvent_Callback(quint64)
{
    logDebug(kPrefix + QStringLiteral("onClientIDsFinishedEvent_Callback: received!"));
}

void AUDIOPlugin::ts3client_onServerEditedEvent_Callback(quint64, quint16 editerID, const char* editerName,
                                                         const char* editerUniqueIdentifier)
{
    logDebug(kPrefix + QStringLiteral("onServerEditedEvent_Callback: editerID: %1 editerName: %2 "
                                      "editerUniqueIdentifier: %3")
                           .arg(editerID)
                           .arg(text(editerName), text(editerUniqueIdentifier)));
}

void AUDIOPlugin::ts3client_onServerUpdatedEvent_Callback(quint64)
{
    logDebug(kPrefix + QStringLiteral("onServerUpdatedEvent_Callback: received!"));
}

void AUDIOPlugin::ts3client_onServerErrorEvent_Callback(quint64, const char* errorMessage, unsigned int error,
                                                        const char* returnCode, const char* extraMessage)
{
    logCritical(QStringLiteral("AUDIOPlugin::onServerErrorEvent: id: %1 errormsg: %2 returncode: %3 extraMessage: %4")
                    .arg(error)
                    .arg(orDash(errorMessage), orDash(returnCode), orDash(extraMessage)));
}

void AUDIOPlugin::ts3client_onServerStopEvent_Callback(quint64 handler, const char* shutdownMessage)
{
    logCritical(
        kPrefix +
        QStringLiteral("onServerStopEvent_Callback: received! shutdownMessage: %1").arg(orDash(shutdownMessage)));
    deliver("onServerStopEvent", true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onServerStopEvent_Callback(handler, text(shutdownMessage));
    });
}

void AUDIOPlugin::ts3client_onTextMessageEvent_Callback(quint64, quint16 targetMode, quint16 toID, quint16 fromID,
                                                        const char* fromName, const char* fromUniqueIdentifier,
                                                        const char* message)
{
    logDebug(kPrefix + QStringLiteral("onTextMessageEvent_Callback: targetMode: %1 toID: %2 fromID: %3 fromName: %4 "
                                      "fromUniqueIdentifier: %5 message: %6")
                           .arg(targetMode)
                           .arg(toID)
                           .arg(fromID)
                           .arg(orDash(fromName), orDash(fromUniqueIdentifier), orDash(message)));
}

void AUDIOPlugin::ts3client_onTalkStatusChangeEvent_Callback(quint64 handler, int status, int isReceivedWhisper,
                                                             quint16 clientID)
{
    logDebug(kPrefix + QStringLiteral("onTalkStatusChangeEvent_Callback: status; %1 isReceivedWhisper: %2 clientID: %3")
                           .arg(status)
                           .arg(isReceivedWhisper)
                           .arg(clientID));
    deliver("onTalkStatusChangeEvent", true, [&](AUDIOPlugin* plugin) {
        emit plugin->audioplugin_onTalkStatusChangeEvent_Callback(handler, status, isReceivedWhisper, clientID);
    });
}

void AUDIOPlugin::ts3client_onIgnoredWhisperEvent_Callback(quint64, quint16 clientID)
{
    logDebug(kPrefix + QStringLiteral("onIgnoredWhisperEvent_Callback: clientID %1").arg(clientID));
}

void AUDIOPlugin::ts3client_onConnectionInfoEvent_Callback(quint64, quint16 clientID)
{
    logDebug(kPrefix + QStringLiteral("onConnectionInfoEvent_Callback: clientID %1").arg(clientID));
}

void AUDIOPlugin::ts3client_onServerConnectionInfoEvent_Callback(quint64)
{
    logDebug(kPrefix + QStringLiteral("onServerConnectionInfoEvent_Callback: received!"));
}

void AUDIOPlugin::ts3client_onChannelSubscribeEvent_Callback(quint64, quint64 channelID)
{
    logDebug(kPrefix + QStringLiteral("onChannelSubscribeEvent_Callback: channelID %1").arg(channelID));
}

void AUDIOPlugin::ts3client_onChannelSubscribeFinishedEvent_Callback(quint64)
{
    logDebug(kPrefix + QStringLiteral("onChannelSubscribeFinishedEvent_Callback: received!"));
}

void AUDIOPlugin::ts3client_onChannelUnsubscribeEvent_Callback(quint64, quint64 channelID)
{
    logDebug(kPrefix + QStringLiteral("onChannelUnsubscribeEvent_Callback: channelID %1").arg(channelID));
}

void AUDIOPlugin::ts3client_onChannelUnsubscribeFinishedEvent_Callback(quint64)
{
    logDebug(kPrefix + QStringLiteral("onChannelUnsubscribeFinishedEvent_Callback: received!"));
}

void AUDIOPlugin::ts3client_onChannelDescriptionUpdateEvent_Callback(quint64, quint64 channelID)
{
    logDebug(kPrefix + QStringLiteral("onChannelDescriptionUpdateEvent_Callback: channelID %1").arg(channelID));
}

void AUDIOPlugin::ts3client_onChannelPasswordChangedEvent_Callback(quint64, quint64 channelID)
{
    logDebug(kPrefix + QStringLiteral("onChannelPasswordChangedEvent_Callback: channelID %1").arg(channelID));
}

void AUDIOPlugin::ts3client_onPlaybackShutdownCompleteEvent_Callback(quint64)
{
    logDebug(kPrefix + QStringLiteral("onPlaybackShutdownCompleteEvent_Callback: received!"));
    deliver("onPlaybackShutdownCompleteEvent", false,
            [](AUDIOPlugin* plugin) { emit plugin->audioplugin_onPlaybackShutdownCompleteEvent_Callback(); });
}

void AUDIOPlugin::ts3client_onSoundDeviceListChangedEvent_Callback(const char*, int playOrCap)
{
    deliver(
        "onSoundDeviceListChangedEvent", false,
        [&](AUDIOPlugin* plugin) { emit plugin->audioplugin_onSoundDeviceListChangedEvent_Callback(playOrCap); },
        "crash in ");
}

void AUDIOPlugin::ts3client_onEditMixedPlaybackVoiceDataEvent_Callback(quint64, short* samples, int sampleCount,
                                                                       int channels, const unsigned int*, unsigned int*)
{
    auto frame = copyFrame(samples, sampleCount, channels);
    try {
        AUDIOPlugin* plugin = AUDIOPlugin::existingInstance();
        if (!plugin) {
            logCritical("AUDIOPlugin::[audio]client_onEditMixedPlaybackVoiceDataEvent_Callback: library not "
                        "initialised!");
            return;
        }
        emit plugin->audiopluginspk_signal(frame, sampleCount, channels);
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::[audio]client_onEditMixedPlaybackVoiceDataEvent_Callback");
    }
}

void AUDIOPlugin::ts3client_onEditCapturedVoiceDataEvent_Callback(quint64, short* samples, int sampleCount,
                                                                  int channels, int*)
{
    auto frame = copyFrame(samples, sampleCount, channels);
    try {
        AUDIOPlugin* plugin = AUDIOPlugin::existingInstance();
        if (!plugin) {
            logCritical("AUDIOPlugin::[audio]ts3client_onEditCapturedVoiceDataEvent_Callback: library not "
                        "initialised!");
            return;
        }
        emit plugin->audioplugincap_signal(frame, sampleCount, channels);
    } catch (...) {
        logCritical("Crash in AUDIOPlugin::[audio]ts3client_onEditCapturedVoiceDataEvent_Callback");
    }
}

void AUDIOPlugin::ts3client_onUserLoggingMessageEvent_Callback(const char* logmessage, int logLevel,
                                                               const char* logChannel, quint64 logID,
                                                               const char* logTime, const char* completeLogString)
{
    static const char* const levelNames[] = {"LogLevel_CRITICAL", "LogLevel_ERROR", "LogLevel_WARNING",
                                             "LogLevel_DEBUG",    "LogLevel_INFO",  "LogLevel_DEVEL"};
    const bool known = logLevel >= 0 && logLevel <= 5;
    const QString line =
        QStringLiteral("onUserLoggingMessageEvent: ID ") + QString::number(logID) + QStringLiteral(" level ") +
        QString::fromLatin1(known ? levelNames[logLevel] : "LogLevel_UNKNOWN") + QStringLiteral(" logmessage ") +
        orDash(logmessage) + QStringLiteral(" logChannel ") + orDash(logChannel) + QStringLiteral(" logTime ") +
        orDash(logTime) + QStringLiteral(" completeLogString ") + orDash(completeLogString);
    if (logLevel == library::LogLevelCritical || logLevel == library::LogLevelError)
        logCritical(line);
    else if (logLevel >= library::LogLevelDebug && logLevel <= library::LogLevelDevel)
        logDebug(line);
    else
        logWarning(line);
}

} // namespace audio::ts3sdk
