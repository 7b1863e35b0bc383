#pragma once

#include "ui/shell/IPanelWidget.h"

#include <QPointer>
#include <QRect>

#include <memory>

class LanguageMenu;
class Orv;
class PanelTitle;
class QCheckBox;
class QCustomComboBox;
class QCustomLineEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTcpSocket;
class SettingsPanel;

/// The Preferences page: the interface language, the on/off preferences, the presenter scale and the logging level,
/// the pause text, the recordings folder, the proxy configuration, "Check for updates" and the version line.
///
/// There is no save button: each control stores its value in config.ini and applies it the moment it changes (a
/// pick in a list, a toggle, a text field losing keyboard focus). Loading the controls writes nothing back. The proxy
/// group shows the automatic or the manual rows, and the page's height follows; a proxy typed by hand is checked for
/// reachability with a direct TCP connection, one check at a time. Below its title strip the page scrolls when the
/// main window cannot give it its whole height on the screen. GUI thread.
class SettingsWidget : public IPanelWidget {
    Q_OBJECT

public:
    /// The presenter-scale list: 10 % to 100 % in steps of 10.
    static constexpr int kZoomSteps = 10;
    static constexpr int kDefaultZoomPercent = 100;
    static constexpr int kDefaultLogLevel = 3;

    /// `panel` and `orv` must outlive the page.
    SettingsWidget(SettingsPanel& panel, Orv& orv, QWidget* parent = nullptr);
    ~SettingsWidget() override;

    PanelTitle* getWidgetTitle() override;
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

    /// Reloads every control from the stored settings and arranges the proxy group.
    void updateGuiSettings();
    /// The update check ended.
    void enableCheckForUpdates();
    /// The list position of a presenter scale; 9 (100 %) for a value not in the list.
    static int findZoomPercent(int percent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Form;
    /// Where the proxy rows and what lies below the proxy group sit in the full form; recorded once.
    struct ProxyLayout {
        QRect scriptLabel, scriptField, addressLabel, addressField, portLabel, portField, typeLabel, typeField;
        QRect errorLine;
        int groupHeight = 0;
        int tabHeight = 0;
        int updateButtonY = 0;
        int lineY = 0;
        int versionY = 0;
        int pageHeight = 0;
    };

    void buildForm();
    void connectControls();
    void arrangeForThisPlatform();
    void recordProxyLayout();

    void loadPreferencesTabSettings();
    void initZoomPercent();
    void loadZoomPercentFromConfig();
    void initLogLevel();
    void loadProxySettings();
    void fillProxySourceList();

    void onBtnClose();
    void onBtnBrowse();
    void onBtnCheckForUpdates();
    void setPanelAlwaysOnTop(bool on);
    void onChkShowBalloonsClicked(bool on);
    void createConnectionLog(bool on);
    void onComboZoomPercentItemClicked(QListWidgetItem* item);
    void onComboLogLevelItemClicked(QListWidgetItem* item);
    void savePauseText();
    void saveRecordingLocation();

    void onComboProxyTypeItemClicked(QListWidgetItem* item);
    void onComboProxySourceItemClicked(QListWidgetItem* item);
    void saveProxyAddress();
    void saveProxyPort();
    /// Arranges the proxy group for the selected source and sets the page's height.
    void redrawProxyInformationGroup();
    bool isManualSourceSelected() const;
    /// Checks the address and port typed when both hold text; hides the error line otherwise.
    void checkWhenComplete();
    void checkAccessProxyManual();
    void abortProxyCheck();
    void onAccessProxyManualConnected();
    void onAccessProxyManualError();
    void resizeGUIHeight(int height);
    /// Lays the page out for its whole height `full`: its content below the title strip keeps that height and
    /// scrolls when the window has less room. The height the page takes in the window.
    int fitPage(int full);

    SettingsPanel& m_panel;
    Orv& m_orv;
    std::unique_ptr<Form> m_ui;
    /// Everything below the title strip, in a scroll area of the page's width.
    QScrollArea* m_scroll = nullptr;
    QWidget* m_body = nullptr;
    LanguageMenu* m_languageMenu = nullptr;
    int m_zoomPosition = kZoomSteps - 1;
    int m_zoomPercent = kDefaultZoomPercent;
    ProxyLayout m_proxyLayout;
    bool m_firstLayout = true;
    /// The reachability check under way; null between checks.
    QPointer<QTcpSocket> m_proxyCheck;
};
