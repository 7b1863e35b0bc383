#pragma once

#include "ui/session/SessionToolbarWidget.h"
#include "ui/shell/Panel.h"

#include <QPointer>

class MainWindow;
class Orv;

/// The session tool bar: a fixed strip at the top of the main window during a session, with the commands of the
/// local user's role. The presenter pauses, records and locks; a viewer zooms and records, and an organizer who
/// views also locks. The settings button at the right end opens or closes the role's settings panel.
///
/// Which buttons are there follows the role and the session's feature switches live; each icon and tooltip follows
/// the real state of its function (paused, recording, locked, fitted), read from the controller whenever a button
/// is made. The strip has no button of its own on the panels' tool bar. GUI thread.
class SessionToolbarPanel : public Panel, public SessionToolbarWidget::ToolBarListener {
    Q_OBJECT

public:
    enum ToolbarState { TOOLBAR_NONE = 0, TOOLBAR_PRESENTER = 1, TOOLBAR_VIEWER = 2 };
    enum ButtonId { PAUSE = 0, RECORDING = 1, LOCK = 2, ZOOM = 3, ANNOTATION = 4, SETTINGS = 9 };

    /// `window` and `orv` must outlive the panel.
    SessionToolbarPanel(MainWindow& window, Orv& orv);
    ~SessionToolbarPanel() override;

    PanelID getID() const override { return PANEL_SESSION_TOOLBAR; }
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override { return false; }
    bool hasButton() const override { return false; }
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("session_toolbar"); }
    IPanelWidget* getWidget() override { return m_widget; }
    IPanelWidget* createWidget(QWidget* parent) override;
    void showPanel() override;
    void hidePanel() override;
    /// Follows the local role: builds the role's buttons when it changed, and brings them in line with the switches.
    void onUpdateParticipantList() override;

    /// Back to no tool bar: the session is over.
    void resetPanel();
    void setState(ToolbarState state);
    ToolbarState state() const { return m_state; }
    /// Inserts or removes the buttons whose feature switch or role changed.
    void updateGUI();
    /// Builds the strip anew in the current language, with the current states.
    void retranslateGUI();

    void updatePauseState(bool paused);
    void updateRecordingState(bool recording);
    void updateLockState(bool locked);
    void updateZoomState(bool fitToWindow);
    /// Whether the presenter's highlighter takes the mouse now.
    void updateAnnotationToolState(bool drawing);

    void onButtonClick(int id) override;

    SessionToolbarWidget* toolbarWidget() const { return m_widget; }

public slots:
    void onSynchronizeSettingsToolbarButton(bool settingsPanelShown);

signals:
    void settingsPanelAction();

private:
    struct Look {
        const char* icon;
        const char* tooltip;
    };

    void rebuildWidget();
    void createToolbarActions();
    /// Whether the button belongs in the strip now, by role and feature switches.
    bool wanted(int id) const;
    /// The button's look in the real state of its function.
    Look lookOf(int id) const;
    /// Puts the button in its place among the others of the role's fixed order.
    void insertButton(int id);
    void refreshButton(int id);
    bool settingsKnown() const;
    void followViewerWindow();

    void onPause();
    void onRecording();
    void onLocking();
    void onZoom();

    MainWindow& m_window;
    Orv& m_orv;
    QPointer<SessionToolbarWidget> m_widget;
    ToolbarState m_state = TOOLBAR_NONE;
    bool m_annotating = false;
    QMetaObject::Connection m_zoomConnection;
    QPointer<QObject> m_followedViewer;
};
