#pragma once

#include "ui/shell/IPanelWidget.h"

class QFrame;
class SSProfileWidget;
class SSStartWidget;
class SSTodayWidget;
class StartSessionPanel;

/// The start panel's page to start a session at once: the profile choice, the Start Session button with the account
/// holder, and today's planned meetings, stacked with a divider between them. Start (button, Return or Enter)
/// stores the chosen profile as the selected one and hands the start to the session worker. GUI thread.
class StartSessionInstantSessionsWidget : public IPanelWidget {
    Q_OBJECT

public:
    StartSessionInstantSessionsWidget(StartSessionPanel& panel, QWidget* parent);

    /// Refreshes the three parts and the page's height.
    void onProfileListChanged();
    /// Refreshes the start part, whose account-holder line follows every profile answer, and the page's height.
    void onAccountChanged();
    /// Makes today's list when it is missing and empties it.
    void clearSessionsList();
    /// Lays the parts out again and tells the main window when the height changed.
    void updatePanelHeight();
    int getCurrentProfileId() const;

    SSProfileWidget* profileWidget() const { return m_profile; }
    SSStartWidget* startWidget() const { return m_start; }
    SSTodayWidget* todayWidget() const { return m_today; }

    PanelTitle* getWidgetTitle() override;
    IBalloonTooltip* getBalloon() const override;
    QString getBalloonConfigItem() const override { return QStringLiteral("SHOW_START_SESSION"); }
    QString getTranslatedText() const override;
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;
    void retranslateBalloon();

signals:
    void startSessionUseProfile(bool useStandardProfile = false);

public slots:
    void onBtnStartSession();
    void onBtnClose();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// Stacks the parts from the top and fixes the page's height to their sum.
    void updatePanelWidgets();

    StartSessionPanel& m_panel;
    SSProfileWidget* m_profile = nullptr;
    SSStartWidget* m_start = nullptr;
    SSTodayWidget* m_today = nullptr;
    QFrame* m_divider1 = nullptr;
    QFrame* m_divider2 = nullptr;
    int m_totalHeight = 0;
    bool m_busy = false;
};
