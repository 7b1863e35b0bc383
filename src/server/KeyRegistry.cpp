#include "server/KeyRegistry.h"

#include <QRandomGenerator>

namespace {

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

} // namespace

KeyRegistry::KeyRegistry(std::chrono::milliseconds lifetime)
    : m_lifetime(lifetime)
{
}

KeyRegistry::Issued KeyRegistry::issue(const QString& uid)
{
    dropExpired();
    while (m_grants.size() >= kMaxOutstanding && !m_order.empty()) {
        m_grants.remove(m_order.front());
        m_order.pop_front();
    }
    Issued issued{randomBytes(kCookieLength).toHex(), randomBytes(kRandomKeyLength)};
    m_grants.insert(issued.cookie, {{issued.randomKey, uid}, Clock::now() + m_lifetime});
    m_order.push_back(issued.cookie);
    return issued;
}

std::optional<KeyRegistry::Grant> KeyRegistry::take(const QByteArray& cookie)
{
    dropExpired();
    const auto found = m_grants.find(cookie);
    if (found == m_grants.end())
        return std::nullopt;
    Grant grant = std::move(found->grant);
    m_grants.erase(found);
    return grant;
}

void KeyRegistry::dropExpired()
{
    const auto now = Clock::now();
    while (!m_order.empty()) {
        const auto found = m_grants.constFind(m_order.front());
        if (found != m_grants.constEnd() && found->expires > now)
            break;
        if (found != m_grants.constEnd())
            m_grants.erase(found);
        m_order.pop_front();
    }
    // Taken grants leave their cookies behind in the order; sweep them out before they outnumber the waiting ones.
    if (m_order.size() > 2 * static_cast<std::size_t>(kMaxOutstanding)) {
        std::erase_if(m_order, [this](const QByteArray& cookie) { return !m_grants.contains(cookie); });
    }
}
