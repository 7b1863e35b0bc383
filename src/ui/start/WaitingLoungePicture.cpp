/*
 * Decides from the address list on disk whether a stored lounge picture can be shown or has to be
 * fetched. verifyWlUrl reads the whole list, compares the entry for the picture's name with the
 * address, rewrites the list when they differ, and lets mayRequest limit the downloads. Picture
 * files are named, looked for and deleted here, not written.
 */
#include "ui/start/WaitingLoungePicture.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cmath>

namespace {

QByteArray loadFile(const QString& path)
{
    QFile file(path);
    if (!file.exists()) {
        // The list starts empty.
        QFile create(path);
        if (create.open(QIODevice::ReadWrite))
            create.close();
    }
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

WaitingLoungePicture::WaitingLoungePicture(QString folder)
    : m_folder(std::move(folder))
{
    // An empty folder stays empty: a slash alone would point at the root.
    if (!m_folder.isEmpty() && !m_folder.endsWith(u'/'))
        m_folder += u'/';
}

// "pics/logo.png?1:5" gives "logo": the marker follows the last dot and goes with the ending.
QString WaitingLoungePicture::pictureName(const QString& url)
{
    const QString last = url.mid(url.lastIndexOf(u'/') + 1);
    const qsizetype dot = last.lastIndexOf(u'.');
    return dot < 0 ? last : last.left(dot);
}

bool WaitingLoungePicture::activeWlUrl(const QString& url)
{
    if (url.isEmpty())
        return false;
    const QStringList parts = url.split(u'?', Qt::SkipEmptyParts);
    if (parts.size() < 2 || parts[1].isEmpty())
        return true;
    return !parts[1].startsWith(QStringLiteral("0:"));
}

// In a 600 by 294 label, 1200 by 400 has the ratios 2 and 1.36 and becomes 600 by 200; 600 by 588
// has 1 and 2 and becomes 300 by 294.
QSize WaitingLoungePicture::bestFit(const QSize& picture, const QSize& label)
{
    if (picture.isEmpty() || label.isEmpty())
        return picture;
    if (picture.width() < label.width() && picture.height() < label.height())
        return picture;
    const double widthRatio = double(picture.width()) / label.width();
    const double heightRatio = double(picture.height()) / label.height();
    const double aspect = double(picture.width()) / picture.height();
    // Equal ratios (the label's own proportions) fit by the width, like a wider picture.
    if (widthRatio >= heightRatio)
        return {label.width(), qRound(label.width() / aspect)};
    return {qRound(label.height() * aspect), label.height()};
}

QString WaitingLoungePicture::listPath() const
{
    return m_folder + QStringLiteral("wlurls.txt");
}

QString WaitingLoungePicture::filePath(const QString& url) const
{
    if (url.isEmpty())
        return {};
    return m_folder + QStringLiteral("wl_") + pictureName(url) + QStringLiteral(".bin");
}

bool WaitingLoungePicture::mayRequest(const QString& url)
{
    if (!activeWlUrl(url) || m_requested.contains(url))
        return false;
    m_requested.insert(url);
    return true;
}

WaitingLoungePicture::Decision WaitingLoungePicture::verifyWlUrl(const QString& url)
{
    Decision decision;
    if (url.isEmpty())
        return decision;
    const QString name = pictureName(url);
    QByteArray bytes = loadFile(listPath());
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0)
        bytes.truncate(nul);
    QStringList lines = QString::fromLatin1(bytes).split(u'\n');

    qsizetype entry = -1;
    QString recorded;
    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QStringList fields = lines[index].split(u' ');
        if (fields.size() >= 2 && fields[0] == name) {
            entry = index;
            recorded = fields[1];
            break;
        }
    }

    if (entry >= 0 && !recorded.isEmpty() && recorded == url) {
        // A known address without "?1:" gets the built-in picture and no new fetch.
        if (!url.contains(QStringLiteral("?1:")))
            return decision;
        if (QFile::exists(filePath(url)))
            decision.useStored = true;
        else
            decision.download = mayRequest(url);
        return decision;
    }

    // The file's name depends on the picture's name alone, so "logo.png?1:5" and "logo.png?1:6"
    // share one file, yet the changed marker makes the second a new address.
    const QString line = name + u' ' + url;
    if (entry >= 0 && !recorded.isEmpty()) {
        // Only this entry changes; its old picture goes, so that it is not shown for the new address.
        lines[entry] = line;
        QFile::remove(filePath(url));
    } else {
        // A list that ends in a newline splits into a last, empty element. It is taken off and put
        // back after the new entry, so no blank line comes between entries.
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        lines.append(line);
        lines.append(QString());
    }
    decision.download = mayRequest(url);
    QFile list(listPath());
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        list.write(lines.join(u'\n').toLatin1());
    return decision;
}
