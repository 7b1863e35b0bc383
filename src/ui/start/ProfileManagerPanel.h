#pragma once

#include "settings/ProfileStore.h"
#include "ui/shell/Panel.h"

#include <QHash>
#include <QPointer>

class Orv;
class ProfileManagerWidget;

/// The panel in which the user manages the account's session profiles: which one is selected, which is the
/// default, and the editor that creates and changes them. It also answers the profile store's reports of saves and
/// deletes with the messages and the Retry / Cancel choice they call for. Offered only while no session runs. GUI
/// thread.
class ProfileManagerPanel : public Panel {
    Q_OBJECT

public:
    /// `host` and `orv` must outlive the panel.
    ProfileManagerPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);

    PanelID getID() const override { return PANEL_PROFILE_MANAGER; }
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("profile_manager"); }
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override;
    IPanelWidget* getWidget() override;
    IPanelWidget* createWidget(QWidget* parent) override;
    /// Returns the widget to its list, dropping an unsaved edit, and fills the list afresh.
    bool preshow() override;
    void onProfileListChanged() override;

    ProfileManagerWidget* profileWidget() const { return m_widget; }

private:
    void connectStore();
    ProfileStore& store() const;
    QWidget* messageParent() const;
    /// Asks whether to try the request again; the box offers Retry and Cancel.
    bool askRetry(const QString& text) const;
    void inform(const QString& text) const;
    void onSaveFailed(int id);
    void onDeleteFailed(int id);

    Orv& m_orv;
    QPointer<ProfileManagerWidget> m_widget;
    /// The values of a stored profile before the save under way changed them, by the profile's id, to put back when
    /// the web service refuses the save and the user gives up.
    QHash<int, ProfileStore::ProfilePointer> m_beforeSave;
};
