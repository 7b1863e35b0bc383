#pragma once

#include "app/CheckUpdate.h"

#include <QString>

namespace application::update {

/// Reads the "auto_update" manifest of version 1.0: a root "auto_update" whose child elements, each with a
/// non-empty text, name the offered version and its downloads. One unknown or empty element refuses the whole
/// manifest. "viewer_version", when present, is the version compared with the program's own; otherwise "version".
class UpdateCheckClient : public CheckUpdate {
    Q_OBJECT

public:
    explicit UpdateCheckClient(QObject* parent = nullptr);

    bool processInformation(const QString& currentVersion, const QDomElement& root) override;
    void clear() override;
    bool parseUpdateElement(const QDomElement& element) override;

private:
    /// The element of `name`, or null for a name that no manifest may hold.
    QString* textOf(const QString& name);
    void applyDefaults();
    void storeInformation();

    bool m_mandatory = false;
    QString m_version;
    QString m_url;
    QString m_web;
    QString m_md5;
    QString m_localFile;
    QString m_viewerUrl;
    QString m_viewerLocalFile;
    QString m_viewerVersion;
    QString m_viewerMd5;
};

} // namespace application::update
