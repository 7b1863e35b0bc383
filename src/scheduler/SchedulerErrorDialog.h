#pragma once

#include <QFrame>

class QLabel;

/// The box that the scheduler list shows above itself when the web service refused the account's list. Built
/// without a parent; the list adopts it the first time it shows it. GUI thread.
class SchedulerErrorDialog : public QFrame {
    Q_OBJECT

public:
    SchedulerErrorDialog();
    ~SchedulerErrorDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* lblError;
    QLabel* lblErrorReason;
};
