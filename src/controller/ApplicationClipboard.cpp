#include "controller/ApplicationClipboard.h"

#include "base/Log.h"
#include "controller/Orv.h"
#include "controller/RemoteControl.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/wire/MessageIds.h"
#include "session/wire/Text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace controller {

using session::communicator::channel::modules::MM_CLIPBOARD_DATA;

ApplicationClipboard::ApplicationClipboard(Orv& orv, QClipboard* clipboard, QObject* parent)
    : QObject(parent)
    , m_orv(orv)
    , m_clipboard(clipboard ? clipboard : QGuiApplication::clipboard())
{
    connect(m_clipboard, &QClipboard::dataChanged, this, &ApplicationClipboard::onClipboardChanged);
}

int ApplicationClipboard::partner() const
{
    const RemoteControl::State& control = m_orv.remoteControl().state();
    if (Orv::isPresenter())
        return control.holderId;
    if (Orv::isViewer() && control.viewerHasControl)
        return m_orv.sessionCommunicator().getPresenterId();
    return 0;
}

void ApplicationClipboard::onClipboardDataReceived(int sender, QByteArrayView hexText)
{
    const int from = partner();
    if (from == 0 || sender != from) {
        logDebug("ApplicationClipboard::onClipboardDataReceived: ignored from %1", sender);
        return;
    }
    const QString hex = QString::fromLatin1(hexText);
    if (hex.isEmpty() || hex == m_lastReceivedHex)
        return;
    m_lastReceivedHex = hex;
    m_lastReceived = tools::Text::decode(hex);
    m_clipboard->setText(m_lastReceived);
}

void ApplicationClipboard::reset()
{
    m_lastReceivedHex.clear();
    m_lastReceived.clear();
    m_lastSent.clear();
}

void ApplicationClipboard::onClipboardChanged()
{
    const int to = partner();
    if (to == 0)
        return;
    const QString text = m_clipboard->text();
    if (text.isEmpty() || text == m_lastReceived || text == m_lastSent)
        return;
    m_lastSent = text;
    m_orv.sendModuleMessage(MM_CLIPBOARD_DATA, to, tools::Text::encode(text).toLatin1());
}

} // namespace controller
