#pragma once

#include <QFile>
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
    /// The same, trying numbers from `number` on (at least 2), which is left at the number taken; so a caller that
    /// keeps it per path finds the next distinct path of many equal names at once.
    static QString distinctPath(const QString& path, const std::function<bool(const QString&)>& isTaken, int& number);
    /// The name an offered file is saved and shown under: control characters (NUL included) and the marks that
    /// reorder text on screen, such as U+202E, each become "_", so that the name on disk reads as it is stored.
    static QString localName(const QString& offeredName);
    /// Opens `file` on a fresh working file beside `savePath`, write-only and unbuffered, created exclusively so that
    /// no existing file is touched: "name.XXXXXXXX.part" with eight random letters and digits. False when none could
    /// be made; the file's error string says why.
    static bool openWorkingFile(QFile& file, const QString& savePath);
    /// Text from a peer as a log line may hold it: a backslash doubled, each control character (NUL included) and
    /// each mark that reorders text written as a backslash, "x" or "u" and its code in hexadecimal, and anything past
    /// `limit` characters cut with "...".
    static QString printable(const QString& text, int limit = 200);
    /// Whether the text holds a mark that reorders text on screen (U+202E and its kin), which `localName` replaces.
    static bool holdsReorderingMarks(const QString& text);
};

} // namespace session::communicator::file
