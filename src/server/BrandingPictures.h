#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <optional>

/// The branding pictures that clients download and show: files named "companylogo", "welcomescreen" and
/// "waitinglounge" with the extension of their format (".png", ".jpg", ".jpeg", ".gif" or ".bmp") in the folder
/// "branding" of the data folder. A picture without a file is not offered.
///
/// Pictures are read when they are asked for, so a changed file needs no restart; their names are found at start.
class BrandingPictures {
public:
    enum Kind { CompanyLogo, WelcomeScreen, WaitingLounge, KindCount };

    static constexpr const char* kFolderName = "branding";
    /// The path under which the web service serves them, followed by the file's name.
    static constexpr const char* kUrlPath = "/branding/";
    /// Larger files are not served.
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

    /// Looks for the files. No file is no error.
    static BrandingPictures find(const QString& dataFolder);

    /// The file's name, such as "companylogo.png"; empty when there is no picture of that kind.
    QString fileName(Kind kind) const { return m_fileNames[kind]; }
    /// The picture's address under the web service's address, such as "http://host:8470"; empty when there is no
    /// picture of that kind.
    QString url(Kind kind, const QString& webUrl) const;

    struct Content {
        QByteArray type;
        QByteArray bytes;
    };
    /// The picture whose file has exactly this name, or nothing.
    std::optional<Content> read(const QString& fileName) const;

private:
    QString m_folder;
    std::array<QString, KindCount> m_fileNames;
};
