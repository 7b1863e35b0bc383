#include "session/communicator/DirectoryRequest.h"

#include "base/Convert.h"
#include "session/wire/Text.h"
#include "settings/ProxyInfo.h"

namespace session::communicator {

namespace {

void add(XMLItem& request, const char* field, const String& value)
{
    request.addSubItem(XMLItem(field, value.data()));
}

void add(XMLItem& request, const char* field, const QString& value)
{
    add(request, field, String(QByteArrayView(value.toLocal8Bit())));
}

void addHex(XMLItem& request, const char* field, const QString& text)
{
    add(request, field, String(QByteArrayView(tools::Text::encode(text).toLatin1())));
}

void addNumber(XMLItem& request, const char* field, int value)
{
    add(request, field, Convert::int2str(value, 10));
}

/// The fields that every request starts with.
XMLItem head(const char* command, const QString& applicationId)
{
    XMLItem request;
    add(request, "cmd", String(command));
    add(request, "protocol_version", String(DirectoryRequest::kProtocolVersion));
    add(request, "application_id", String(QByteArrayView(applicationId.toLatin1())));
    return request;
}

String masked(const String& value)
{
    return String(QByteArrayView(DirectoryRequest::maskedPassword(QString::fromLatin1(value.data())).toLatin1()));
}

/// Masks every element below `item` whose name speaks of a password.
void maskPasswords(XMLItem& item)
{
    for (int i = 0; i < item.subItemCount(); ++i) {
        XMLItem& child = item.subItem(i);
        if (QByteArrayView(child.m_name.data()).contains("password") && child.m_value.length() > 0)
            child.m_value = masked(child.m_value);
        maskPasswords(child);
    }
}

} // namespace

XMLItem DirectoryRequest::createSession(const Creation& creation)
{
    XMLItem request = head(kCreateSession, creation.applicationId);
    addHex(request, "username", creation.login);
    addHex(request, "session_key", creation.sessionKey);
    addHex(request, "session_password", creation.sessionPassword);
    add(request, "strict_key", Convert::bool2str(creation.strictKey));
    add(request, "show_participants", String(creation.showParticipants ? "1" : "0"));
    addHex(request, "screen_name", creation.screenName);
    addHex(request, "group", creation.group);
    addNumber(request, "screen_width", creation.screenWidth);
    addNumber(request, "screen_height", creation.screenHeight);
    return request;
}

XMLItem DirectoryRequest::joinSession(const QString& applicationId, const QString& sessionKey, const QString& login)
{
    XMLItem request = head(kJoinSession, applicationId);
    addHex(request, "session_key", sessionKey);
    addHex(request, "username", login);
    return request;
}

XMLItem DirectoryRequest::clearSession(const QString& applicationId, int sessionId)
{
    XMLItem request = head(kClearSession, applicationId);
    addNumber(request, "session_id", sessionId);
    return request;
}

void DirectoryRequest::toAnotherServer(XMLItem& request, int retryNumber, const QString& failedHost, int failedPort,
                                       const ProxyInfo& configuration)
{
    request["cmd"].m_value = kGetAnotherServer;
    addNumber(request, "retry_number", retryNumber);
    add(request, "failed_server", QStringLiteral("%1:%2").arg(failedHost).arg(failedPort));
    add(request, "proxy_info",
        QStringLiteral("%1:%2 %3").arg(configuration.host()).arg(configuration.port()).arg(configuration.type()));
}

const char* DirectoryRequest::proxyAuthentication(const ProxyInfo& configuration)
{
    if (!configuration.domain().isEmpty())
        return "NTLM";
    if (!configuration.name().isEmpty())
        return "Basic or Digest";
    return "no authentication";
}

void DirectoryRequest::appendProxyAuthentication(XMLItem& request, const ProxyInfo& configuration)
{
    add(request, "proxy_authentication", String(proxyAuthentication(configuration)));
}

QString DirectoryRequest::maskedPassword(const QString& password)
{
    return password.isEmpty() ? QStringLiteral("-") : QString(password.size(), QLatin1Char('*'));
}

QString DirectoryRequest::replyForLog(const XMLItem& reply)
{
    XMLItem copy = reply;
    if (XMLItem* videoKey = copy.getSubItem("videokey"); videoKey != nullptr && videoKey->m_value.length() > 0)
        videoKey->m_value = masked(videoKey->m_value);
    if (XMLItem* session = copy.getSubItem("session"); session != nullptr)
        maskPasswords(*session);
    const String text = copy.generate(XMLItem::kIndentedForm, true);
    return QString::fromLatin1(text.data(), text.length());
}

} // namespace session::communicator
