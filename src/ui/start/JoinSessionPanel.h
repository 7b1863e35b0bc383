#pragma once

#include "ui/shell/Panel.h"

#include <QPointer>

class JoinConnectingWidget;
class JoinSessionWidget;
class Orv;

/// The panel through which a viewer joins a running session by its key. It shows one of two pages, the join form or
/// the connecting page, and the controller decides which: the panel follows the controller's signals. Offered only
/// while no session runs. GUI thread.
class JoinSessionPanel : public Panel {
    Q_OBJECT

public:
    enum WidgetState { CONNECTING = 0, JOIN_FORM = 1 };
    Q_ENUM(WidgetState)

    /// `host` and `orv` must outlive the panel.
    JoinSessionPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);

    PanelID getID() const override { return PANEL_JOIN_SESSION; }
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("join_session"); }
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override;
    IPanelWidget* getWidget() override;
    IPanelWidget* createWidget(QWidget* parent) override;
    /// Asks for the profiles when none are loaded, and has the panel shown again once they are.
    bool preshow() override;
    void onProfileListChanged() override;

    void setWidgetState(WidgetState state, bool show);
    WidgetState widgetState() const { return m_state; }
    void waitingPresenter(bool waiting);
    void enableJoinButton();
    bool isJoinButtonEnabled() const { return m_joinButtonEnabled; }

    JoinSessionWidget* joinForm() const { return m_form; }
    JoinConnectingWidget* connectingPage() const { return m_connecting; }

private:
    void connectController();
    /// The join form after a cancel that the user asked for stays hidden; after any other end of a join it shows.
    void onJoinEnded();

    Orv& m_orv;
    WidgetState m_state = JOIN_FORM;
    QPointer<JoinSessionWidget> m_form;
    QPointer<JoinConnectingWidget> m_connecting;
    bool m_joinButtonEnabled = false;
    bool m_cancelRequested = false;
};
