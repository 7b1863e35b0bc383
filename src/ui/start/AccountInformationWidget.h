#pragma once

#include "ui/shell/IPanelWidget.h"

#include <QString>

class Orv;
class Panel;
class PanelTitle;
class QCheckBox;
class QCustomLineEdit;
class QLabel;
class QPushButton;
class QTimer;

/// The account form: user name, password, display name and whether they are stored. OK hands the credentials to the
/// controller (and, when saving is on, to the settings), closes the panel and then reloads the account's profiles,
/// which is the login check: a refused load opens the panel again, alone, with "Incorrect username or password.".
///
/// The password is never shown: while the token in use is unchanged, the field holds a placeholder of eight masked
/// characters. Until a login check succeeds, the stored account as it was before OK is kept aside, and a failed
/// check puts it back; nothing else ever writes it back, so a slow or failed answer at start-up leaves a stored
/// login as it is. GUI thread.
class AccountInformationWidget : public IPanelWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 314;
    static constexpr int kMaxDisplayNameLength = 25;
    /// After OK, the profiles are reloaded this much later.
    static constexpr int kLoginCheckDelayMs = 300;

    AccountInformationWidget(Panel& panel, Orv& orv, QWidget* parent);

    void setShowErrorMessage(bool show) { m_showError = show; }
    bool isErrorMessageShown() const;
    /// Whether the password field still holds the placeholder of the token in use.
    bool holdsPasswordPlaceholder() const;
    /// Whether the profile load that OK asked for has not been answered yet.
    bool isLoginCheckPending() const { return m_checkPending; }

    /// The display name used when none is typed or stored: the one the command line names after "-service", or else
    /// the system's logon name.
    static QString defaultDisplayName();

    PanelTitle* getWidgetTitle() override { return m_frTitle; }
    QString getBalloonConfigItem() const override;
    QString getTranslatedText() const override;
    void retranslate() override;
    void setupObjectsWithScaleFactorDPI() override;
    void updatePanelHeight();
    /// Fills the fields from the controller, as every opening does.
    void fillFromController();

signals:
    void clearSchedulerTelcoList();
    void clearScheduledSessionsList();

public slots:
    void saveAndClose();
    void close();
    void onUsernameChanged();
    void onPasswordChanged();
    void onTimerLoadProfiles();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct StoredAccount {
        QString login;
        QString token;
        QString displayName;
    };

    void fillFromSettings();
    void setPasswordPlaceholder(bool shown);
    /// After a refused login: with `restoreBackup`, the stored account that OK kept aside goes back; the controller
    /// forgets the refused credentials and the password field is emptied. The account is put back only when the
    /// check that OK started failed (or OK itself found a field missing): an answer to an earlier request, a slow one
    /// from the start-up, must not overwrite a stored login.
    void resetConfigIniAccountFields(bool restoreBackup);
    /// The profiles answered: a successful answer confirms the login of the last OK.
    void onProfilesRead();

    Panel& m_panel;
    Orv& m_orv;
    PanelTitle* m_frTitle;
    QLabel* m_lblUsername;
    QCustomLineEdit* m_Username;
    QLabel* m_lblPassword;
    QCustomLineEdit* m_Password;
    QLabel* m_lblForgotPassword;
    QLabel* m_lblYourName;
    QCustomLineEdit* m_DisplayName;
    QCheckBox* m_SaveUsernameAndPassword;
    QLabel* m_lblSaveCaption;
    QPushButton* m_OK;
    QLabel* m_lblErrorMessage;
    QTimer* m_loginCheckTimer;

    bool m_showError = false;
    bool m_placeholderShown = false;
    /// Set by OK when the stored account was kept aside; cleared once it was put back or the login confirmed.
    bool m_backupTaken = false;
    StoredAccount m_backup;
    /// OK closed the panel: the next profile load is its login check.
    bool m_checkDue = false;
    /// The login check has been sent and not yet answered.
    bool m_checkPending = false;
    int m_panelHeight = kHeight;
};
