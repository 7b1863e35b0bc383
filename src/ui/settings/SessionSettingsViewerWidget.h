#pragma once

#include "ui/shell/IPanel.h"
#include "ui/shell/IPanelWidget.h"

#include <memory>

class IPanelHost;
class LanguageMenu;
class ORVInfoDialog;
class Orv;
class PanelTitle;
class QCheckBox;
class QCustomComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

/// A viewer's "Settings" page during a session: the interface language, balloon help and the connection log, the
/// program's version and the button of the about box.
///
/// Only the balloon switch is written to config.ini; the connection log changes the session's working copy of the
/// preferences and acts at once. Loading the page (at its making and before each show) sets the boxes with their
/// signals blocked, so merely opening it writes nothing. GUI thread.
class SessionSettingsViewerWidget : public IPanelWidget {
    Q_OBJECT

public:
    using PanelID = session::view::panel::IPanel::PanelID;

    SessionSettingsViewerWidget(PanelID id, IPanelHost& host, Orv& orv, QWidget* parent = nullptr);
    ~SessionSettingsViewerWidget() override;

    void updateGuiSettings();
    /// The about box, placed left of and above the information button, and never off the screen's top left.
    ORVInfoDialog& infoDialog() const { return *m_infoDialog; }
    void loadPreferencesTabSettings();

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void prepareDrawer();
    void onChkPanelAlwaysOnTop(bool on);
    void onChkShowBalloons(bool on);
    void onChkCreateConnLog(bool on);
    void onBtnInfo();

    PanelID m_panelId;
    IPanelHost& m_host;
    Orv& m_orv;

    PanelTitle* m_frTitle = nullptr;
    /// The page's language drop-down; a pick lasts for the session.
    LanguageMenu* m_languageMenu = nullptr;
    QTabWidget* m_tabWidget = nullptr;
    QWidget* m_tabPreferences = nullptr;
    QGroupBox* m_grpLanguage = nullptr;
    QCustomComboBox* m_comboLanguage = nullptr;
    QGroupBox* m_grpConfiguration = nullptr;
    QCheckBox* m_chkPanelAlwaysOnTop = nullptr;
    QLabel* m_lblPanelAlwaysOnTop = nullptr;
    QCheckBox* m_chkShowBalloons = nullptr;
    QLabel* m_lblShowBalloons = nullptr;
    QCheckBox* m_chkCreateConnLog = nullptr;
    QLabel* m_lblCreateConnLog = nullptr;
    QLabel* m_lblVersion = nullptr;
    QPushButton* m_btnInfo = nullptr;
    /// The about box, a pop-up of its own without parent, made hidden with the page.
    std::unique_ptr<ORVInfoDialog> m_infoDialog;
};
