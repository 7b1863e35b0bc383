#include "ui/shell/DialogDecorations.h"

#include "platform/WindowDecoration.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QWidget>

DialogDecorations::DialogDecorations(QObject* parent)
    : QObject(parent)
{
}

bool DialogDecorations::wantsTitleAndCloseOnly(const QWidget& window)
{
    if (!window.isWindow())
        return false;
    const Qt::WindowFlags flags = window.windowFlags();
    if (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint))
        return false;
    const Qt::WindowType type = window.windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    // Qt gives a message box a fixed size and no hints for the other buttons; other windows ask in so many words.
    if (qobject_cast<const QMessageBox*>(&window))
        return true;
    constexpr Qt::WindowFlags closeOnly = Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    return (flags & closeOnly) == closeOnly;
}

bool DialogDecorations::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes after the native window is made and before it is mapped, while the window manager can
    // still be told what to draw.
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (wantsTitleAndCloseOnly(*widget) && QGuiApplication::platformName() == QLatin1String("xcb"))
            platform::WindowDecoration::keepTitleAndCloseOnly(widget->winId());
    }
    return QObject::eventFilter(watched, event);
}
