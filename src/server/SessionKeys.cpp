/*
 * Checks, converts and draws session keys. A key counts as taken when either the registry of
 * sessions or the store's reservations know it, and both are asked afresh each time.
 */
#include "server/SessionKeys.h"

#include "server/SessionRegistry.h"
#include "server/Store.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

// bounded() excludes its upper end, so draws run from 100000000 to 999999999 and need no padding
// to nine digits.
constexpr quint32 kSmallestKey = 100'000'000;
constexpr quint32 kEndOfKeys = 1'000'000'000;

} // namespace

SessionKeys::SessionKeys(const Store& store, const SessionRegistry& sessions)
    : m_store(store)
    , m_sessions(sessions)
{
}

bool SessionKeys::isValid(const QString& key)
{
    return key.size() == kLength && std::all_of(key.begin(), key.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString SessionKeys::normalised(const QString& key)
{
    QString digits = key.trimmed();
    // Dashes go wherever they stand: "8-69159236" is accepted too.
    digits.remove(u'-');
    return isValid(digits) ? digits : QString();
}

bool SessionKeys::isTaken(const QString& key) const
{
    return m_sessions.findByKey(key) != nullptr || m_store.reservation(key).has_value();
}

QString SessionKeys::fresh() const
{
    // Nothing is reserved here; the key stays free until the caller stores it.
    for (;;) {
        QString key = QString::number(QRandomGenerator::system()->bounded(kSmallestKey, kEndOfKeys));
        if (!isTaken(key))
            return key;
    }
}

QString SessionKeys::grouped(const QString& key)
{
    if (!isValid(key))
        return key;
    constexpr int kGroup = 3;
    return key.left(kGroup) + u'-' + key.mid(kGroup, kGroup) + u'-' + key.mid(2 * kGroup);
}
