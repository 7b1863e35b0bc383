/*
 * Gives every subclass one registered Qt event type, which `execute` checks before its cast, so
 * foreign events are left for the receiver to handle.
 */
#include "base/PolimorfEvent.h"

PolimorfEvent::PolimorfEvent()
    : QEvent(polimorfEventType())
{
}

QEvent::Type PolimorfEvent::polimorfEventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

bool PolimorfEvent::execute(QEvent* event)
{
    if (event == nullptr || event->type() != polimorfEventType())
        return false;
    event->accept();
    static_cast<PolimorfEvent*>(event)->executeEvent();
    return true;
}
