#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

/// The update manifest that the server hands to clients that look for a newer version, built from "update.ini" in
/// the data folder: "name = value" lines whose names are the manifest's elements ("version", "url", "viewer_url",
/// and optionally "mandatory", "web", "md5", "local_file", "viewer_local_file", "viewer_version", "viewer_md5").
///
/// Clients refuse a whole manifest for one empty or unknown element, so such a file is refused here, at start.
class UpdateManifest {
public:
    static constexpr const char* kFileName = "update.ini";

    /// Without the file: an empty manifest (`isEmpty`), and clients are told that there is none. Nothing, with the
    /// reason in `error`, for a file that clients would refuse.
    static std::optional<UpdateManifest> load(const QString& dataFolder, QString* error);

    bool isEmpty() const { return m_document.isEmpty(); }
    /// The manifest's XML text.
    const QByteArray& document() const { return m_document; }

private:
    QByteArray m_document;
};
