#include "ui/shell/DialogPlacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace {

void moveToScreenMiddle(QWidget& widget, QSize size, bool horizontally, bool vertically)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QPoint position = widget.pos();
    if (horizontally)
        position.setX(area.x() + (area.width() - size.width()) / 2);
    if (vertically)
        position.setY(area.y() + (area.height() - size.height()) / 2);
    widget.move(position);
}

/// Centres a widget once more as it shows, with the size it has then: message boxes lay themselves out only in their
/// show event. The widget handles that event first and is still unmapped when it moves, so it appears in its place.
class CentreOnShow : public QObject {
public:
    CentreOnShow(QWidget& widget, bool horizontally, bool vertically)
        : QObject(&widget)
        , m_horizontally(horizontally)
        , m_vertically(vertically)
    {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != parent() || event->type() != QEvent::Show)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        widget->removeEventFilter(this);
        QCoreApplication::sendEvent(widget, event);
        moveToScreenMiddle(*widget, widget->frameGeometry().size(), m_horizontally, m_vertically);
        deleteLater();
        return true;
    }

private:
    bool m_horizontally;
    bool m_vertically;
};

} // namespace

void centerOnPrimaryScreen(QWidget& widget, bool horizontally, bool vertically)
{
    // Changing the flags hides a shown window, so only when they change, and a shown one is shown again.
    const bool shown = widget.isVisible();
    if (!widget.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        widget.setWindowFlags(widget.windowFlags() | Qt::WindowStaysOnTopHint);
        if (shown)
            widget.show();
    }
    if (shown) {
        moveToScreenMiddle(widget, widget.frameGeometry().size(), horizontally, vertically);
        return;
    }
    // A form of fixed size is as large as it will show; any other takes its hint's size when it shows.
    const bool fixed = widget.minimumSize() == widget.maximumSize();
    const QSize size = !fixed && widget.sizeHint().isValid() ? widget.sizeHint() : widget.size();
    moveToScreenMiddle(widget, size, horizontally, vertically);
    new CentreOnShow(widget, horizontally, vertically);
}
