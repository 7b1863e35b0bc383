#include "filetransfer/TransferPaths.h"

#include <QFileInfo>

namespace session::communicator::file {

namespace {

constexpr QLatin1Char kSeparator('/');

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
    if (!isTaken(path))
        return path;
    const QFileInfo wanted(path);
    const QString folder = wanted.path();
    // "notes.txt" gives "notes (2).txt"; a name that is all suffix, ".profile", gives ".profile (2)".
    const bool hasStem = !wanted.completeBaseName().isEmpty();
    const QString stem = hasStem ? wanted.completeBaseName() : wanted.fileName();
    const QString suffix = hasStem && !wanted.suffix().isEmpty() ? QLatin1Char('.') + wanted.suffix() : QString();
    for (int number = 2;; ++number) {
        QString candidate = join(folder, QStringLiteral("%1 (%2)%3").arg(stem, QString::number(number), suffix));
        if (!isTaken(candidate) && !QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace session::communicator::file
