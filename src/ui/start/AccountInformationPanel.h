#pragma once

#include "ui/shell/Panel.h"

#include <QPointer>

class AccountInformationWidget;
class Orv;

/// The panel in which the user enters the account's login and the display name. Offered only while no session runs.
///
/// Besides the tool bar, it opens alone (every other panel hidden) when the controller asks for an account, with the
/// red error line when the server refused one, and when the profile load that its OK started is refused. GUI thread.
class AccountInformationPanel : public Panel {
    Q_OBJECT

public:
    /// `host` and `orv` must outlive the panel.
    AccountInformationPanel(IPanelHost& host, Orv& orv, QObject* parent = nullptr);

    PanelID getID() const override { return PANEL_ACCOUNT_INFORMATION; }
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("account_information"); }
    bool canShowInMainWindow() const override;
    bool canShowInTrayMenu() const override;
    IPanelWidget* getWidget() override;
    /// Made once, under the host's panel parent whatever the argument.
    IPanelWidget* createWidget(QWidget* parent) override;

    void setShowErrorMessage(bool show);
    /// Hides every other panel and shows this one, with the error line when asked.
    void showAlone(bool withError);

    AccountInformationWidget* accountWidget() const { return m_widget; }

private:
    Orv& m_orv;
    QPointer<AccountInformationWidget> m_widget;
};
