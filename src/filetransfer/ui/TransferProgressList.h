#pragma once

#include "filetransfer/ui/TransferRoles.h"
#include "ui/shell/IPanel.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QTreeWidget>

class IPanelHost;
class IPanelWidget;
class QAbstractButton;

namespace session::communicator::file {
class FileReceive;
class FileSend;
} // namespace session::communicator::file

namespace session::view::file {

class IFileTransferController;

/// The transfers list of the file-transfer widget: one row per participant with whom files travel, in either
/// direction or both, with the progress that `TreeTransferItemDelegate` paints in column 1 and a tooltip refreshed
/// every second. The list is exactly as high as its rows and hidden without them; it grows and shrinks its owner,
/// the file-transfer widget, with it and tells the main window while the panel shows.
///
/// Rows are found by participant id. A row lives while a direction with its participant runs: the end of one
/// direction clears only that direction's flag, figures and name, and the row goes when neither runs.
///
/// The `FileSend` and `FileReceive` adapters feed the slots through queued connections (`connectAdapters`). GUI
/// thread only.
class TransferProgressList : public QTreeWidget {
    Q_OBJECT

public:
    using PanelID = session::view::panel::IPanel::PanelID;

    /// Rows are 30 pixels high whatever the display's scale.
    static constexpr int kRowHeight = 30;
    static constexpr int kTooltipInterval = 1000;

    /// `owner`, the file-transfer widget, becomes the list's parent; the list keeps its original height and fixed
    /// size. `host` and `controller` must outlive the list; `panelId` names the panel `owner` belongs to.
    TransferProgressList(IPanelWidget& owner, IPanelHost& host, PanelID panelId, IFileTransferController& controller);

    /// Reports of both adapters reach the slots below, queued. Either may be null.
    void connectAdapters(const session::communicator::file::FileSend* send,
                         const session::communicator::file::FileReceive* receive);
    /// The button that cancels the current row's transfers (or all without a current row); enabled exactly while a
    /// row is selected.
    void setCancelButton(QAbstractButton* button);

    /// Cancels both directions with one participant, or with everybody for -1, and drops their rows. Afterwards
    /// `transfersCancelled` asks the owner to update its controls. The owner forgets its remembered folders before it
    /// cancels everybody.
    void cancelFileTransfer(int participantId);
    /// `directionRole` is `SendingRole` or `ReceivingRole`. Adding needs the participant in the participant list.
    void addUserToTransferList(int participantId, TransferRole directionRole);
    void removeUserFromTransferList(int participantId, TransferRole directionRole);
    /// Whether the participant has a row; when so, the direction is marked running on it.
    bool isTreeTransferContainUser(int participantId, TransferRole directionRole);
    bool haveReceiving(int participantId) const;
    bool haveSending(int participantId) const;
    QList<int> getSelectedTransfersIDs() const;
    /// Whether the owner's cancel button may be enabled: a row is current.
    bool canCancel() const;
    /// Column 0 takes 70 % of the width, column 1 the rest.
    void updateTreeTransfersHeader();
    /// An empty list, 0 high, with the progress painter in column 1.
    void initControls();

public slots:
    void onSendTransferStarted(int participantId);
    void onReceiveTransferStarted(int participantId);
    void onSendFilesCanceledForUser(int participantId);
    void onSendTransferCompleted(int participantId);
    void onReceivefilesCanceledForUser(int participantId);
    void onReceiveTransferCompleted(int participantId);
    void onSendFileDeclined(const QString& screenName);
    void onSendTotalProgressUpdate(int participantId, int files, const QString& name, int started, int totalPercent,
                                   int filePercent);
    void onReceiveTotalProgressUpdate(int participantId, int files, const QString& name, int started, int totalPercent,
                                      int filePercent);
    void onUpdateProgressTooltips();
    void onBtnCancel();
    void onTransfersSelectionChanged();

signals:
    /// A cancel was carried out: the owner updates its buttons and, when `clearFilesList`, empties its files list.
    void transfersCancelled(bool clearFilesList);

protected:
    /// Follows the owner's showing and hiding.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Direction;
    static const Direction& direction(TransferRole directionRole);

    void updateProgress(const Direction& direction, int participantId, const QString& name, int totalPercent,
                        int filePercent);
    /// Takes the row out and deletes it; answers its on-screen height, which leaves the owner's full height.
    int takeRow(QTreeWidgetItem* row);
    /// The owner's fixed size, and the main window's height while the panel shows, after the list changed from
    /// `oldHeight`.
    bool ownerMayResize() const;
    void notifyHeight(int oldHeight, int newHeight);
    void notify(const char* text);

    IPanelWidget& m_owner;
    IPanelHost& m_host;
    PanelID m_panelId;
    IFileTransferController& m_controller;
    QPointer<QAbstractButton> m_cancelButton;
    /// Not owned: the rows belong to the list.
    QHash<int, QTreeWidgetItem*> m_transferRows;
    QTimer m_progressTooltipTimer;
    /// Whether the owner is on screen, or was when the list last told the main window of a change.
    bool m_isShown = false;
};

} // namespace session::view::file
