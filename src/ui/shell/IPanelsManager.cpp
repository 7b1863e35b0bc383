/*
 * Keeps the panels in one list searched by ID, so that registering, removing and looking up agree
 * on what counts as the same panel. Notifications walk a copy of that list, whose shared pointers
 * keep each panel alive until the walk ends, even when a panel unregisters itself on the way.
 * Clearing empties the list before it lets the panels go.
 */
#include "ui/shell/IPanelsManager.h"

#include "base/Log.h"

#include <algorithm>
#include <utility>

namespace session::view::panel {

IPanelsManager::IPanelsManager(QObject* parent)
    : QObject(parent)
{
}

IPanelsManager::~IPanelsManager()
{
    IPanelsManager::clear();
}

void IPanelsManager::registerPanel(QSharedPointer<IPanel> panel)
{
    if (!panel)
        return;
    if (isRegistered(panel)) {
        logWarning("IPanelsManager::registerPanel: Duplicate panel detected!");
        return;
    }
    // Appending fixes the panel's index: the third one registered gets index 2 and keeps it until
    // an earlier one is removed.
    m_panels.append(std::move(panel));
}

void IPanelsManager::unregisterPanel(const QSharedPointer<IPanel>& panel)
{
    if (!panel)
        return;
    const IPanel::PanelID id = panel->getID();
    const auto entry = std::find_if(m_panels.cbegin(), m_panels.cend(),
                                    [id](const auto& registered) { return registered->getID() == id; });
    if (entry != m_panels.cend())
        m_panels.erase(entry);
}

bool IPanelsManager::isRegistered(const QSharedPointer<IPanel>& panel) const
{
    return panel && getPanelByID(panel->getID());
}

QSharedPointer<IPanel> IPanelsManager::getPanelByIndex(int index) const
{
    return index >= 0 && index < m_panels.size() ? m_panels.at(index) : nullptr;
}

QSharedPointer<IPanel> IPanelsManager::getPanelByID(IPanel::PanelID id) const
{
    for (const QSharedPointer<IPanel>& panel : m_panels) {
        if (panel->getID() == id)
            return panel;
    }
    return nullptr;
}

void IPanelsManager::expandPanel(IPanel::PanelID id)
{
    if (const QSharedPointer<IPanel> panel = getPanelByID(id))
        panel->showPanel();
}

int IPanelsManager::getPanelsCount() const
{
    return static_cast<int>(m_panels.size());
}

void IPanelsManager::clear()
{
    // The list is empty before the first panel goes, so that a panel's destructor finds a registry without it.
    const QList<QSharedPointer<IPanel>> released = std::exchange(m_panels, {});
}

template <typename Notification>
void IPanelsManager::forEachPanel(Notification notify) const
{
    // A panel unregistered during the walk is still notified; one registered during it waits for
    // the next notification.
    const QList<QSharedPointer<IPanel>> panels = m_panels;
    for (const QSharedPointer<IPanel>& panel : panels)
        notify(*panel);
}

void IPanelsManager::notifyUpdateParticipantList()
{
    forEachPanel([](IPanel& panel) { panel.onUpdateParticipantList(); });
    // Emitted last, so that a directly connected listener finds the panels already told.
    emit updateParticipantList();
}

void IPanelsManager::notifyPanelsProfileListChanged()
{
    forEachPanel([](IPanel& panel) { panel.onProfileListChanged(); });
}

void IPanelsManager::onParticipantAdded(QSharedPointer<ParticipantInfo> participant)
{
    // Capturing by reference is enough, as the walk ends before this returns.
    forEachPanel([&participant](IPanel& panel) { panel.onParticipantAdded(participant); });
}

void IPanelsManager::onParticipantRemoved(QSharedPointer<ParticipantInfo> participant)
{
    forEachPanel([&participant](IPanel& panel) { panel.onParticipantRemoved(participant); });
}

} // namespace session::view::panel
