#pragma once

#include "ui/shell/Panel.h"

#include <QPointer>

class Orv;
#include "ui/settings/SessionSettingsViewerWidget.h"

/// A viewer's "Settings" panel during a session. It has no tool-bar button of its own; the session tool bar's
/// settings button and the main window's Settings button follow it. The page is made on the first show and reloaded
/// before every show and at every participant-list update; a change of the application state (the session ended,
/// the local user presents) hides it. GUI thread.
class SettingsPanelViewer : public Panel {
    Q_OBJECT

public:
    SettingsPanelViewer(IPanelHost& host, Orv& orv, QObject* parent = nullptr);
    static QSharedPointer<Panel> create(IPanelHost& host, Orv& orv);
    ~SettingsPanelViewer() override;

    PanelID getID() const override { return PANEL_SETTINGS_VIEWER; }
    /// While a session runs and the local user views.
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    void onUpdateParticipantList() override;
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("settings"); }
    bool hasButton() const override { return false; }
    IPanelWidget* getWidget() override;
    IPanelWidget* createWidget(QWidget* parent) override;
    bool preshow() override;
    void showPanel() override;
    void hidePanel() override;
    void rollUpPanel() override;
    void rollDownPanel() override;

    SessionSettingsViewerWidget* settingsWidget() const { return m_widget; }

private:
    void synchronizeSettingsButton();

    Orv& m_orv;
    QPointer<SessionSettingsViewerWidget> m_widget;
    unsigned m_lastState = 0;
};
