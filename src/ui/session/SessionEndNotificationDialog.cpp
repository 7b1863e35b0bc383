/*
 * Shows a fixed-size, centred notice with a single OK button that accepts the dialog; its texts
 * are set in one place, at construction and again on each language change.
 */
#include "ui/session/SessionEndNotificationDialog.h"

#include "ui/session/SessionDialogLook.h"
#include "ui/shell/DialogPlacement.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SessionEndNotificationDialog::SessionEndNotificationDialog(QWidget* parent)
    : QDialog(parent)
    , m_label(new QLabel(this))
    , m_btnOk(new QPushButton(this))
{
    session_dialog::applyLook(*this);
    setObjectName(QStringLiteral("SessionEndNotificationDialog"));
    m_label->setObjectName(QStringLiteral("label"));
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnOk->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 8);
    layout->addWidget(m_label);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_btnOk);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
    // The texts must be set by now, because the size hint is measured from them: a hint 200 wide
    // gives 256, one 300 wide stays 300. Centring comes last, as it depends on the final size.
    setFixedSize(qMax(256, sizeHint().width()), sizeHint().height());
    centerOnPrimaryScreen(*this, true, true);
}

void SessionEndNotificationDialog::retranslate()
{
    setWindowTitle(tr("Session ended"));
    m_label->setText(tr("The session has ended."));
    m_btnOk->setText(tr("OK"));
}

void SessionEndNotificationDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
