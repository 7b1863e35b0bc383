/*
 * Reads the server's settings file into a ServerConfiguration, and merges a newer one into the one
 * in use. load() takes each setting with its default, then checks them all together, so that one
 * message names every unusable value and what is allowed. reload() compares the two configurations
 * setting by setting, takes over those that may change while the server runs and lists those that
 * wait for a restart. Both use the same key constants, so messages and logs name a setting as the
 * file does. A new setting needs its key, its place in knownKeys(), its reading and check in
 * load() and its line in reload().
 */
#include "server/ServerConfiguration.h"

#include "audio/protocol/VoiceMessage.h"
#include "base/Log.h"
#include "server/IniFile.h"
#include "session/wire/ChannelCheck.h"
#include "settings/ConfigurationManager.h"

#include <QDir>

namespace {

// The file gives its time-outs in seconds, while several fields hold milliseconds.
constexpr int kMillisecondsPerSecond = 1000;
/// The largest number of seconds that any time-out may be given, a day.
constexpr int kMaxSeconds = 24 * 60 * 60;
/// The largest count that a limit may be given.
constexpr int kMaxCount = 1'000'000;
/// The range of a message or packet limit: the handshake's packets must fit, and a packet's length field must hold it.
constexpr int kMinMessage = 16 * 1024;
// This is 268,435,456, which leaves room in an int for the 16 bytes that Server::listen() adds to
// the control limit.
constexpr int kMaxMessage = 256 * 1024 * 1024;

// The keys of the file, as "group/key".
const QString kSharedLogin = QStringLiteral("shared_account/login");
const QString kSharedPassword = QStringLiteral("shared_account/password");
const QString kProbe = QStringLiteral("check/probe");
const QString kAnswer = QStringLiteral("check/answer");
const QString kMaxParticipants = QStringLiteral("session/max_participants");
const QString kMaxDuration = QStringLiteral("session/max_duration");
const QString kEndPlanned = QStringLiteral("session/end_planned_meetings");
const QString kMaxReconnect = QStringLiteral("session/max_reconnect_time");
const QString kVoiceAddress = QStringLiteral("voice/address");
const QString kVoicePort = QStringLiteral("voice/port");
const QString kVoiceMaximum = QStringLiteral("voice/maximum");
const QString kVoicePassword = QStringLiteral("voice/password");
// The password the relay itself checks, as opposed to the one above, which is told to clients;
// load() uses this one for both when the other is not set.
const QString kVoiceRelayPassword = QStringLiteral("voice/relay_password");
const QString kVideo = QStringLiteral("service/video");
const QString kHybridAudio = QStringLiteral("service/hybrid_audio");
const QString kWelcomeSeconds = QStringLiteral("branding/welcome_seconds");
const QString kSessionLoginUrl = QStringLiteral("branding/session_login_url");
const QString kRequestTimeout = QStringLiteral("limits/request_timeout");
const QString kKeyLifetime = QStringLiteral("limits/key_lifetime");
const QString kTunnelIdle = QStringLiteral("limits/tunnel_idle_timeout");
const QString kMaxReservations = QStringLiteral("limits/max_reservations");
const QString kMaxProfiles = QStringLiteral("limits/max_profiles");
const QString kMaxControlMessage = QStringLiteral("limits/max_control_message");
const QString kMaxScreenPacket = QStringLiteral("limits/max_screen_packet");
const QString kMaxScreenMessage = QStringLiteral("limits/max_screen_message");
const QString kPacketTimeout = QStringLiteral("limits/packet_timeout");
const QString kPacketMinRate = QStringLiteral("limits/packet_min_rate");
const QString kVoiceHelloRate = QStringLiteral("limits/voice_hello_rate");
const QString kVoiceHelloBurst = QStringLiteral("limits/voice_hello_burst");

// The settings that load() reads itself. A key left out here would still be read, yet the log
// would call it unknown and ignored. The admission limits bring their own list, which load() adds.
const QStringList& knownKeys()
{
    static const QStringList keys{kSharedLogin,
                                  kSharedPassword,
                                  kProbe,
                                  kAnswer,
                                  kMaxParticipants,
                                  kMaxDuration,
                                  kVoiceAddress,
                                  kVoicePort,
                                  kVoiceMaximum,
                                  kVoicePassword,
                                  kVideo,
                                  kHybridAudio,
                                  kWelcomeSeconds,
                                  kSessionLoginUrl,
                                  kRequestTimeout,
                                  kKeyLifetime,
                                  kTunnelIdle,
                                  kMaxReservations,
                                  kMaxProfiles,
                                  kMaxReconnect,
                                  kVoiceRelayPassword,
                                  kEndPlanned,
                                  kMaxControlMessage,
                                  kMaxScreenPacket,
                                  kMaxScreenMessage,
                                  kPacketTimeout,
                                  kPacketMinRate,
                                  kVoiceHelloRate,
                                  kVoiceHelloBurst};
    return keys;
}

/// A count or a number of seconds: 0 up to `maximum`.
bool inRange(int value, int maximum)
{
    // Zero passes, so settings for which it makes no sense, such as the time-outs, are compared
    // with 0 directly in the checks.
    return value >= 0 && value <= maximum;
}

/// "true" or "false", in any case; nothing for another text.
std::optional<bool> yesOrNo(const QString& text)
{
    // " TRUE " counts as true; "yes" and "1" give nothing, which load() reports as an unusable
    // value.
    const QString word = text.trimmed().toLower();
    if (word == QLatin1StringView("true"))
        return true;
    if (word == QLatin1StringView("false"))
        return false;
    return std::nullopt;
}

} // namespace

// Returns a configuration only when each check passed; otherwise nothing, with the reason in
// `error`. A caller thus never sees a partly valid one, which lets Server::reload() keep the old
// settings on failure.
std::optional<ServerConfiguration> ServerConfiguration::load(const QString& dataFolder, QString* error)
{
    IniFile file;
    const QString path = QDir(dataFolder).filePath(QString::fromLatin1(kFileName));
    if (!file.load(path, error))
        return std::nullopt;
    // An unknown key, such as a misspelt one, is only logged and does not stop the server, so the
    // setting that was meant silently keeps its default.
    for (const QString& key : file.unknownKeys(knownKeys() + AdmissionLimits::keys()))
        logWarning("ServerConfiguration::load: %1 has no setting %2; it is ignored", path, key);

    // Starts with the defaults that the header gives its fields. Several lines below pass a field
    // as its own default, as with maxReconnectSeconds, so that the number stands in one place
    // only.
    ServerConfiguration c;
    c.sharedAccountLogin = file.value(kSharedLogin, ConfigurationManager::DEFAULT_SHARED_ACCOUNT_LOGIN);
    c.sharedAccountPassword = file.value(kSharedPassword, ConfigurationManager::DEFAULT_SHARED_ACCOUNT_PASSWORD);
    c.probeWord = file.value(kProbe, QLatin1StringView(ChannelCheck::kDefaultProbeWord));
    c.answerWord = file.value(kAnswer, QLatin1StringView(ChannelCheck::kDefaultAnswerWord));
    c.maxParticipants = file.number(kMaxParticipants, 0);
    c.maxSessionMinutes = file.number(kMaxDuration, 0);
    // The optional is kept for the check further down: value_or() turns a text that is neither
    // true nor false into false, after which the mistake could no longer be seen.
    const std::optional<bool> endPlanned = yesOrNo(file.value(kEndPlanned, QStringLiteral("false")));
    c.endPlannedMeetings = endPlanned.value_or(false);
    c.maxReconnectSeconds = file.number(kMaxReconnect, c.maxReconnectSeconds);
    c.voiceAddress = file.value(kVoiceAddress);
    c.voicePort = file.number(kVoicePort, 0);
    c.voiceMaximum = file.number(kVoiceMaximum, 0);
    // Must be read before the voice password, whose default it is.
    c.voiceRelayPassword = file.value(kVoiceRelayPassword, QLatin1StringView(voice::kDefaultServerPassword));
    // Without a password of its own, the voice access data name the relay's, which clients hold by default.
    c.voicePassword = file.value(kVoicePassword, c.voiceRelayPassword);
    c.videoServiceData = file.value(kVideo);
    c.audioServiceData = file.value(kHybridAudio);
    c.welcomeSeconds = file.number(kWelcomeSeconds, 0);
    c.sessionLoginUrl = file.value(kSessionLoginUrl);
    // Kept as seconds in variables of their own, because the checks and their messages speak of
    // seconds; the fields get milliseconds, so the default of 10 becomes 10,000.
    const int requestSeconds = file.number(kRequestTimeout, 10);
    const int keySeconds = file.number(kKeyLifetime, 60);
    const int tunnelSeconds = file.number(kTunnelIdle, 60);
    c.requestTimeout = std::chrono::milliseconds(requestSeconds * kMillisecondsPerSecond);
    c.keyLifetime = std::chrono::milliseconds(keySeconds * kMillisecondsPerSecond);
    c.tunnelIdleTimeout = std::chrono::milliseconds(tunnelSeconds * kMillisecondsPerSecond);
    c.maxReservations = file.number(kMaxReservations, c.maxReservations);
    c.maxProfiles = file.number(kMaxProfiles, c.maxProfiles);
    c.maxControlMessage = file.number(kMaxControlMessage, c.maxControlMessage);
    c.maxScreenPacket = file.number(kMaxScreenPacket, c.maxScreenPacket);
    c.maxScreenMessage = file.number(kMaxScreenMessage, c.maxScreenMessage);
    // Handled like the three time-outs above: checked in seconds, stored in milliseconds, 20,000
    // by default.
    const int packetSeconds = file.number(kPacketTimeout, 20);
    c.packetTimeout = std::chrono::milliseconds(packetSeconds * kMillisecondsPerSecond);
    c.packetMinRate = file.number(kPacketMinRate, c.packetMinRate);
    c.voiceHelloRate = file.number(kVoiceHelloRate, c.voiceHelloRate);
    c.voiceHelloBurst = file.number(kVoiceHelloBurst, c.voiceHelloBurst);

    // Filled with the keys of unusable admission limits, which join the other problems below
    // instead of ending the load here.
    QStringList admissionProblems;
    c.admission = AdmissionLimits::read(file, admissionProblems);

    // Each check with what it allows, which the refusal names.
    const QString counts = QStringLiteral("a whole number from 0 to %1").arg(kMaxCount);
    // With the bound filled in, the text reads "seconds, from 1 to 86400".
    const QString seconds = QStringLiteral("seconds, from 1 to %1").arg(kMaxSeconds);
    const QString orNone = QStringLiteral(", 0 for no limit");
    const QString word = QStringLiteral("five ASCII letters");
    const QString bytes = QStringLiteral("bytes, from %1 to %2").arg(kMinMessage).arg(kMaxMessage);
    const QString positive = QStringLiteral("a whole number from 1 to %1").arg(kMaxCount);
    // One row for each setting that can be refused: its key, whether the value read is usable, and
    // the text for the message. `valid` is worked out while the table is built, so all fields must
    // be set before this point. The key is a pointer to a constant that lives as long as the
    // program.
    const struct {
        const QString* key;
        bool valid;
        QString allowed;
    } checks[] = {
        {&kSharedLogin, !c.sharedAccountLogin.isEmpty() && !c.sharedAccountPassword.isEmpty(),
         QStringLiteral("a login and a password that are not empty")},
        {&kSharedPassword, true, QStringLiteral("a password that is not empty")},
        {&kProbe, ChannelCheck::isValidWord(c.probeWord.toStdString()), word},
        {&kAnswer, ChannelCheck::isValidWord(c.answerWord.toStdString()), word},
        {&kMaxParticipants, inRange(c.maxParticipants, kMaxCount), counts + orNone},
        {&kMaxDuration, inRange(c.maxSessionMinutes, kMaxSeconds),
         QStringLiteral("minutes, from 0 to %1").arg(kMaxSeconds) + orNone},
        {&kEndPlanned, endPlanned.has_value(), QStringLiteral("true or false")},
        {&kMaxReconnect, c.maxReconnectSeconds > 0 && c.maxReconnectSeconds <= kMaxSeconds, seconds},
        {&kVoicePort, inRange(c.voicePort, 65535), QStringLiteral("a port number from 0 to 65535")},
        {&kVoiceMaximum, true, counts},
        {&kWelcomeSeconds, inRange(c.welcomeSeconds, kMaxSeconds),
         QStringLiteral("seconds, from 0 to %1").arg(kMaxSeconds)},
        {&kRequestTimeout, requestSeconds > 0 && requestSeconds <= kMaxSeconds, seconds},
        {&kKeyLifetime, keySeconds > 0 && keySeconds <= kMaxSeconds, seconds},
        {&kTunnelIdle, tunnelSeconds > 0 && tunnelSeconds <= kMaxSeconds, seconds},
        {&kMaxReservations, inRange(c.maxReservations, kMaxCount), counts},
        {&kMaxProfiles, inRange(c.maxProfiles, kMaxCount), counts},
        {&kMaxControlMessage, c.maxControlMessage >= kMinMessage && c.maxControlMessage <= kMaxMessage, bytes},
        {&kMaxScreenPacket, c.maxScreenPacket >= kMinMessage && c.maxScreenPacket <= kMaxMessage, bytes},
        {&kMaxScreenMessage, c.maxScreenMessage >= kMinMessage && c.maxScreenMessage <= kMaxMessage, bytes},
        {&kPacketTimeout, packetSeconds > 0 && packetSeconds <= kMaxSeconds, seconds},
        {&kPacketMinRate, inRange(c.packetMinRate, kMaxMessage),
         QStringLiteral("bytes a second, from 0 to %1").arg(kMaxMessage)},
        {&kVoiceHelloRate, c.voiceHelloRate > 0 && c.voiceHelloRate <= kMaxCount, positive},
        {&kVoiceHelloBurst, c.voiceHelloBurst > 0 && c.voiceHelloBurst <= kMaxCount, positive},
    };
    // Starts with what was already found wrong: values the file class could not read, then the
    // admission limits.
    QStringList problems = file.unreadable() + admissionProblems;
    for (const auto& check : checks) {
        // A value that could not be read is in the list already and may fail its check as well; it
        // is named only once.
        if (!check.valid && !problems.contains(*check.key))
            problems.append(*check.key);
    }
    if (!problems.isEmpty()) {
        QStringList named;
        // as_const keeps the loop from detaching the list, that is from making a needless copy of
        // it.
        for (const QString& key : std::as_const(problems)) {
            QString allowed;
            // Looks up the text for the key. Admission limits have no row in the table, so their
            // text stays empty and they are named by key alone.
            for (const auto& check : checks) {
                if (*check.key == key)
                    allowed = check.allowed;
            }
            // Gives, for instance, "limits/key_lifetime (allowed: seconds, from 1 to 86400)".
            named.append(allowed.isEmpty() ? key : QStringLiteral("%1 (allowed: %2)").arg(key, allowed));
        }
        *error = QStringLiteral("%1: unusable value of %2").arg(path, named.join(QStringLiteral("; ")));
        return std::nullopt;
    }
    return c;
}

// Expects `newer` to come from load(), since nothing is checked again here. Each setting needs its
// line below; a change of one without a line would be neither applied nor reported.
ServerConfiguration::Reload ServerConfiguration::reload(const ServerConfiguration& newer)
{
    Reload result;
    // `member` is a pointer to a field, and auto lets the same lines serve texts, numbers, flags
    // and durations. The result tells the three cases apart: an equal value is in neither list, a
    // changed one is in `applied` or in `needRestart`.
    const auto consider = [&](auto member, const QString& key, bool reloadable) {
        if (this->*member == newer.*member)
            return;
        if (reloadable) {
            this->*member = newer.*member;
            result.applied.append(key);
        } else if (!result.needRestart.contains(key)) {
            // The old value stays in this object on purpose: it is what the running parts were
            // built with, and the difference shows up again at the next reload.
            result.needRestart.append(key);
        }
    };
    // Names for the flag, so that the table below can be read without looking up the parameter.
    constexpr bool kNow = true;
    constexpr bool kAtRestart = false;
    using C = ServerConfiguration;
    // The shared account is put into the store by Server::start() only, so a new login or password
    // takes effect there.
    consider(&C::sharedAccountLogin, kSharedLogin, kAtRestart);
    consider(&C::sharedAccountPassword, kSharedPassword, kAtRestart);
    // Both words are handed to the session port when it is created.
    consider(&C::probeWord, kProbe, kAtRestart);
    consider(&C::answerWord, kAnswer, kAtRestart);
    consider(&C::maxParticipants, kMaxParticipants, kNow);
    consider(&C::maxSessionMinutes, kMaxDuration, kNow);
    consider(&C::endPlannedMeetings, kEndPlanned, kNow);
    // Copied into the session server's settings when the server starts listening, so a new number
    // here would not reach it.
    consider(&C::maxReconnectSeconds, kMaxReconnect, kAtRestart);
    consider(&C::voiceAddress, kVoiceAddress, kNow);
    consider(&C::voicePort, kVoicePort, kNow);
    consider(&C::voiceMaximum, kVoiceMaximum, kNow);
    consider(&C::voicePassword, kVoicePassword, kNow);
    // The relay gets its password once, in the settings it is started with.
    consider(&C::voiceRelayPassword, kVoiceRelayPassword, kAtRestart);
    consider(&C::videoServiceData, kVideo, kNow);
    consider(&C::audioServiceData, kHybridAudio, kNow);
    consider(&C::welcomeSeconds, kWelcomeSeconds, kNow);
    consider(&C::sessionLoginUrl, kSessionLoginUrl, kNow);
    // The three time-outs are passed on as values while the server is being set up: to the session
    // port and the web connections, to the key registry and to the tunnel.
    consider(&C::requestTimeout, kRequestTimeout, kAtRestart);
    consider(&C::keyLifetime, kKeyLifetime, kAtRestart);
    consider(&C::tunnelIdleTimeout, kTunnelIdle, kAtRestart);
    // The scheduler holds its own copy of this limit, whereas the profile commands are given the
    // whole configuration; that is why the next line differs.
    consider(&C::maxReservations, kMaxReservations, kAtRestart);
    consider(&C::maxProfiles, kMaxProfiles, kNow);
    // The message and packet limits, like the pace of packets, are copied into the session
    // server's settings at the start.
    consider(&C::maxControlMessage, kMaxControlMessage, kAtRestart);
    consider(&C::maxScreenPacket, kMaxScreenPacket, kAtRestart);
    consider(&C::maxScreenMessage, kMaxScreenMessage, kAtRestart);
    consider(&C::packetTimeout, kPacketTimeout, kAtRestart);
    consider(&C::packetMinRate, kPacketMinRate, kAtRestart);
    // Rate and burst go to the voice relay together with its password, when it is started.
    consider(&C::voiceHelloRate, kVoiceHelloRate, kAtRestart);
    consider(&C::voiceHelloBurst, kVoiceHelloBurst, kAtRestart);
    // The front door's limits are built into the listeners.
    for (const QString& key : admission.changedKeys(newer.admission)) {
        // Only the keys are noted; `admission` itself keeps its old limits, so these too are
        // reported again until a restart.
        if (!result.needRestart.contains(key))
            result.needRestart.append(key);
    }
    return result;
}
