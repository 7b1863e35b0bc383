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
        auto* balloon = qobject_cast<BalloonTooltip*>(watched);
        if (balloon && !m_visible.contains(balloon))
            m_visible.append(balloon);
    } else if (event->type() == QEvent::Hide) {
        m_visible.removeIf([watched](const QPointer<BalloonTooltip>& balloon) {
            return !balloon || static_cast<QObject*>(balloon.data()) == watched;
        });
    }
    return false;
}

void BalloonEventFilter::closeVisibleTooltips()
{
    while (!m_visible.isEmpty()) {
        const QPointer<BalloonTooltip> balloon = m_visible.takeFirst();
        if (balloon)
            balloon->hideBalloon();
    }
}

QList<BalloonTooltip*> BalloonEventFilter::getFilteredList() const
{
    QList<BalloonTooltip*> balloons;
    for (const QPointer<BalloonTooltip>& balloon : m_visible) {
        if (balloon)
            balloons.append(balloon.data());
    }
    return balloons;
}
