/*
 * Asks the organizer how to leave: stay, end the session for all, or hand the role to a listed
 * participant. Radio buttons and list both write one stored choice, and OK acts on that choice and
 * not on the state of the buttons. The dialog is accepted only after the session was ended or the
 * hand-over was sent; returning to the session and Cancel both reject it. The candidates are read
 * once, during construction, so a chosen one is checked again before the role is offered.
 */
#include "ui/session/OrganizerSwitchRequestDialog.h"

#include "controller/Orv.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "ui/session/SessionDialogLook.h"
#include "ui/shell/DialogPlacement.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kWidth = 302;
constexpr int kListHeight = 71;

} // namespace

OrganizerSwitchRequestDialog::OrganizerSwitchRequestDialog(Orv& orv, QWidget* parent)
    : QDialog(parent)
    , m_orv(orv)
    , m_label(new QLabel(this))
    , m_label2(new QLabel(this))
    , m_radioButton1(new QRadioButton(this))
    , m_radioButton2(new QRadioButton(this))
    , m_radioButton3(new QRadioButton(this))
    , m_listParticipants(new QListWidget(this))
    , m_btnOk(new QPushButton(this))
    , m_btnCancel(new QPushButton(this))
{
    session_dialog::applyLook(*this);
    setObjectName(QStringLiteral("OrganizerSwitchRequestDialog"));
    setWindowIcon(QIcon(QStringLiteral(":/images/tray/orv_icon.svg")));
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setWordWrap(true);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_radioButton1->setObjectName(QStringLiteral("m_radioButton1"));
    m_radioButton2->setObjectName(QStringLiteral("m_radioButton2"));
    m_radioButton3->setObjectName(QStringLiteral("m_radioButton3"));
    m_listParticipants->setObjectName(QStringLiteral("m_listParticipants"));
    m_listParticipants->setFixedHeight(kListHeight);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnOk->setDefault(true);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setAutoDefault(false);
    m_radioButton1->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 10, 20, 12);
    layout->addWidget(m_label);
    layout->addSpacing(8);
    layout->addWidget(m_label2);
    auto* choices = new QVBoxLayout;
    choices->setContentsMargins(10, 0, 0, 0);
    // The casts give the braced list a single element type, without which the loop could not
    // deduce it.
    for (QWidget* widget : {static_cast<QWidget*>(m_radioButton1), static_cast<QWidget*>(m_radioButton2),
                            static_cast<QWidget*>(m_radioButton3), static_cast<QWidget*>(m_listParticipants)})
        choices->addWidget(widget);
    layout->addLayout(choices);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_btnOk);
    buttons->addWidget(m_btnCancel);
    layout->addLayout(buttons);
    setFixedWidth(kWidth);

    connect(m_btnCancel, &QPushButton::clicked, this, &OrganizerSwitchRequestDialog::onBtnCancel);
    connect(m_btnOk, &QPushButton::clicked, this, &OrganizerSwitchRequestDialog::onBtnOk);
    // The clicked signal does not fire on setChecked(), so checking a button from code leaves the
    // stored choice alone.
    connect(m_radioButton1, &QRadioButton::clicked, this, [this] { m_choice = Stay; });
    connect(m_radioButton2, &QRadioButton::clicked, this, [this] { m_choice = EndForAll; });
    connect(m_radioButton3, &QRadioButton::clicked, this, [this] {
        m_choice = HandOver;
        // Picks the first candidate so that OK has somebody to hand over to. With an empty list
        // nothing is picked, and OK then leaves the dialog open.
        if (!m_listParticipants->currentItem() && m_listParticipants->count() > 0)
            m_listParticipants->setCurrentRow(0);
    });
    connect(m_listParticipants, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
        if (!current)
            return;
        m_listParticipants->scrollToItem(current);
        selectHandOver();
    });
    connect(m_listParticipants, &QListWidget::itemSelectionChanged, this,
            &OrganizerSwitchRequestDialog::selectHandOver);
    // A double click stands for choosing the participant and pressing OK.
    connect(m_listParticipants, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        if (!item)
            return;
        m_listParticipants->setCurrentItem(item);
        handOverAndLeave();
    });
    retranslate();
    initParticipantList();
    // Texts and candidates must be in place by now: the size is computed from them, then frozen,
    // and the centring needs the final size.
    adjustSize();
    setFixedSize(size());
    centerOnPrimaryScreen(*this, true, true);
}

void OrganizerSwitchRequestDialog::retranslate()
{
    setWindowTitle(tr("Organizer is quitting the session"));
    m_label->setText(tr("You are the session organizer. When you quit the session, you can end the session for all "
                        "participants or switch the organizer role to somebody else."));
    m_label2->setText(tr("What do you want to do?"));
    m_radioButton1->setText(tr("Return back to the session."));
    m_radioButton2->setText(tr("End the session for all."));
    m_radioButton3->setText(tr("Switch organizer role to"));
    m_btnOk->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
}

void OrganizerSwitchRequestDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void OrganizerSwitchRequestDialog::initParticipantList()
{
    auto& list = m_orv.participants();
    const int ownId = m_orv.getParticipantID();
    const auto add = [this](const QString& text, int id) {
        auto* item = new QListWidgetItem(text, m_listParticipants);
        // The id travels with the row, so switchOrganizer() need not look at the text and equal
        // names cannot be mixed up.
        item->setData(Qt::UserRole, id);
    };
    // The presenter comes first, marked as such, and the loop below skips that id to avoid a
    // second row. With own id 1, presenter 2, and 3 and 4 of whom only 3 can be organizer, the
    // rows are 2 and 3.
    const auto presenter = list.getPresenter();
    // The name replaces a placeholder inside the translated text, so each translation must keep
    // the placeholder unchanged.
    if (presenter && presenter->getId() != ownId)
        add(tr("<presenter_name> (Presenter)").replace(QStringLiteral("<presenter_name>"), presenter->getName()),
            presenter->getId());
    for (const int id : list.idKeys()) {
        const auto participant = list.getParticipantById(id);
        if (!participant || id == ownId || (presenter && id == presenter->getId()) || !participant->canOrganizer())
            continue;
        add(participant->getName(), id);
    }
    // Nothing is preselected, because a current row stands for the choice to hand over.
    m_listParticipants->setCurrentItem(nullptr);
    m_listParticipants->clearSelection();
}

// Touching the list implies the third option. Both the stored choice and the button are set, as
// checking the button does not run its click handler.
void OrganizerSwitchRequestDialog::selectHandOver()
{
    m_choice = HandOver;
    m_radioButton3->setChecked(true);
}

bool OrganizerSwitchRequestDialog::switchOrganizer()
{
    const QListWidgetItem* item = m_listParticipants->currentItem();
    if (!item)
        return false;
    const int id = item->data(Qt::UserRole).toInt();
    // The participant may have left since the list was filled. False means that nothing was sent;
    // true means only that the request went out, not that the role has changed hands.
    if (!m_orv.participants().hasParticipantById(id))
        return false;
    m_orv.sendSwitchOrganizer(id);
    return true;
}

void OrganizerSwitchRequestDialog::handOverAndLeave()
{
    // Set here as well because a double click arrives without passing through onBtnOk().
    m_choice = HandOver;
    if (switchOrganizer())
        accept();
    // Without a candidate still present the organizer would leave a session that nobody organizes: stay and choose.
}

void OrganizerSwitchRequestDialog::onBtnOk()
{
    // Only the hand-over can leave the dialog open; the other two choices close it. The session is
    // ended before accept(), so the call has been made by the time the dialog reports its result.
    switch (m_choice) {
    case HandOver:
        handOverAndLeave();
        break;
    case EndForAll:
        m_orv.endSession(false);
        accept();
        break;
    case Stay:
        reject();
        break;
    }
}

// Has the same outcome as staying, whichever option is marked.
void OrganizerSwitchRequestDialog::onBtnCancel()
{
    reject();
}
