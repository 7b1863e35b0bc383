#pragma once

#include <QString>

/// A consistent copy of the server's database, made with SQLite's online backup while the server may be writing to
/// it: the copy is the database as one committed transaction left it, without the write-ahead log beside it.
///
/// The copy is created owner-only (0600) before anything is written into it, since the tokens it holds sign in as
/// passwords do.
class DatabaseBackup {
public:
    /// Copies `database` to `target`, replacing what `target` held. False, with the reason in `error`, when the
    /// database cannot be read or the copy cannot be written; a copy left half written is removed.
    static bool copy(const QString& database, const QString& target, QString* error);
};
