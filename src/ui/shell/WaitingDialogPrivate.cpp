#include "ui/shell/WaitingDialogPrivate.h"

#include "base/Log.h"
#include "ui/shell/IBusyState.h"
#include "ui/shell/WaitingDialog.h"

WaitingDialogPrivate::WaitingDialogPrivate(const QString& text, const QString& sender, IBusyState* state)
    : m_text(text)
    , m_sender(sender)
    , m_state(state)
{
    logDebug("WaitingDialogPrivate: Show, Text: %1, Sender %2", m_text, m_sender);
    if (!m_state)
        return;
    m_state->setBusy(true, m_sender);
    if (WaitingDialog* dialog = m_state->getWaitingDialog())
        dialog->showDialog(m_text, m_sender);
}

WaitingDialogPrivate::~WaitingDialogPrivate()
{
    logDebug("WaitingDialogPrivate: Hide, Text: %1, Sender %2", m_text, m_sender);
    if (!m_state)
        return;
    m_state->setBusy(false, m_sender);
    if (WaitingDialog* dialog = m_state->getWaitingDialog())
        dialog->hideDialog(m_sender);
}
