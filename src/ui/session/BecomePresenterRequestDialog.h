#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

/// Asked when another participant wants the local user to present, and perhaps to be given remote control of the
/// local screen. It only answers: Yes accepts, No, Escape and closing refuse; the controller closes it with a
/// refusal when the asker withdraws. A reminder to close confidential windows shows while the session lets the
/// presenter choose what to share. GUI thread; modal, above other windows.
class BecomePresenterRequestDialog : public QDialog {
    Q_OBJECT

public:
    BecomePresenterRequestDialog(bool allowRemoteControl, bool applicationSelection, QWidget* parent = nullptr);

    void retranslate();
    /// The question as shown.
    QString question() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool m_allowRemoteControl;
    QLabel* m_lblQuestion;
    QLabel* m_lblHint;
    QPushButton* m_btnYes;
    QPushButton* m_btnNo;
};
