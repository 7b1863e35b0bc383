#include "web/SecureWebClient.h"

#include "base/Base64.h"
#include "base/String.h"
#include "base/XMLItem.h"
#include "session/wire/WebEnvelope.h"

namespace {

String local8Bit(const QString& text)
{
    return String(QByteArrayView(text.toLocal8Bit()));
}

} // namespace

SecureWebClient::SecureWebClient(QObject* parent)
    : QObject(parent)
{
}

SecureWebClient::SecureWebClient(const QString& serverUrl, const QString& username, const QString& password,
                                 QObject* parent)
    : QObject(parent)
    , m_serverUrl(serverUrl)
    , m_username(username)
    , m_userPassword(password)
{
}

SecureWebClient::~SecureWebClient() = default;

void SecureWebClient::setProxy(const QSharedPointer<ProxyInfo>& proxy)
{
    if (proxy)
        setProxy(*proxy);
}

void SecureWebClient::setProxy(const ProxyInfo& proxy)
{
    // The HTTP client keeps its connection and authorizations for an equal configuration and drops both otherwise.
    m_http.setProxy(proxy);
}

bool SecureWebClient::parseProxyAddress(const QString& address, ProxyInfo::ProxyType type)
{
    return m_http.proxyClient().parseProxyAddress(address, type);
}

void SecureWebClient::post(const ByteArray& request, ByteArray& answer)
{
    answer.clear();
    // No overall limit: connecting and the answer head wait at most 10 s each, and the body and the sends are held
    // to the inactivity limit.
    m_http.setCookiesEnabled(true);
    m_http.setRequestTimeout(std::chrono::milliseconds(-1));

    getRandomKey();
    const String url = local8Bit(m_serverUrl);
    if (m_randomKey.isEmpty()) {
        // The service works unenciphered: the request goes as it is and its answer is taken as it comes.
        m_http.post(url.c_str(), request, answer);
        return;
    }
    if (m_randomKey.count() != WebEnvelope::kRandomKeyLength)
        throw SecureWebClientException();

    const ByteArray key = makeSessionKey();
    const ByteArray envelope = WebEnvelope::seal(key, request);
    m_http.addRequestHeader("Content-Type", kEnvelopeContentType);
    m_rawAnswer.clear();
    m_http.post(url.c_str(), envelope, m_rawAnswer);
    readAnswer(key, answer);
}

void SecureWebClient::post(const XMLItem& request, XMLItem& answer)
{
    answer.clear();
    const String text = request.generate(XMLItem::kIndentedForm, true);
    const ByteArray requestBytes(reinterpret_cast<const unsigned char*>(text.data()), text.length());
    ByteArray answerBytes;
    post(requestBytes, answerBytes);
    const String answerText(QByteArrayView(reinterpret_cast<const char*>(answerBytes.items()), answerBytes.count()));
    answer.parse(answerText.c_str());
}

void SecureWebClient::getRandomKey()
{
    m_randomKey.clear();
    HttpClient::Parameters parameters;
    parameters["cmd"] = kKeyCommand;
    parameters["uid"] = local8Bit(m_username);
    ByteArray body;
    m_http.get(local8Bit(m_serverUrl).c_str(), parameters, body);
    if (!body.isEmpty())
        Base64::decode(body, m_randomKey);
}

ByteArray SecureWebClient::makeSessionKey() const
{
    return WebEnvelope::makeKey(m_randomKey, local8Bit(m_userPassword));
}

void SecureWebClient::readAnswer(const ByteArray& key, ByteArray& answer) const
{
    if (WebEnvelope::isPlainText(m_rawAnswer.items(), m_rawAnswer.count())) {
        answer = m_rawAnswer;
        return;
    }
    std::optional<ByteArray> plain = WebEnvelope::open(key, m_rawAnswer);
    if (!plain)
        throw SecureWebClientException();
    answer = std::move(*plain);
}
