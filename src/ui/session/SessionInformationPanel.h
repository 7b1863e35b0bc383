#pragma once

#include "ui/session/SessionInformationWidget.h"
#include "ui/shell/Panel.h"

#include <QPointer>

class Orv;
class ParticipantVoice;

/// The participant-list panel of a running session: how guests reach the session, who takes part, and the
/// invitation. Offered while presenting, and while viewing to the presenter, to the organizer and, when the session
/// allows it, to viewers.
///
/// The controller opens it when the local user has created a session, when a viewer sees the first picture and when
/// the organizer presents again (`Orv::sessionInformationReady`); it then passes the session's key and password on.
/// GUI thread.
class SessionInformationPanel : public Panel {
    Q_OBJECT

public:
    /// Stored only: the widget takes its look from the local user's role.
    enum WidgetState { PRESENTER_VIEW = 0, VIEWER_VIEW = 1 };
    Q_ENUM(WidgetState)

    /// `host` and `orv` must outlive the panel.
    SessionInformationPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);

    PanelID getID() const override { return PANEL_SESSION_INFORMATION; }
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("session_information_panel"); }
    void getActiveIcon(QPixmap& picture) override;
    void getInactiveIcon(QPixmap& picture) override;
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override;
    /// Made once, under the host's panel parent whatever the argument.
    IPanelWidget* createWidget(QWidget* parent) override;
    bool preshow() override;
    void updateGUI();
    /// The end of a session; the key and password stay shown until the next one passes its own.
    void clear();
    void setWidgetState(WidgetState state, bool show);
    WidgetState widgetState() const { return m_widgetState; }

    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant) override;
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) override;
    void onUpdateParticipantList() override;

    SessionInformationWidget* sessionWidget() const { return m_widget; }
    /// The voice column's behaviour; there from the panel's start.
    ParticipantVoice& voice() const { return *m_voice; }
    Orv& orv() const { return m_orv; }

signals:
    /// The list was brought up to date during a session.
    void participantListUpdated();

public slots:
    /// Seconds left before the session expires, from the status icon's once-a-second check; 0 or less for none.
    void onCheckExpiredTime(qint64 remainingSeconds);

private:
    /// Opens the panel and hands it the controller's key and password.
    void onSessionInformationReady(bool viewerView);
    /// Hands the widget, when there is one, the running session's key and password.
    void fillSessionDetails();

    Orv& m_orv;
    WidgetState m_widgetState = PRESENTER_VIEW;
    QPointer<SessionInformationWidget> m_widget;
    ParticipantVoice* m_voice;
};
