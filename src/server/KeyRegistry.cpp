#include "server/KeyRegistry.h"

#include <QRandomGenerator>

namespace {

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

/// Removes the cookies that no longer name a waiting key from the front of `order`.
template <typename Map>
void trimFront(std::deque<QByteArray>& order, const Map& live)
{
    while (!order.empty() && !live.contains(order.front()))
        order.pop_front();
}

} // namespace

KeyRegistry::KeyRegistry(AdmissionPolicy& policy, std::chrono::milliseconds lifetime)
    : m_policy(policy)
    , m_lifetime(lifetime)
{
}

std::optional<KeyRegistry::Issued> KeyRegistry::issue(const QString& uid, const AdmissionSource& source)
{
    dropExpired();
    if (m_bySource.size() > m_grants.size() + 1024) {
        for (auto it = m_bySource.begin(); it != m_bySource.end();) {
            trimFront(it->second, m_grants);
            it = it->second.empty() ? m_bySource.erase(it) : std::next(it);
        }
    }
    std::deque<QByteArray>& own = m_bySource[source.key];
    // A source that holds its whole share makes way with its own oldest key.
    const qint64 share = m_policy.limit(Budget::PendingKeys).perSource;
    while (m_policy.inUse(Budget::PendingKeys, source) >= share) {
        trimFront(own, m_grants);
        if (own.empty())
            break;
        drop(own.front());
        own.pop_front();
    }
    std::optional<AdmissionTicket> ticket = m_policy.admit(Budget::PendingKeys, source);
    if (!ticket) {
        if (own.empty())
            m_bySource.erase(source.key);
        return std::nullopt;
    }
    Issued issued{randomBytes(kCookieLength).toHex(), randomBytes(kRandomKeyLength)};
    m_grants.emplace(issued.cookie, Entry{{issued.randomKey, uid}, Clock::now() + m_lifetime, std::move(*ticket)});
    m_order.push_back(issued.cookie);
    own.push_back(issued.cookie);
    // Taken keys leave their cookies behind in the orders; sweep them before they outnumber the waiting ones.
    if (own.size() > 2 * static_cast<std::size_t>(share) + 16)
        std::erase_if(own, [this](const QByteArray& cookie) { return !m_grants.contains(cookie); });
    if (m_order.size() > 2 * m_grants.size() + 1024)
        std::erase_if(m_order, [this](const QByteArray& cookie) { return !m_grants.contains(cookie); });
    return issued;
}

std::optional<KeyRegistry::Grant> KeyRegistry::take(const QByteArray& cookie)
{
    dropExpired();
    const auto found = m_grants.find(cookie);
    if (found == m_grants.end())
        return std::nullopt;
    Grant grant = std::move(found->second.grant);
    drop(cookie);
    return grant;
}

bool KeyRegistry::takeExpired(const QByteArray& cookie)
{
    dropExpired();
    return m_expired.erase(cookie) > 0;
}

void KeyRegistry::drop(const QByteArray& cookie)
{
    m_grants.erase(cookie);
}

void KeyRegistry::dropExpired()
{
    const auto now = Clock::now();
    while (!m_expiredOrder.empty()) {
        const auto found = m_expired.find(m_expiredOrder.front());
        if (found != m_expired.end() && found->second > now)
            break;
        if (found != m_expired.end())
            m_expired.erase(found);
        m_expiredOrder.pop_front();
    }
    // Every key has the same lifetime, so they expire in the order of issue.
    while (!m_order.empty()) {
        const QByteArray cookie = m_order.front();
        const auto found = m_grants.find(cookie);
        if (found != m_grants.end() && found->second.expires > now)
            break;
        m_order.pop_front();
        if (found == m_grants.end())
            continue;
        drop(cookie);
        m_expired.emplace(cookie, now + m_lifetime);
        m_expiredOrder.push_back(cookie);
    }
}
