/*
 * Fills the shared message dialog with the question about ending the conference and maps its two
 * buttons to accept and reject. Nothing is ended here; the caller acts on the result.
 */
#include "audio/ui/EndVoiceConferenceDialog.h"

#include "ui/shell/DialogPlacement.h"

#include <QLabel>
#include <QPushButton>

namespace {

const VoiceMessageDialog::Layout kLayout{{291, 121}, {10, 0, 280, 80}, {10, 85, 135, 24}, {150, 85, 135, 24}};

} // namespace

EndVoiceConferenceDialog::EndVoiceConferenceDialog(QWidget* parent)
    : VoiceMessageDialog(kLayout, parent)
{
    setObjectName(QStringLiteral("EndVoiceConferenceDialog"));
    // The object name differs from the member's, which matters to style rules and lookups by name.
    m_btnNo->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnYes->setDefault(true);
    // Focus on No therefore does not take the default role from Yes.
    m_btnNo->setAutoDefault(false);
    setTabOrder(m_btnYes, m_btnNo);
    connect(m_btnYes, &QPushButton::clicked, this, &EndVoiceConferenceDialog::onBtnEndAudio);
    connect(m_btnNo, &QPushButton::clicked, this, &EndVoiceConferenceDialog::onBtnCancel);
    centerOnPrimaryScreen(*this, true, true);
    retranslate();
}

void EndVoiceConferenceDialog::onBtnEndAudio()
{
    accept();
}

void EndVoiceConferenceDialog::onBtnCancel()
{
    reject();
}

void EndVoiceConferenceDialog::retranslate()
{
    m_lblJoinMessage->setText(tr("Are you sure you want to end the voice conference for all participants?"));
    m_btnYes->setText(tr("Yes"));
    m_btnNo->setText(tr("No"));
    retranslateTitle(tr("Nevaro Voice Conference"));
}
