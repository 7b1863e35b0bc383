/*
 * Sets up a yes/no question on top of the shared message dialog, which supplies the label and both
 * buttons. Each button ends the dialog with a result, and acting on it is left to the caller.
 */
#include "audio/ui/EndTelcoDialog.h"

#include "ui/shell/DialogPlacement.h"

#include <QLabel>
#include <QPushButton>

namespace {

const VoiceMessageDialog::Layout kLayout{{291, 151}, {10, 0, 280, 111}, {10, 120, 135, 24}, {150, 120, 135, 24}};

} // namespace

EndTelcoDialog::EndTelcoDialog(QWidget* parent)
    : VoiceMessageDialog(kLayout, parent)
{
    setObjectName(QStringLiteral("EndTelcoDialog"));
    // Lookups and style rules by object name must use this name, not the member's.
    m_btnNo->setObjectName(QStringLiteral("m_btnCancel"));
    m_lblJoinMessage->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    m_btnYes->setDefault(true);
    // Keeps No from becoming the default button when it gets the focus, so Yes retains that role.
    m_btnNo->setAutoDefault(false);
    setTabOrder(m_btnYes, m_btnNo);
    connect(m_btnYes, &QPushButton::clicked, this, &EndTelcoDialog::onBtnEndAudio);
    connect(m_btnNo, &QPushButton::clicked, this, &EndTelcoDialog::onBtnCancel);
    centerOnPrimaryScreen(*this, true, true);
    retranslate();
}

void EndTelcoDialog::onBtnEndAudio()
{
    accept();
}

void EndTelcoDialog::onBtnCancel()
{
    reject();
}

void EndTelcoDialog::retranslate()
{
    m_lblJoinMessage->setText(
        tr("This will close the voice conference information for you and all participants. You can re-open this "
           "information at any time later. Are you sure you want to proceed?"));
    m_btnYes->setText(tr("Yes"));
    m_btnNo->setText(tr("No"));
    retranslateTitle(tr("Nevaro Voice Conference"));
}
