#pragma once

#include "ui/shell/Panel.h"

#include <QPointer>

#include <functional>

class Orv;
class SettingsWidget;

/// The "Settings" panel: the Preferences page, on which the user edits the local preferences while no session runs.
/// Offered only while the application is idle; it hides itself when the state changes. The page is made on the
/// first show and reloads every control from the stored settings before each showing. GUI thread.
class SettingsPanel : public Panel {
    Q_OBJECT

public:
    /// `host` and `orv` must outlive the panel.
    SettingsPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);
    ~SettingsPanel() override;
    /// The main window's factory for this panel.
    static QSharedPointer<Panel> create(IPanelHost& host, Orv& orv);

    PanelID getID() const override { return PANEL_SETTINGS; }
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    /// Hides the panel once the application state is no longer the one it last saw.
    void onUpdateParticipantList() override;
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("settings"); }
    IPanelWidget* getWidget() override;
    IPanelWidget* createWidget(QWidget* parent) override;
    /// Reloads the page while idle; refuses, and hides the panel, otherwise.
    bool preshow() override;

    /// What "Check for updates" starts: a check whose answer is told even when there is nothing new. Without one
    /// the button stays usable.
    void setUpdateCheck(std::function<void()> check) { m_updateCheck = std::move(check); }
    const std::function<void()>& updateCheck() const { return m_updateCheck; }
    /// A check ended, whatever its outcome: "Check for updates" is usable again.
    void enableCheckForUpdates();

    /// Null before the first show.
    SettingsWidget* settingsWidget() const;

private:
    Orv& m_orv;
    QPointer<SettingsWidget> m_widget;
    unsigned m_lastState = 0;
    std::function<void()> m_updateCheck;
};
