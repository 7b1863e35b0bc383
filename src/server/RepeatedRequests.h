#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <chrono>
#include <deque>
#include <optional>

/// The answers to recent requests that store something new. A client whose request timed out sends the same request
/// again, under a new key; had the first one arrived, a second meeting or profile would be stored. The repeat gets
/// the first answer instead.
///
/// A request counts as the same when its account and its whole text are. At most `kCapacity` answers are kept, each
/// for `kLifetime`.
class RepeatedRequests {
public:
    static constexpr std::chrono::minutes kLifetime{2};
    static constexpr int kCapacity = 1000;

    /// The answer given to the same request of the same account, if it came recently.
    std::optional<QByteArray> earlierAnswer(const QString& login, const QByteArray& request);
    void remember(const QString& login, const QByteArray& request, const QByteArray& answer);

private:
    using Clock = std::chrono::steady_clock;

    static QByteArray fingerprint(const QString& login, const QByteArray& request);
    void dropExpired();

    struct Entry {
        QByteArray answer;
        Clock::time_point expires;
    };
    QHash<QByteArray, Entry> m_answers;
    std::deque<QByteArray> m_order;
};
