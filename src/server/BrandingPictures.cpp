/*
 * Finds at most one picture file for each kind at start, then builds addresses and reads contents
 * from the remembered names alone. `find` must have run first: a default object has no names, so
 * it offers and serves nothing.
 */
#include "server/BrandingPictures.h"

#include "base/Log.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace {

// Indexed by `Kind`, so the order must be that of the enum.
constexpr std::array<const char*, BrandingPictures::KindCount> kBaseNames{"companylogo", "welcomescreen",
                                                                          "waitinglounge"};

struct Format {
    const char* extension;
    const char* contentType;
};

// The order is also the preference: with both a png and a jpg of one kind, the png is taken.
constexpr std::array kFormats{
    Format{"png", "image/png"}, Format{"jpg", "image/jpeg"}, Format{"jpeg", "image/jpeg"},
    Format{"gif", "image/gif"}, Format{"bmp", "image/bmp"},
};

// Goes by the text after the last dot, in any letter case; null when it is no known format.
const Format* formatOf(const QString& fileName)
{
    const QString extension = fileName.section(u'.', -1).toLower();
    for (const Format& format : kFormats) {
        if (extension == QLatin1StringView(format.extension))
            return &format;
    }
    return nullptr;
}

} // namespace

BrandingPictures BrandingPictures::find(const QString& dataFolder)
{
    BrandingPictures pictures;
    pictures.m_folder = QDir(dataFolder).filePath(QString::fromLatin1(kFolderName));
    const QDir folder(pictures.m_folder);
    for (int kind = 0; kind < KindCount; ++kind) {
        for (const Format& format : kFormats) {
            const QString name =
                QStringLiteral("%1.%2").arg(QLatin1StringView(kBaseNames[kind]), QLatin1StringView(format.extension));
            if (folder.exists(name)) {
                pictures.m_fileNames[kind] = name;
                break;
            }
        }
    }
    return pictures;
}

QString BrandingPictures::url(Kind kind, const QString& webUrl) const
{
    return m_fileNames[kind].isEmpty() ? QString() : webUrl + QLatin1StringView(kUrlPath) + m_fileNames[kind];
}

std::optional<BrandingPictures::Content> BrandingPictures::read(const QString& fileName) const
{
    // Only the names found at start are served, so no text from a request ever becomes a path.
    if (fileName.isEmpty() || std::find(m_fileNames.begin(), m_fileNames.end(), fileName) == m_fileNames.end())
        return std::nullopt;
    QFile file(QDir(m_folder).filePath(fileName));
    // The size is checked before reading, so an oversized file never gets into memory. A file
    // removed since the start fails to open and is answered with nothing.
    if (file.size() > kMaxFileSize || !file.open(QIODevice::ReadOnly)) {
        logWarning("BrandingPictures::read: cannot serve %1", file.fileName());
        return std::nullopt;
    }
    // The format is never null here, since `find` built each name from an extension in the table.
    return Content{formatOf(fileName)->contentType, file.readAll()};
}
