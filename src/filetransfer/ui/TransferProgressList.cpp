/*
 * Shows the running transfers as a tree with one row per participant, shared by both directions.
 * Queued signals of the two adapters drive it: a start adds the row or flags a further direction
 * on it, progress reports store figures in the row's data, and an end clears the direction and
 * removes the row once neither is left. m_transferRows finds the row by id and must change
 * together with the tree. A row added or taken also changes the list's height, the owner's
 * original height and, when the panel allows it, the owner's visible size.
 */
#include "filetransfer/ui/TransferProgressList.h"

#include "filetransfer/FileReceive.h"
#include "filetransfer/FileSend.h"
#include "filetransfer/ui/IFileTransferController.h"
#include "filetransfer/ui/TreeTransferItemDelegate.h"
#include "settings/ParticipantInfo.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/IPanelWidget.h"
#include "ui/shell/Panel.h"
#include "ui/shell/Tools.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTextDocument>

namespace session::view::file {

using session::communicator::file::FileReceive;
using session::communicator::file::FileSend;
using session::settings::participant::ParticipantInfo;

namespace {

constexpr int kNameColumn = 0;
constexpr int kProgressColumn = 1;
constexpr int kNamePercent = 70;

/// The texts of this file, in the translation context "FileTransferWidget".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileTransferWidget)
};

} // namespace

/// Where a row keeps one direction's flag and figures, and how its tooltip describes it.
struct TransferProgressList::Direction {
    TransferRole flag;
    TransferRole filePercent;
    TransferRole totalPercent;
    TransferRole name;
    const char* tooltip;
};

// Any role but SendingRole yields the receiving set. The tables are static, so the reference stays
// valid; the tooltips are source texts, marked here and translated each time they are built.
const TransferProgressList::Direction& TransferProgressList::direction(TransferRole directionRole)
{
    static constexpr Direction kSending{
        SendingRole, SendFilePercentRole, SendTotalPercentRole, SendNameRole,
        QT_TRANSLATE_NOOP("FileTransferWidget", "Sending file: %1  %2%\nTotal progress: %3%")};
    static constexpr Direction kReceiving{
        ReceivingRole, ReceiveFilePercentRole, ReceiveTotalPercentRole, ReceiveNameRole,
        QT_TRANSLATE_NOOP("FileTransferWidget", "Receiving file: %1 %2%\nTotal progress: %3%")};
    return directionRole == SendingRole ? kSending : kReceiving;
}

TransferProgressList::TransferProgressList(IPanelWidget& owner, IPanelHost& host, PanelID panelId,
                                           IFileTransferController& controller)
    : QTreeWidget(&owner)
    , m_owner(owner)
    , m_host(host)
    , m_panelId(panelId)
    , m_controller(controller)
{
    setColumnCount(2);
    setHeaderHidden(true);
    header()->setCascadingSectionResizes(false);
    header()->setDefaultSectionSize(100);
    header()->setMinimumSectionSize(25);
    header()->setStretchLastSection(true);
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    setMouseTracking(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAutoScroll(false);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDropIndicatorShown(false);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    initControls();

    m_progressTooltipTimer.setInterval(kTooltipInterval);
    connect(&m_progressTooltipTimer, &QTimer::timeout, this, &TransferProgressList::onUpdateProgressTooltips);
    connect(this, &QTreeWidget::itemSelectionChanged, this, &TransferProgressList::onTransfersSelectionChanged);
    m_owner.installEventFilter(this);
}

// A null adapter is skipped. Because delivery is queued, a report can arrive after its direction
// has ended here, which updateProgress checks for. Call this once for an adapter: a second call
// would connect everything twice, and each notice would show twice.
void TransferProgressList::connectAdapters(const FileSend* send, const FileReceive* receive)
{
    constexpr auto queued = Qt::QueuedConnection;
    if (send != nullptr) {
        connect(send, &FileSend::sendFileDeclined, this, &TransferProgressList::onSendFileDeclined, queued);
        connect(send, &FileSend::sendTransferStarted, this, &TransferProgressList::onSendTransferStarted, queued);
        connect(send, &FileSend::sendFilesCanceledForUser, this, &TransferProgressList::onSendFilesCanceledForUser,
                queued);
        connect(send, &FileSend::sendTotalProgressUpdate, this, &TransferProgressList::onSendTotalProgressUpdate,
                queued);
        connect(send, &FileSend::sendTransferCompleted, this, &TransferProgressList::onSendTransferCompleted, queued);
    }
    if (receive != nullptr) {
        connect(receive, &FileReceive::receiveTransferStarted, this, &TransferProgressList::onReceiveTransferStarted,
                queued);
        connect(receive, &FileReceive::receivefilesCanceledForUser, this,
                &TransferProgressList::onReceivefilesCanceledForUser, queued);
        connect(receive, &FileReceive::receiveTotalProgressUpdate, this,
                &TransferProgressList::onReceiveTotalProgressUpdate, queued);
        connect(receive, &FileReceive::receiveTransferCompleted, this,
                &TransferProgressList::onReceiveTransferCompleted, queued);
    }
}

// Lets go of the former button first, so that its click cancels nothing here any more; null just
// detaches.
void TransferProgressList::setCancelButton(QAbstractButton* button)
{
    if (m_cancelButton != nullptr)
        disconnect(m_cancelButton, nullptr, this, nullptr);
    m_cancelButton = button;
    if (button != nullptr)
        connect(button, &QAbstractButton::clicked, this, &TransferProgressList::onBtnCancel);
}

void TransferProgressList::initControls()
{
    setFixedHeight(0);
    // A view does not take ownership of its delegate, so the owner widget is made its parent and
    // deletes it.
    setItemDelegateForColumn(kProgressColumn, new TreeTransferItemDelegate(&m_owner));
}

// At a width of 230 the names get 230 * 70 / 100 - 2 = 159 and the progress the remaining 71.
void TransferProgressList::updateTreeTransfersHeader()
{
    const int nameWidth = width() * kNamePercent / 100 - 2;
    setColumnWidth(kNameColumn, nameWidth);
    setColumnWidth(kProgressColumn, width() - nameWidth);
}

// More than a question: when the participant has a row, the direction is flagged on it. This is
// how a second direction joins the row of the first.
bool TransferProgressList::isTreeTransferContainUser(int participantId, TransferRole directionRole)
{
    QTreeWidgetItem* row = m_transferRows.value(participantId);
    if (row == nullptr)
        return false;
    row->setData(kNameColumn, directionRole, true);
    return true;
}

// Makes the participant's row, or lets isTreeTransferContainUser flag the direction on an existing
// one. The start was queued, so the participant may have left by now; then nothing is added.
void TransferProgressList::addUserToTransferList(int participantId, TransferRole directionRole)
{
    const QSharedPointer<ParticipantInfo> participant = m_controller.getParticipantByID(participantId);
    if (participant.isNull() || isTreeTransferContainUser(participantId, directionRole))
        return;

    const int listHeight = height();
    const int ownerHeight = m_owner.height();
    auto* row = new QTreeWidgetItem;
    updateTreeTransfersHeader();
    // Width 0: a negative width would make the whole hint invalid, and the row would lose its height.
    row->setSizeHint(kNameColumn, QSize(0, kRowHeight));
    row->setText(kNameColumn, participant->getName());
    row->setData(kNameColumn, ParticipantIdRole, participantId);
    row->setData(kNameColumn, directionRole, true);
    row->setData(kNameColumn, ParticipantRole, QVariant::fromValue(participant));
    // The percentages start at 0, but no file name is set: until the first report arrives the
    // tooltip leaves the direction out.
    for (TransferRole percent :
         {SendFilePercentRole, SendTotalPercentRole, ReceiveFilePercentRole, ReceiveTotalPercentRole})
        row->setData(kProgressColumn, percent, 0);
    row->setBackground(kNameColumn, Qt::white);
    row->setForeground(kNameColumn, QBrush(Qt::black));
    row->setBackground(kProgressColumn, Qt::white);
    addTopLevelItem(row);
    m_transferRows.insert(participantId, row);
    if (!m_progressTooltipTimer.isActive())
        m_progressTooltipTimer.start();

    // Measured on the laid-out row, so it comes after the insertion. With an owner of 240 and a
    // row of 20, the owner's original height becomes 260 and the list grows from 0 to 20.
    const int rowHeight = visualItemRect(row).height();
    m_owner.setOriginalHeight(m_owner.getOriginalHeight() + rowHeight);
    setFixedHeight(listHeight + rowHeight);
    show();
    const QSharedPointer<::Panel> panel = m_host.getPanel(m_panelId);
    // A panel that may not be resized now leaves the owner's size alone; the original height
    // already counts the row, and a later notifyHeight takes the size from there.
    if (panel.isNull() || !ownerMayResize())
        return;
    m_owner.setFixedSize(m_owner.width(), ownerHeight + rowHeight);
    if (panel->isPanelVisible()) {
        m_host.onPanelHeightChanged(m_panelId, listHeight, height());
        m_isShown = true;
    }
}

// Ends one direction. Its figures are cleared so that the tooltip no longer shows it; if the other
// direction still runs, the row stays and a repaint is all that follows.
void TransferProgressList::removeUserFromTransferList(int participantId, TransferRole directionRole)
{
    const int before = height();
    int after = before;
    if (QTreeWidgetItem* row = m_transferRows.value(participantId)) {
        const Direction& ended = direction(directionRole);
        row->setData(kNameColumn, ended.flag, false);
        row->setData(kProgressColumn, ended.filePercent, 0);
        row->setData(kProgressColumn, ended.totalPercent, 0);
        row->setData(kProgressColumn, ended.name, QString());
        if (haveSending(participantId) || haveReceiving(participantId)) {
            viewport()->update();
            return;
        }
        // Out of the map before takeRow deletes it, so that no lookup can meet a dead pointer.
        m_transferRows.remove(participantId);
        after -= takeRow(row);
    }
    if (topLevelItemCount() == 0) {
        hide();
        m_progressTooltipTimer.stop();
    }
    setFixedHeight(after);
    notifyHeight(before, after);
}

// Handles one participant, or everybody for -1. While receiving runs, the first removal below
// clears sending and keeps the row, and the second takes it; with sending alone, the first takes
// the row and the second finds none.
void TransferProgressList::cancelFileTransfer(int participantId)
{
    if (participantId != -1) {
        m_controller.cancelAllFileTransfers(participantId);
        removeUserFromTransferList(participantId, SendingRole);
        removeUserFromTransferList(participantId, ReceivingRole);
        emit transfersCancelled(false);
        return;
    }
    m_controller.cancelAllFileTransfers();
    const int before = height();
    int after = before;
    while (QTreeWidgetItem* row = topLevelItem(0))
        after -= takeRow(row);
    m_transferRows.clear();
    m_progressTooltipTimer.stop();
    hide();
    setFixedHeight(after);

    const QSharedPointer<::Panel> panel = m_host.getPanel(m_panelId);
    if (!panel.isNull()) {
        if (ownerMayResize())
            m_owner.setFixedSize(m_owner.width(), m_owner.getOriginalHeight());
        // A widget never shown keeps its files and buttons as they are.
        if (!m_isShown)
            return;
        if (panel->isPanelVisible() && ownerMayResize())
            m_host.onPanelHeightChanged(m_panelId, before, after);
    }
    emit transfersCancelled(true);
}

// Deletes the row and returns its height, which has to be measured while the row is still in the
// tree. The list's own height is left to the caller, who sets it once after the rows are gone.
int TransferProgressList::takeRow(QTreeWidgetItem* row)
{
    const int rowHeight = visualItemRect(row).height();
    m_owner.setOriginalHeight(m_owner.getOriginalHeight() - rowHeight);
    delete takeTopLevelItem(indexOfTopLevelItem(row));
    return rowHeight;
}

// False without a panel, and while the panel is processing or rolled up. The original height goes
// on counting rows meanwhile, so the size can be caught up later.
bool TransferProgressList::ownerMayResize() const
{
    const QSharedPointer<::Panel> panel = m_host.getPanel(m_panelId);
    return !panel.isNull() && !panel->isProcessing() && !panel->isRolledUp();
}

// Sets the owner to the original height, which takeRow has already lowered, and tells the host the
// list's old and new heights if the widget is on screen.
void TransferProgressList::notifyHeight(int oldHeight, int newHeight)
{
    const QSharedPointer<::Panel> panel = m_host.getPanel(m_panelId);
    if (panel.isNull() || !ownerMayResize())
        return;
    m_owner.setFixedSize(m_owner.width(), m_owner.getOriginalHeight());
    if (m_isShown && panel->isPanelVisible())
        m_host.onPanelHeightChanged(m_panelId, oldHeight, newHeight);
}

bool TransferProgressList::haveReceiving(int participantId) const
{
    const QTreeWidgetItem* row = m_transferRows.value(participantId);
    return row != nullptr && row->data(kNameColumn, ReceivingRole).toBool();
}

bool TransferProgressList::haveSending(int participantId) const
{
    const QTreeWidgetItem* row = m_transferRows.value(participantId);
    return row != nullptr && row->data(kNameColumn, SendingRole).toBool();
}

QList<int> TransferProgressList::getSelectedTransfersIDs() const
{
    QList<int> ids;
    for (const QTreeWidgetItem* row : selectedItems())
        ids << row->data(kNameColumn, ParticipantIdRole).toInt();
    return ids;
}

// Asks for a current row, since that is what onBtnCancel acts on.
bool TransferProgressList::canCancel() const
{
    return topLevelItemCount() > 0 && currentIndex().row() >= 0;
}

void TransferProgressList::onSendTransferStarted(int participantId)
{
    addUserToTransferList(participantId, SendingRole);
}

void TransferProgressList::onReceiveTransferStarted(int participantId)
{
    addUserToTransferList(participantId, ReceivingRole);
}

// A participant whose row was already taken by cancelFileTransfer has nothing left to remove, and
// just the notice follows.
void TransferProgressList::onSendFilesCanceledForUser(int participantId)
{
    removeUserFromTransferList(participantId, SendingRole);
    notify(QT_TRANSLATE_NOOP("FileTransferWidget", "Sending files canceled."));
}

void TransferProgressList::onSendTransferCompleted(int participantId)
{
    removeUserFromTransferList(participantId, SendingRole);
    notify(QT_TRANSLATE_NOOP("FileTransferWidget", "Sending files completed."));
}

void TransferProgressList::onReceivefilesCanceledForUser(int participantId)
{
    removeUserFromTransferList(participantId, ReceivingRole);
    notify(QT_TRANSLATE_NOOP("FileTransferWidget", "Receiving files canceled."));
}

void TransferProgressList::onReceiveTransferCompleted(int participantId)
{
    removeUserFromTransferList(participantId, ReceivingRole);
    notify(QT_TRANSLATE_NOOP("FileTransferWidget", "Receiving files completed."));
}

void TransferProgressList::onSendFileDeclined(const QString& screenName)
{
    // Not "completed": the sender would otherwise think the files arrived.
    m_controller.showNotificator(Texts::tr("%1 declined the files.").arg(screenName));
}

// The total comes before the file's own percentage, here and in updateProgress. Both are int, so a
// swap would compile unnoticed. The unnamed numbers are not used.
void TransferProgressList::onSendTotalProgressUpdate(int participantId, int, const QString& name, int, int totalPercent,
                                                     int filePercent)
{
    updateProgress(direction(SendingRole), participantId, name, totalPercent, filePercent);
}

void TransferProgressList::onReceiveTotalProgressUpdate(int participantId, int, const QString& name, int,
                                                        int totalPercent, int filePercent)
{
    updateProgress(direction(ReceivingRole), participantId, name, totalPercent, filePercent);
}

void TransferProgressList::updateProgress(const Direction& direction, int participantId, const QString& name,
                                          int totalPercent, int filePercent)
{
    QTreeWidgetItem* row = m_transferRows.value(participantId);
    // A direction that has ended keeps its figures cleared, even for a report that was still on its way.
    if (row == nullptr || !row->data(kNameColumn, direction.flag).toBool())
        return;
    if (row->data(kProgressColumn, direction.name).toString() == name &&
        row->data(kProgressColumn, direction.filePercent).toInt() == filePercent &&
        row->data(kProgressColumn, direction.totalPercent).toInt() == totalPercent)
        return;
    row->setData(kProgressColumn, direction.name, name);
    row->setData(kProgressColumn, direction.filePercent, filePercent);
    row->setData(kProgressColumn, direction.totalPercent, totalPercent);
    viewport()->update();
}

// Rebuilds the tooltips on the timer's beat and not on each report, so a tooltip can lag behind
// the figures by one interval.
void TransferProgressList::onUpdateProgressTooltips()
{
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = topLevelItem(i);
        QString text;
        for (TransferRole role : {SendingRole, ReceivingRole}) {
            const Direction& shown = direction(role);
            const QString name = row->data(kProgressColumn, shown.name).toString();
            if (name.isEmpty())
                continue;
            if (!text.isEmpty())
                text += QLatin1StringView("\n\n");
            // The arguments go in through one arg() call, which replaces the markers in a single
            // pass: a file named a%2.txt keeps its name. File and total figures of 40 and 10 read
            // as 40% and 10%, the last % being part of the text.
            text += Texts::tr(shown.tooltip)
                        .arg(name, QString::number(row->data(kProgressColumn, shown.filePercent).toInt()),
                             QString::number(row->data(kProgressColumn, shown.totalPercent).toInt()));
        }
        text = Tools::plainTooltip(text);
        row->setToolTip(kNameColumn, text);
        row->setToolTip(kProgressColumn, text);
    }
}

// Goes by the current row, not the selection; without one, the -1 cancels everybody.
void TransferProgressList::onBtnCancel()
{
    const QTreeWidgetItem* row = currentItem();
    cancelFileTransfer(row == nullptr ? -1 : row->data(kNameColumn, ParticipantIdRole).toInt());
}

void TransferProgressList::onTransfersSelectionChanged()
{
    if (m_cancelButton != nullptr)
        m_cancelButton->setEnabled(!selectedItems().isEmpty());
}

// Takes a source text marked with QT_TRANSLATE_NOOP and translates it at the moment of showing, in
// the language then in use.
void TransferProgressList::notify(const char* text)
{
    m_controller.showNotificator(Texts::tr(text));
}

// Keeps m_isShown in step with the owner; cancelFileTransfer and notifyHeight read it before they
// tell the host of a new height. The event goes on to the base class and is not held back here.
bool TransferProgressList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_owner) {
        if (event->type() == QEvent::Show)
            m_isShown = true;
        else if (event->type() == QEvent::Hide)
            m_isShown = false;
    }
    return QTreeWidget::eventFilter(watched, event);
}

void TransferProgressList::resizeEvent(QResizeEvent* event)
{
    QTreeWidget::resizeEvent(event);
    updateTreeTransfersHeader();
}

} // namespace session::view::file
