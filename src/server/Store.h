#pragma once

#include "server/Reservation.h"
#include "server/StoredProfile.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

class QSqlQuery;

/// The server's durable data in one SQLite file: accounts (the login and its password token, never a password),
/// their session profiles and their planned meetings. Every statement binds its values; the only texts written into
/// statements are the column names of `Reservation::kFields`.
///
/// A change is committed before its call returns, so it survives a killed process. The file is created owner-only.
///
/// Belongs to the thread that opened it (the server's one thread). Failures of the database are logged and reported
/// as false or nothing; they never throw.
class Store {
public:
    static constexpr const char* kFileName = "nevaro.db";

    explicit Store(const QString& path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Opens or creates the file and its tables. False, with the reason in `error`, when that fails.
    bool open(QString* error);

    // Accounts. A login is compared exactly: letter case counts, as it does in the token.

    /// The account's token, or nothing for an unknown login.
    std::optional<QString> token(const QString& login) const;
    /// Adds the account, or gives an existing one the new token. `replaced` tells which happened.
    bool putAccount(const QString& login, const QString& token, bool* replaced = nullptr);
    /// Every login, in order.
    QStringList logins() const;
    /// Removes the account with everything it owns: its profiles and its planned meetings, in one transaction.
    /// False when there is no such account or the database fails.
    bool removeAccount(const QString& login);

    // Profiles, always of one account: another account's profile is as good as missing.

    QList<StoredProfile> profiles(const QString& login) const;
    int profileCount(const QString& login) const;
    /// Stores a new profile and answers its id. A standard profile takes the standard mark from the account's others.
    std::optional<int> addProfile(const QString& login, const StoredProfile& profile);
    /// False when the account has no profile of that id.
    bool updateProfile(const QString& login, const StoredProfile& profile);
    bool deleteProfile(const QString& login, int id);

    // Planned meetings. Keys are unique among all accounts.

    QList<Reservation> reservations(const QString& login) const;
    /// The meeting of that key, whoever owns it.
    std::optional<Reservation> reservation(const QString& key) const;
    int reservationCount(const QString& login) const;
    /// False when the key is taken.
    bool addReservation(const Reservation& reservation);
    /// Replaces the texts of the owner's meeting of that key. False when the owner has none.
    bool updateReservation(const Reservation& reservation);
    bool deleteReservation(const QString& login, const QString& key);

private:
    bool createSchema(QString* error);
    /// Runs a prepared statement, logging a failure under `what`.
    static bool run(QSqlQuery& query, const char* what);
    bool clearOtherStandards(const QString& login, int keptId);

    QString m_path;
    QString m_connectionName;
    QSqlDatabase m_database;
};
