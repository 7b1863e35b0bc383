/*
 * Mirrors hand-placed controls inside their parent when their direction is right to left, and
 * moves them back when it changes. As an event filter it acts when a control is shown or changes
 * direction, and shifts mirrored children when their parent's width changes. A property on each
 * control records its present side, so repeated events do not flip it twice.
 */
#include "ui/shell/RightToLeftMirror.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

namespace {

/// Whether the control stands where its parent's own code placed it.
bool placedByHand(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    if (!parent || widget.isWindow())
        return false;
    // Qt names the inner parts of its controls "qt_..." and lays them out itself.
    if (widget.objectName().startsWith(QLatin1String("qt_")))
        return false;
    // A control in its parent's layout is placed by the layout, which mirrors by itself.
    if (parent->layout() && parent->layout()->indexOf(&widget) >= 0)
        return false;
    return !(qobject_cast<const QAbstractScrollArea*>(parent) || qobject_cast<const QComboBox*>(parent) ||
             qobject_cast<const QLineEdit*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent) ||
             qobject_cast<const QTabBar*>(parent) || qobject_cast<const QTabWidget*>(parent));
}

/// Set while the control stands mirrored.
constexpr const char* kMirrored = "nevaroMirrored";

} // namespace

RightToLeftMirror::RightToLeftMirror(QObject* parent)
    : QObject(parent)
{
}

void RightToLeftMirror::apply(QWidget& widget)
{
    // A missing property reads as false, so a left-to-right control that was never mirrored is
    // left alone.
    if (!placedByHand(widget) || widget.property(kMirrored).toBool() == widget.isRightToLeft())
        return;
    widget.setProperty(kMirrored, widget.isRightToLeft());
    const int parentWidth = widget.parentWidget()->width();
    // In a parent of 400, a control at x 10 with width 80 moves to 310; the same sum takes it back
    // to 10.
    widget.move(parentWidth - widget.x() - widget.width(), widget.y());
}

void RightToLeftMirror::place(QWidget& widget, const QRect& leftToRight)
{
    widget.setGeometry(leftToRight);
    // The rectangle is a left-to-right one, so the old mark must go before `apply` decides.
    widget.setProperty(kMirrored, false);
    apply(widget);
}

void RightToLeftMirror::followWidth(QWidget& parent, int oldWidth)
{
    // A mirrored control keeps its distance to the right edge.
    const int shift = parent.width() - oldWidth;
    // When the parent grows from 400 to 500, a control at 310 moves to 410.
    for (QObject* child : parent.children())
        if (auto* widget = qobject_cast<QWidget*>(child); widget && widget->property(kMirrored).toBool())
            widget->move(widget->x() + shift, widget->y());
}

bool RightToLeftMirror::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Resize) {
        const auto* resize = static_cast<QResizeEvent*>(event);
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && resize->oldSize().isValid() && resize->oldSize().width() != resize->size().width())
            followWidth(*widget, resize->oldSize().width());
    }
    if (type == QEvent::Show || type == QEvent::LayoutDirectionChange) {
        // A hidden control waits for its `Show` event.
        if (auto* widget = qobject_cast<QWidget*>(watched); widget && (type == QEvent::Show || widget->isVisible()))
            apply(*widget);
    }
    return QObject::eventFilter(watched, event);
}
