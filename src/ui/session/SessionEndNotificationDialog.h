#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

/// Tells a participant that the organizer ended the session. GUI thread.
class SessionEndNotificationDialog : public QDialog {
    Q_OBJECT

public:
    explicit SessionEndNotificationDialog(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_label;
    QPushButton* m_btnOk;
};
