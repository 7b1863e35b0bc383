#pragma once

#include <QSet>
#include <QSize>
#include <QString>

/// The meetings' own lounge pictures as files in the user folder: "wl_<name>.bin" holds the bytes as downloaded, and
/// the list "wlurls.txt" records, one "<name> <url>" a line, from which address each file came. A picture is fetched
/// again only when its address changed or its file is missing, and each address at most once per waiting period, so
/// a list or file that cannot be written does not download for ever.
///
/// A "?0:" after the address marks an inactive picture (never fetched); only an address with "?1:" is shown from its
/// file. GUI thread.
class WaitingLoungePicture {
public:
    /// What a look-up found.
    struct Decision {
        /// The stored file is to be shown (else the built-in picture).
        bool useStored = false;
        /// The picture is to be fetched now.
        bool download = false;
    };

    /// `folder` is the user folder that holds the list and the files.
    explicit WaitingLoungePicture(QString folder);

    /// The text after the last "/" up to its last "."; all of it without a ".".
    static QString pictureName(const QString& url);
    /// False for an empty address and for one marked "?0:".
    static bool activeWlUrl(const QString& url);
    /// The size the picture shows at in a label of `label` size: unchanged when smaller in both directions, else
    /// fitted into the label with its proportions kept.
    static QSize bestFit(const QSize& picture, const QSize& label);

    /// The list file.
    QString listPath() const;
    /// The stored file of the address; empty for an empty address.
    QString filePath(const QString& url) const;

    /// Looks the address up in the list, records a new or changed one (a changed one's old file is deleted, so that
    /// a failed download never leaves the earlier picture standing for the new address) and says what to show.
    Decision verifyWlUrl(const QString& url);
    /// A new waiting period: every address may be fetched once more.
    void newWaitingPeriod() { m_requested.clear(); }

private:
    /// At most once per address and waiting period.
    bool mayRequest(const QString& url);

    QString m_folder;
    QSet<QString> m_requested;
};
