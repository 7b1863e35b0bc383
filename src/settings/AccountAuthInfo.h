#pragma once

#include <QString>

/// An account login with its password token: the only form in which the program keeps or presents the account's
/// password.
///
/// The token of login L and password P is the upper-case hexadecimal SHA-256 of the Latin-1 text
/// upper(hex MD5 of UTF-8 L) followed by upper(hex MD5 of UTF-8 P). It is unsalted and the login's case counts,
/// because the web service computes the same.
///
/// A plain value: copy it between threads freely.
class AccountAuthInfo {
public:
    /// The invalid record: both members are null.
    AccountAuthInfo() = default;
    /// Credentials as they were stored: a login and its token.
    AccountAuthInfo(const QString& login, const QString& password);

    /// The invalid record when either text is empty.
    static AccountAuthInfo fromPlainPassword(const QString& login, const QString& password);
    /// From the hexadecimal MD5 of the password, in either case (the form older settings files hold). The invalid
    /// record when either text is empty.
    static AccountAuthInfo fromMd5Password(const QString& login, const QString& md5Password);

    bool isValid() const { return !m_login.isEmpty() && !m_password.isEmpty(); }

    /// The login exactly as entered.
    const QString& login() const { return m_login; }
    /// The token: 64 upper-case hexadecimal digits, or a stored text whose form is not known, unchanged.
    const QString& password() const { return m_password; }

    bool operator==(const AccountAuthInfo& other) const = default;

private:
    QString m_login;
    QString m_password;
};
