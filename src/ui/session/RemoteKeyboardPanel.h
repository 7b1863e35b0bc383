#pragma once

#include "ui/shell/Panel.h"

#include <QPointer>

class Orv;
#include "ui/session/RemoteKeyboardWidget.h"

/// The remote-keyboard panel: offered to a viewer while he holds remote control and the session allows remote keys;
/// it appears and goes with the remote-control notices. GUI thread.
class RemoteKeyboardPanel : public Panel {
    Q_OBJECT

public:
    RemoteKeyboardPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);

    PanelID getID() const override { return PANEL_REMOTE_KEYBOARD; }
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("remote_keyboard"); }
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override { return canShowInMainWindow(); }
    IPanelWidget* getWidget() override;
    IPanelWidget* createWidget(QWidget* parent) override;
    bool getRemoteControlStatus() const;
    RemoteKeyboardWidget* keyboardWidget() const { return m_widget; }

private:
    void onRemoteControlIcon(const QString& platform);

    Orv& m_orv;
    QPointer<RemoteKeyboardWidget> m_widget;
};
