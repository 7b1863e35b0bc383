#include "ui/session/ParticipantListWidget.h"

#include "controller/Orv.h"
#include "controller/ParticipantService.h"
#include "controller/RemoteControl.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/ScreenName.h"
#include "settings/ColorManager.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "settings/UserFeatures.h"
#include "ui/session/ParticipantRowMenu.h"
#include "ui/session/ParticipantSigns.h"
#include "ui/session/ParticipantsListCustomDelegate.h"
#include "ui/shell/DPI.h"
#include "ui/shell/QCustomComboBox.h"
#include "ui/shell/ResourceIcon.h"
#include "ui/shell/Tools.h"
#include "ui/shell/tray/ParticipantMenus.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRowHeight = 21;
constexpr int kRowGrowth = 8;
// Across the panel's width at 96 DPI: the choices, and the tree with its inset or, once it scrolls, without.
constexpr int kWidth = 250;
constexpr int kChoicesLeft = 8;
constexpr int kChoicesRight = 10;
constexpr int kTreeLeft = 10;
constexpr int kTreeWidth = 230;
constexpr int kScrollingTreeLeft = 1;
constexpr int kScrollingTreeWidth = 248;
/// What the tree's frame adds to its rows.
constexpr int kTreeFrame = 3;
constexpr int kSwatchSize = 10;
constexpr int kSwatchOutline = -60;
constexpr double kColorDialogOpacity = 0.9999;
constexpr double kRenameDialogOpacity = 0.99;
/// Fixed widths of the columns around the name.
constexpr std::array<int, ParticipantListWidget::ColumnCount> kColumnWidths{15, 0, 21, 21, 21, 21};
/// The object name a choice entry carries when it names no participant.
constexpr int kEntryNameRole = Qt::UserRole + 1;

/// The texts of this file, in the translation context "ParticipantListWidget".
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ParticipantListWidget)
};

int rowHeight()
{
    // Rows grow a little more than the display, so that the signs keep their room.
    const double h = tools::DPI::getHScaleFactorDPI();
    return int(kRowHeight * h) + int((h - 1) * kRowGrowth);
}

QIcon swatch(const QColor& color)
{
    QPixmap pixmap(kSwatchSize, kSwatchSize);
    pixmap.fill(Qt::transparent);
    if (color.isValid()) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(color);
        painter.setPen(Tools::modifyColor(color, kSwatchOutline));
        painter.drawEllipse(QRect(2, 2, 7, 7));
    }
    return QIcon(pixmap);
}

QIcon resourceIcon(const char* name)
{
    return tools::resourceIcon(QStringLiteral(":/images/participants/%1.svg").arg(QLatin1String(name)));
}

QString boldText(const QString& text)
{
    return QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped());
}

} // namespace

ParticipantListWidget::ParticipantListWidget(Orv& orv, QWidget* parent)
    : QWidget(parent)
    , m_orv(orv)
    , m_menus(std::make_unique<ParticipantMenus>(orv))
    , m_rowMenu(std::make_unique<ParticipantRowMenu>())
    , m_colorDialog(std::make_unique<QColorDialog>())
{
    setObjectName(QStringLiteral("participantListWidget"));
    buildControls();
    connectController();
    retranslate();
    updateParticipantList();
}

ParticipantListWidget::~ParticipantListWidget() = default;

void ParticipantListWidget::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    auto* choices = new QGridLayout;
    choices->setHorizontalSpacing(6);
    choices->setVerticalSpacing(4);
    m_lblPresenter = new QLabel(this);
    m_lblPresenter->setObjectName(QStringLiteral("lblPresenter"));
    m_lblControl = new QLabel(this);
    m_lblControl->setObjectName(QStringLiteral("lblControl"));
    m_comboSwitchPresenter = new QCustomComboBox(this);
    m_comboSwitchPresenter->setObjectName(QStringLiteral("comboSwitchPresenter"));
    m_comboRemoteControl = new QCustomComboBox(this);
    m_comboRemoteControl->setObjectName(QStringLiteral("comboRemoteControl"));
    // An entry here hands the role or the mouse and keyboard to somebody at once: a turn of the wheel over the box,
    // or an arrow key, must not.
    for (QCustomComboBox* choice : {m_comboSwitchPresenter, m_comboRemoteControl})
        choice->setStepsWhenClosed(false);
    m_lblImgRemoteCtrl = new QLabel(this);
    m_lblImgRemoteCtrl->setObjectName(QStringLiteral("lblImgRemoteCtrl"));
    showControlSign(false);
    auto* presenterImage = new QLabel(this);
    presenterImage->setPixmap(resourceIcon("presenter").pixmap(participant_signs::kIconSize));
    choices->addWidget(presenterImage, 0, 0);
    choices->addWidget(m_lblPresenter, 0, 1);
    choices->addWidget(m_comboSwitchPresenter, 0, 2);
    choices->addWidget(m_lblImgRemoteCtrl, 1, 0);
    choices->addWidget(m_lblControl, 1, 1);
    choices->addWidget(m_comboRemoteControl, 1, 2);
    choices->setColumnStretch(2, 1);
    choices->setContentsMargins(tools::DPI::scaledWidth(kChoicesLeft), 0, tools::DPI::scaledWidth(kChoicesRight), 0);
    layout->addLayout(choices);

    m_lstParticipants = new QTreeWidget(this);
    m_lstParticipants->setObjectName(QStringLiteral("lstParticipants"));
    m_lstParticipants->setColumnCount(ColumnCount);
    m_lstParticipants->setHeaderHidden(true);
    m_lstParticipants->setRootIsDecorated(false);
    m_lstParticipants->setSelectionMode(QAbstractItemView::NoSelection);
    m_lstParticipants->setFocusPolicy(Qt::NoFocus);
    m_lstParticipants->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_lstParticipants->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_lstParticipants->setIconSize(QSize(participant_signs::kIconSize, participant_signs::kIconSize));
    m_lstParticipants->setItemDelegate(new ParticipantsListCustomDelegate(m_lstParticipants));
    m_lstParticipants->setIndentation(0);
    QHeaderView* header = m_lstParticipants->header();
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(1);
    for (int column = 0; column < ColumnCount; ++column) {
        if (column == ColName) {
            header->setSectionResizeMode(column, QHeaderView::Stretch);
            continue;
        }
        header->setSectionResizeMode(column, QHeaderView::Fixed);
        m_lstParticipants->setColumnWidth(column, kColumnWidths[std::size_t(column)]);
    }
    m_treeRow = new QHBoxLayout;
    m_treeRow->addWidget(m_lstParticipants);
    layout->addLayout(m_treeRow);
    resizeTree();

    connect(m_lstParticipants, &QTreeWidget::itemClicked, this, &ParticipantListWidget::onItemClicked);
    connect(m_comboSwitchPresenter, &QCustomComboBox::Clicked, this, [this] {
        updateComboSwitchPresenterItems();
        updateComboStates();
    });
    connect(m_comboRemoteControl, &QCustomComboBox::Clicked, this, [this] {
        updateComboRemoteControlItems();
        updateComboStates();
    });
    connect(m_comboSwitchPresenter, &QCustomComboBox::itemClicked, this,
            &ParticipantListWidget::onComboSwitchPresenterItemClicked);
    connect(m_comboRemoteControl, &QCustomComboBox::itemClicked, this,
            &ParticipantListWidget::onComboRemoteControlItemClicked);

    m_cancelSwitchAction = new QAction(this);
    m_cancelSwitchAction->setObjectName(QStringLiteral("cancelSwitchPresenter"));
    connect(m_cancelSwitchAction, &QAction::triggered, m_menus.get(), &ParticipantMenus::onMenuCancelSwitchPresenter);

    m_colorDialog->setObjectName(QStringLiteral("participantColorDialog"));
    m_colorDialog->setOption(QColorDialog::DontUseNativeDialog);
    m_colorDialog->setWindowOpacity(kColorDialogOpacity);
    connect(m_colorDialog.get(), &QColorDialog::colorSelected, this, [this](const QColor& color) {
        const int id = std::exchange(m_colorParticipantId, 0);
        if (id != 0 && m_orv.participants().hasParticipantById(id))
            m_orv.participantService().updateParticipantColor(color, id);
    });
    connect(m_colorDialog.get(), &QDialog::rejected, this, [this] { m_colorParticipantId = 0; });

    connect(m_rowMenu.get(), &ParticipantRowMenu::signChosen, this, &ParticipantListWidget::setOwnStatusSign);
    connect(m_rowMenu.get(), &ParticipantRowMenu::entryChosen, this, [this](int id, ParticipantRowMenu::Entry entry) {
        using Entry = ParticipantRowMenu::Entry;
        switch (entry) {
        case Entry::Unmute:
        case Entry::Mute:
        case Entry::ForceMute:
        case Entry::MuteAll:
            emit audioCommandChosen(id, int(entry) - int(Entry::Unmute));
            break;
        case Entry::Rename:
            rename(id);
            break;
        case Entry::Disconnect:
            disconnectParticipant(id);
            break;
        case Entry::UrlPush:
            if (rowCount() >= 2 && id != 0)
                emit urlPushRequested(id);
            break;
        case Entry::ChangeColor:
            changeColor(id);
            break;
        }
    });
}

void ParticipantListWidget::connectController()
{
    auto& list = m_orv.participants();
    connect(&list, &session::settings::participant::ParticipantsManager::participantAdded, this,
            &ParticipantListWidget::onParticipantAdded);
    connect(&list, &session::settings::participant::ParticipantsManager::participantRemoved, this,
            [this](const ParticipantPtr& participant) {
                onParticipantRemoved(participant);
                updateParticipantList();
            });
    connect(&m_orv, &Orv::participantsChanged, this, &ParticipantListWidget::updateParticipantList);
    connect(&m_orv, &Orv::stateChangedPresenter, this, &ParticipantListWidget::updateParticipantList);
    connect(&m_orv, &Orv::updateActionButtons, this, &ParticipantListWidget::updateParticipantList);
    connect(&m_orv, &Orv::remoteControlHolderChanged, this, &ParticipantListWidget::updateParticipantList);
    connect(&m_orv, &Orv::remoteControlDenied, this, &ParticipantListWidget::updateParticipantList);
    connect(&m_orv, &Orv::switchPresenterChanged, this, &ParticipantListWidget::updateSwitchPresenterName);
    connect(&m_orv, &Orv::participantColorChanged, this, &ParticipantListWidget::updateParticipantColor);
    connect(&m_orv, &Orv::participantRenamed, this, [this](int id, const QString& name) {
        displayRenamedParticipantName(id, name);
        updateParticipantList();
    });
    connect(&m_orv, &Orv::participantStatusChanged, this, [this](int id, bool) {
        const auto participant = m_orv.participants().getParticipantById(id);
        QTreeWidgetItem* row = itemToRenameFound(id);
        if (!participant || !row)
            return;
        setEmotionStatus(row, participant->getEmotionStatus());
        setAudioStatus(row, participant->getAudioStatus());
        updateRowMenuButtons();
    });
    connect(&m_orv, &Orv::remoteControlIconChanged, this,
            [this](int id, bool active, const QString&) { setRemoteControlIcon(id, active); });
    connect(&m_orv, &Orv::clearParticipantsList, this, &ParticipantListWidget::clearParticipantsList);
    connect(&m_orv, &Orv::clearSessionPanels, this, [this] {
        clearParticipantsList();
        clearFields();
        m_rowMenu->menu()->hide();
        m_colorDialog->close();
    });
    connect(&m_orv, &Orv::languageChanged, this, &ParticipantListWidget::retranslate);
}

bool ParticipantListWidget::localIsLeader()
{
    return Orv::isPresenter() || m_orv.sessionCommunicator().isCreator();
}

int ParticipantListWidget::rowCount() const
{
    return m_lstParticipants->topLevelItemCount();
}

ParticipantListWidget::ParticipantPtr ParticipantListWidget::participantOf(const QTreeWidgetItem* row)
{
    return row ? row->data(ColName, ParticipantRole).value<ParticipantPtr>() : ParticipantPtr();
}

QTreeWidgetItem* ParticipantListWidget::itemToRenameFound(int id) const
{
    for (int i = 0; i < rowCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        if (const auto participant = participantOf(row); participant && participant->getId() == id)
            return row;
    }
    return nullptr;
}

void ParticipantListWidget::fillRow(QTreeWidgetItem* row, const ParticipantPtr& participant)
{
    row->setIcon(ColColor, swatch(participant->getColor()));
    row->setData(ColColor, Qt::SizeHintRole, QSize(width(), rowHeight()));
    row->setText(ColName, participant->getName());
    row->setToolTip(ColName, Tools::plainTooltip(participant->getName()));
    row->setData(ColName, ParticipantRole, QVariant::fromValue(participant));
    setEmotionStatus(row, participant->getEmotionStatus());
    setAudioStatus(row, participant->getAudioStatus());
    const bool holder = participant->hasRemoteControl();
    row->setIcon(ColRemoteControl, holder ? participant_signs::remoteControlIcon() : QIcon());
    if (holder) {
        m_rcParticipantId = participant->getId();
        m_comboRemoteControl->setEditText(participant->getName());
    }
}

void ParticipantListWidget::onParticipantAdded(const ParticipantPtr& participant)
{
    if (!participant || itemToRenameFound(participant->getId()))
        return;
    auto* row = new QTreeWidgetItem(m_lstParticipants);
    fillRow(row, participant);
    updateComboSwitchPresenterItems();
    updateComboRemoteControlItems();
    updateComboStates();
    updateRowMenuButtons();
    resizeTree();
}

void ParticipantListWidget::onParticipantRemoved(const ParticipantPtr& participant)
{
    if (participant) {
        if (QTreeWidgetItem* row = itemToRenameFound(participant->getId()))
            delete row;
        if (m_rcParticipantId == participant->getId()) {
            m_rcParticipantId = 0;
            showControlSign(false);
        }
        if (m_rowMenu->participantId() == participant->getId())
            m_rowMenu->menu()->hide();
    }
    updateComboSwitchPresenterItems();
    updateComboRemoteControlItems();
    updateComboStates();
    resizeTree();
}

void ParticipantListWidget::clearParticipantsList()
{
    if (rowCount() == 0)
        return;
    m_lstParticipants->clear();
    m_rcParticipantId = 0;
    showControlSign(false);
    resizeTree();
}

void ParticipantListWidget::updateParticipantList()
{
    auto& list = m_orv.participants();
    m_comboRemoteControl->clear();
    m_rcParticipantId = 0;

    // Rows of participants who left go; every listed participant has exactly one row, found by id.
    const QList<int> ids = list.idKeys();
    for (int i = rowCount() - 1; i >= 0; --i) {
        const auto participant = participantOf(m_lstParticipants->topLevelItem(i));
        if (!participant || !ids.contains(participant->getId()))
            delete m_lstParticipants->takeTopLevelItem(i);
    }
    for (int i = 0; i < list.getParticipantsCount(); ++i) {
        const auto participant = list.getParticipantByIndex(i);
        if (!participant)
            continue;
        if (participant->getColor().isValid())
            m_orv.colors().setParticipantColor(participant->getId(), participant->getColor());
        QTreeWidgetItem* row = itemToRenameFound(participant->getId());
        if (!row)
            row = new QTreeWidgetItem(m_lstParticipants);
        fillRow(row, participant);
    }
    if (rowCount() == 1) {
        m_rcParticipantId = 0;
        m_lstParticipants->topLevelItem(0)->setIcon(ColRemoteControl, QIcon());
    }
    // A list built while control is held shows it like one that saw it given.
    showControlSign(m_rcParticipantId != 0);
    updateComboStates();
    if (const auto presenter = getPresenterFromParticipantsList()) {
        m_comboSwitchPresenter->setEditText(presenter->getName());
        const auto holder = list.getParticipantRemoteControl();
        m_comboRemoteControl->setEditText(holder ? holder->getName() : presenter->getName());
    } else {
        m_comboSwitchPresenter->setEditText(QString());
    }
    updateRowMenuButtons();
    resizeTree();
}

ParticipantListWidget::ParticipantPtr ParticipantListWidget::getPresenterFromParticipantsList() const
{
    ParticipantPtr found;
    for (int i = 0; i < rowCount(); ++i)
        if (const auto participant = participantOf(m_lstParticipants->topLevelItem(i));
            participant && participant->isPresenter())
            found = participant;
    return found;
}

ParticipantListWidget::ParticipantPtr ParticipantListWidget::getRCParticipantFromParticipantsList() const
{
    ParticipantPtr found;
    for (int i = 0; i < rowCount(); ++i)
        if (const auto participant = participantOf(m_lstParticipants->topLevelItem(i));
            participant && participant->hasRemoteControl())
            found = participant;
    return found;
}

void ParticipantListWidget::setEmotionStatus(QTreeWidgetItem* row, int code)
{
    if (!row)
        return;
    row->setData(ColSign, SignRole, code);
    const bool shown = code > 0 && code <= participant_signs::kLastSign;
    row->setIcon(ColSign, shown ? participant_signs::signIcon(code) : QIcon());
    row->setToolTip(ColSign, shown ? participant_signs::signLabel(code) : QString());
}

void ParticipantListWidget::setAudioStatus(QTreeWidgetItem* row, int code)
{
    if (!row)
        return;
    row->setData(ColVoice, VoiceRole, code);
    row->setIcon(ColVoice, participant_signs::voiceIcon(code));
    row->setToolTip(ColVoice, participant_signs::voiceTooltip(code));
}

void ParticipantListWidget::displayEmotionStatus(int id, int code)
{
    for (int i = 0; i < rowCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        if (const auto participant = participantOf(row); participant && participant->getId() == id)
            setEmotionStatus(row, code);
    }
}

void ParticipantListWidget::updateParticipantColor(int id, const QColor& color)
{
    for (int i = 0; i < rowCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        const auto participant = participantOf(row);
        if (!participant || participant->getId() != id)
            continue;
        m_orv.colors().setParticipantColor(id, color);
        participant->setColor(color);
        row->setIcon(ColColor, swatch(color));
    }
}

void ParticipantListWidget::displayRenamedParticipantName(int id, const QString& name)
{
    const int holder = m_orv.remoteControl().state().holderId;
    if (m_rcParticipantId == id)
        m_comboRemoteControl->setEditText(name);
    QTreeWidgetItem* row = itemToRenameFound(id);
    const auto participant = participantOf(row);
    if (!participant)
        return;
    participant->setName(name);
    if (participant->isPresenter()) {
        m_comboSwitchPresenter->setEditText(name);
        if (holder == 0)
            m_comboRemoteControl->setEditText(name);
    }
    if (participant->hasRemoteControl())
        m_comboRemoteControl->setEditText(name);
    row->setText(ColName, name);
    row->setToolTip(ColName, Tools::plainTooltip(name));
}

// The two choices.

namespace {

/// Copies a menu's entries into a choice: text, enabled flag, the participant the entry names (or the entry's
/// object name when it names none), and the check mark's picture once any entry is checked.
void copyMenu(QCustomComboBox& choice, const QMenu& menu, const char* checkedPicture)
{
    const QList<QAction*> actions = menu.actions();
    const bool anyChecked = std::any_of(actions.begin(), actions.end(), [](QAction* a) { return a->isChecked(); });
    for (QAction* action : actions) {
        if (action->text().isEmpty())
            continue;
        auto* item = new QListWidgetItem(action->text());
        item->setData(Qt::UserRole,
                      action->data().isValid() ? action->data().toInt() : ParticipantListWidget::kNoParticipantEntry);
        item->setData(kEntryNameRole, action->objectName());
        if (anyChecked)
            item->setIcon(resourceIcon(action->isChecked() ? checkedPicture : "blank"));
        choice.addItem(item);
        choice.setItemEnabled(item, action->isEnabled());
    }
    // The box shows a name alone: the first entry's check picture would push it aside.
    choice.setEditIcon(QIcon());
}

/// The entry of a freshly built menu that names the same participant (or carries the same object name) as `item`;
/// null when there is none. Triggering it acts unless the menu disabled it on purpose: an entry that the menu would
/// not show (and Qt therefore reports disabled) acts all the same, since the list offered it.
QAction* sameEntry(const QMenu& menu, const QListWidgetItem& item)
{
    const int id = item.data(Qt::UserRole).toInt();
    const QString name = item.data(kEntryNameRole).toString();
    for (QAction* action : menu.actions()) {
        if (action->text().isEmpty())
            continue;
        const bool same = id != ParticipantListWidget::kNoParticipantEntry
                              ? action->data().isValid() && action->data().toInt() == id
                              : !action->data().isValid() && !name.isEmpty() && action->objectName() == name;
        if (same)
            return action;
    }
    return nullptr;
}

} // namespace

void ParticipantListWidget::updateComboSwitchPresenterItems()
{
    const std::unique_ptr<QMenu> menu(m_menus->getSwitchPresenterMenu(nullptr, m_cancelSwitchAction));
    m_comboSwitchPresenter->clear();
    copyMenu(*m_comboSwitchPresenter, *menu, "presenter");
    if (const auto presenter = getPresenterFromParticipantsList())
        m_comboSwitchPresenter->setEditText(presenter->getName());
}

void ParticipantListWidget::updateComboRemoteControlItems()
{
    const std::unique_ptr<QMenu> menu(m_menus->getRemoteControlMenu(nullptr));
    m_comboRemoteControl->clear();
    copyMenu(*m_comboRemoteControl, *menu, "remote_control");
    if (const auto holder = getRCParticipantFromParticipantsList())
        m_comboRemoteControl->setEditText(holder->getName());
    else if (const auto presenter = getPresenterFromParticipantsList())
        m_comboRemoteControl->setEditText(presenter->getName());
}

void ParticipantListWidget::updateComboStates()
{
    const auto* features = m_orv.sessionCommunicator().getSessionSettings().getUserFeatures();
    const bool others = m_orv.participants().getParticipantsCount() > 1;
    const bool leader = localIsLeader();
    m_comboRemoteControl->setEnabled(leader && others && features->isRemoteControlEnabled());
    m_comboSwitchPresenter->setEnabled(leader && others && features->isSwitchPresenterEnabled());
}

void ParticipantListWidget::onComboSwitchPresenterItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const std::unique_ptr<QMenu> menu(m_menus->getSwitchPresenterMenu(nullptr, m_cancelSwitchAction));
    if (QAction* action = sameEntry(*menu, *item))
        action->activate(QAction::Trigger);
    m_comboSwitchPresenter->setEditIcon(QIcon());
    updateSwitchPresenterName();
}

void ParticipantListWidget::onComboRemoteControlItemClicked(QListWidgetItem* item)
{
    if (!item)
        return;
    const std::unique_ptr<QMenu> menu(m_menus->getRemoteControlMenu(nullptr));
    if (QAction* action = sameEntry(*menu, *item))
        action->activate(QAction::Trigger);
    updateComboRemoteControlItems();
    updateComboStates();
}

void ParticipantListWidget::setRemoteControlIcon(int id, bool active)
{
    if (!active) {
        const auto presenter = getPresenterFromParticipantsList();
        m_comboRemoteControl->setEditText(presenter ? presenter->getName() : QString());
    } else {
        m_rcParticipantId = id;
    }
    auto& list = m_orv.participants();
    for (int i = 0; i < rowCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        const auto participant = participantOf(row);
        if (!participant)
            continue;
        row->setIcon(ColRemoteControl, QIcon());
        list.setRemoteControlStatusById(participant->getId(), false);
        if (participant->getId() != id)
            continue;
        list.setRemoteControlStatusById(id, active);
        if (active) {
            row->setIcon(ColRemoteControl, participant_signs::remoteControlIcon());
            m_comboRemoteControl->setEditText(participant->getName());
        }
    }
    if (!active && m_rcParticipantId == id)
        m_rcParticipantId = 0;
    showControlSign(active);
}

void ParticipantListWidget::showControlSign(bool active)
{
    m_lblImgRemoteCtrl->setPixmap(
        resourceIcon(active ? "remote_control_active" : "remote_control").pixmap(participant_signs::kIconSize));
}

void ParticipantListWidget::setRemoteControlName(const QString& name)
{
    m_comboRemoteControl->setEditText(name);
}

void ParticipantListWidget::updateSwitchPresenterName()
{
    m_comboSwitchPresenter->setEditText(QString());
    if (const auto presenter = getPresenterFromParticipantsList())
        m_comboSwitchPresenter->setEditText(presenter->getName());
}

bool ParticipantListWidget::isRemoteControlActive() const
{
    auto& list = m_orv.participants();
    const QList<int> ids = list.idKeys();
    return std::any_of(ids.begin(), ids.end(), [&list](int id) {
        const auto participant = list.getParticipantById(id);
        return participant && participant->hasRemoteControl();
    });
}

void ParticipantListWidget::clearFields()
{
    m_comboSwitchPresenter->setEditText(QString());
    m_comboRemoteControl->setEditText(QString());
}

// The row menu and what it starts.

namespace {

RowMenuOffer::Facts menuFacts(Orv& orv, const ParticipantListWidget::ParticipantInfo& row, int rows)
{
    const auto* features = orv.sessionCommunicator().getSessionSettings().getUserFeatures();
    const auto presenter = orv.participants().getPresenter();
    const int localId = orv.getParticipantID();
    RowMenuOffer::Facts facts;
    facts.localOrganizer = orv.sessionCommunicator().isCreator();
    facts.localIsPresenterRecord = presenter && presenter->getId() == localId;
    facts.localPresents = Orv::isPresenter();
    facts.rowIsLocal = row.getId() == localId;
    facts.rowIsOrganizer = row.isOrganizer();
    facts.rowIsPresenter = row.isPresenter();
    facts.rowVoiceStatus = row.getAudioStatus();
    facts.rows = rows;
    facts.signsEnabled = features->isStatusSignalsEnabled();
    facts.urlPushEnabled = features->isURLPushEnabled();
    return facts;
}

} // namespace

void ParticipantListWidget::updateRowMenuButtons()
{
    const bool presenterKnown = !m_orv.participants().getPresenter().isNull();
    for (int i = 0; i < rowCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        const auto participant = participantOf(row);
        if (!participant || !presenterKnown)
            continue;
        const bool button = RowMenuOffer::make(menuFacts(m_orv, *participant, rowCount())).showsButton();
        row->setIcon(ColMenu, button ? resourceIcon("row_menu") : QIcon());
    }
}

void ParticipantListWidget::openRowMenu(QTreeWidgetItem* row, const QPoint& globalPos)
{
    const auto participant = participantOf(row);
    if (!participant)
        return;
    RowMenuOffer offer; // Nothing is offered while the presenter is unknown.
    if (m_orv.participants().getPresenter())
        offer = RowMenuOffer::make(menuFacts(m_orv, *participant, rowCount()));
    m_rowMenu->prepare(participant->getId(), offer);
    m_rowMenu->popup(globalPos);
}

void ParticipantListWidget::onItemClicked(QTreeWidgetItem* row, int column)
{
    const auto participant = participantOf(row);
    if (!participant)
        return;
    if (column == ColVoice)
        emit audioIconClicked(participant->getId());
    else if (column == ColMenu)
        openRowMenu(row, QCursor::pos());
}

void ParticipantListWidget::setOwnStatusSign(int participantId, int code)
{
    const int localId = m_orv.getParticipantID();
    if (participantId != localId || localId == 0)
        return;
    auto& list = m_orv.participants();
    list.setEmotionStatusById(localId, code);
    setEmotionStatus(itemToRenameFound(localId), code);
    for (const int recipient : list.idKeys())
        if (recipient != localId)
            m_orv.participantService().sendEmotionStatusToSelectedParticipant(recipient, localId, code, true);
    emit m_orv.participantStatusChanged(localId, false);
}

void ParticipantListWidget::changeColor(int participantId)
{
    if (!m_orv.participants().hasParticipantById(participantId))
        return;
    m_colorParticipantId = participantId;
    m_colorDialog->open();
}

void ParticipantListWidget::rename(int participantId)
{
    const auto participant = m_orv.participants().getParticipantById(participantId);
    const int localId = m_orv.getParticipantID();
    if (!participant || (!m_orv.sessionCommunicator().isCreator() && participantId != localId))
        return;
    QInputDialog dialog(this, Qt::Dialog | Qt::WindowTitleHint);
    dialog.setObjectName(QStringLiteral("renameDialog"));
    dialog.setWindowOpacity(kRenameDialogOpacity);
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextEchoMode(QLineEdit::Normal);
    dialog.setWindowTitle(QCoreApplication::translate("QObject", "Nevaro"));
    dialog.setLabelText(Texts::tr("Enter new name"));
    dialog.setTextValue(participant->getName());
    QString name;
    while (name.isEmpty()) {
        if (dialog.exec() != QDialog::Accepted)
            return;
        name = dialog.textValue();
    }
    applyRename(participantId, name);
}

void ParticipantListWidget::applyRename(int participantId, const QString& text)
{
    auto& list = m_orv.participants();
    const auto participant = list.getParticipantById(participantId);
    // A typed or pasted name is kept by the same rule as one a peer gives.
    const QString name = tools::ScreenName::kept(text.left(kMaxNameLength));
    if (!participant || name.isEmpty())
        return;
    list.setNameById(participantId, name);
    displayRenamedParticipantName(participantId, name);
    const int localId = m_orv.getParticipantID();
    for (const int recipient : list.idKeys())
        if (recipient != localId)
            m_orv.participantService().sendRenameToSelectedParticipant(recipient, participantId, name, true);
    // While presenting, the renamed viewer's click pointer carries the new name too.
    m_orv.participantService().nameClickPointer(participantId);
    // The other lists of this client (chat, file transfer, tray) follow the controller's signal.
    emit m_orv.participantRenamed(participantId, name);
}

void ParticipantListWidget::disconnectParticipant(int participantId)
{
    const auto participant = m_orv.participants().getParticipantById(participantId);
    if (!participant || participant->isPresenter() || participant->isOrganizer())
        return;
    // Worded apart from the dialog: a translate() call before it in the same expression hides the text's context.
    const QString text = Texts::tr("Are you sure you want to disconnect \n <participant>?")
                             .replace(QLatin1StringView("<participant>"), participant->getName());
    QMessageBox question(QMessageBox::Question, QCoreApplication::translate("QObject", "Nevaro"), text,
                         QMessageBox::Yes | QMessageBox::No, window(), Qt::Dialog | Qt::WindowTitleHint);
    question.setObjectName(QStringLiteral("disconnectQuestion"));
    question.setTextFormat(Qt::PlainText);
    question.setDefaultButton(QMessageBox::Yes);
    if (question.exec() != QMessageBox::Yes || !m_orv.participants().hasParticipantById(participantId))
        return;
    m_orv.disconnectViewer(participantId);
}

void ParticipantListWidget::retranslate()
{
    m_lblPresenter->setText(boldText(Texts::tr("Presenter")));
    m_lblControl->setText(boldText(Texts::tr("Control")));
    m_cancelSwitchAction->setText(QCoreApplication::translate("TrayManager", "Cancel Switch Presenter"));
    m_rowMenu->retranslate();
    for (int i = 0; i < rowCount(); ++i) {
        QTreeWidgetItem* row = m_lstParticipants->topLevelItem(i);
        setEmotionStatus(row, row->data(ColSign, SignRole).toInt());
        setAudioStatus(row, row->data(ColVoice, VoiceRole).toInt());
    }
}

void ParticipantListWidget::resizeTree()
{
    const int rows = rowCount();
    const double w = tools::DPI::getWScaleFactorDPI();
    const double h = tools::DPI::getHScaleFactorDPI();
    const int frame = static_cast<int>(kTreeFrame * h);
    const int cap = rowHeight() * kMaxVisibleRows + frame;
    const int height = std::min(rows * rowHeight() + frame, cap);
    // Up to ten rows the tree keeps its inset; beyond, it scrolls and takes nearly the whole width.
    const bool scrolls = rows * rowHeight() + frame > cap;
    const int left = static_cast<int>((scrolls ? kScrollingTreeLeft : kTreeLeft) * w);
    const int width = static_cast<int>((scrolls ? kScrollingTreeWidth : kTreeWidth) * w);
    m_treeRow->setContentsMargins(left, 0, static_cast<int>(kWidth * w) - left - width, 0);
    m_lstParticipants->setFixedSize(width, height);
    // The holder reads the new height from the size hint at once, before the layouts have run.
    m_treeRow->invalidate();
    layout()->invalidate();
    emit rowCountChanged(rows);
}

void ParticipantListWidget::hideEvent(QHideEvent* event)
{
    m_rowMenu->menu()->hide();
    m_colorDialog->close();
    QWidget::hideEvent(event);
}
