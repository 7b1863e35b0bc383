#include "net/BasicAuthentication.h"

#include "base/Base64.h"

String BasicAuthentication::authorization(const QString& user, const QString& password)
{
    const QByteArray credentials = (user + u':' + password).toUtf8();
    String encoded;
    Base64::encode(reinterpret_cast<const unsigned char*>(credentials.constData()),
                   static_cast<int>(credentials.size()), encoded);
    return String("Basic ") + encoded;
}
