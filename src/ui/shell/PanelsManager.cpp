/*
 * Turns each application state change into a participant list notification, whatever the state's
 * value.
 */
#include "ui/shell/PanelsManager.h"

PanelsManager::PanelsManager(QObject* parent)
    : IPanelsManager(parent)
{
}

void PanelsManager::onApplicationStateChanged(unsigned state)
{
    Q_UNUSED(state);
    notifyUpdateParticipantList();
}
