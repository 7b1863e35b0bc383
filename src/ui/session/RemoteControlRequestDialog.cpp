/*
 * Asks a yes-or-no question about one named participant and reports the answer as the dialog's
 * result. The constructor creates the labels and buttons, fills in the translated texts and only
 * then fixes the size and centres the window, since each of these steps depends on the one before.
 * A language change sets the texts again around the stored name.
 */
#include "ui/session/RemoteControlRequestDialog.h"

#include "ui/session/SessionDialogLook.h"
#include "ui/shell/DialogPlacement.h"
#include "ui/shell/ResourceIcon.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// The width is a lower bound; longer texts widen the dialog.
constexpr int kWidth = 338;
constexpr int kIconSide = 32;
constexpr int kButtonPadding = 16;

} // namespace

RemoteControlRequestDialog::RemoteControlRequestDialog(const QString& participantName, QWidget* parent)
    : QDialog(parent)
    , m_participantName(participantName)
    , m_labelMainText(new QLabel(this))
    , m_lblParticipant(new QLabel(this))
    , m_labelAdditionalText(new QLabel(this))
    , m_buttonYes(new QPushButton(this))
    , m_buttonCancel(new QPushButton(this))
{
    session_dialog::applyLook(*this);
    setObjectName(QStringLiteral("RemoteControlRequestDialog"));
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("m_lblImageORV"));
    icon->setPixmap(tools::resourceIcon(QStringLiteral(":/images/tray/orv_icon.svg")).pixmap(kIconSide, kIconSide));
    icon->setAlignment(Qt::AlignTop);
    m_labelMainText->setObjectName(QStringLiteral("m_labelMainText"));
    m_lblParticipant->setObjectName(QStringLiteral("m_lblParticipant"));
    // The name is shown literally, so markup in it is not rendered.
    m_lblParticipant->setTextFormat(Qt::PlainText);
    m_labelAdditionalText->setObjectName(QStringLiteral("m_labelAdditionalText"));
    m_labelAdditionalText->setWordWrap(true);
    // Control is given only on purpose: the question may pop up while the presenter types elsewhere, so Enter,
    // Space and Escape refuse it. Cancel has the focus and is the default; Yes is reached with a click or Tab.
    m_buttonYes->setObjectName(QStringLiteral("m_buttonYes"));
    // Push buttons in a dialog are auto-default and would take Enter once focused. With this off,
    // Enter still means Cancel after Tab has reached Yes.
    m_buttonYes->setAutoDefault(false);
    m_buttonCancel->setObjectName(QStringLiteral("m_buttonCancel"));
    m_buttonCancel->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(10, 10, 12, 12);
    layout->setHorizontalSpacing(13);
    // Spans all four rows of the text column, so the icon does not stretch the first line.
    layout->addWidget(icon, 0, 0, 4, 1);
    layout->addWidget(m_labelMainText, 0, 1);
    layout->addWidget(m_lblParticipant, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_buttonYes);
    buttons->addWidget(m_buttonCancel);
    buttons->addStretch();
    layout->addLayout(buttons, 2, 1);
    layout->addWidget(m_labelAdditionalText, 3, 1);

    connect(m_buttonYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_buttonCancel, &QPushButton::clicked, this, &QDialog::reject);
    m_buttonCancel->setFocus();
    retranslate();
    // The size hint depends on the label, so this has to follow retranslate().
    m_buttonYes->setMinimumWidth(m_buttonYes->sizeHint().width() + kButtonPadding);
    // A size hint of 300 gives 338, one of 420 gives 420, so a long name or translation is not cut
    // off.
    setFixedWidth(qMax(kWidth, sizeHint().width()));
    // The wrapped hint makes the height depend on the width, which is therefore fixed first. A
    // layout without such a dependence reports no positive height, and the plain size hint serves
    // instead.
    setFixedHeight(heightForWidth(width()) > 0 ? heightForWidth(width()) : sizeHint().height());
    centerOnPrimaryScreen(*this, true, true);
}

void RemoteControlRequestDialog::retranslate()
{
    setWindowTitle(tr("Remote Control Request"));
    m_labelMainText->setText(tr("Do you want to give keyboard and mouse control to"));
    // The name goes in after the translation, so one catalogue entry serves every name; "Ann"
    // gives "Ann?".
    m_lblParticipant->setText(
        tr("[participant_name]?").replace(QStringLiteral("[participant_name]"), m_participantName));
    m_buttonYes->setText(tr("Yes, give remote control"));
    m_buttonCancel->setText(tr("Cancel"));
    m_labelAdditionalText->setText(tr("To regain keyboard and mouse control, press Ctrl+F12."));
}

void RemoteControlRequestDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
