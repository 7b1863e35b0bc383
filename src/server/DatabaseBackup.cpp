#include "server/DatabaseBackup.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/// How long the copy waits for a writer's lock before it gives up.
constexpr int kBusyTimeoutMs = 10'000;
/// Pages copied in one step, between which the server may go on writing.
constexpr int kPagesPerStep = 256;
constexpr int kRetryPauseMs = 50;

struct CloseDatabase {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;

/// Opens an existing file; nothing, with the reason in `error`, when that fails.
Database openExisting(const QString& path, int flags, QString* error)
{
    sqlite3* handle = nullptr;
    const int code = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle, flags, nullptr);
    Database database(handle);
    if (code != SQLITE_OK) {
        *error = QStringLiteral("cannot open %1: %2")
                     .arg(path, QString::fromUtf8(handle != nullptr ? sqlite3_errmsg(handle) : sqlite3_errstr(code)));
        return nullptr;
    }
    sqlite3_busy_timeout(handle, kBusyTimeoutMs);
    return database;
}

/// Creates or empties the file, owner-only whatever it was before.
bool createPrivate(const QString& path, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    const int descriptor = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0 || ::fchmod(descriptor, S_IRUSR | S_IWUSR) != 0) {
        *error = QStringLiteral("cannot create %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    ::close(descriptor);
    return true;
}

} // namespace

bool DatabaseBackup::copy(const QString& database, const QString& target, QString* error)
{
    if (!QFile::exists(database)) {
        *error = QStringLiteral("%1 does not exist").arg(database);
        return false;
    }
    // Read-write, so that the copy sees what the write-ahead log holds; never created here.
    const Database source = openExisting(database, SQLITE_OPEN_READWRITE, error);
    if (!source || !createPrivate(target, error))
        return false;
    const Database copy = openExisting(target, SQLITE_OPEN_READWRITE, error);
    if (!copy) {
        QFile::remove(target);
        return false;
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
    if (backup == nullptr) {
        *error = QStringLiteral("cannot copy %1: %2").arg(database, QString::fromUtf8(sqlite3_errmsg(copy.get())));
        QFile::remove(target);
        return false;
    }
    int code = SQLITE_OK;
    int waitedMs = 0;
    do {
        code = sqlite3_backup_step(backup, kPagesPerStep);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) {
            sqlite3_sleep(kRetryPauseMs);
            waitedMs += kRetryPauseMs;
        }
    } while (code == SQLITE_OK || ((code == SQLITE_BUSY || code == SQLITE_LOCKED) && waitedMs < kBusyTimeoutMs));
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE) {
        *error = QStringLiteral("cannot copy %1: %2").arg(database, QString::fromUtf8(sqlite3_errstr(code)));
        QFile::remove(target);
        return false;
    }
    return true;
}
