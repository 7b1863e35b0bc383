#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <chrono>
#include <deque>
#include <optional>

/// The random keys that the web service hands out, one for each enciphered request. A key is named by a cookie,
/// since the request that it keys names no user and may arrive on another connection; it serves one request and is
/// forgotten after its lifetime.
///
/// Anyone may ask for keys, so at most `kMaxOutstanding` wait at a time; beyond that the oldest are dropped.
class KeyRegistry {
public:
    static constexpr int kRandomKeyLength = 32;
    static constexpr int kCookieLength = 16;
    static constexpr const char* kCookieName = "NVKEY";
    static constexpr int kMaxOutstanding = 10'000;

    struct Grant {
        QByteArray randomKey;
        /// The "uid" of the key request as it came: the login as hexadecimal text.
        QString uid;
    };

    explicit KeyRegistry(std::chrono::milliseconds lifetime);

    struct Issued {
        /// The cookie's value, in hexadecimal.
        QByteArray cookie;
        QByteArray randomKey;
    };
    /// A fresh key for the request of `uid`, under a fresh cookie.
    Issued issue(const QString& uid);

    /// The grant that the cookie names, taken out so that it serves no second request. Nothing for an unknown or
    /// expired cookie.
    std::optional<Grant> take(const QByteArray& cookie);

    /// Whether the cookie names a grant that waits for its request.
    bool contains(const QByteArray& cookie) const { return m_grants.contains(cookie); }

    int outstanding() const { return static_cast<int>(m_grants.size()); }

private:
    using Clock = std::chrono::steady_clock;

    void dropExpired();

    struct Entry {
        Grant grant;
        Clock::time_point expires;
    };
    std::chrono::milliseconds m_lifetime;
    QHash<QByteArray, Entry> m_grants;
    /// Cookies in the order of issue, some of them already taken.
    std::deque<QByteArray> m_order;
};
