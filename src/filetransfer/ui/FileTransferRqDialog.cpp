/*
 * Runs the question whether to take offered files and into which folder. `initialise` stores the
 * offer and fills the list; the folder field and `m_dir` are then kept in step, the field with
 * native separators. Accept passes through `prepareFolder` and `askToReplace` before the dialog
 * may close, and `done` checks the sender's presence a last time. The caller reads the outcome
 * from the dialog, which sends no answer itself.
 */
#include "filetransfer/ui/FileTransferRqDialog.h"

#include "filetransfer/TransferPaths.h"
#include "filetransfer/ui/IFileTransferController.h"
#include "settings/ParticipantInfo.h"
#include "ui/shell/DPI.h"
#include "ui/shell/QCustomLineEdit.h"
#include "ui/shell/Tools.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

#include <algorithm>

namespace session::view::file {

using session::communicator::file::FileRequestList;

namespace {

// The form at 96 DPI.
constexpr int kWidth = 362;
constexpr int kMargin = 10;
constexpr int kFilesHeight = 111;
constexpr int kBrowseSide = 24;
constexpr int kButtonWidth = 90;
constexpr int kNameColumn = 0;
constexpr int kSizeColumn = 1;

// Texts are translated in the context of the form's name, whatever the class's namespace.

QString sizeText(std::int64_t bytes)
{
    // A negative size is shown as 0, in line with the total in `initialise`, which counts it as 0
    // too.
    const QString text = Tools::bytes2MBytes(static_cast<unsigned long long>(std::max<std::int64_t>(bytes, 0)), false);
    if (!QGuiApplication::isRightToLeft())
        return text;
    // Isolated left to right, so that a right-to-left interface shows "2.5 MB" and not "MB 2.5".
    constexpr char16_t kLeftToRightIsolate = 0x2066;
    constexpr char16_t kPopDirectionalIsolate = 0x2069;
    return QChar(kLeftToRightIsolate) + text + QChar(kPopDirectionalIsolate);
}

} // namespace

FileTransferRqDialog::FileTransferRqDialog(IFileTransferController& controller, QWidget* parent)
    : QDialog(parent)
    , m_controller(controller)
{
    setObjectName(QStringLiteral("FileTransferRqDialog"));
    // Must come first: the scaling, `setDir` and `retranslate` below use the widgets it creates
    // without checking them.
    buildForm();
    setupObjectsWithScaleFactorDPI();
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowStaysOnTopHint);
    // `textChanged` is not connected yet, so here only the assignment inside `setDir` fills
    // `m_dir`.
    setDir(m_controller.getUserFilesDir());

    auto* completer = new QCompleter(this);
    // Owned by the completer, which the dialog owns, so both go with the dialog.
    auto* folders = new QFileSystemModel(completer);
    // Only folders and drives are suggested, since a file cannot be the target.
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders->setRootPath(QString());
    completer->setModel(folders);
    m_editLocation->setCompleter(completer);

    // The field shows native separators while `m_dir` holds "/": on Windows a typed "C:\in" is
    // kept as "C:/in". Every keystroke comes through here, so `m_dir` can hold a half-typed folder
    // until `prepareFolder` checks it.
    connect(m_editLocation, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_dir = QDir::fromNativeSeparators(text); });
    connect(m_btnBrowse, &QPushButton::clicked, this, &FileTransferRqDialog::onBtnBrowse);
    connect(m_btnAccept, &QPushButton::clicked, this, &FileTransferRqDialog::onAccept);
    connect(m_btnDecline, &QPushButton::clicked, this, &FileTransferRqDialog::onReject);
    retranslate();
}

FileTransferRqDialog::~FileTransferRqDialog() = default;

void FileTransferRqDialog::buildForm()
{
    m_lblInfo = new QLabel(this);
    m_lblInfo->setObjectName(QStringLiteral("m_lblInfo"));
    // The text contains the sender's name; as plain text, any markup in that name is shown
    // literally and not rendered.
    m_lblInfo->setTextFormat(Qt::PlainText);
    m_lblInfo->setWordWrap(true);
    m_lblInfo->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblInfo->setTextInteractionFlags(Qt::NoTextInteraction);

    // The list is for reading only: no selection, focus, editing or context menu, so keyboard
    // focus moves between the field and the buttons.
    m_treeFiles = new QTreeWidget(this);
    m_treeFiles->setObjectName(QStringLiteral("m_treeFiles"));
    m_treeFiles->setColumnCount(2);
    m_treeFiles->setHeaderHidden(true);
    m_treeFiles->setContextMenuPolicy(Qt::NoContextMenu);
    m_treeFiles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_treeFiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_treeFiles->setDropIndicatorShown(false);
    m_treeFiles->setSelectionMode(QAbstractItemView::NoSelection);
    m_treeFiles->setFocusPolicy(Qt::NoFocus);
    m_treeFiles->setRootIsDecorated(false);
    m_treeFiles->setItemsExpandable(false);
    m_treeFiles->setExpandsOnDoubleClick(false);
    m_treeFiles->setTextElideMode(Qt::ElideMiddle);
    // The sizes keep their whole text; the names take what is left and lose their middle when too long.
    m_treeFiles->header()->setCascadingSectionResizes(false);
    m_treeFiles->header()->setStretchLastSection(false);
    m_treeFiles->header()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    m_treeFiles->header()->setSectionResizeMode(kSizeColumn, QHeaderView::ResizeToContents);

    m_editLocation = new QCustomLineEdit(this);
    m_editLocation->setObjectName(QStringLiteral("m_editLocation"));
    m_btnBrowse = new QPushButton(this);
    m_btnBrowse->setObjectName(QStringLiteral("m_btnBrowse"));
    m_btnBrowse->setIcon(QIcon(QStringLiteral(":/images/decoration/folder.svg")));
    m_btnBrowse->setProperty("class", QStringLiteral("iconbutton"));

    m_chkAlwaysApply = new QCheckBox(this);
    m_chkAlwaysApply->setObjectName(QStringLiteral("m_chkAlwaysApply"));
    m_lblAlwaysApply = new QLabel(this);
    m_lblAlwaysApply->setObjectName(QStringLiteral("label"));
    m_lblAlwaysApply->setWordWrap(true);
    // Sends the label's mouse events through `eventFilter`, which passes a click on to the check
    // box.
    m_lblAlwaysApply->installEventFilter(this);

    m_btnAccept = new QPushButton(this);
    m_btnAccept->setObjectName(QStringLiteral("m_btnAccept"));
    m_btnDecline = new QPushButton(this);
    m_btnDecline->setObjectName(QStringLiteral("m_btnDecline"));

    auto* location = new QHBoxLayout;
    location->setSpacing(3);
    location->addWidget(m_editLocation);
    location->addWidget(m_btnBrowse);
    auto* remember = new QHBoxLayout;
    remember->addWidget(m_chkAlwaysApply, 0, Qt::AlignTop);
    remember->addWidget(m_lblAlwaysApply, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnAccept);
    buttons->addStretch();
    buttons->addWidget(m_btnDecline);
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    form->addWidget(m_lblInfo);
    form->addWidget(m_treeFiles);
    form->addLayout(location);
    form->addLayout(remember);
    form->addSpacing(4);
    form->addLayout(buttons);
    // The dialog takes exactly the size its contents ask for and cannot be resized by hand. It
    // therefore grows with a longer info text, whose label has a fixed width and wraps.
    form->setSizeConstraint(QLayout::SetFixedSize);
}

void FileTransferRqDialog::setupObjectsWithScaleFactorDPI()
{
    // The form's width less both margins, 362 - 20 = 342, before scaling. Each size here is
    // computed from the constants and not from the present size, so a repeated call does not scale
    // twice.
    m_lblInfo->setFixedWidth(tools::DPI::scaledWidth(kWidth - 2 * kMargin));
    m_treeFiles->setFixedHeight(tools::DPI::scaledHeight(kFilesHeight));
    // Both sides use the width factor, so the button stays square when the two display factors
    // differ.
    m_btnBrowse->setFixedSize(tools::DPI::scaledWidth(kBrowseSide), tools::DPI::scaledWidth(kBrowseSide));
    m_btnAccept->setMinimumWidth(tools::DPI::scaledWidth(kButtonWidth));
    m_btnDecline->setMinimumWidth(tools::DPI::scaledWidth(kButtonWidth));
}

void FileTransferRqDialog::retranslate()
{
    setWindowTitle(QCoreApplication::translate("FileTransferRqDialog", "File Transfer"));
    m_lblAlwaysApply->setText(
        QCoreApplication::translate("FileTransferRqDialog", "Always apply to files transferred by this user"));
    m_btnAccept->setText(QCoreApplication::translate("FileTransferRqDialog", "Accept"));
    m_btnDecline->setText(QCoreApplication::translate("FileTransferRqDialog", "Decline"));
    m_btnBrowse->setToolTip(QCoreApplication::translate("FileTransferRqDialog", "Select directory"));
}

// Rows are added to whatever the list holds, so a second call would show both offers together
// while `m_files` kept only the latter. The sender is looked up before any row is made, which is
// why a failure leaves the list empty.
bool FileTransferRqDialog::initialise(int senderId, const FileRequestList& files)
{
    m_senderId = senderId;
    m_sender = m_controller.getParticipantByID(senderId);
    if (m_sender.isNull())
        return false;
    // Kept because `askToReplace` needs the names again when the user accepts.
    m_files = files;
    std::int64_t total = 0;
    for (int i = 0; i < m_files.count(); ++i) {
        const auto& file = m_files[i];
        // Sizes of 100, -1 and 50 add up to 150; a negative one must not lower the total.
        total += std::max<std::int64_t>(file.size, 0);
        // The name as it will be saved: what could hide or reorder its characters on screen is replaced.
        const QString name = session::communicator::file::TransferPaths::localName(file.name);
        auto* row = new QTreeWidgetItem(m_treeFiles, {name, sizeText(file.size)});
        row->setTextAlignment(kSizeColumn, Qt::AlignRight | Qt::AlignVCenter);
        // Long names lose their middle in the column; the tooltip holds the full name.
        row->setToolTip(kNameColumn, Tools::plainTooltip(name));
    }
    // One `arg` call with all three values fills the places in a single pass, so a "%2" inside the
    // sender's name stays as it is.
    m_lblInfo->setText(QCoreApplication::translate(
                           "FileTransferRqDialog",
                           "%1 wants to transfer %2 file(s) to your computer.\nThe total size of all files is %3")
                           .arg(m_sender->getName(), QString::number(m_files.count()), sizeText(total)));
    // Focus starts on Accept and not in the folder field.
    m_btnAccept->setFocus(Qt::OtherFocusReason);
    return true;
}

void FileTransferRqDialog::setDir(const QString& dir)
{
    m_editLocation->setText(QDir::toNativeSeparators(dir));
    // The field's own change keeps m_dir in step, but not for a text that it already shows.
    m_dir = dir;
}

// Unchecked text: after a rejection it may name a folder that `prepareFolder` has refused or never
// seen.
QString FileTransferRqDialog::getDir() const
{
    return m_dir;
}

// The tick is independent of the result, so it can be set after a rejection as well.
bool FileTransferRqDialog::getRememberStatus() const
{
    return m_chkAlwaysApply->isChecked();
}

// The pointer kept since `initialise` only shows that there was a sender; the new lookup by id
// tells whether it is still there. Before a successful `initialise` this is false, and the dialog
// cannot end accepted.
bool FileTransferRqDialog::isSenderPresent() const
{
    return !m_sender.isNull() && !m_controller.getParticipantByID(m_senderId).isNull();
}

void FileTransferRqDialog::onBtnBrowse()
{
    const QString chosen = QFileDialog::getExistingDirectory(
        this, QCoreApplication::translate("FileTransferRqDialog", "Select directory"), m_dir,
        QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    // An empty path means the user cancelled; the folder in the field stays.
    if (chosen.isEmpty())
        return;
    m_controller.showNotificator(QCoreApplication::translate("FileTransferRqDialog", "Folder selected."));
    setDir(chosen);
}

void FileTransferRqDialog::onAccept()
{
    // One copy serves both steps, so the folder that is checked and created is the one searched
    // for existing files.
    const QString folder = m_dir;
    if (const QString problem = prepareFolder(folder); !problem.isEmpty()) {
        QMessageBox::warning(this, QString(), problem);
        return;
    }
    // Declining to replace ends the whole dialog as rejected; it does not lead back to the choice
    // of folder.
    if (askToReplace(folder))
        accept();
    else
        reject();
}

void FileTransferRqDialog::onReject()
{
    reject();
}

QString FileTransferRqDialog::prepareFolder(const QString& folder) const
{
    // Built up front because each failing check below returns this same message.
    QString cannot = QCoreApplication::translate("FileTransferRqDialog",
                                                 "The files cannot be saved in \"%1\".\nPlease choose another folder.")
                         .arg(QDir::toNativeSeparators(folder));
    // A relative name would depend on the folder the program was started in.
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        return cannot;
    // Missing parent folders are created too. A plain file at this path is not a folder and stops
    // `mkpath`, so it ends in the same message.
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return cannot;
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() ? QString() : cannot;
}

bool FileTransferRqDialog::askToReplace(const QString& folder)
{
    QString base = QDir::toNativeSeparators(folder);
    // A root such as "/" already ends with the separator and must not get a second one.
    if (!base.endsWith(QDir::separator()))
        base += QDir::separator();
    for (int i = 0; i < m_files.count(); ++i) {
        // Looks for the name the list shows, not the raw offered one, which could differ from the
        // name on disk.
        if (!QFileInfo::exists(base + session::communicator::file::TransferPaths::localName(m_files[i].name)))
            continue;
        const auto answer = QMessageBox::warning(
            this, QString(),
            QCoreApplication::translate(
                "FileTransferRqDialog",
                " File(s) with the same filename already exist in this location. Do you wish to replace them?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        // The first match settles it for all files: if the second and third of three exist, the
        // user is asked once, at the second, and the answer covers both.
        return answer == QMessageBox::Yes;
    }
    return true;
}

void FileTransferRqDialog::done(int result)
{
    // `accept()` and `reject()` both end here, so this one check covers every way of closing. It
    // is needed this late because the sender can leave while the dialog or one of its message
    // boxes is open. A rejection passes unchanged.
    QDialog::done(result == Accepted && !isSenderPresent() ? Rejected : result);
}

void FileTransferRqDialog::changeEvent(QEvent* event)
{
    // Texts set in code do not follow a language change by themselves, so they are set again here.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

bool FileTransferRqDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The caption is a label of its own so that it can wrap; a click on it ticks the box all the same.
    if (watched == m_lblAlwaysApply && event->type() == QEvent::MouseButtonRelease && m_chkAlwaysApply->isEnabled())
        m_chkAlwaysApply->toggle();
    // The release is not swallowed: the label still receives it after the box has changed.
    return QDialog::eventFilter(watched, event);
}

} // namespace session::view::file
