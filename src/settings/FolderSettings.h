#pragma once

#include <QMutex>
#include <QString>

namespace session::settings {

/// The program's per-user folder tree:
///
///     <user data>/<organisation>/Nevaro/Host    config.ini, connections.ini, downloaded pictures (owner only)
///                                          /Logs, /Service, /Hooks, /Audio, /Update
///     <user data>/<organisation>/Nevaro/Video
///     <documents>/Nevaro/Records                session recordings, unless another folder is chosen
///     <documents>/Nevaro/Files                  received files
///
/// "Viewer" takes the place of "Host" for an object built as viewer. No path getter ends with a separator.
///
/// Built and created on the GUI thread while the configuration store is built. After that every getter may be
/// called from any thread; the recordings folder, the one value that changes later, is read and replaced under a
/// lock of its own.
class FolderSettings {
public:
    /// The product's folder in the user data and documents folders; never translated.
    static constexpr QLatin1StringView PRODUCT_NAME{"Nevaro"};

    /// All paths stay empty until `initialize`.
    explicit FolderSettings(bool asViewer);
    FolderSettings(const FolderSettings&) = delete;
    FolderSettings& operator=(const FolderSettings&) = delete;

    /// `constructPaths`, then `constructDirs`.
    void initialize();
    /// Finds the system folders and computes the tree's paths; logs them at the development level.
    void constructPaths();
    /// Creates every folder of the tree that is missing, and keeps the user folder to its owner. A folder that
    /// cannot be created is logged and skipped.
    void constructDirs() const;
    /// Whether `path` exists or could be created with its missing parents; `name` tells the log which folder failed.
    /// False for an empty path.
    static bool mkPath(const QString& path, const QString& name);

    QString getAppTitleDir() const;
    QString getUserDir() const;
    QString getUserConfigDir() const { return getUserDir(); }
    QString getBinDir() const { return getUserDir(); }
    QString getConnectionsDir() const { return getUserDir(); }
    QString getLogDir() const;
    QString getServiceDir() const;
    QString getHooksDir() const;
    QString getAudioDir() const;
    QString getUpdateDir() const;
    QString getVideoDir() const;
    QString getUserFilesDir() const;

    QString getRecorderFolder() const;
    /// Does not create the folder.
    void setRecorderFolder(const QString& folder);

    /// The root of the tree, the organisation's folder, with a trailing separator.
    QString getUserRootDir() const { return m_userRootDir; }
    /// The product's folder in the documents folder.
    QString getUserDocumentsDir() const { return m_userDocumentsDir; }
    /// The same as the root, with a trailing separator.
    QString getUserLocalDir() const { return m_userLocalDir; }
    bool isAsViewer() const { return m_asViewer; }

private:
    QString m_userDocumentsDir;
    mutable QMutex m_recorderMutex;
    QString m_recorderFolder;
    QString m_userRootDir;
    QString m_userLocalDir;
    bool m_asViewer = false;
};

} // namespace session::settings
