#pragma once

#include <QString>

#include <functional>

namespace session::communicator::file {

/// The path rules of file transfer: how a folder and a name make a path on either side, which offered names a
/// receiver takes, and how it keeps two pending files apart.
class TransferPaths {
public:
    TransferPaths() = delete;

    /// The folder, "/" unless it ends with one, and the name: both sides build full paths so.
    static QString join(const QString& folder, const QString& name);
    /// A name that stays inside the folder it is joined to: not empty, not "." or "..", without "/" or NUL.
    static bool isSafeName(const QString& name);
    /// The path itself unless `isTaken` says another pending file has it; else the same folder with " (2)", " (3)"
    /// ... before the name's last suffix, the first that is neither taken nor an existing file.
    static QString distinctPath(const QString& path, const std::function<bool(const QString&)>& isTaken);
};

} // namespace session::communicator::file
