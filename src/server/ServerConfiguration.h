#pragma once

#include "server/AdmissionLimits.h"

#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

/// What the server reads from "server.ini" in its data folder. Every value has a default, so a folder without the
/// file gives a working server with no voice, no service data and no session limits. docs/server.md lists the keys.
///
/// A plain value, read at start; SIGHUP reads the file again and takes over what `reload` allows.
struct ServerConfiguration {
    /// The account that clients without an account of their own sign with; it can join but not create sessions or
    /// change stored data. Its password is never stored, only its token.
    QString sharedAccountLogin;
    QString sharedAccountPassword;

    /// The words of the session port's check service.
    QString probeWord;
    QString answerWord;

    /// 0: no limit.
    int maxParticipants = 0;
    /// Minutes; 0: no limit.
    int maxSessionMinutes = 0;
    /// Whether a planned one-time meeting, started by its owner, ends at its planned end (start plus duration).
    bool endPlannedMeetings = false;
    /// Seconds that a participant whose connection was lost keeps its place; clients are told it too.
    int maxReconnectSeconds = 120;

    /// The voice server that voice requests name; an empty address offers no voice.
    QString voiceAddress;
    int voicePort = 0;
    int voiceMaximum = 0;
    QString voicePassword;
    /// The voice relay's password, from which both sides make the key of every voice packet.
    QString voiceRelayPassword;

    /// Service texts that the profiles answer carries as the features "video" and "hybrid_audio".
    QString videoServiceData;
    QString audioServiceData;

    /// Seconds that clients show the welcome picture; 0 leaves it to them.
    int welcomeSeconds = 0;
    QString sessionLoginUrl;

    /// The time that one HTTP request may take from its first byte to its last, and that a connection of the session
    /// port may wait before its first byte.
    std::chrono::milliseconds requestTimeout{10'000};
    /// How long a handed-out random key may wait for its request.
    std::chrono::milliseconds keyLifetime{60'000};
    /// A tunnel that no request names for this long is closed.
    std::chrono::milliseconds tunnelIdleTimeout{60'000};
    int maxReservations = 100;
    int maxProfiles = 100;

    /// The front door's budgets and rates: connections, handshakes, bodies, tunnels, keys, buffered bytes and voice
    /// clients.
    AdmissionLimits admission;
    // What one peer of the session port or the voice relay may make the server hold and do.
    /// Bytes that a CONTROL message may carry and inflate to.
    int maxControlMessage = 16 * 1024 * 1024;
    /// Bytes that a SCREEN packet may carry; screen data is passed on without being inflated.
    int maxScreenPacket = 64 * 1024 * 1024;
    /// Bytes that a SCREEN message which the server reads (requests, headers, pauses) may inflate to.
    int maxScreenMessage = 64 * 1024;
    /// Each period of this length, from a packet's first byte until it is whole, must bring `packetMinRate` bytes a
    /// second of it; with a rate of 0 a packet must be whole within one period.
    std::chrono::milliseconds packetTimeout{20'000};
    int packetMinRate = 16 * 1024;
    /// Hellos that the voice relay takes from one address, a second and in a burst.
    int voiceHelloRate = 5;
    int voiceHelloBurst = 20;

    /// The settings file's name in the data folder.
    static constexpr const char* kFileName = "server.ini";

    /// Reads the file of `dataFolder`. Nothing, with the reason in `error`, for a file that cannot be read or holds a
    /// value that is out of range. Unknown keys are logged, not refused.
    static std::optional<ServerConfiguration> load(const QString& dataFolder, QString* error);

    /// The keys, as "group/key", whose values a reload changed, and those that keep their old value until a restart.
    struct Reload {
        QStringList applied;
        QStringList needRestart;
    };
    /// Takes over from `newer` what the running server reads afresh for each request or each new meeting: the
    /// `session` limits but `max_reconnect_time`, the `voice` access data but `relay_password`, `service`,
    /// `branding` and `limits/max_profiles`. The rest is built into the listeners and relays at start.
    Reload reload(const ServerConfiguration& newer);
};
