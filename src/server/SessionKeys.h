#pragma once

#include <QString>

class SessionRegistry;
class Store;

/// Session keys: nine decimal digits, unique among the running sessions and the planned meetings of all accounts.
class SessionKeys {
public:
    static constexpr int kLength = 9;

    SessionKeys(const Store& store, const SessionRegistry& sessions);

    /// Nine ASCII digits.
    static bool isValid(const QString& key);
    /// A key as clients may write it, with "-" between the groups, in its stored form; empty when it is none.
    static QString normalised(const QString& key);
    /// The key as clients show it, in groups of three: "869-159-236".
    static QString grouped(const QString& key);

    bool isTaken(const QString& key) const;
    /// A random key that nothing uses; it starts with a digit other than 0.
    QString fresh() const;

private:
    const Store& m_store;
    const SessionRegistry& m_sessions;
};
