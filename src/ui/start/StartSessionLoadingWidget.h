#pragma once

#include "ui/shell/IPanelWidget.h"

class BusySpinner;
class QLabel;
class StartSessionPanel;

/// The start panel's page while the profiles load or a start is being prepared: the title and a spinner. GUI thread.
class StartSessionLoadingWidget : public IPanelWidget {
    Q_OBJECT

public:
    StartSessionLoadingWidget(StartSessionPanel& panel, QWidget* parent);

    /// A profile answer arrived while this page was the current one: the account had no profile yet.
    void onProfileListChanged();

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

public slots:
    void onBtnClose();

protected:
    void changeEvent(QEvent* event) override;

private:
    StartSessionPanel& m_panel;
    PanelTitle* m_frTitle;
    BusySpinner* m_lblImageLoading;
};
