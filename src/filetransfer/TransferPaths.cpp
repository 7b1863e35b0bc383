/*
 * Builds and checks the paths of transferred files and makes text from a peer fit to show. The
 * steps are separate: `isSafeName` judges a name without changing it, `localName` replaces
 * characters, `join` makes the path, `distinctPath` numbers it and `openWorkingFile` creates a
 * file beside it. Nothing is kept between calls; the running number of `distinctPath` belongs to
 * the caller.
 */
#include "filetransfer/TransferPaths.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace session::communicator::file {

namespace {

constexpr QLatin1Char kSeparator('/');
constexpr QLatin1Char kReplacement('_');
constexpr int kWorkingNameLetters = 8;
constexpr int kWorkingNameAttempts = 16;
/// A working name must stay within the 255 bytes a file name may have; a longer offered name is cut for it.
constexpr int kWorkingStemBytes = 200;

/// Characters that change the order in which text around them is shown.
bool reordersText(char16_t unit)
{
    // These marks all fit in one UTF-16 unit, so testing unit by unit misses none.
    return unit == 0x061C || unit == 0x200E || unit == 0x200F || (unit >= 0x202A && unit <= 0x202E) ||
           (unit >= 0x2066 && unit <= 0x2069);
}

bool isControl(char16_t unit)
{
    return unit < 0x20 || (unit >= 0x7F && unit < 0xA0);
}

QString randomLetters()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString letters;
    // `sizeof` counts the closing NUL, 37 in all; less one, `bounded` gives 0 to 35 and never
    // picks the NUL.
    for (int index = 0; index < kWorkingNameLetters; ++index)
        letters += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)]);
    return letters;
}

/// The name cut to at most `kWorkingStemBytes` bytes of UTF-8, never inside a character.
QString workingStem(QString name)
{
    // Seventy characters of three bytes make 210 bytes; four are cut and 66 remain, 198 bytes. A
    // surrogate pair goes as a whole. With ".", eight letters and ".part" the working name has at
    // most 214 bytes.
    while (name.toUtf8().size() > kWorkingStemBytes)
        name.chop(name.size() > 1 && name.back().isLowSurrogate() ? 2 : 1);
    return name;
}

} // namespace

QString TransferPaths::join(const QString& folder, const QString& name)
{
    return folder.endsWith(kSeparator) ? folder + name : folder + kSeparator + name;
}

bool TransferPaths::isSafeName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(kSeparator) &&
           !name.contains(QChar(u'\0'));
}

QString TransferPaths::distinctPath(const QString& path, const std::function<bool(const QString&)>& isTaken)
{
    int number = 2;
    return distinctPath(path, isTaken, number);
}

QString TransferPaths::distinctPath(const QString& path, const std::function<bool(const QString&)>& isTaken,
                                    int& number)
{
    // A free path leaves `number` as it was. The disk is not asked about the path itself, only
    // about numbered candidates.
    if (!isTaken(path))
        return path;
    const QFileInfo wanted(path);
    const QString folder = wanted.path();
    // "notes.txt" gives "notes (2).txt"; a name that is all suffix, ".profile", gives ".profile (2)".
    const bool hasStem = !wanted.completeBaseName().isEmpty();
    const QString stem = hasStem ? wanted.completeBaseName() : wanted.fileName();
    const QString suffix = hasStem && !wanted.suffix().isEmpty() ? QLatin1Char('.') + wanted.suffix() : QString();
    for (number = std::max(number, 2);; ++number) {
        QString candidate = join(folder, QStringLiteral("%1 (%2)%3").arg(stem, QString::number(number), suffix));
        if (!isTaken(candidate) && !QFileInfo::exists(candidate))
            return candidate;
    }
}

QString TransferPaths::localName(const QString& offeredName)
{
    QString name = offeredName;
    // Replacing one for one keeps the length, but different names can become equal: a tab between
    // "a" and "b" gives "a_b", as does a real underscore.
    for (QChar& character : name) {
        if (isControl(character.unicode()) || reordersText(character.unicode()))
            character = kReplacement;
    }
    return name;
}

bool TransferPaths::openWorkingFile(QFile& file, const QString& savePath)
{
    const QFileInfo target(savePath);
    const QString stem = join(target.path(), workingStem(target.fileName()));
    for (int attempt = 0; attempt < kWorkingNameAttempts; ++attempt) {
        file.setFileName(QStringLiteral("%1.%2.part").arg(stem, randomLetters()));
        // `NewOnly` makes the check for an existing file and the creation one step, so a file that
        // appears meanwhile is not overwritten.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return true;
        if (!file.exists())
            return false; // not a name taken by chance: the folder refuses
    }
    return false;
}

QString TransferPaths::printable(const QString& text, int limit)
{
    QString shown;
    // `limit` counts units of the source, not of the result: 200 line feeds, each written as four
    // characters, give 800.
    for (const QChar character : text.left(limit)) {
        const char16_t unit = character.unicode();
        // Doubling the backslash keeps a typed escape apart from one written here for a real
        // control character.
        if (unit == u'\\')
            shown += QLatin1String("\\\\");
        else if (unit < 0x20 || unit == 0x7F)
            shown += QStringLiteral("\\x%1").arg(int(unit), 2, 16, QLatin1Char('0'));
        else if (isControl(unit) || reordersText(unit))
            shown += QStringLiteral("\\u%1").arg(int(unit), 4, 16, QLatin1Char('0'));
        else
            shown += character;
    }
    if (text.size() > limit)
        shown += QLatin1String("...");
    return shown;
}

bool TransferPaths::holdsReorderingMarks(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar character) { return reordersText(character.unicode()); });
}

} // namespace session::communicator::file
