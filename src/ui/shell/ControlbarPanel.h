#pragma once

#include "ui/shell/IPanelWidget.h"
#include "ui/shell/Panel.h"

#include <QPointer>

class MainWindow;
class QLabel;
class QToolBar;

/// The strip at the top of the main window: a background and the tool bar that holds the panels' buttons. Laid out
/// at 96 DPI as 250 × 44. GUI thread.
class ControlbarWidget : public IPanelWidget {
    Q_OBJECT

public:
    static constexpr QSize kSize{250, 44};

    explicit ControlbarWidget(QWidget* parent = nullptr);

    PanelTitle* getWidgetTitle() override { return nullptr; }
    void retranslate() override {}
    void setupObjectsWithScaleFactorDPI() override;

    QToolBar* toolbar() const { return m_toolbar; }

private:
    QLabel* m_lblBackground;
    QToolBar* m_toolbar;
};

/// The control bar as a panel: a fixed top strip without a button of its own, shown once at start-up. Showing and
/// hiding it leave its visible flag alone. GUI thread.
class ControlbarPanel : public Panel {
    Q_OBJECT

public:
    /// `window` must outlive the panel.
    explicit ControlbarPanel(MainWindow& window);

    PanelID getID() const override { return PANEL_CONTROLBAR; }
    QString getToolbarTooltip() const override;
    QString getStyleName() const override { return QStringLiteral("controlbar"); }
    bool hasButton() const override { return false; }
    bool canShowInMainWindow() const override { return true; }
    bool canShowInTrayMenu() const override { return true; }
    IPanelWidget* getWidget() override { return m_widget; }
    IPanelWidget* createWidget(QWidget* parent) override;
    void showPanel() override;
    void hidePanel() override;

    ControlbarWidget* controlbarWidget() const { return m_widget; }

private:
    MainWindow& m_window;
    QPointer<ControlbarWidget> m_widget;
};
