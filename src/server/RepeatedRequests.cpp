#include "server/RepeatedRequests.h"

#include <QCryptographicHash>

QByteArray RepeatedRequests::fingerprint(const QString& login, const QByteArray& request)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    const QByteArray account = login.toUtf8();
    hash.addData(QByteArray::number(account.size()) + ':' + account);
    hash.addData(request);
    return hash.result();
}

std::optional<QByteArray> RepeatedRequests::earlierAnswer(const QString& login, const QByteArray& request)
{
    dropExpired();
    const auto found = m_answers.constFind(fingerprint(login, request));
    if (found == m_answers.constEnd())
        return std::nullopt;
    return found->answer;
}

void RepeatedRequests::remember(const QString& login, const QByteArray& request, const QByteArray& answer)
{
    dropExpired();
    while (m_order.size() >= static_cast<std::size_t>(kCapacity)) {
        m_answers.remove(m_order.front());
        m_order.pop_front();
    }
    const QByteArray key = fingerprint(login, request);
    if (!m_answers.contains(key))
        m_order.push_back(key);
    m_answers.insert(key, {answer, Clock::now() + kLifetime});
}

void RepeatedRequests::dropExpired()
{
    const auto now = Clock::now();
    while (!m_order.empty()) {
        const auto found = m_answers.constFind(m_order.front());
        if (found != m_answers.constEnd() && found->expires > now)
            break;
        if (found != m_answers.constEnd())
            m_answers.erase(found);
        m_order.pop_front();
    }
}
