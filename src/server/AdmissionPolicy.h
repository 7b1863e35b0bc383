#pragma once

#include "server/AdmissionLimits.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QMutex>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <optional>

class AdmissionPolicy;

/// Who a peer is for the budgets: its address, or for IPv6 its /64 network, since one host may hold a whole /64. A
/// door that proves a login may make sources of its own with another prefix of `key`.
struct AdmissionSource {
    /// Compared, never shown.
    QByteArray key;
    /// For the log: the address or network, or the login.
    QString name;

    static AdmissionSource ofAddress(const QHostAddress& address);
    /// An account, once its login is proven.
    static AdmissionSource ofAccount(const QString& login);
    bool operator==(const AdmissionSource& other) const { return key == other.key; }
};

/// What one budget pays for. A new budget is a value here and a row in `AdmissionPolicy`'s constructor.
enum class Budget {
    WebConnections,
    SessionConnections,
    /// Connections of either port that have not shown that they speak the protocol yet.
    Unadmitted,
    BodyBytes,
    Tunnels,
    PendingKeys,
    /// Bytes that session channels hold in their buffers; `BufferBudget` cuts what is over.
    BufferedBytes,
    /// Voice clients that have proven their address; asked on the voice relay's thread.
    VoicePeers,
    /// Running sessions, by the account that created them.
    Sessions,
    Count
};

/// What a source may do only so often: a token bucket for each source, which refills at its rate up to its burst.
enum class Rate {
    /// Sessions created, by account.
    Creates,
    Count
};

/// A share of one budget, held by what it pays for: the budget gets it back when the ticket is destroyed or
/// released. Move-only; an empty ticket holds nothing. Must not outlive its policy.
class AdmissionTicket {
public:
    AdmissionTicket() = default;
    AdmissionTicket(AdmissionTicket&& other) noexcept;
    AdmissionTicket& operator=(AdmissionTicket&& other) noexcept;
    AdmissionTicket(const AdmissionTicket&) = delete;
    AdmissionTicket& operator=(const AdmissionTicket&) = delete;
    ~AdmissionTicket() { release(); }

    bool isEmpty() const { return m_policy == nullptr; }
    qint64 amount() const { return m_amount; }
    const AdmissionSource& source() const { return m_source; }
    /// Changes the share to `amount`; false, with the share unchanged, when the budget cannot pay for the growth.
    /// A refused growth is logged and counted like any refusal.
    bool resize(qint64 amount);
    /// Sets the share to `amount` even past the limits, for what is held already (bytes that have come); false when
    /// the source or the server is now over its limit, which is logged and counted like a refusal.
    bool charge(qint64 amount);
    void release();

private:
    friend class AdmissionPolicy;
    AdmissionTicket(AdmissionPolicy* policy, Budget budget, AdmissionSource source, qint64 amount);

    AdmissionPolicy* m_policy = nullptr;
    Budget m_budget = Budget::Count;
    AdmissionSource m_source;
    qint64 m_amount = 0;
};

/// The one place that says how many, from whom: each door asks it before doing any work for a peer, and gets a
/// ticket that travels with what it pays for. Every budget has a limit for the whole server and one for each source.
/// A refusal is counted, and logged once a source and period with the number refused since the last line.
///
/// Lives on the server's thread, and outlives every ticket. The voice relay's thread asks it for voice peers, so its
/// counts are behind a lock; the resolver is only called on the server's thread.
class AdmissionPolicy {
public:
    /// Who is behind a connection that the server made itself (a tunnel's end on the session port); a null address
    /// for any other connection.
    using Resolver = std::function<QHostAddress(const QHostAddress& peer, quint16 peerPort)>;

    explicit AdmissionPolicy(const AdmissionLimits& limits);
    AdmissionPolicy(const AdmissionPolicy&) = delete;
    AdmissionPolicy& operator=(const AdmissionPolicy&) = delete;

    const AdmissionLimits& limits() const { return m_limits; }

    void setResolver(Resolver resolver) { m_resolver = std::move(resolver); }
    /// The source of a connection from `peer`, resolved through the tunnels.
    AdmissionSource sourceOf(const QHostAddress& peer, quint16 peerPort) const;

    /// A ticket for `amount` of the budget, or nothing when the source or the server has used it up.
    std::optional<AdmissionTicket> admit(Budget budget, const AdmissionSource& source, qint64 amount = 1);
    /// Takes one of the source's tokens of `rate`; false, logged and counted like a refusal, when it has none left.
    bool take(Rate rate, const AdmissionSource& source);

    qint64 inUse(Budget budget) const;
    qint64 inUse(Budget budget, const AdmissionSource& source) const;
    /// Refusals since the start.
    quint64 refusals(Budget budget) const;

    struct Limit {
        qint64 total = 0;
        qint64 perSource = 0;
    };
    Limit limit(Budget budget) const { return m_budgetLimits[index(budget)]; }

private:
    friend class AdmissionTicket;
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t kBudgets = static_cast<std::size_t>(Budget::Count);
    using Amounts = std::array<qint64, kBudgets>;

    static std::size_t index(Budget budget) { return static_cast<std::size_t>(budget); }
    static constexpr std::size_t kRates = static_cast<std::size_t>(Rate::Count);
    struct Bucket {
        double tokens = 0;
        Clock::time_point updated;
    };
    struct RateLimit {
        double perSecond = 0;
        double burst = 0;
    };
    /// Logs `line` unless a refusal of `what` (a kind and a source) was logged less than a period ago; the next
    /// line tells how many went unlogged.
    void logRefusal(const QByteArray& what, const QString& line);
    /// Adds `amount` (which may be negative) when it fits or when `always`; false, logged and counted, when it did
    /// not fit.
    bool change(Budget budget, const AdmissionSource& source, qint64 amount, bool always);
    // These three run under the lock.
    qint64 sourceUse(Budget budget, const AdmissionSource& source) const;
    void add(Budget budget, const AdmissionSource& source, qint64 amount);
    void refused(Budget budget, const AdmissionSource& source, qint64 sourceInUse);

    AdmissionLimits m_limits;
    std::array<Limit, kBudgets> m_budgetLimits{};
    Resolver m_resolver;
    mutable QMutex m_lock;
    Amounts m_total{};
    std::array<quint64, kBudgets> m_refusals{};
    QHash<QByteArray, Amounts> m_bySource;
    std::array<RateLimit, kRates> m_rateLimits{};
    /// By rate and source.
    QHash<QByteArray, Bucket> m_buckets;

    struct Silence {
        Clock::time_point until;
        quint64 suppressed = 0;
    };
    /// Per budget and source: until when refusals go unlogged, and how many did.
    QHash<QByteArray, Silence> m_silences;
};
