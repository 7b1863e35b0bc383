#include "controller/ApplicationClipboard.h"

#include "session/wire/Text.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

std::shared_ptr<ApplicationClipboard>& instance()
{
    static std::shared_ptr<ApplicationClipboard> clipboard;
    return clipboard;
}

/// Null in a program without a graphical application, which has no clipboard to share.
QClipboard* systemClipboard()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr ? QGuiApplication::clipboard()
                                                                                   : nullptr;
}

} // namespace

std::shared_ptr<ApplicationClipboard> ApplicationClipboard::Instance()
{
    std::shared_ptr<ApplicationClipboard>& clipboard = instance();
    if (clipboard == nullptr)
        clipboard.reset(new ApplicationClipboard());
    return clipboard;
}

void ApplicationClipboard::Delete()
{
    instance().reset();
}

ApplicationClipboard::ApplicationClipboard()
{
    if (QClipboard* clipboard = systemClipboard())
        connect(clipboard, &QClipboard::dataChanged, this, &ApplicationClipboard::onLocalChange);
}

ApplicationClipboard::~ApplicationClipboard() = default;

void ApplicationClipboard::onClipboardDataReceived(const QString& hexText)
{
    QMetaObject::invokeMethod(
        this, [this, hexText] { take(hexText); }, Qt::AutoConnection);
}

void ApplicationClipboard::take(const QString& hexText)
{
    if (hexText.isEmpty() || hexText == m_lastReceived)
        return;
    m_lastReceived = hexText;
    m_lastText = tools::Text::decode(hexText);
    if (QClipboard* clipboard = systemClipboard())
        clipboard->setText(m_lastText);
}

void ApplicationClipboard::onLocalChange()
{
    const QClipboard* clipboard = systemClipboard();
    const QString text = clipboard != nullptr ? clipboard->text() : QString();
    if (text.isEmpty() || text == m_lastText)
        return;
    emit localTextChanged(tools::Text::encode(text));
}
