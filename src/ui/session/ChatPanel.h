#pragma once

#include "ui/session/ChatWidget.h"
#include "ui/shell/BlinkingManager.h"
#include "ui/shell/Panel.h"

#include <QPointer>
#include <QSet>
class Orv;

/// The chat panel of a running session. It follows the controller by itself: the participant list, renames, colours,
/// the group-chat switch and received lines. A line that arrives while the panel can show creates the widget, so
/// nothing said before the user first opens the panel is lost. GUI thread.
class ChatPanel : public Panel {
    Q_OBJECT

public:
    /// `host` and `orv` must outlive the panel.
    ChatPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);

    PanelID getID() const override { return PANEL_CHAT; }
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("chat"); }
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override;
    IPanelWidget* createWidget(QWidget* parent) override;
    void onUpdateParticipantList() override;
    void onParticipantAdded(QSharedPointer<ParticipantInfo> participant) override;
    void onParticipantRemoved(QSharedPointer<ParticipantInfo> participant) override;
    /// Also ends the button's blinking.
    void showPanel() override;
    void getActiveIcon(QPixmap& picture) override;
    void getInactiveIcon(QPixmap& picture) override;
    bool isBlinking() const { return m_blinking.isBlinking(getToolbarButton()); }

    /// Creates the widget when the panel can show and has none yet.
    void checkForChatDataReceived();
    ChatWidget* chatWidget() const { return m_widget; }

private:
    void connectController();
    void tellNewcomersGroupChatIsOff();
    /// A line arrived: the button blinks unless the panel shows it, and a hidden window asks for attention.
    void signalPanelChange();
    void onChatText(const QString& color, const QString& header, const QString& message, int sender);

    Orv& m_orv;
    QPointer<ChatWidget> m_widget;
    BlinkingManager m_blinking;
    /// On the presenter: who has heard that group chat is off.
    QSet<int> m_toldGroupChatOff;
};
