#pragma once

#include <QFrame>

class BusySpinner;
class QLabel;

/// The small "Connecting..." box that the scheduler list shows above itself while its list request runs. Built
/// without a parent; the list adopts it the first time it shows it. GUI thread.
class SchedulerLoadingDialog : public QFrame {
    Q_OBJECT

public:
    SchedulerLoadingDialog();
    ~SchedulerLoadingDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    BusySpinner* m_Connecting;
    QLabel* m_Connecting_2;
};
