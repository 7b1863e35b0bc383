#include "server/Store.h"

#include "base/Log.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <climits>

namespace {

/// Raised whenever the tables change, with the steps that bring an older file up to date.
constexpr int kSchemaVersion = 1;

constexpr const char* kSchema[] = {
    "CREATE TABLE IF NOT EXISTS accounts ("
    " login TEXT PRIMARY KEY NOT NULL,"
    " token TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS profiles ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " login TEXT NOT NULL REFERENCES accounts(login) ON DELETE CASCADE,"
    " name TEXT NOT NULL,"
    " standard INTEGER NOT NULL,"
    " options TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS profiles_by_login ON profiles(login)",
};

QString reservationColumns()
{
    QStringList columns;
    for (const Reservation::Field& field : Reservation::kFields)
        columns.append(QString::fromLatin1(field.request));
    return columns.join(u", ");
}

QString reservationTable()
{
    QString table = QStringLiteral("CREATE TABLE IF NOT EXISTS reservations ("
                                   " key TEXT PRIMARY KEY NOT NULL,"
                                   " login TEXT NOT NULL REFERENCES accounts(login) ON DELETE CASCADE");
    for (const Reservation::Field& field : Reservation::kFields)
        table += QStringLiteral(", %1 TEXT NOT NULL").arg(QLatin1StringView(field.request));
    return table + u')';
}

Reservation reservationFrom(const QSqlQuery& query)
{
    Reservation reservation;
    reservation.key = query.value(0).toString();
    reservation.login = query.value(1).toString();
    for (std::size_t i = 0; i < Reservation::kFields.size(); ++i)
        reservation.values[i] = query.value(static_cast<int>(i) + 2).toString();
    return reservation;
}

/// A null text would be bound as NULL; the columns hold empty texts instead.
QString nonNull(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

void bindTexts(QSqlQuery& query, const Reservation& reservation)
{
    for (const QString& value : reservation.values)
        query.addBindValue(nonNull(value));
}

/// The file is created owner-only before SQLite opens it, which gives its journal the same rights.
bool makePrivate(const QString& path, QString* error)
{
    QFile file(path);
    constexpr auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    if (!file.exists() && !file.open(QIODevice::WriteOnly, ownerOnly)) {
        *error = QStringLiteral("cannot create %1: %2").arg(path, file.errorString());
        return false;
    }
    if (!file.setPermissions(ownerOnly)) {
        *error = QStringLiteral("cannot make %1 owner-only: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

Store::Store(const QString& path)
    : m_path(path)
    , m_connectionName(QStringLiteral("store-") + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

Store::~Store()
{
    if (m_database.isValid()) {
        m_database.close();
        m_database = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
    }
}

bool Store::open(QString* error)
{
    if (!makePrivate(m_path, error))
        return false;
    m_database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_database.setDatabaseName(m_path);
    if (!m_database.open()) {
        *error = QStringLiteral("cannot open %1: %2").arg(m_path, m_database.lastError().text());
        return false;
    }
    return createSchema(error);
}

bool Store::createSchema(QString* error)
{
    QStringList statements{QStringLiteral("PRAGMA foreign_keys = ON"), QStringLiteral("PRAGMA journal_mode = WAL"),
                           QStringLiteral("PRAGMA synchronous = NORMAL")};
    for (const char* statement : kSchema)
        statements.append(QString::fromLatin1(statement));
    statements.append(reservationTable());
    statements.append(QStringLiteral("CREATE INDEX IF NOT EXISTS reservations_by_login ON reservations(login)"));
    statements.append(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));

    QSqlQuery version(m_database);
    const int found =
        version.exec(QStringLiteral("PRAGMA user_version")) && version.next() ? version.value(0).toInt() : 0;
    version.finish(); // an open statement would hold a transaction, in which the journal mode cannot change
    if (found > kSchemaVersion) {
        *error = QStringLiteral("%1 was written by a newer server").arg(m_path);
        return false;
    }
    for (const QString& statement : statements) {
        QSqlQuery query(m_database);
        if (!query.exec(statement)) {
            *error = QStringLiteral("cannot prepare %1: %2").arg(m_path, query.lastError().text());
            return false;
        }
    }
    return true;
}

bool Store::run(QSqlQuery& query, const char* what)
{
    if (query.exec())
        return true;
    logError("Store::%1: %2", what, query.lastError().text());
    return false;
}

std::optional<QString> Store::token(const QString& login) const
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT token FROM accounts WHERE login = ?"));
    query.addBindValue(login);
    if (!run(query, "token") || !query.next())
        return std::nullopt;
    return query.value(0).toString();
}

bool Store::putAccount(const QString& login, const QString& token, bool* replaced)
{
    const bool existed = this->token(login).has_value();
    QSqlQuery query(m_database);
    query.prepare(existed ? QStringLiteral("UPDATE accounts SET token = ? WHERE login = ?")
                          : QStringLiteral("INSERT INTO accounts (token, login) VALUES (?, ?)"));
    query.addBindValue(token);
    query.addBindValue(login);
    if (replaced != nullptr)
        *replaced = existed;
    return run(query, "putAccount");
}

QStringList Store::logins() const
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT login FROM accounts ORDER BY login"));
    QStringList logins;
    if (!run(query, "logins"))
        return logins;
    while (query.next())
        logins.append(query.value(0).toString());
    return logins;
}

bool Store::removeAccount(const QString& login)
{
    // The tables cascade as well; the owned rows go by name so that nothing depends on the connection's pragmas.
    m_database.transaction();
    bool removed = false;
    for (const char* statement : {"DELETE FROM profiles WHERE login = ?", "DELETE FROM reservations WHERE login = ?",
                                  "DELETE FROM accounts WHERE login = ?"}) {
        QSqlQuery query(m_database);
        query.prepare(QString::fromLatin1(statement));
        query.addBindValue(login);
        if (!run(query, "removeAccount")) {
            m_database.rollback();
            return false;
        }
        removed = query.numRowsAffected() > 0;
    }
    if (!removed) {
        m_database.rollback();
        return false;
    }
    return m_database.commit();
}

QList<StoredProfile> Store::profiles(const QString& login) const
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT id, name, standard, options FROM profiles WHERE login = ? ORDER BY id"));
    query.addBindValue(login);
    QList<StoredProfile> profiles;
    if (!run(query, "profiles"))
        return profiles;
    while (query.next())
        profiles.append(
            {query.value(0).toInt(), query.value(1).toString(), query.value(2).toBool(), query.value(3).toString()});
    return profiles;
}

int Store::profileCount(const QString& login) const
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM profiles WHERE login = ?"));
    query.addBindValue(login);
    return run(query, "profileCount") && query.next() ? query.value(0).toInt() : 0;
}

bool Store::clearOtherStandards(const QString& login, int keptId)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("UPDATE profiles SET standard = 0 WHERE login = ? AND id <> ?"));
    query.addBindValue(login);
    query.addBindValue(keptId);
    return run(query, "clearOtherStandards");
}

std::optional<int> Store::addProfile(const QString& login, const StoredProfile& profile)
{
    m_database.transaction();
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("INSERT INTO profiles (login, name, standard, options) VALUES (?, ?, ?, ?)"));
    query.addBindValue(login);
    query.addBindValue(nonNull(profile.name));
    query.addBindValue(profile.standard ? 1 : 0);
    query.addBindValue(nonNull(profile.options));
    const qlonglong id = run(query, "addProfile") ? query.lastInsertId().toLongLong() : 0;
    // Ids count up and are never reused; past 32 bits they could no longer travel.
    if (id <= 0 || id > INT_MAX || (profile.standard && !clearOtherStandards(login, static_cast<int>(id)))) {
        m_database.rollback();
        return std::nullopt;
    }
    m_database.commit();
    return static_cast<int>(id);
}

bool Store::updateProfile(const QString& login, const StoredProfile& profile)
{
    m_database.transaction();
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("UPDATE profiles SET name = ?, standard = ?, options = ? WHERE id = ? AND login = ?"));
    query.addBindValue(nonNull(profile.name));
    query.addBindValue(profile.standard ? 1 : 0);
    query.addBindValue(nonNull(profile.options));
    query.addBindValue(profile.id);
    query.addBindValue(login);
    if (!run(query, "updateProfile") || query.numRowsAffected() != 1 ||
        (profile.standard && !clearOtherStandards(login, profile.id))) {
        m_database.rollback();
        return false;
    }
    return m_database.commit();
}

bool Store::deleteProfile(const QString& login, int id)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("DELETE FROM profiles WHERE id = ? AND login = ?"));
    query.addBindValue(id);
    query.addBindValue(login);
    return run(query, "deleteProfile") && query.numRowsAffected() == 1;
}

QList<Reservation> Store::reservations(const QString& login) const
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT key, login, %1 FROM reservations WHERE login = ? ORDER BY key")
                      .arg(reservationColumns()));
    query.addBindValue(login);
    QList<Reservation> reservations;
    if (!run(query, "reservations"))
        return reservations;
    while (query.next())
        reservations.append(reservationFrom(query));
    return reservations;
}

std::optional<Reservation> Store::reservation(const QString& key) const
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT key, login, %1 FROM reservations WHERE key = ?").arg(reservationColumns()));
    query.addBindValue(key);
    if (!run(query, "reservation") || !query.next())
        return std::nullopt;
    return reservationFrom(query);
}

int Store::reservationCount(const QString& login) const
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("SELECT COUNT(*) FROM reservations WHERE login = ?"));
    query.addBindValue(login);
    return run(query, "reservationCount") && query.next() ? query.value(0).toInt() : 0;
}

bool Store::addReservation(const Reservation& reservation)
{
    QString placeholders;
    for (std::size_t i = 0; i < Reservation::kFields.size(); ++i)
        placeholders += QStringLiteral(", ?");
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("INSERT INTO reservations (key, login, %1) VALUES (?, ?%2)")
                      .arg(reservationColumns(), placeholders));
    query.addBindValue(reservation.key);
    query.addBindValue(reservation.login);
    bindTexts(query, reservation);
    return run(query, "addReservation");
}

bool Store::updateReservation(const Reservation& reservation)
{
    QStringList assignments;
    for (const Reservation::Field& field : Reservation::kFields)
        assignments.append(QStringLiteral("%1 = ?").arg(QLatin1StringView(field.request)));
    QSqlQuery query(m_database);
    query.prepare(
        QStringLiteral("UPDATE reservations SET %1 WHERE key = ? AND login = ?").arg(assignments.join(u", ")));
    bindTexts(query, reservation);
    query.addBindValue(reservation.key);
    query.addBindValue(reservation.login);
    return run(query, "updateReservation") && query.numRowsAffected() == 1;
}

bool Store::deleteReservation(const QString& login, const QString& key)
{
    QSqlQuery query(m_database);
    query.prepare(QStringLiteral("DELETE FROM reservations WHERE key = ? AND login = ?"));
    query.addBindValue(key);
    query.addBindValue(login);
    return run(query, "deleteReservation") && query.numRowsAffected() == 1;
}
