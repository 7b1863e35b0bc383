#pragma once

#include <QDialog>
#include <QString>

class QCustomLineEdit;
class QLabel;
class QPushButton;

/// Asks for the user name, password and, for NTLM, the domain with which the program authenticates at a proxy.
/// It only collects the texts: the opener reads them from the three boxes once `exec()` returns. OK needs a user
/// name and a password; every way of declining (Cancel, Escape, closing the window) empties the boxes, so that
/// nothing typed is sent. GUI thread.
class ProxyAuthenticationRequestDialog : public QDialog {
    Q_OBJECT

public:
    /// `proxyText` is the "host : port" line; `proxyType` a `ProxyInfo::ProxyType`; `domainWanted` shows the
    /// domain row.
    ProxyAuthenticationRequestDialog(QWidget* parent, const QString& proxyText, int proxyType, bool domainWanted);

    QString userName() const;
    QString password() const;
    QString domain() const;

    void retranslate();

    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void setupObjectsWithScaleFactorDPI();
    void onBtnOk();
    void onBtnCancel();

    QLabel* m_lblTitle;
    QLabel* m_lblProxyInfo;
    QLabel* m_lblDescription;
    QLabel* m_lblProxyUsername;
    QCustomLineEdit* m_editProxyUsername;
    QLabel* m_lblProxyPassword;
    QCustomLineEdit* m_editProxyPassword;
    QLabel* m_lblDomain;
    QCustomLineEdit* m_editDomain;
    QLabel* m_lblErrorEmptyUsernamePassword;
    QPushButton* m_btnOk;
    QPushButton* m_btnCancel;
};
