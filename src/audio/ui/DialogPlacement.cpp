/*
 * Keeps a window on top and moves it to the middle of the primary screen's available area, on the
 * requested axes only.
 */
#include "audio/ui/DialogPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

void centerOnPrimaryScreen(QWidget& widget, bool horizontally, bool vertically)
{
    // Changing the flags hides a shown window, so only when they change.
    if (!widget.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        widget.setWindowFlags(widget.windowFlags() | Qt::WindowStaysOnTopHint);
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // A widget without a layout usually has no valid size hint, so its actual size is used
    // instead.
    const QSize size = widget.sizeHint().isValid() ? widget.sizeHint() : widget.size();
    QPoint position = widget.pos();
    if (horizontally)
        position.setX(area.x() + (area.width() - size.width()) / 2);
    if (vertically)
        position.setY(area.y() + (area.height() - size.height()) / 2);
    widget.move(position);
}
