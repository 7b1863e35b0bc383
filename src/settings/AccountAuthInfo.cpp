#include "settings/AccountAuthInfo.h"

#include <QCryptographicHash>

namespace {

QByteArray hexDigest(QByteArrayView bytes, QCryptographicHash::Algorithm algorithm)
{
    return QCryptographicHash::hash(bytes, algorithm).toHex();
}

} // namespace

AccountAuthInfo::AccountAuthInfo(const QString& login, const QString& password)
    : m_login(login)
    , m_password(password)
{
}

AccountAuthInfo AccountAuthInfo::fromPlainPassword(const QString& login, const QString& password)
{
    if (login.isEmpty() || password.isEmpty())
        return {};
    return fromMd5Password(login, QString::fromLatin1(hexDigest(password.toUtf8(), QCryptographicHash::Md5)));
}

AccountAuthInfo AccountAuthInfo::fromMd5Password(const QString& login, const QString& md5Password)
{
    if (login.isEmpty() || md5Password.isEmpty())
        return {};
    const QString loginDigest = QString::fromLatin1(hexDigest(login.toUtf8(), QCryptographicHash::Md5));
    const QByteArray joined = (loginDigest.toUpper() + md5Password.toUpper()).toLatin1();
    return {login, QString::fromLatin1(hexDigest(joined, QCryptographicHash::Sha256)).toUpper()};
}
