#include "server/ServiceClient.h"

#include <QCryptographicHash>
#include <QtEndian>

#include <gtest/gtest.h>

#include <openssl/evp.h>

namespace servertest {

QString ServiceAnswer::field(const QString& name) const
{
    return root().firstChildElement(name).text();
}

ServiceClient::ServiceClient(std::uint16_t port, const QString& login, const QString& password)
    : m_port(port)
    , m_login(login)
    , m_token(token(login, password))
{
}

QByteArray ServiceClient::token(const QString& login, const QString& password)
{
    const QByteArray text = QCryptographicHash::hash(login.toUtf8(), QCryptographicHash::Md5).toHex().toUpper() +
                            QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Md5).toHex().toUpper();
    return QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex().toUpper();
}

QByteArray ServiceClient::hexText(const QString& text)
{
    QByteArray hex;
    for (const QChar unit : text)
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

ServiceClient::Fields ServiceClient::createSessionRequest(const QString& login, const QString& screenName,
                                                          const QString& password, const QString& key, bool strict)
{
    return {{"cmd", "CREATE_SESSION"},
            {"protocol_version", "4.0"},
            {"application_id", "1"},
            {"username", hexText(login)},
            {"session_key", hexText(key)},
            {"session_password", hexText(password)},
            {"strict_key", strict ? "yes" : "no"},
            {"show_participants", "1"},
            {"screen_name", hexText(screenName)},
            {"group", ""},
            {"screen_width", "1920"},
            {"screen_height", "1080"}};
}

ServiceClient::Fields ServiceClient::plannedMeetingRequest(const QString& login, const QString& organizer)
{
    return {{"cmd", "reservations"},
            {"rcmd", "new"},
            {"uid", hexText(login)},
            {"session_key", ""},
            {"session_password", hexText("pw")},
            {"start_time", "20300514100000"},
            {"start_local_time", "20300514120000 (UTC+00:00)"},
            {"topic", hexText("Review")},
            {"organizer", hexText(organizer)},
            {"duration", "30"},
            {"include_call_info", "1"}};
}

QByteArray ServiceClient::requestXml(const Fields& fields)
{
    QByteArray xml = "<xml>\n";
    for (const auto& [name, value] : fields) {
        QByteArray escaped = value;
        escaped.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
        xml += '\t' + (escaped.isEmpty() ? '<' + name + "/>" : '<' + name + '>' + escaped + "</" + name + '>') + '\n';
    }
    return xml + "</xml>\n";
}

QByteArray ServiceClient::aes(const QByteArray& key, const QByteArray& data, bool encrypt)
{
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    EVP_CipherInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                      nullptr, encrypt ? 1 : 0);
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    QByteArray input = data;
    if (encrypt && input.size() % 16 != 0)
        input.append(16 - input.size() % 16, '\0');
    QByteArray output(input.size() + 16, '\0');
    int written = 0;
    int last = 0;
    EVP_CipherUpdate(context.get(), reinterpret_cast<unsigned char*>(output.data()), &written,
                     reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    EVP_CipherFinal_ex(context.get(), reinterpret_cast<unsigned char*>(output.data()) + written, &last);
    output.truncate(written + last);
    return output;
}

QByteArray ServiceClient::exchangeKey(const QByteArray& randomKey, const QByteArray& secret)
{
    return QCryptographicHash::hash(randomKey.left(16) + ':' + secret, QCryptographicHash::Md5) +
           QCryptographicHash::hash(randomKey.mid(16, 16) + ':' + secret, QCryptographicHash::Md5);
}

ServiceClient::Key ServiceClient::fetchKey(HttpLink& link, const QByteArray& uid)
{
    Key key;
    key.reply = link.exchange("GET", "/getServer.aspx?cmd=GET_RANDOM_KEY_V2&uid=" + uid);
    key.randomKey = QByteArray::fromBase64(key.reply.body);
    const QByteArray setCookie = key.reply.header("Set-Cookie");
    key.cookie = setCookie.left(setCookie.indexOf(';'));
    return key;
}

ServiceAnswer ServiceClient::send(HttpLink& link, const Key& key, const QByteArray& xml)
{
    const QByteArray exchange = exchangeKey(key.randomKey, m_token);
    QByteArray body(4, '\0');
    qToBigEndian(static_cast<quint32>(xml.size()), body.data());
    body += aes(exchange, xml, true);
    const HttpReply reply = link.exchange("POST", "/getServer.aspx", body,
                                          {{"Content-Type", "application/octet-stream"}, {"Cookie", key.cookie}});
    ServiceAnswer answer;
    answer.status = reply.status;
    answer.plain = reply.body.startsWith('<');
    if (answer.plain) {
        answer.text = reply.body;
    } else if (reply.body.size() >= 4 && (reply.body.size() - 4) % 16 == 0) {
        const quint32 length = qFromBigEndian<quint32>(reply.body.constData());
        answer.text = aes(exchange, reply.body.mid(4), false);
        EXPECT_LE(length, static_cast<quint32>(answer.text.size()));
        EXPECT_GT(length + 16, static_cast<quint32>(answer.text.size())) << "more blocks than the length needs";
        answer.text.truncate(static_cast<qsizetype>(length));
    } else {
        ADD_FAILURE() << "not an envelope: " << reply.body.size() << " bytes";
    }
    const auto parsed = answer.document.setContent(answer.text);
    EXPECT_TRUE(parsed) << answer.text.toStdString();
    return answer;
}

ServiceAnswer ServiceClient::post(const QByteArray& xml)
{
    HttpLink keyLink(m_port, m_from);
    HttpLink postLink(m_port, m_from); // as through a proxy that opens a connection for each request
    if (!m_host.isEmpty()) {
        keyLink.setHostHeader(m_host);
        postLink.setHostHeader(m_host);
    }
    const Key key = fetchKey(keyLink, hexText(m_login));
    EXPECT_EQ(key.randomKey.size(), 32);
    return send(postLink, key, xml);
}

} // namespace servertest
