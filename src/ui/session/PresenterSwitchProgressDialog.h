#pragma once

#include <QDialog>

class BusySpinner;
class QLabel;

/// Shown while the local user is becoming the presenter; the controller's answers hide it. Stays above other
/// windows. GUI thread.
class PresenterSwitchProgressDialog : public QDialog {
    Q_OBJECT

public:
    explicit PresenterSwitchProgressDialog(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    BusySpinner* m_spinner;
    QLabel* m_lblConnectingSession;
};
