#pragma once

#include "filetransfer/FileRequestInfo.h"
#include "ui/shell/IPanel.h"
#include "ui/shell/IPanelWidget.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class IPanelHost;
class Orv;
class PanelTitle;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace controller {
class FileTransferService;
}

namespace session::settings::participant {
class ParticipantInfo;
}

namespace session::view::file {

class FileTransferRqDialog;
class TransferProgressList;
class TransferTreeWidget;

/// The content of the file-transfer panel: the files to send, the recipients to tick among the other participants,
/// the running transfers in both directions with their progress, and the answer to every offer another participant
/// makes.
///
/// The widget is made at start-up and lives for the program, so offers reach it whether or not the panel was ever
/// shown. It reaches the session only through the controller's file-transfer service, and hears the engine through
/// that service's adapters, queued. An offer is answered in a modal request dialog unless the user chose to apply
/// the sender's last answer again; such a choice lasts while that participant stays in this session. Each sender has
/// at most one question open: its later offers wait, a few at most, and are asked one after the other; more are
/// refused unanswered. A sender who leaves takes its open question and its waiting offers with it. GUI thread.
class FileTransferWidget : public IPanelWidget {
    Q_OBJECT

public:
    using PanelID = session::view::panel::IPanel::PanelID;
    using ParticipantInfo = session::settings::participant::ParticipantInfo;

    /// The form at 96 DPI.
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 240;

    /// `host` and `orv` must outlive the widget; `id` names the panel the widget belongs to.
    FileTransferWidget(IPanelHost& host, Orv& orv, PanelID id, QWidget* parent = nullptr);
    ~FileTransferWidget() override;

    /// Rebuilds the recipients list from the session's participants, without the local one.
    void updateParticipantList();
    void onParticipantAdded(const QSharedPointer<ParticipantInfo>& participant);
    /// Drops the participant's row and remembered folder.
    void onParticipantRemoved(const QSharedPointer<ParticipantInfo>& participant);
    /// Adds local files to the list to send; paths already listed are skipped.
    void addFilesToSend(const QStringList& paths);
    /// The participant's rows in the recipients and transfers lists take the new name.
    void renameParticipant(int participantId, const QString& newName);
    /// Cancels the transfers with one participant, or with everybody for -1; the latter also forgets every
    /// remembered folder, as a session that ends must.
    void cancelFileTransfer(int participantId);

    TransferProgressList& transfersList() const { return *m_treeTransfers; }
    /// The folder the next request dialog proposes, and the remembered folder of a sender (empty when none).
    QString lastSaveFolder() const { return m_lastSaveFolder; }
    QString rememberedFolder(int senderId) const { return m_rememberedFolders.value(senderId); }

    // IPanelWidget.
    QString getBalloonConfigItem() const override;
    QString getTranslatedText() const override;
    PanelTitle* getWidgetTitle() override;
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

public slots:
    void onBtnAddFiles();
    void onBtnRemoveFiles();
    void onBtnSendFiles();
    void onBtnClose();
    void onFilesSelectionChanged();
    void onAddFilesToSend(const QStringList& paths);
    void onRecipItemChanged(QTreeWidgetItem* item, int column);
    /// An offer from another participant: dropped when it lists no file, when the sender's side may not transfer
    /// files or the sender left; accepted at once into a remembered folder, made to wait while the sender's last
    /// offer is asked about, or asked about.
    void onFileRequest(int senderId, const session::communicator::file::FileRequestList& files);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitRecipientRows();
    void buildForm();
    void connectSignals();
    void enableDisableControls();
    QList<int> getSelectedRecipients() const;
    bool isTreeViewContainFile(const QString& path) const;
    /// Answers one offer: into the remembered folder, or by asking the user.
    void answerOffer(int senderId, const session::communicator::file::FileRequestList& files);
    /// Closes the sender's open question as declined and forgets its waiting offers; everybody's for -1.
    void dropQuestions(int senderId);
    QStringList getUniqueFileList(const QStringList& paths) const;
    QString translatedTitle() const;

    IPanelHost& m_host;
    Orv& m_orv;
    controller::FileTransferService& m_service;
    PanelID m_panelId;
    QString m_lastAddFolder;
    QString m_lastSaveFolder;
    QHash<int, QString> m_rememberedFolders;
    /// The request dialog open for a sender, and the offers of that sender that wait for it to close.
    QHash<int, QPointer<FileTransferRqDialog>> m_openQuestions;
    QHash<int, QList<session::communicator::file::FileRequestList>> m_waitingOffers;
    /// How many offers each sender had refused while asked.
    QHash<int, int> m_refusedOffers;
    bool m_isShown = false;

    PanelTitle* m_frTitle = nullptr;
    QLabel* m_lblFiles = nullptr;
    TransferTreeWidget* m_treeFiles = nullptr;
    QPushButton* m_btnAdd = nullptr;
    QPushButton* m_btnRemove = nullptr;
    QLabel* m_lblRecipients = nullptr;
    QTreeWidget* m_treeRecipients = nullptr;
    QPushButton* m_btnSend = nullptr;
    QPushButton* m_btnCancel = nullptr;
    TransferProgressList* m_treeTransfers = nullptr;
};

} // namespace session::view::file
