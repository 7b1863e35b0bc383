#include "ui/shell/DialogPlacement.h"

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
    // A form of fixed size is as large as it will show; any other takes its hint's size when it shows.
    const bool fixed = widget.minimumSize() == widget.maximumSize();
    const QSize size = !fixed && widget.sizeHint().isValid() ? widget.sizeHint() : widget.size();
    QPoint position = widget.pos();
    if (horizontally)
        position.setX(area.x() + (area.width() - size.width()) / 2);
    if (vertically)
        position.setY(area.y() + (area.height() - size.height()) / 2);
    widget.move(position);
}
