#pragma once

#include "filetransfer/FileRequestInfo.h"

#include <QDialog>
#include <QSharedPointer>
#include <QString>

class QCheckBox;
class QCustomLineEdit;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace session::settings::participant {
class ParticipantInfo;
}

namespace session::view::file {

class IFileTransferController;

/// Asks whether to accept the files another participant offers: it names the sender, lists the files with their
/// sizes and the total, lets the user choose the folder, warns once before files of the same name are replaced, and
/// offers to apply the choice to the sender's later offers. It answers nothing itself; the caller reads `getDir()`
/// and `getRememberStatus()` after `exec()` and answers the offer.
///
/// The caller makes one dialog per offer: `initialise` (dropping the offer when it fails), `setDir`, `exec`. The
/// dialog never ends accepted once the sender has left the session. GUI thread.
class FileTransferRqDialog : public QDialog {
    Q_OBJECT

public:
    /// `controller` must outlive the dialog. The proposed folder starts as the received-files folder.
    explicit FileTransferRqDialog(IFileTransferController& controller, QWidget* parent = nullptr);
    ~FileTransferRqDialog() override;

    /// Fills the dialog for one offer. False, leaving the dialog empty, when the sender is not in the session.
    bool initialise(int senderId, const session::communicator::file::FileRequestList& files);
    /// Shows `dir` as the target folder.
    void setDir(const QString& dir);
    /// The target folder as the field shows it, typed or chosen.
    QString getDir() const;
    bool getRememberStatus() const;
    /// Whether the offer's sender is still in the session.
    bool isSenderPresent() const;
    void retranslate();

    /// Scales the form laid out at 96 DPI by the display factors.
    void setupObjectsWithScaleFactorDPI();

public slots:
    void onBtnBrowse();
    /// Accepts into the folder in the field, creating it when missing. A folder that cannot be used is reported and
    /// the dialog stays open; files that would be replaced are asked about once, and only Yes replaces them.
    void onAccept();
    void onReject();

    /// Turns an acceptance into a rejection when the sender has left meanwhile.
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    /// Empty when the folder can take the files; else why not, for the user.
    QString prepareFolder(const QString& folder) const;
    bool askToReplace(const QString& folder);

    IFileTransferController& m_controller;
    QString m_dir;
    int m_senderId = 0;
    QSharedPointer<session::settings::participant::ParticipantInfo> m_sender;
    session::communicator::file::FileRequestList m_files;

    QLabel* m_lblInfo = nullptr;
    QTreeWidget* m_treeFiles = nullptr;
    QCustomLineEdit* m_editLocation = nullptr;
    QPushButton* m_btnBrowse = nullptr;
    QCheckBox* m_chkAlwaysApply = nullptr;
    QLabel* m_lblAlwaysApply = nullptr;
    QPushButton* m_btnAccept = nullptr;
    QPushButton* m_btnDecline = nullptr;
};

} // namespace session::view::file
