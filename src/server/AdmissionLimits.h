#pragma once

#include <QStringList>

#include <chrono>

class IniFile;

/// The numbers of the server's front door: how many connections, handshakes, bodies, tunnels, keys, buffered bytes,
/// voice clients and sessions the server holds at a time, in all and for one source, and how fast a peer must send
/// what it started or may create sessions. Read from the "[limits]" group of "server.ini"; every value has a
/// default, and docs/server.md lists them all.
///
/// A plain value, read once at start.
struct AdmissionLimits {
    /// Connections of one port at a time.
    int maxConnections = 1000;
    /// Connections of one port that one source may hold.
    int maxConnectionsPerSource = 100;
    /// Connections of both ports that have not yet shown a whole first request (web port), or finished the channel
    /// handshake or the check (session port).
    int maxUnadmitted = 256;
    int maxUnadmittedPerSource = 100;
    /// Request bodies being received, in bytes.
    int maxBodyBytes = 128 * 1024 * 1024;
    int maxBodyBytesPerSource = 16 * 1024 * 1024;
    /// The largest body of a request that nothing proves yet: no waiting key, no tunnel of its source.
    int unprovenBodyBytes = 4 * 1024;
    /// Bytes a second below which a request head or body that takes longer than the request time-out is cut off.
    int minTransferRate = 1024;
    /// Random keys that wait for their request.
    int maxPendingKeys = 20'000;
    int maxPendingKeysPerSource = 100;
    int maxTunnels = 1000;
    int maxTunnelsPerSource = 32;
    /// MiB that all session channels together may buffer (what arrived of packets, what they inflated to, what waits
    /// to be sent), and the connections of one source.
    int maxBufferedMiB = 256;
    int maxBufferedMiBPerSource = 128;
    /// Voice clients that have proven their address.
    int maxVoicePeers = 1000;
    int maxVoicePeersPerSource = 32;
    /// Sessions that run at a time, and that one account created.
    int maxSessions = 1000;
    int maxSessionsPerAccount = 20;
    /// Sessions that one account may create a minute, and at once.
    int createsPerMinute = 20;
    int createBurst = 10;
    /// How often a refusal of one kind and source is logged; the refusals in between are counted.
    std::chrono::seconds refusalLogPeriod{60};

    bool operator==(const AdmissionLimits&) const = default;

    /// Reads the "[limits]" keys of this struct from `file`; a key whose value is out of range is added to
    /// `problems`, with what it allows, and keeps its default.
    static AdmissionLimits read(IniFile& file, QStringList& problems);
    /// The "group/key" names that `read` knows.
    static QStringList keys();
    /// The "group/key" names whose values differ in `other`.
    QStringList changedKeys(const AdmissionLimits& other) const;
};
