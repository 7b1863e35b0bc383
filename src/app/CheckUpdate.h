#pragma once

#include "app/UpdateInformation.h"

#include <QByteArray>
#include <QObject>
#include <QString>

class QDomElement;

namespace application::update {

/// Reads an update manifest and judges the version it offers against the program's own. Subclasses know one
/// manifest format. GUI thread.
class CheckUpdate : public QObject {
    Q_OBJECT

public:
    explicit CheckUpdate(QObject* parent = nullptr);

    /// Parses `xml` and hands its root to `processInformation`; true when the manifest was accepted and judged.
    /// Nothing escapes: every failure is logged and gives false.
    bool checkInformation(const QString& currentVersion, const QByteArray& xml);
    /// Emits `versionAvailable`, then `updateAvailable` when `offeredVersion` is later than `currentVersion`, else
    /// `updateNotAvailable`; returns whether it is later.
    bool verifyInformation(const QString& currentVersion, const QString& offeredVersion);
    /// Whether `offered` is later: both are cut at ".", and at most their first three numbers are compared from the
    /// left; a piece that is no number counts as 0, and running out of pieces first decides nothing.
    static bool isLaterVersion(const QString& current, const QString& offered);

    /// The last accepted manifest.
    const UpdateInformation& information() const { return m_information; }

    /// Validates and reads a manifest's root; true when accepted.
    virtual bool processInformation(const QString& currentVersion, const QDomElement& root) = 0;
    /// Forgets the raw values of the manifest being read.
    virtual void clear() = 0;
    /// Takes one child element of the root; false refuses the whole manifest.
    virtual bool parseUpdateElement(const QDomElement& element) = 0;

signals:
    void updateAvailable();
    void updateNotAvailable();
    /// The version that was compared.
    void versionAvailable(const QString& version);
    void viewerUrlAvailable(const QString& url);
    /// Never emitted: no manifest names a video download.
    void videoUrlAvailable(const QString& url);

protected:
    UpdateInformation m_information;
};

} // namespace application::update
