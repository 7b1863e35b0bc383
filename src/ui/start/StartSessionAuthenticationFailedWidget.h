#pragma once

#include "ui/shell/IPanelWidget.h"

class Orv;
class Panel;
class PanelTitle;
class QCustomLineEdit;
class QFrame;
class QLabel;
class QPushButton;

/// The start panel's page after the server refused the account's login: it says why, marks the field at fault and
/// takes the login again. OK and close both hide the start panel and send it back to its instant-session page (the
/// panel connects `returnToInstantSessions`). GUI thread.
class StartSessionAuthenticationFailedWidget : public IPanelWidget {
    Q_OBJECT

public:
    enum ReasonCode { PASSWORD_INCORRECT = 0, USERNAME_INCORRECT = 1 };
    Q_ENUM(ReasonCode)

    static constexpr int kWidth = 250;
    static constexpr int kHeight = 270;

    /// `panel` is the start panel whose page this is.
    StartSessionAuthenticationFailedWidget(Panel& panel, Orv& orv, QWidget* parent);

    /// Shows the reason's two lines and marks its field red; the mark stays for the life of the page.
    void setReasonCode(ReasonCode reason);

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;

signals:
    void returnToInstantSessions();

public slots:
    void onBtnOk();
    void onBtnClose();
    void onBtnForgotPassword();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString forgotPasswordPage() const;
    void leave();

    Panel& m_panel;
    Orv& m_orv;
    PanelTitle* m_frTitle;
    QLabel* m_lblRow1;
    QLabel* m_lblRow2;
    QPushButton* m_btnForgottenPass;
    QFrame* m_line;
    QLabel* m_lblUsername;
    QCustomLineEdit* m_editUsername;
    QLabel* m_lblPassword;
    QCustomLineEdit* m_editPassword;
    QLabel* m_lblForgotPass;
    QLabel* m_lblYourName;
    QCustomLineEdit* m_editYourname;
    QPushButton* m_btnOk;
};
