/*
 * Builds a form with a link field, a recipient box and a send button, and sends the link as a
 * module message to one participant or to everybody except the presenter. run() turns away id 0,
 * lets initialize() fill the box and then blocks in the modal loop until the form closes. Entry 0
 * of the box stands for everybody, and sending and translating both rely on that position.
 */
#include "ui/session/PushUrlDialog.h"

#include "controller/Orv.h"
#include "session/wire/MessageIds.h"
#include "session/wire/Text.h"
#include "settings/ParticipantInfo.h"
#include "settings/ParticipantsManager.h"
#include "ui/session/SessionDialogLook.h"
#include "ui/shell/QCustomLineEdit.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

PushUrlDialog::PushUrlDialog(Orv& orv, QWidget* parent)
    : QDialog(parent)
    , m_orv(orv)
    , m_leditUrl(new QCustomLineEdit(this))
    , m_lblTo(new QLabel(this))
    , m_cmbParticipants(new QComboBox(this))
    , m_btnSend(new QPushButton(this))
{
    session_dialog::applyLook(*this);
    setObjectName(QStringLiteral("PushUrlDialogClass"));
    m_leditUrl->setObjectName(QStringLiteral("m_leditUrl"));
    m_lblTo->setObjectName(QStringLiteral("m_lblTo"));
    m_cmbParticipants->setObjectName(QStringLiteral("m_cmbParticipants"));
    m_btnSend->setObjectName(QStringLiteral("m_btnSend"));
    m_btnSend->setDefault(true);
    m_cmbParticipants->setEnabled(false);
    m_lblTo->setAlignment(Qt::AlignCenter);
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_leditUrl, 0, 0, 1, 3);
    layout->addWidget(m_lblTo, 1, 0);
    layout->addWidget(m_cmbParticipants, 1, 1);
    layout->addWidget(m_btnSend, 1, 2);
    layout->setColumnStretch(1, 1);
    setFixedWidth(394);
    setTabOrder(m_leditUrl, m_cmbParticipants);
    setTabOrder(m_cmbParticipants, m_btnSend);
    retranslate();
    connect(m_btnSend, &QPushButton::clicked, this, &PushUrlDialog::onBtnSend);
}

void PushUrlDialog::run(Orv& orv, int participantId, QWidget* parent)
{
    if (participantId == 0)
        return;
    PushUrlDialog dialog(orv, parent);
    dialog.initialize(participantId);
    dialog.exec();
}

// Lists the viewers who can receive links and selects the row's participant. With presenter 5 and
// viewers 7 and 9, the entries are All, 7, 9: the row of 9 selects index 2 and locks the box,
// while the presenter's own row selects index 0 and leaves it open.
void PushUrlDialog::initialize(int participantId)
{
    const auto presenter = m_orv.participants().getPresenter();
    const int presenterId = presenter ? presenter->getId() : 0;
    const bool unlocked = presenter && participantId == presenterId && Orv::isPresenter();
    m_cmbParticipants->clear();
    m_cmbParticipants->addItem(tr("All"), 0);
    // Stays -1 when the row's participant is not among the listed viewers.
    int remembered = -1;
    for (const int id : m_orv.participants().idKeys()) {
        const auto participant = m_orv.participants().getParticipantById(id);
        if (!participant || !participant->canURLPush() || id == presenterId)
            continue;
        m_cmbParticipants->addItem(participant->getName(), id);
        if (id == participantId)
            remembered = m_cmbParticipants->count() - 1;
    }
    // Index 0 is selected in this case too, so this flag is what keeps a link meant for one viewer
    // from going to everybody.
    m_nobody = !presenter || (!unlocked && remembered < 0);
    m_cmbParticipants->setEnabled(unlocked);
    m_cmbParticipants->setCurrentIndex(unlocked || remembered < 0 ? 0 : remembered);
}

void PushUrlDialog::onBtnSend()
{
    const QString link = m_leditUrl->text();
    const int index = m_cmbParticipants->currentIndex();
    const auto presenter = m_orv.participants().getPresenter();
    // The presenter is looked up again because the role may have moved while the form was open.
    // Without a link, a recipient or a presenter the form closes as rejected and sends nothing.
    if (link.isEmpty() || index < 0 || m_nobody || !presenter) {
        reject();
        return;
    }
    // Encoded first, since toLatin1() alone would lose characters outside Latin-1.
    const QByteArray payload = tools::Text::encode(link).toLatin1();
    using session::communicator::channel::modules::MM_URL_PUSH;
    if (index != 0) {
        m_orv.sendModuleMessage(MM_URL_PUSH, m_cmbParticipants->itemData(index).toInt(), payload);
    } else {
        // The ids are asked for anew, not taken from the box, and each gets a message of its own.
        for (const int id : m_orv.participants().idKeys())
            if (id != presenter->getId())
                m_orv.sendModuleMessage(MM_URL_PUSH, id, payload);
    }
    accept();
}

void PushUrlDialog::retranslate()
{
    m_lblTo->setText(tr("To:"));
    m_btnSend->setText(tr("Send"));
    // The constructor calls this while the box is still empty. Later only entry 0 needs a
    // translation; the others are participants' names.
    if (m_cmbParticipants->count() > 0)
        m_cmbParticipants->setItemText(0, tr("All"));
    setWindowTitle(QObject::tr("Nevaro"));
}

void PushUrlDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
