#pragma once

#include "ui/shell/IPanelWidget.h"

class BusySpinner;
class QLabel;
class StartSessionPanel;

/// The start panel's page while the session is being created: a spinner and "Starting session...". Its close
/// button cancels the start. GUI thread.
class StartSessionStartingWidget : public IPanelWidget {
    Q_OBJECT

public:
    StartSessionStartingWidget(StartSessionPanel& panel, QWidget* parent);

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

public slots:
    /// Leaves the session being created, without reporting a connection failure.
    void onBtnClose();

protected:
    void changeEvent(QEvent* event) override;

private:
    StartSessionPanel& m_panel;
    PanelTitle* m_frTitle;
    BusySpinner* m_lblImageLoading;
    QLabel* m_lblStartingSession;
};
