#pragma once

#include "ui/shell/IPanel.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>

namespace session::view::panel {

/// The registry of panels: at most one per `PanelID`, kept in registration order (which is the order of their
/// tool-bar buttons), and the fan-out of the participant-list and profile-list notifications to all of them.
///
/// Panels are identified by their `getID()`, not by object: a second object with a registered ID is refused, and any
/// object with that ID unregisters the registered one. The registry shares ownership of its panels and releases them
/// when it is cleared or destroyed. GUI thread.
class IPanelsManager : public QObject {
    Q_OBJECT

public:
    using ParticipantInfo = IPanel::ParticipantInfo;

    explicit IPanelsManager(QObject* parent = nullptr);
    ~IPanelsManager() override;

    /// Appends the panel. A null pointer is ignored; a panel whose ID is registered already is refused with the
    /// warning "IPanelsManager::registerPanel: Duplicate panel detected!" and the first one stays.
    virtual void registerPanel(QSharedPointer<IPanel> panel);
    /// Removes the entry with the panel's ID, if any.
    virtual void unregisterPanel(const QSharedPointer<IPanel>& panel);
    /// True when a panel with the same ID is registered; false for null.
    virtual bool isRegistered(const QSharedPointer<IPanel>& panel) const;

    /// The panel at that place in registration order; null outside [0, getPanelsCount()).
    virtual QSharedPointer<IPanel> getPanelByIndex(int index) const;
    /// Null when no panel with that ID is registered.
    virtual QSharedPointer<IPanel> getPanelByID(IPanel::PanelID id) const;
    /// Shows the panel with that ID, if one is registered.
    virtual void expandPanel(IPanel::PanelID id);
    virtual int getPanelsCount() const;

    /// Releases every panel.
    virtual void clear();

public slots:
    /// Every panel's `onUpdateParticipantList()` in order, then `updateParticipantList()`.
    virtual void notifyUpdateParticipantList();
    /// Every panel's `onProfileListChanged()` in order.
    virtual void notifyPanelsProfileListChanged();
    virtual void onParticipantAdded(QSharedPointer<ParticipantInfo> participant);
    virtual void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant);

signals:
    void updateParticipantList();

private:
    /// A panel may register or unregister panels while it is notified; the walk goes over the list as it was.
    template <typename Notification>
    void forEachPanel(Notification notify) const;

    QList<QSharedPointer<IPanel>> m_panels;
};

} // namespace session::view::panel
