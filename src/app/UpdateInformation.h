/*
 * Holds the values of one update offer in plain fields, each behind a getter, a setter and a Qt
 * property. The setters only assign: they check nothing and emit nothing, and the properties have
 * no notify signal, so a reader must ask again to see a change.
 * `UpdateCheckClient::storeInformation` writes the fields one after the other, once its manifest
 * has passed the checks.
 */
#pragma once

#include <QObject>
#include <QString>

namespace application::update {

/// The last update manifest that was accepted; everything empty and `mandatory` false before one and after
/// `clearInformation`. GUI thread.
class UpdateInformation : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool mandatory READ isMandatory WRITE setMandatory)
    Q_PROPERTY(QString version READ getVersion WRITE setVersion)
    Q_PROPERTY(QString urlDownload READ getUrlDownload WRITE setUrlDownload)
    Q_PROPERTY(QString urlWeb READ getUrlWeb WRITE setUrlWeb)
    Q_PROPERTY(QString fileMd5 READ getFileMd5 WRITE setFileMd5)
    Q_PROPERTY(QString localFile READ getLocalFile WRITE setLocalFile)
    Q_PROPERTY(QString viewerVersion READ getViewerVersion WRITE setViewerVersion)
    Q_PROPERTY(QString viewerUrlDownload READ getViewerUrlDownload WRITE setViewerUrlDownload)
    Q_PROPERTY(QString viewerLocalFile READ getViewerLocalFile WRITE setViewerLocalFile)
    Q_PROPERTY(QString viewerFileMd5 READ getViewerFileMd5 WRITE setViewerFileMd5)
    Q_PROPERTY(QString videoUrlDownload READ getVideoUrlDownload WRITE setVideoUrlDownload)

public:
    explicit UpdateInformation(QObject* parent = nullptr);

    void clearInformation();

    /// The update is compulsory: the program quits when the user does not take it.
    bool isMandatory() const { return m_mandatory; }
    void setMandatory(bool mandatory) { m_mandatory = mandatory; }
    // Like the other text getters, this returns a reference to the field: keep a copy if the value
    // must outlast the next setter call or `clearInformation`.
    const QString& getVersion() const { return m_version; }
    void setVersion(const QString& value) { m_version = value; }
    const QString& getUrlDownload() const { return m_urlDownload; }
    void setUrlDownload(const QString& value) { m_urlDownload = value; }
    /// The download page that an accepted offer opens in the browser.
    const QString& getUrlWeb() const { return m_urlWeb; }
    void setUrlWeb(const QString& value) { m_urlWeb = value; }
    // Optional in a manifest, so it may be empty even after one was accepted.
    const QString& getFileMd5() const { return m_fileMd5; }
    void setFileMd5(const QString& value) { m_fileMd5 = value; }
    // For a manifest that names no file this is the last "/"-separated piece of the download
    // address, and so empty when that address ends with "/".
    const QString& getLocalFile() const { return m_localFile; }
    void setLocalFile(const QString& value) { m_localFile = value; }
    /// The version compared with the program's own.
    const QString& getViewerVersion() const { return m_viewerVersion; }
    // Receives the general version when the manifest has no "viewer_version", so it is not empty
    // after an accepted manifest.
    void setViewerVersion(const QString& value) { m_viewerVersion = value; }
    const QString& getViewerUrlDownload() const { return m_viewerUrlDownload; }
    void setViewerUrlDownload(const QString& value) { m_viewerUrlDownload = value; }
    // Derived like `getLocalFile`, but from the viewer's address.
    const QString& getViewerLocalFile() const { return m_viewerLocalFile; }
    void setViewerLocalFile(const QString& value) { m_viewerLocalFile = value; }
    const QString& getViewerFileMd5() const { return m_viewerFileMd5; }
    void setViewerFileMd5(const QString& value) { m_viewerFileMd5 = value; }
    /// No manifest names it: always empty.
    const QString& getVideoUrlDownload() const { return m_videoUrlDownload; }
    void setVideoUrlDownload(const QString& value) { m_videoUrlDownload = value; }

private:
    // A manifest without a "mandatory" element gives the same value as this initial one.
    bool m_mandatory = false;
    QString m_version;
    QString m_urlDownload;
    QString m_urlWeb;
    QString m_fileMd5;
    QString m_localFile;
    QString m_viewerVersion;
    QString m_viewerUrlDownload;
    QString m_viewerLocalFile;
    QString m_viewerFileMd5;
    QString m_videoUrlDownload;
};

} // namespace application::update
