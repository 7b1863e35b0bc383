#pragma once

#include "ui/shell/IPanel.h"
#include "ui/shell/IPanelWidget.h"

#include <array>

class IPanelHost;
class LanguageMenu;
class Orv;
class PanelTitle;
class PictureQualitySlider;
class QCheckBox;
class QCustomComboBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

/// The presenter's and organizer's "Settings" page during a session, with two tabs.
///
/// Preferences: how the local program behaves in the running session (language, picture quality, instant screen
/// build-up, balloon help, connection log, presenter scale). Only the balloon switch is written to config.ini; the
/// others change the session's working copy of the preferences and the running session's settings.
///
/// Features: the live feature switches, in a "Presenter" and a "Viewer" group, each present while the session
/// offers what it governs. A switch changes the running session's settings, lets the local panels and tool bars
/// follow, and sends the whole settings document to every other participant. The tab is there while the local
/// participant organizes the session or presents.
///
/// Loading the page (at its making and before each show) sets every control from the current values with its
/// signals blocked, so a load never runs a handler and never sends. GUI thread.
class SessionSettingsWidget : public IPanelWidget {
    Q_OBJECT

public:
    using PanelID = session::view::panel::IPanel::PanelID;
    enum TabType { TAB_PREFERENCES = 0, TAB_FEATURES = 1 };
    /// The feature switches, in the order of their groups.
    enum Switch {
        PresenterFileTransfer,
        PresenterWhiteboard,
        PresenterRecording,
        PresenterNotifications,
        PresenterChat,
        ViewerFileTransfer,
        ViewerParticipantList,
        ViewerRecording,
        ViewerNotifications,
        ViewerPointer,
        SwitchCount
    };
    static constexpr int kFirstViewerSwitch = ViewerFileTransfer;
    /// How long the always-on-top box ignores further toggles after one it acted on.
    static constexpr int kOnTopLockMs = 500;

    SessionSettingsWidget(PanelID id, IPanelHost& host, Orv& orv, QWidget* parent = nullptr);
    ~SessionSettingsWidget() override;

    /// Sets both tabs from the current values; nothing is written or sent.
    void updateGuiSettings();
    void loadPreferencesTabSettings();
    void loadFeaturesTabSettings();
    /// The Features tab is offered to the organizer and to the presenter.
    bool getIfTabFeatureIsVisible() const;
    bool hasGroup_Presenter() const;
    bool hasGroup_Viewer() const;

    /// The switch's box; null while the session does not offer what it governs.
    QCheckBox* switchBox(Switch which) const { return m_switches[which]; }
    QGroupBox* presenterGroup() const { return m_grpPresenter; }
    QGroupBox* viewerGroup() const { return m_grpViewer; }
    QTabWidget* tabs() const { return m_tabWidget; }
    int zoomPercent() const { return m_zoomPercent; }

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

signals:
    /// A switch changed what the session allows: the tool bars follow.
    void updateActionButtons();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildForm();
    void prepareDrawer();
    void setTabVisible(TabType tab, bool visible);
    /// Creates, updates or deletes the group's boxes, from `first` to `last` (exclusive) of the switch table.
    void loadGroup(QGroupBox*& group, const char* objectName, bool present, int first, int last, int position);
    void onSwitchToggled(Switch which, bool on);
    void retranslateFeatures();
    /// "Presenter" for the presenter's group, "Viewer" for the viewer's.
    QString groupTitle(const QGroupBox* group) const;
    void initZoomPercent();
    /// The entry of a stored or chosen percent: one of 10, 20, ... 100, else 100 %.
    static int zoomIndexOf(int percent);

    void onSliderQualityValueChanged(int value);
    void onComboZoomPercentItemClicked(QListWidgetItem* item);
    void onBtnZoomPercent();
    void onChkPanelAlwaysOnTop(bool on);
    void onReenableChkPanelAlwaysOnTop();
    void onInstantScreen(bool on);
    void onChkShowBalloons(bool on);
    void onChkCreateConnLog(bool on);

    PanelID m_panelId;
    IPanelHost& m_host;
    Orv& m_orv;

    PanelTitle* m_frTitle = nullptr;
    /// The page's language drop-down; a pick lasts for the session.
    LanguageMenu* m_languageMenu = nullptr;
    QTabWidget* m_tabWidget = nullptr;
    QWidget* m_tabPreferences = nullptr;
    QWidget* m_tabFeatures = nullptr;
    QLabel* m_lblVersion = nullptr;
    QGroupBox* m_grpLanguage = nullptr;
    QCustomComboBox* m_comboLanguage = nullptr;
    QGroupBox* m_grpQuality = nullptr;
    PictureQualitySlider* m_sliderQuality = nullptr;
    QLabel* m_lblHSpeed = nullptr;
    QLabel* m_lblHQuality = nullptr;
    QGroupBox* m_grpConfiguration = nullptr;
    QCheckBox* m_chkPanelAlwaysOnTop = nullptr;
    QLabel* m_lblPanelAlwaysOnTop = nullptr;
    QCheckBox* m_chkInstantScreen = nullptr;
    QLabel* m_lblInstantScreen = nullptr;
    QCheckBox* m_chkShowBalloons = nullptr;
    QLabel* m_lblShowBalloons = nullptr;
    QCheckBox* m_chkCreateConnLog = nullptr;
    QLabel* m_lblCreateConnLog = nullptr;
    QGroupBox* m_grpZoomPercent = nullptr;
    QCustomComboBox* m_comboZoomPercent = nullptr;
    QPushButton* m_btnZoomPercent = nullptr;

    QVBoxLayout* m_featuresLayout = nullptr;
    /// Each group owns its boxes; both are made and deleted by the Features loader.
    QGroupBox* m_grpPresenter = nullptr;
    QGroupBox* m_grpViewer = nullptr;
    std::array<QCheckBox*, SwitchCount> m_switches{};

    bool m_onTopLocked = false;
    int m_zoomIndex = 9;
    int m_zoomPercent = 100;
};
