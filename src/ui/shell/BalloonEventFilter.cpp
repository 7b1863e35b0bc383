/*
 * Watches show and hide events to keep a list of visible balloons, which callers can then read or
 * empty by closing.
 */
#include "ui/shell/BalloonEventFilter.h"

#include "ui/shell/BalloonTooltip.h"

#include <QEvent>

BalloonEventFilter::BalloonEventFilter(QObject* parent)
    : QObject(parent)
{
}

bool BalloonEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        // A balloon shown again while listed keeps its first place.
        if (qobject_cast<BalloonTooltip*>(watched) && !m_visible.contains(watched))
            m_visible.append(watched);
    } else if (event->type() == QEvent::Hide) {
        // Also sent while a balloon is being destroyed, so it is compared as an object only.
        m_visible.removeIf([watched](const QPointer<QObject>& balloon) { return !balloon || balloon == watched; });
    }
    // The event is only observed; true would keep it from the balloon.
    return false;
}

void BalloonEventFilter::closeVisibleTooltips()
{
    // Hiding a balloon can change this list through the filter, so each entry is taken out first
    // rather than iterated over.
    while (!m_visible.isEmpty()) {
        if (auto* balloon = qobject_cast<BalloonTooltip*>(m_visible.takeFirst()))
            balloon->hideBalloon();
    }
}

QList<BalloonTooltip*> BalloonEventFilter::getFilteredList() const
{
    QList<BalloonTooltip*> balloons;
    for (const QPointer<QObject>& balloon : m_visible) {
        if (auto* tooltip = qobject_cast<BalloonTooltip*>(balloon))
            balloons.append(tooltip);
    }
    return balloons;
}
