#pragma once

#include "ui/shell/IPanelWidget.h"

class BusySpinner;
class Orv;
class Panel;
class PanelTitle;
class QLabel;

/// The join panel's page while a join is under way: a busy sign, "Connecting to the session..." or "Awaiting
/// presenter...", and a close button that cancels the join. GUI thread.
class JoinConnectingWidget : public IPanelWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 71;

    JoinConnectingWidget(Panel& panel, Orv& orv, QWidget* parent);

    void waitingPresenter(bool waiting);
    QString statusText() const;

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

public slots:
    void onBtnClose();

protected:
    void changeEvent(QEvent* event) override;

private:
    Orv& m_orv;
    PanelTitle* m_frTitle;
    BusySpinner* m_lblImageLoading;
    QLabel* m_lblConnectingSession;
    bool m_waiting = false;
};
