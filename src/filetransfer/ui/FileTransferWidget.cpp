/*
 * Runs the file-transfer form: picked or dropped files become rows of one list, recipients are
 * ticked in another, and Send hands their ids and paths to the service. The rows hold this data,
 * and enableDisableControls works out Remove and Send from them. Running transfers belong to the
 * progress list, which reports back through transfersCancelled. Incoming offers enter at
 * onFileRequest and are settled in answerOffer, by a remembered folder or a modal dialog. That
 * dialog runs a nested event loop, so new offers and departures can arrive while answerOffer is on
 * the stack; the hashes keyed by sender keep order.
 */
#include "filetransfer/ui/FileTransferWidget.h"

#include "base/Log.h"
#include "controller/FileTransferService.h"
#include "controller/Orv.h"
#include "filetransfer/ui/FileTransferRqDialog.h"
#include "filetransfer/ui/TransferProgressList.h"
#include "filetransfer/ui/TransferRoles.h"
#include "filetransfer/ui/TransferTreeWidget.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"
#include "ui/shell/Tools.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace session::view::file {

using session::communicator::file::FileRequestList;

namespace {

constexpr int kColumn = 0;
/// Offers of one sender that may wait while its question is open; a sender who sends more is not asked.
constexpr int kMaxWaitingOffers = 3;
// Shares its value with kRecipientRole. The two do not clash, as one is read from rows of the
// files list and the other from rows of the recipients list.
constexpr auto kPathRole = Qt::UserRole;
/// The height of the recipients' place in the form, at 96 DPI.
constexpr int kRecipientsHeight = 40;
constexpr auto kRecipientRole = Qt::UserRole;

struct Placement {
    QWidget* widget;
    QRect rectangle;
};

// Cuts the fraction off instead of rounding: a length of 23 at a factor of 1.25 gives 28.75 and so
// 28.
int scaled(int length, double factor)
{
    return static_cast<int>(length * factor);
}

QSharedPointer<FileTransferWidget::ParticipantInfo> participantOf(const QTreeWidgetItem& row)
{
    return row.data(kColumn, kRecipientRole).value<QSharedPointer<FileTransferWidget::ParticipantInfo>>();
}

} // namespace

// The order matters: buildForm makes the controls that the later steps use without a null check,
// and the signals are connected last, so that filling the lists calls no slot of a half-made
// widget.
FileTransferWidget::FileTransferWidget(IPanelHost& host, Orv& orv, PanelID id, QWidget* parent)
    : IPanelWidget(parent)
    , m_host(host)
    , m_orv(orv)
    , m_service(orv.fileTransfer())
    , m_panelId(id)
{
    setObjectName(QStringLiteral("FileTransferWidget"));
    buildForm();
    setupObjectsWithScaleFactorDPI();
    updateParticipantList();
    m_lastAddFolder = m_service.getUserFilesDir();
    m_lastSaveFolder = m_lastAddFolder;
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_orv.configuration(), nullptr));
    retranslate();
    connectSignals();
}

FileTransferWidget::~FileTransferWidget() = default;

void FileTransferWidget::buildForm()
{
    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Raised);

    m_lblFiles = new QLabel(this);
    m_lblFiles->setObjectName(QStringLiteral("m_lblFiles"));
    m_lblRecipients = new QLabel(this);
    m_lblRecipients->setObjectName(QStringLiteral("m_lblRecipients"));
    for (QLabel* label : {m_lblFiles, m_lblRecipients})
        label->setTextFormat(Qt::PlainText);

    m_treeFiles = new TransferTreeWidget(this);
    m_treeFiles->setObjectName(QStringLiteral("m_treeFiles"));
    m_treeFiles->setColumnCount(1);
    m_treeFiles->setHeaderHidden(true);
    m_treeFiles->header()->setDefaultSectionSize(50);
    m_treeFiles->header()->setMinimumSectionSize(25);
    m_treeFiles->setRootIsDecorated(false);
    m_treeFiles->setExpandsOnDoubleClick(false);
    m_treeFiles->setContextMenuPolicy(Qt::NoContextMenu);
    m_treeFiles->setAcceptDrops(true);
    m_treeFiles->setDragEnabled(true);
    m_treeFiles->setDragDropMode(QAbstractItemView::DropOnly);
    m_treeFiles->setDropIndicatorShown(false);
    m_treeFiles->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_treeFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeFiles->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_treeFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treeFiles->setTextElideMode(Qt::ElideMiddle);

    m_treeRecipients = new QTreeWidget(this);
    m_treeRecipients->setObjectName(QStringLiteral("m_treeRecipients"));
    m_treeRecipients->setColumnCount(1);
    m_treeRecipients->setHeaderHidden(true);
    m_treeRecipients->setRootIsDecorated(false);
    m_treeRecipients->setExpandsOnDoubleClick(false);
    m_treeRecipients->setContextMenuPolicy(Qt::NoContextMenu);
    m_treeRecipients->setFocusPolicy(Qt::WheelFocus);
    m_treeRecipients->setSelectionMode(QAbstractItemView::NoSelection);
    m_treeRecipients->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeRecipients->setDropIndicatorShown(false);
    m_treeRecipients->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treeRecipients->setUniformRowHeights(true);
    m_treeRecipients->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    const auto button = [this](const char* name, bool enabled) {
        auto* made = new QPushButton(this);
        made->setObjectName(QLatin1StringView(name));
        made->setEnabled(enabled);
        return made;
    };
    m_btnAdd = button("m_btnAdd", true);
    m_btnRemove = button("m_btnRemove", false);
    m_btnSend = button("m_btnSend", false);
    m_btnCancel = button("m_btnCancel", false);

    m_treeTransfers = new TransferProgressList(*this, m_host, m_panelId, m_service);
    m_treeTransfers->setObjectName(QStringLiteral("m_treeTransfers"));
    m_treeTransfers->setCancelButton(m_btnCancel);
}

void FileTransferWidget::connectSignals()
{
    m_treeTransfers->connectAdapters(&m_service.sendAdapter(), &m_service.receiveAdapter());
    // Queued, so that the slot runs from the event loop and not inside the engine's emit;
    // answerOffer may block there for as long as a dialog is open.
    connect(&m_service.receiveAdapter(), &communicator::file::FileReceive::fileRequest, this,
            &FileTransferWidget::onFileRequest, Qt::QueuedConnection);
    connect(m_btnAdd, &QPushButton::clicked, this, &FileTransferWidget::onBtnAddFiles);
    connect(m_btnRemove, &QPushButton::clicked, this, &FileTransferWidget::onBtnRemoveFiles);
    connect(m_btnSend, &QPushButton::clicked, this, &FileTransferWidget::onBtnSendFiles);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &FileTransferWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, this, [this] {
        if (const QSharedPointer<Panel> panel = m_host.getPanel(m_panelId))
            panel->onBtnRollPanel();
    });
    connect(m_treeFiles, &QTreeWidget::itemSelectionChanged, this, &FileTransferWidget::onFilesSelectionChanged);
    connect(m_treeFiles, &TransferTreeWidget::addFilesToSend, this, &FileTransferWidget::onAddFilesToSend,
            Qt::DirectConnection);
    connect(m_treeRecipients, &QTreeWidget::itemChanged, this, &FileTransferWidget::onRecipItemChanged);
    // The list passes true after cancelling everybody, which also empties the files to send, and
    // false after cancelling one participant. Either way the current row may be gone, so Cancel is
    // judged anew.
    connect(m_treeTransfers, &TransferProgressList::transfersCancelled, this, [this](bool clearFilesList) {
        if (clearFilesList)
            m_treeFiles->clear();
        enableDisableControls();
    });
    // A session that ends takes its transfers and every "always apply" choice with it.
    connect(&m_orv, &Orv::clearSessionPanels, this, [this] { cancelFileTransfer(-1); });
    connect(&m_orv, &Orv::participantRenamed, this, &FileTransferWidget::renameParticipant);
}

// Texts.

QString FileTransferWidget::getBalloonConfigItem() const
{
    return QStringLiteral("SHOW_FILE_TRANSFER");
}

QString FileTransferWidget::getTranslatedText() const
{
    // The [newline] marks are part of the text to translate and are replaced after tr(), so a
    // translation has to carry them unchanged to get its line breaks.
    return tr("To transfer files to participants, click the \"Add\" button, select the file(s) you wish to transfer, "
              "select the recipient(s) and then click \"Send\".[newline][newline]")
        .replace(QStringLiteral("[newline]"), QStringLiteral("<br/>"));
}

PanelTitle* FileTransferWidget::getWidgetTitle()
{
    return m_frTitle;
}

void FileTransferWidget::retranslate()
{
    m_lblFiles->setText(tr("Files"));
    m_btnAdd->setText(tr("Add"));
    m_btnRemove->setText(tr("Remove"));
    m_lblRecipients->setText(tr("Recipients"));
    m_btnSend->setText(tr("Send"));
    m_btnCancel->setText(tr("Cancel"));
    setBalloon(new BalloonTooltip(getTranslatedText(), this, m_orv.configuration(), nullptr));
    m_frTitle->setTitle(tr("File Transfer"));
}

void FileTransferWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

void FileTransferWidget::showEvent(QShowEvent* event)
{
    IPanelWidget::showEvent(event);
    m_isShown = true;
}

void FileTransferWidget::hideEvent(QHideEvent* event)
{
    IPanelWidget::hideEvent(event);
    m_isShown = false;
}

// Places the controls from their 96 DPI figures and stores the resulting heights. At a height
// factor of 1.5 the 23 high title becomes 34 and the form's 240 become 360.
void FileTransferWidget::setupObjectsWithScaleFactorDPI()
{
    const double w = tools::DPI::getWScaleFactorDPI();
    const double h = tools::DPI::getHScaleFactorDPI();
    m_isShown = false;
    setFixedSize(scaled(kWidth, w), scaled(kHeight, h));
    m_frTitle->setGeometry(0, 0, scaled(kWidth, w), scaled(23, h));
    const Placement placements[] = {
        {m_lblFiles, {10, 30, 230, 16}},       {m_treeFiles, {10, 48, 230, 70}},
        {m_btnAdd, {10, 120, 100, 24}},        {m_btnRemove, {140, 120, 100, 24}},
        {m_lblRecipients, {10, 148, 230, 16}}, {m_treeRecipients, {10, 167, 230, kRecipientsHeight}},
        {m_btnSend, {10, 210, 100, 24}},       {m_btnCancel, {140, 210, 100, 24}},
    };
    for (const auto& [widget, r] : placements)
        widget->setGeometry(scaled(r.x(), w), scaled(r.y(), h), scaled(r.width(), w), scaled(r.height(), h));
    fitRecipientRows();
    // The transfers list keeps its own height, that of its rows.
    m_treeTransfers->setGeometry(scaled(10, w), scaled(238, h), scaled(230, w), m_treeTransfers->height());
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelHeight(m_frTitle->height());
    setLabelWidth(width());
}

// Recipients.

void FileTransferWidget::updateParticipantList()
{
    m_treeRecipients->clear();
    const int ownId = m_orv.getParticipantID();
    for (int id : m_orv.participants().idKeys())
        if (id != ownId)
            onParticipantAdded(m_orv.participants().getParticipantById(id));
    enableDisableControls();
}

// Ignores a null pointer and the local participant. The row holds the shared pointer, so the
// participant object lives at least as long as the row. Who can receive starts ticked; who cannot
// stays visible, but unticked and disabled, so that getSelectedRecipients passes the row over.
void FileTransferWidget::onParticipantAdded(const QSharedPointer<ParticipantInfo>& participant)
{
    if (participant.isNull() || participant->getId() == m_orv.getParticipantID())
        return;
    const bool canReceive = participant->canFileTransfer();
    auto* row = new QTreeWidgetItem;
    row->setText(kColumn, participant->getName());
    row->setData(kColumn, kRecipientRole, QVariant::fromValue(participant));
    row->setCheckState(kColumn, canReceive ? Qt::Checked : Qt::Unchecked);
    if (!canReceive)
        row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
    m_treeRecipients->addTopLevelItem(row);
    fitRecipientRows();
    if (canReceive)
        m_btnSend->setEnabled(true);
}

void FileTransferWidget::fitRecipientRows()
{
    // Whole rows only: the list takes as many rows as its place holds and scrolls a row at a time, so that no name
    // shows cut in half.
    const int place = scaled(kRecipientsHeight, tools::DPI::getHScaleFactorDPI());
    const int row = m_treeRecipients->topLevelItemCount() > 0 ? m_treeRecipients->sizeHintForRow(0) : 0;
    // An empty list has no row to measure, and a height of 0 or -1 must not reach the division
    // below.
    if (row <= 0) {
        m_treeRecipients->resize(m_treeRecipients->width(), place);
        return;
    }
    const int frame = 2 * m_treeRecipients->frameWidth();
    // With a place of 40, a frame of 2 and rows of 18, (40 - 2) / 18 gives 2 rows and a height of
    // 38. A row taller than the place still gets shown in full, through the max.
    const int rows = std::max(1, (place - frame) / row);
    m_treeRecipients->resize(m_treeRecipients->width(), rows * row + frame);
}

// Forgets the participant step by step, the row last. The folder stays gone once removed: the open
// dialog closes as a refusal, and answerOffer stores a folder for an acceptance only.
void FileTransferWidget::onParticipantRemoved(const QSharedPointer<ParticipantInfo>& participant)
{
    if (participant.isNull())
        return;
    const int id = participant->getId();
    m_rememberedFolders.remove(id);
    dropQuestions(id);
    if (m_treeTransfers->haveSending(id) || m_treeTransfers->haveReceiving(id))
        cancelFileTransfer(id);
    for (int i = 0; i < m_treeRecipients->topLevelItemCount(); ++i) {
        const QSharedPointer<ParticipantInfo> listed = participantOf(*m_treeRecipients->topLevelItem(i));
        if (listed.isNull() || listed->getId() != id)
            continue;
        // The remaining rows move up by one after this, so the loop must not go on with i; it ends
        // here, with the buttons judged on the shorter list.
        delete m_treeRecipients->takeTopLevelItem(i);
        enableDisableControls();
        return;
    }
}

void FileTransferWidget::renameParticipant(int participantId, const QString& newName)
{
    for (int i = 0; i < m_treeRecipients->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_treeRecipients->topLevelItem(i);
        const QSharedPointer<ParticipantInfo> listed = participantOf(*row);
        if (!listed.isNull() && listed->getId() == participantId)
            row->setText(kColumn, newName);
    }
    for (int i = 0; i < m_treeTransfers->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = m_treeTransfers->topLevelItem(i);
        if (row->data(kColumn, ParticipantIdRole).toInt() == participantId)
            row->setText(kColumn, newName);
    }
}

QList<int> FileTransferWidget::getSelectedRecipients() const
{
    QList<int> ids;
    for (int i = 0; i < m_treeRecipients->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = m_treeRecipients->topLevelItem(i);
        const QSharedPointer<ParticipantInfo> listed = participantOf(*row);
        if (row->checkState(kColumn) == Qt::Checked && !listed.isNull())
            ids << listed->getId();
    }
    return ids;
}

void FileTransferWidget::onRecipItemChanged(QTreeWidgetItem* item, int column)
{
    if (item != nullptr && column == kColumn)
        enableDisableControls();
}

// Files.

bool FileTransferWidget::isTreeViewContainFile(const QString& path) const
{
    for (int i = 0; i < m_treeFiles->topLevelItemCount(); ++i)
        if (m_treeFiles->topLevelItem(i)->data(kColumn, kPathRole).toString() == path)
            return true;
    return false;
}

// Compares the paths with the list and not with each other. With /a/x listed, {/a/x, /a/y} comes
// back as {/a/y}; with an empty list the input comes back as it is.
QStringList FileTransferWidget::getUniqueFileList(const QStringList& paths) const
{
    if (paths.isEmpty() || m_treeFiles->topLevelItemCount() == 0)
        return paths;
    QStringList unique;
    for (const QString& path : paths)
        if (!isTreeViewContainFile(path))
            unique << path;
    return unique;
}

void FileTransferWidget::addFilesToSend(const QStringList& paths)
{
    const QStringList added = getUniqueFileList(paths);
    for (const QString& path : added) {
        const QFileInfo file(path);
        auto* row = new QTreeWidgetItem;
        row->setText(kColumn, file.fileName());
        row->setToolTip(kColumn, Tools::plainTooltip(QDir::toNativeSeparators(file.absoluteFilePath())));
        row->setData(kColumn, kPathRole, file.absoluteFilePath());
        m_treeFiles->addTopLevelItem(row);
    }
    if (added.isEmpty())
        return;
    m_btnRemove->setEnabled(true);
    m_lastAddFolder = QFileInfo(paths.last()).absolutePath();
    enableDisableControls();
}

void FileTransferWidget::onAddFilesToSend(const QStringList& paths)
{
    addFilesToSend(paths);
}

void FileTransferWidget::onBtnAddFiles()
{
    const QStringList chosen = QFileDialog::getOpenFileNames(
        this, tr("Select files"), m_lastAddFolder, tr("All Files (*)"), nullptr, QFileDialog::DontUseNativeDialog);
    if (!chosen.isEmpty())
        addFilesToSend(chosen);
}

void FileTransferWidget::onBtnRemoveFiles()
{
    // selectedItems returns a list of its own, and an item takes itself out of the tree as it is
    // deleted, so the tree may shrink during the walk.
    qDeleteAll(m_treeFiles->selectedItems());
    enableDisableControls();
}

void FileTransferWidget::onFilesSelectionChanged()
{
    m_btnRemove->setEnabled(!m_treeFiles->selectedItems().isEmpty());
}

// Copies ids and paths out before the list is cleared, because the paths live in its rows. Rows in
// the progress list appear later, when the engine's queued sendTransferStarted arrives.
void FileTransferWidget::onBtnSendFiles()
{
    Array<int, int> recipients;
    for (int id : getSelectedRecipients())
        recipients.append(id);
    Array<QString, int> paths;
    for (int i = 0; i < m_treeFiles->topLevelItemCount(); ++i)
        paths.append(m_treeFiles->topLevelItem(i)->data(kColumn, kPathRole).toString());
    m_treeFiles->clear();
    m_btnRemove->setEnabled(false);
    enableDisableControls();
    m_service.sendFilesTo(recipients, paths);
}

// Works out the three buttons from the present rows, so callers run it after changing a list. Send
// needs a file and a ticked recipient; Cancel needs a current row in the progress list.
void FileTransferWidget::enableDisableControls()
{
    const bool haveFiles = m_treeFiles->topLevelItemCount() > 0;
    m_btnRemove->setEnabled(haveFiles);
    m_btnSend->setEnabled(haveFiles && m_treeRecipients->topLevelItemCount() > 0 && !getSelectedRecipients().isEmpty());
    m_btnCancel->setEnabled(m_treeTransfers->canCancel());
}

// Transfers.

void FileTransferWidget::cancelFileTransfer(int participantId)
{
    // For a single id, the folder and the questions are left to onParticipantRemoved. The Cancel
    // button calls the list's own method and does not pass here, so the remembered folders survive
    // it.
    if (participantId == -1) {
        m_rememberedFolders.clear();
        dropQuestions(-1);
    }
    m_treeTransfers->cancelFileTransfer(participantId);
}

// Can be re-entered while a dialog is open. Another sender's question then opens on top, and the
// outer call goes on after the inner one has returned. Offers of the same sender queue up: with a
// limit of 3, the first is asked, the next three wait, the fifth is refused and logged, and the
// sixth is just counted.
void FileTransferWidget::onFileRequest(int senderId, const FileRequestList& files)
{
    if (files.isEmpty() || !m_service.mayOffer(senderId))
        return;
    // The entry exists while exec() runs in answerOffer, so finding it means that an outer call
    // for this sender is on the stack and will take up what is queued here, unless dropQuestions
    // clears it before.
    if (m_openQuestions.contains(senderId)) {
        QList<FileRequestList>& waiting = m_waitingOffers[senderId];
        if (waiting.size() >= kMaxWaitingOffers) {
            // A sender decides how many offers come: the first refusal is logged, the rest counted.
            if (m_refusedOffers[senderId]++ == 0)
                logWarning("FileTransferWidget: refused an offer of %1 files from %2, who has %3 offers waiting",
                           QString::number(files.count()), QString::number(senderId), QString::number(waiting.size()));
            return;
        }
        waiting.append(files);
        return;
    }
    // Returns once the dialog has closed, or at once for a remembered folder. The loop below looks
    // the queue up anew on each turn, because dropQuestions may have removed it during the dialog.
    // If the user chose to remember the folder, the waiting offers are accepted into it without a
    // question.
    answerOffer(senderId, files);
    // The offers that came while the question was open, in their order; the sender may have left meanwhile.
    while (!m_waitingOffers.value(senderId).isEmpty() && m_service.mayOffer(senderId))
        answerOffer(senderId, m_waitingOffers[senderId].takeFirst());
    m_waitingOffers.remove(senderId);
    // take() also resets the count, and gives 0 for a sender without refusals.
    if (const int refused = m_refusedOffers.take(senderId); refused > 0)
        logWarning("FileTransferWidget: refused %1 offers from %2 in all while it was asked", QString::number(refused),
                   QString::number(senderId));
}

// Settles one offer; without a remembered folder the call blocks in exec(). Only an acceptance can
// be remembered, so a refused sender is asked about again at the next offer.
void FileTransferWidget::answerOffer(int senderId, const FileRequestList& files)
{
    if (const auto remembered = m_rememberedFolders.constFind(senderId); remembered != m_rememberedFolders.cend()) {
        m_service.acceptFileTransfer(senderId, *remembered, files);
        return;
    }
    FileTransferRqDialog dialog(m_service, m_host.panelParent() != nullptr ? m_host.panelParent() : window());
    if (!dialog.initialise(senderId, files))
        return;
    dialog.setDir(m_lastSaveFolder);
    // dropQuestions closes the dialog through this pointer, and its presence makes later offers
    // wait. It has to go right after exec(), since the dialog lives on this stack frame.
    m_openQuestions.insert(senderId, &dialog);
    const int answer = dialog.exec();
    m_openQuestions.remove(senderId);
    QString folder = QDir::toNativeSeparators(dialog.getDir());
    // The folder is stored with a closing slash: /home/user/in becomes /home/user/in/, and one
    // that already ends in a slash is left alone.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    m_lastSaveFolder = folder;
    // The dialog turns an acceptance into a refusal once the sender has left.
    if (answer != QDialog::Accepted) {
        // The sender waits for an answer to each file: it hears of the refusal instead of nothing.
        if (m_service.mayOffer(senderId))
            m_service.declineFileTransfer(senderId, files);
        return;
    }
    if (dialog.getRememberStatus())
        m_rememberedFolders.insert(senderId, folder);
    m_service.acceptFileTransfer(senderId, folder, files);
}

// Ends questions without waiting for the user. reject() makes exec() return, but answerOffer goes
// on only when control is back in the dialog's loop; the queue is cleared here before that, so
// onFileRequest finds nothing more to ask.
void FileTransferWidget::dropQuestions(int senderId)
{
    const QList<int> senders = senderId == -1 ? m_openQuestions.keys() : QList<int>{senderId};
    for (const int sender : senders) {
        if (const QPointer<FileTransferRqDialog> dialog = m_openQuestions.value(sender))
            dialog->reject();
    }
    if (senderId == -1)
        m_waitingOffers.clear();
    else
        m_waitingOffers.remove(senderId);
}

// Hides the panel and cancels nothing: running transfers and open questions go on.
void FileTransferWidget::onBtnClose()
{
    m_host.hidePanel(m_panelId);
}

} // namespace session::view::file
