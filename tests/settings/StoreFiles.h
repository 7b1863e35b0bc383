#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace test {

/// Where the store keeps its files in the tests' empty home, and raw access to them from outside the store.
struct StoreFiles {
    static constexpr const char* kOrganisation = "Orvendale GmbH";

    /// Gives the application the organisation name that the program's start-up sets.
    static void nameTheOrganisation() { QCoreApplication::setOrganizationName(QString::fromLatin1(kOrganisation)); }

    static QString dataFolder() { return QDir::homePath() + "/.local/share"; }
    static QString appFolder() { return dataFolder() + '/' + kOrganisation + "/Nevaro"; }
    static QString userFolder() { return appFolder() + "/Host"; }
    static QString documentsFolder() { return QDir::homePath() + "/Documents/Nevaro"; }
    static QString configPath() { return userFolder() + "/config.ini"; }

    static QByteArray readConfig()
    {
        QFile file(configPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    /// Replaces config.ini, as an administrator or another process would; creates the folders it needs.
    ///
    /// Qt's settings reader takes a file of the same size and modification time as unchanged, and the file system
    /// dates writes in ticks of some milliseconds. An edit by a person or another program comes ticks later; so that
    /// this one does too, the file is dated a second after its former time when the tick has not moved on.
    static void writeConfig(const QByteArray& contents)
    {
        QDir().mkpath(userFolder());
        const QDateTime before = QFileInfo(configPath()).lastModified();
        QFile file(configPath());
        if (!file.open(QIODevice::ReadWrite | QIODevice::Truncate))
            return;
        file.write(contents);
        file.flush();
        if (before.isValid() && QFileInfo(configPath()).lastModified() == before)
            file.setFileTime(before.addSecs(1), QFileDevice::FileModificationTime);
    }
};

} // namespace test
