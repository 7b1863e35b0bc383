#pragma once

#include "ui/shell/Panel.h"

#include <QPointer>

class Orv;
#include "ui/settings/SessionSettingsWidget.h"

/// The "Settings" panel of a running session for the presenter, and for the organizer while presenting: the page
/// of in-session preferences and live feature switches. It has no tool-bar button of its own; the session tool
/// bar's settings button and the main window's Settings button follow it. The page is made on the first show and
/// reloaded before every show and at every participant-list update. GUI thread.
class SessionSettingsPanel : public Panel {
    Q_OBJECT

public:
    SessionSettingsPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);
    /// The main window's factory for this panel.
    static QSharedPointer<Panel> create(IPanelHost& host, Orv& orv);
    ~SessionSettingsPanel() override;

    PanelID getID() const override { return PANEL_SESSION_SETTINGS; }
    /// While a session runs and the local user does not view.
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    /// Hides the panel when the application state changed since the last refresh, then reloads the page.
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

    SessionSettingsWidget* settingsWidget() const { return m_widget; }

private:
    void updateGuiSettings();
    void synchronizeSettingsButton();

    Orv& m_orv;
    QPointer<SessionSettingsWidget> m_widget;
    unsigned m_lastState = 0;
};
