#pragma once

#include <QDialog>
#include <QString>

class QCustomLineEdit;
class QLabel;
class QPushButton;

/// A joining viewer's prompt for the session password; the key is shown read-only. Accepted by "Join Session";
/// Escape or closing rejects. GUI thread.
class SessionPasswordRequestDialog : public QDialog {
    Q_OBJECT

public:
    SessionPasswordRequestDialog(const QString& sessionId, QWidget* parent = nullptr);

    QString getPassword() const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QLabel* m_label;
    QLabel* m_label2;
    QLabel* m_label3;
    QLabel* m_label4;
    QCustomLineEdit* m_txtSessionID;
    QCustomLineEdit* m_txtPassword;
    QPushButton* m_btnJoinSession;
};
