#pragma once

#include "server/AdmissionPolicy.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <deque>
#include <optional>
#include <unordered_map>

/// The random keys that the web service hands out, one for each enciphered request. A key is named by a cookie,
/// since the request that it keys names no user and may arrive on another connection; it serves one request and is
/// forgotten after its lifetime.
///
/// Anyone may ask for keys, so each source has a budget of waiting keys: beyond it, the source's own oldest key
/// makes way, never another source's. When the whole server holds as many keys as it may, new keys are refused
/// until some are used or expire. A key that expired is remembered for one more lifetime, so that its request is
/// told so rather than taken for a wrong password.
///
/// Lives on the server's thread.
class KeyRegistry {
public:
    static constexpr int kRandomKeyLength = 32;
    static constexpr int kCookieLength = 16;
    static constexpr const char* kCookieName = "NVKEY";

    struct Grant {
        QByteArray randomKey;
        /// The "uid" of the key request as it came: the login as hexadecimal text.
        QString uid;
    };

    KeyRegistry(AdmissionPolicy& policy, std::chrono::milliseconds lifetime);

    struct Issued {
        /// The cookie's value, in hexadecimal.
        QByteArray cookie;
        QByteArray randomKey;
    };
    /// A fresh key for the request of `uid` from `source`, under a fresh cookie; nothing when the server holds as
    /// many waiting keys as it may.
    std::optional<Issued> issue(const QString& uid, const AdmissionSource& source);

    /// The grant that the cookie names, taken out so that it serves no second request. Nothing for an unknown or
    /// expired cookie.
    std::optional<Grant> take(const QByteArray& cookie);
    /// Whether the cookie named a key that expired unused; true once only.
    bool takeExpired(const QByteArray& cookie);

    int outstanding() const { return static_cast<int>(m_grants.size()); }

private:
    using Clock = std::chrono::steady_clock;

    void dropExpired();
    /// Forgets a waiting key and gives its budget back; its cookie stays in the orders until they are swept.
    void drop(const QByteArray& cookie);

    struct Entry {
        Grant grant;
        Clock::time_point expires;
        AdmissionTicket ticket;
    };
    AdmissionPolicy& m_policy;
    std::chrono::milliseconds m_lifetime;
    std::unordered_map<QByteArray, Entry> m_grants;
    /// Cookies in the order of issue, some of them already taken or dropped.
    std::deque<QByteArray> m_order;
    /// Each source's cookies in the order of issue, some of them already taken or dropped; swept as it grows.
    std::unordered_map<QByteArray, std::deque<QByteArray>> m_bySource;
    /// Cookies of keys that expired unused, until when they are remembered, in that order.
    std::unordered_map<QByteArray, Clock::time_point> m_expired;
    std::deque<QByteArray> m_expiredOrder;
};
