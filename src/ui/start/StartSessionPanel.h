#pragma once

#include "controller/Orv.h"
#include "ui/shell/Panel.h"

#include <QPointer>
#include <QString>

class StartSessionAuthenticationFailedWidget;
class StartSessionInstantSessionsWidget;
class StartSessionLoadingWidget;
class StartSessionSetPasswordWidget;
class StartSessionStartingWidget;
class StartSessionViewingDirectionWidget;

/// The main-window panel through which the signed-in user starts a session as its organizer; offered only while the
/// application is idle. It shows one page at a time, chosen by its widget state, which the controller's signals, the
/// session worker's answers and the pages themselves switch as a start proceeds, succeeds, fails or is cancelled.
///
/// Pages are made on first use under the host's panel parent and kept for the panel's life, so each keeps what it
/// holds. GUI thread.
class StartSessionPanel : public Panel {
    Q_OBJECT

public:
    /// The page shown; the values are those the rest of the program uses.
    enum WidgetState {
        LOADING = 0,
        STARTING = 1,
        SET_PASSWORD = 2,
        INSTANT_SESSIONS = 3,
        WRONG_PASSWORD = 4,
        WRONG_USERNAME = 5,
        VIEWING_DIRECTION = 6,
    };
    Q_ENUM(WidgetState)

    /// `host` and `orv` must outlive the panel.
    StartSessionPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);
    ~StartSessionPanel() override;

    PanelID getID() const override { return PANEL_START_SESSION; }
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    void onProfileListChanged() override;
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("start_session"); }
    IPanelWidget* getWidget() override;
    IPanelWidget* createWidget(QWidget* parent) override;
    /// Arms the one-shot profile notification and asks for the profiles when none are loaded. Always true.
    bool preshow() override;

    /// Switches the page. A visible panel disappears first (while idle); with `show` the new page is shown.
    void setWidgetState(WidgetState state, bool show);
    WidgetState widgetState() const { return m_widgetState; }
    void setStartProfileLoading(bool loading) { m_startProfileLoading = loading; }
    bool isProfileListEmpty() const;
    /// Whether the Start Session button may be offered; a page made later takes this state.
    void enableStartButton();
    void disableStartButton();
    bool isStartButtonEnabled() const { return m_startButtonEnabled; }
    void clearWidgetMemory() {}

    Orv& orv() const { return m_orv; }
    /// This panel as the host's registry holds it; null while it is not registered.
    QSharedPointer<Panel> self() const;

    /// The pages; null until made.
    StartSessionInstantSessionsWidget* instantSessionsWidget() const;
    StartSessionViewingDirectionWidget* viewingDirectionWidget() const;
    StartSessionSetPasswordWidget* setPasswordWidget() const;
    /// Makes the instant-session page when it is missing.
    StartSessionInstantSessionsWidget& ensureInstantSessionsWidget();

private:
    void connectController();
    void onViewingDirectionAsked(const QString& key, const QString& password, const QString& screenName);
    void onClearSessionPanels(bool keepStartPages, Orv::Role previousRole);
    /// The one login-failed page says why for the state shown.
    void applyLoginFailedReason();

    Orv& m_orv;
    WidgetState m_widgetState = INSTANT_SESSIONS;
    bool m_startProfileLoading = false;
    bool m_startButtonEnabled = false;
    QPointer<StartSessionLoadingWidget> m_loading;
    QPointer<StartSessionStartingWidget> m_starting;
    QPointer<StartSessionSetPasswordWidget> m_setPassword;
    QPointer<StartSessionInstantSessionsWidget> m_instantSessions;
    QPointer<StartSessionViewingDirectionWidget> m_viewingDirection;
    /// Serves both login-failed states, with the reason of the current one.
    QPointer<StartSessionAuthenticationFailedWidget> m_loginFailed;
};
