/*
 * Reads the limits from the configuration through one table that ties each key to an int member
 * and its allowed range. Reading, listing the keys and comparing two sets walk this same table, so
 * the three agree on keys and order. The log period is not an int and is handled by itself after
 * each walk. A value outside its range does not stop the reading: its key goes on the list of
 * problems and the rest is still read.
 */
#include "server/AdmissionLimits.h"

#include "server/IniFile.h"

#include <climits>

namespace {

// One row of the table: the key with its group, the member it fills, and the inclusive bounds of
// its value.
struct Setting {
    const char* key;
    int AdmissionLimits::*member;
    int minimum;
    int maximum;
};

constexpr int kMaxCount = 1'000'000;

// A new int limit needs a row here; without it `read` leaves the default and `changedKeys`
// overlooks a difference that operator== sees.
constexpr Setting kSettings[] = {
    {"limits/max_connections", &AdmissionLimits::maxConnections, 1, kMaxCount},
    {"limits/max_connections_per_source", &AdmissionLimits::maxConnectionsPerSource, 1, kMaxCount},
    {"limits/max_unadmitted", &AdmissionLimits::maxUnadmitted, 1, kMaxCount},
    {"limits/max_unadmitted_per_source", &AdmissionLimits::maxUnadmittedPerSource, 1, kMaxCount},
    {"limits/max_body_bytes", &AdmissionLimits::maxBodyBytes, 1024, INT_MAX},
    {"limits/max_body_bytes_per_source", &AdmissionLimits::maxBodyBytesPerSource, 1024, INT_MAX},
    {"limits/unproven_body_bytes", &AdmissionLimits::unprovenBodyBytes, 0, 1024 * 1024},
    {"limits/min_transfer_rate", &AdmissionLimits::minTransferRate, 1, INT_MAX},
    {"limits/max_pending_keys", &AdmissionLimits::maxPendingKeys, 1, kMaxCount},
    {"limits/max_pending_keys_per_source", &AdmissionLimits::maxPendingKeysPerSource, 1, kMaxCount},
    {"limits/max_tunnels", &AdmissionLimits::maxTunnels, 1, kMaxCount},
    {"limits/max_tunnels_per_source", &AdmissionLimits::maxTunnelsPerSource, 1, kMaxCount},
    {"limits/max_buffered_mib", &AdmissionLimits::maxBufferedMiB, 1, kMaxCount},
    {"limits/max_buffered_mib_per_source", &AdmissionLimits::maxBufferedMiBPerSource, 1, kMaxCount},
    {"limits/max_voice_peers", &AdmissionLimits::maxVoicePeers, 1, 65'000},
    {"limits/max_voice_peers_per_source", &AdmissionLimits::maxVoicePeersPerSource, 1, 65'000},
    {"limits/max_sessions", &AdmissionLimits::maxSessions, 1, kMaxCount},
    {"limits/max_sessions_per_account", &AdmissionLimits::maxSessionsPerAccount, 1, kMaxCount},
    {"limits/creates_per_minute", &AdmissionLimits::createsPerMinute, 1, kMaxCount},
    {"limits/create_burst", &AdmissionLimits::createBurst, 1, kMaxCount},
};

// Kept out of the table because the member is a std::chrono::seconds, which a pointer to an int
// member cannot address.
const char kRefusalLogPeriod[] = "limits/refusal_log_period";
constexpr int kMaxPeriodSeconds = 24 * 60 * 60;

} // namespace

AdmissionLimits AdmissionLimits::read(IniFile& file, QStringList& problems)
{
    AdmissionLimits limits;
    for (const Setting& setting : kSettings) {
        const QString key = QString::fromLatin1(setting.key);
        const int value = file.number(key, limits.*setting.member);
        // Both bounds are allowed: 1024 is accepted for limits/max_body_bytes, while 1023 is
        // reported and leaves the default of 128 MiB.
        if (value < setting.minimum || value > setting.maximum)
            problems.append(QStringLiteral("%1 (allowed: a whole number from %2 to %3)")
                                .arg(key)
                                .arg(setting.minimum)
                                .arg(setting.maximum));
        else
            limits.*setting.member = value;
    }
    const QString periodKey = QString::fromLatin1(kRefusalLogPeriod);
    const int period = file.number(periodKey, static_cast<int>(limits.refusalLogPeriod.count()));
    // The range goes from one second to a day, 86400 seconds; a 0 is reported and leaves the
    // default of 60.
    if (period < 1 || period > kMaxPeriodSeconds)
        problems.append(QStringLiteral("%1 (allowed: seconds, from 1 to %2)").arg(periodKey).arg(kMaxPeriodSeconds));
    else
        limits.refusalLogPeriod = std::chrono::seconds(period);
    return limits;
}

QStringList AdmissionLimits::keys()
{
    QStringList keys;
    for (const Setting& setting : kSettings)
        keys.append(QString::fromLatin1(setting.key));
    keys.append(QString::fromLatin1(kRefusalLogPeriod));
    return keys;
}

// Names the keys but not the values, in table order with the log period last; two equal sets give
// an empty list.
QStringList AdmissionLimits::changedKeys(const AdmissionLimits& other) const
{
    QStringList changed;
    for (const Setting& setting : kSettings) {
        if (this->*setting.member != other.*setting.member)
            changed.append(QString::fromLatin1(setting.key));
    }
    if (refusalLogPeriod != other.refusalLogPeriod)
        changed.append(QString::fromLatin1(kRefusalLogPeriod));
    return changed;
}
