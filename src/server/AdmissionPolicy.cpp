/*
 * Keeps one ledger of what peers and accounts hold and refuses what would pass a limit. A caller
 * turns an address or login into a source and asks `admit`, which books the amount through
 * `change` and hands out a ticket. The ticket later books its own growth, shrinking and return
 * through that same `change`, so the totals stay equal to what live tickets hold. Rates go another
 * way: `take` spends tokens from a bucket for each source, and nothing is given back. Both ways
 * end in `logRefusal` when they refuse, and the tables are touched under one lock.
 */
#include "server/AdmissionPolicy.h"

#include "base/Log.h"

namespace {

// A /64 network is the first 64 bits of the address, so 64 / 8 = 8 bytes.
constexpr int kIpv6NetworkBytes = 8;
/// Above this many remembered silences, the ones that have run out are swept.
constexpr qsizetype kSilenceSweep = 4096;

// The words complete "refused ..." in the log line of `refused`, so each needs its article where
// English wants one.
const char* budgetName(Budget budget)
{
    switch (budget) {
    case Budget::WebConnections:
        return "a web connection";
    case Budget::SessionConnections:
        return "a session-port connection";
    case Budget::Unadmitted:
        return "an unadmitted connection";
    case Budget::BodyBytes:
        return "request body bytes";
    case Budget::Tunnels:
        return "a tunnel";
    case Budget::PendingKeys:
        return "a random key";
    case Budget::BufferedBytes:
        return "buffered bytes";
    case Budget::VoicePeers:
        return "a voice client";
    case Budget::Sessions:
        return "a session";
    case Budget::Count:
        break;
    }
    return "?";
}

} // namespace

// The prefixes "4:", "6:" and "a:" keep addresses, networks and accounts from ever sharing a key.
// What is neither IPv4 nor IPv6 shares the single source "?", and so one share of each budget.
AdmissionSource AdmissionSource::ofAddress(const QHostAddress& address)
{
    bool isV4 = false;
    // This also succeeds for an IPv4-mapped IPv6 address, so a client that arrives through a
    // dual-stack socket has the same key as over plain IPv4.
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4) {
        const QHostAddress plain(v4);
        return {"4:" + QByteArray::number(v4), plain.toString()};
    }
    if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        Q_IPV6ADDR bytes = address.toIPv6Address();
        // Only the name needs the cleared host part; the key takes just the leading bytes.
        for (int i = kIpv6NetworkBytes; i < 16; ++i)
            bytes[i] = 0;
        const QHostAddress network(bytes);
        // The explicit length matters: the raw bytes may contain zeros, at which a plain C string
        // would end.
        return {"6:" + QByteArray(reinterpret_cast<const char*>(bytes.c), kIpv6NetworkBytes),
                network.toString() + QStringLiteral("/64")};
    }
    return {"?", QStringLiteral("an unknown address")};
}

AdmissionSource AdmissionSource::ofAccount(const QString& login)
{
    return {"a:" + login.toUtf8(), QStringLiteral("account %1").arg(login)};
}

AdmissionTicket::AdmissionTicket(AdmissionPolicy* policy, Budget budget, AdmissionSource source, qint64 amount)
    : m_policy(policy)
    , m_budget(budget)
    , m_source(std::move(source))
    , m_amount(amount)
{
}

// The other ticket loses its policy, so its destructor gives nothing back and the share is counted
// once.
AdmissionTicket::AdmissionTicket(AdmissionTicket&& other) noexcept
    : m_policy(std::exchange(other.m_policy, nullptr))
    , m_budget(other.m_budget)
    , m_source(std::move(other.m_source))
    , m_amount(std::exchange(other.m_amount, 0))
{
}

AdmissionTicket& AdmissionTicket::operator=(AdmissionTicket&& other) noexcept
{
    if (this != &other) {
        // The share held so far must go back first, under its own budget and source, before both
        // are overwritten.
        release();
        m_policy = std::exchange(other.m_policy, nullptr);
        m_budget = other.m_budget;
        m_source = std::move(other.m_source);
        m_amount = std::exchange(other.m_amount, 0);
    }
    return *this;
}

bool AdmissionTicket::resize(qint64 amount)
{
    if (m_policy == nullptr)
        return false;
    // The policy books differences: from 10 to 25 it is asked for 15, from 25 to 10 for -15, which
    // always fits.
    const qint64 growth = amount - m_amount;
    if (!m_policy->change(m_budget, m_source, growth, false))
        return false;
    m_amount = amount;
    return true;
}

bool AdmissionTicket::charge(qint64 amount)
{
    if (m_policy == nullptr)
        return false;
    const qint64 growth = amount - m_amount;
    // Set before asking, whatever the answer: the policy books the growth even when it does not
    // fit, and `release` must later return exactly what was booked.
    m_amount = amount;
    return m_policy->change(m_budget, m_source, growth, true);
}

void AdmissionTicket::release()
{
    if (m_policy == nullptr)
        return;
    m_policy->change(m_budget, m_source, -m_amount, true);
    // Without a policy the ticket is empty, so a second `release`, or the destructor after one,
    // does nothing.
    m_policy = nullptr;
    m_amount = 0;
}

AdmissionPolicy::AdmissionPolicy(const AdmissionLimits& limits)
    : m_limits(limits)
{
    const auto set = [this](Budget budget, qint64 total, qint64 perSource) {
        // A source's limit never exceeds the total: with a total of 100 and 500 for each source,
        // both become 100.
        m_budgetLimits[index(budget)] = {total, std::min(total, perSource)};
    };
    set(Budget::WebConnections, limits.maxConnections, limits.maxConnectionsPerSource);
    set(Budget::SessionConnections, limits.maxConnections, limits.maxConnectionsPerSource);
    set(Budget::Unadmitted, limits.maxUnadmitted, limits.maxUnadmittedPerSource);
    set(Budget::BodyBytes, limits.maxBodyBytes, limits.maxBodyBytesPerSource);
    set(Budget::Tunnels, limits.maxTunnels, limits.maxTunnelsPerSource);
    set(Budget::PendingKeys, limits.maxPendingKeys, limits.maxPendingKeysPerSource);
    constexpr qint64 kMiB = 1024 * 1024;
    set(Budget::BufferedBytes, limits.maxBufferedMiB * kMiB, limits.maxBufferedMiBPerSource * kMiB);
    set(Budget::VoicePeers, limits.maxVoicePeers, limits.maxVoicePeersPerSource);
    set(Budget::Sessions, limits.maxSessions, limits.maxSessionsPerAccount);
    // Buckets refill by the second: 6 creates a minute become 0.1 tokens a second.
    m_rateLimits[static_cast<std::size_t>(Rate::Creates)] = {limits.createsPerMinute / 60.0,
                                                             double(limits.createBurst)};
}

// With 6 a minute and a burst of 3, a new source gets three creates at once. The fourth is
// refused, and one more is allowed 10 seconds after the bucket ran empty, when 10 * 0.1 has made a
// whole token.
bool AdmissionPolicy::take(Rate rate, const AdmissionSource& source)
{
    const QMutexLocker locker(&m_lock);
    const RateLimit limit = m_rateLimits[static_cast<std::size_t>(rate)];
    const auto now = Clock::now();
    if (m_buckets.size() > kSilenceSweep) {
        // A bucket that has refilled is as good as none.
        m_buckets.removeIf([now, this](const auto& entry) {
            // The key starts with the rate's number, so its first character gives the rate back.
            // This holds for one-digit rates only.
            const RateLimit& its = m_rateLimits[static_cast<std::size_t>(entry.key().at(0) - '0')];
            const double seconds = std::chrono::duration<double>(now - entry.value().updated).count();
            return entry.value().tokens + seconds * its.perSecond >= its.burst;
        });
    }
    const QByteArray key = QByteArray::number(static_cast<int>(rate)) + source.key;
    auto found = m_buckets.find(key);
    // A source not seen before starts with a full bucket, which is why dropping a refilled one
    // above changes nothing.
    if (found == m_buckets.end())
        found = m_buckets.insert(key, Bucket{limit.burst, now});
    Bucket& bucket = *found;
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    bucket.tokens = std::min(limit.burst, bucket.tokens + seconds * limit.perSecond);
    // Moved on a refusal too, since the time up to now has already been turned into tokens and
    // must not count twice.
    bucket.updated = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return true;
    }
    // The "r" keeps a rate's silences apart from those of budgets, whose keys start with a digit.
    logRefusal("r" + key, QStringLiteral("AdmissionPolicy: %1 refused a session create (%2 a minute, %3 at once)")
                              .arg(source.name)
                              .arg(limit.perSecond * 60)
                              .arg(limit.burst));
    return false;
}

AdmissionSource AdmissionPolicy::sourceOf(const QHostAddress& peer, quint16 peerPort) const
{
    if (m_resolver) {
        const QHostAddress behind = m_resolver(peer, peerPort);
        if (!behind.isNull())
            return AdmissionSource::ofAddress(behind);
    }
    return AdmissionSource::ofAddress(peer);
}

// An amount of 0 always fits, so it always yields a ticket, which can then grow by `resize` or
// `charge`.
std::optional<AdmissionTicket> AdmissionPolicy::admit(Budget budget, const AdmissionSource& source, qint64 amount)
{
    if (!change(budget, source, amount, false))
        return std::nullopt;
    return AdmissionTicket(this, budget, source, amount);
}

qint64 AdmissionPolicy::inUse(Budget budget) const
{
    const QMutexLocker locker(&m_lock);
    return m_total[index(budget)];
}

qint64 AdmissionPolicy::inUse(Budget budget, const AdmissionSource& source) const
{
    const QMutexLocker locker(&m_lock);
    return sourceUse(budget, source);
}

quint64 AdmissionPolicy::refusals(Budget budget) const
{
    const QMutexLocker locker(&m_lock);
    return m_refusals[index(budget)];
}

qint64 AdmissionPolicy::sourceUse(Budget budget, const AdmissionSource& source) const
{
    // Looks without inserting, so asking about a source that holds nothing leaves no row behind.
    const auto found = m_bySource.constFind(source.key);
    return found == m_bySource.constEnd() ? 0 : (*found)[index(budget)];
}

// Checking and adding happen under one lock, so two threads cannot both take the last share. With
// 8 of a source's 10 in use, 3 more are refused and nothing changes; with `always` the source goes
// to 11 and the answer is still false.
bool AdmissionPolicy::change(Budget budget, const AdmissionSource& source, qint64 amount, bool always)
{
    const QMutexLocker locker(&m_lock);
    const Limit limit = m_budgetLimits[index(budget)];
    const qint64 sourceInUse = sourceUse(budget, source);
    // Giving back always fits, even while the budget is still over its limit.
    const bool fits =
        amount <= 0 || (sourceInUse + amount <= limit.perSource && m_total[index(budget)] + amount <= limit.total);
    if (fits || always)
        add(budget, source, amount);
    if (!fits && amount > 0)
        refused(budget, source, sourceInUse);
    return fits;
}

// The total and the source's row move together, by the same amount.
void AdmissionPolicy::add(Budget budget, const AdmissionSource& source, qint64 amount)
{
    if (amount == 0)
        return;
    m_total[index(budget)] += amount;
    // A new row starts with zeros for all budgets.
    Amounts& amounts = m_bySource[source.key];
    amounts[index(budget)] += amount;
    // A row goes once its source holds nothing of any budget, so the table grows with the sources
    // that hold something, not with all ever seen.
    if (std::all_of(amounts.begin(), amounts.end(), [](qint64 value) { return value == 0; }))
        m_bySource.remove(source.key);
}

void AdmissionPolicy::refused(Budget budget, const AdmissionSource& source, qint64 sourceInUse)
{
    ++m_refusals[index(budget)];
    const Limit limit = m_budgetLimits[index(budget)];
    logRefusal(QByteArray::number(static_cast<int>(budget)) + source.key,
               QStringLiteral("AdmissionPolicy: %1 refused %2 (%3 of %4 in use by it, %5 of %6 by all)")
                   .arg(source.name, QLatin1StringView(budgetName(budget)))
                   .arg(sourceInUse)
                   .arg(limit.perSource)
                   .arg(m_total[index(budget)])
                   .arg(limit.total));
}

// Runs under the caller's lock. With a period of 60 seconds and refusals at 0, 5 and 70 seconds,
// the first is logged with 0 more, the second only counted, and the third logged with 1 more.
void AdmissionPolicy::logRefusal(const QByteArray& what, const QString& line)
{
    const auto now = Clock::now();
    if (m_silences.size() > kSilenceSweep)
        m_silences.removeIf([now](const auto& entry) { return entry.value().until <= now; });
    // A new entry's `until` is the clock's epoch, which has passed, so a first refusal is logged.
    Silence& silence = m_silences[what];
    if (silence.until > now) {
        ++silence.suppressed;
        return;
    }
    logWarning(QStringLiteral("%1; %2 more refused in the last %3 s")
                   .arg(line)
                   .arg(silence.suppressed)
                   .arg(static_cast<qint64>(m_limits.refusalLogPeriod.count())));
    silence = {now + m_limits.refusalLogPeriod, 0};
}
