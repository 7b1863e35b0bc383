#pragma once

#include "server/HttpLink.h"

#include <QByteArray>
#include <QDomDocument>
#include <QString>

#include <cstdint>
#include <memory>
#include <utility>

namespace servertest {

/// An answer of the web service, read with Qt's DOM, not with the server's own XML code.
struct ServiceAnswer {
    int status = 0;
    /// The answer came in the clear, first byte "<", rather than in an envelope.
    bool plain = false;
    QByteArray text;
    QDomDocument document;

    /// The text of the root's first child element of that name; empty when there is none.
    QString field(const QString& name) const;
    /// "err_code" as a number; 0 when missing, as clients read it.
    int errorCode() const { return field("err_code").toInt(); }
    QDomElement root() const { return document.documentElement(); }
};

/// A client of the enciphered web service, written here from the protocol with OpenSSL and Qt, so that a fault in the
/// code that client and server share cannot hide: the key request, the key derivation, the envelope both ways.
class ServiceClient {
public:
    using Fields = QList<std::pair<QByteArray, QByteArray>>;

    /// Signs with the account's token, as clients compute it from login and password.
    ServiceClient(std::uint16_t port, const QString& login, const QString& password);

    /// Key request and POST, each on a connection of its own unless `keepAlive`.
    ServiceAnswer post(const QByteArray& xml);
    ServiceAnswer post(const Fields& fields) { return post(requestXml(fields)); }

    struct Key {
        HttpReply reply;
        QByteArray randomKey;
        /// The "Cookie" header's value that goes back with the request.
        QByteArray cookie;
    };
    Key fetchKey(HttpLink& link, const QByteArray& uid);
    ServiceAnswer send(HttpLink& link, const Key& key, const QByteArray& xml);

    const QString& login() const { return m_login; }
    /// The "Host" header of the requests that follow, as when the server is reached under another name.
    void setHostHeader(const QByteArray& host) { m_host = host; }
    void setToken(const QByteArray& token) { m_token = token; }
    /// The address that `post` connects from, standing for another machine.
    void setLocalAddress(const QHostAddress& from) { m_from = from; }

    /// The account token: upper-case hex SHA-256 of upper(hex MD5 login) + upper(hex MD5 password).
    static QByteArray token(const QString& login, const QString& password);
    /// Free text as it travels: four upper-case hexadecimal digits per UTF-16 unit.
    static QByteArray hexText(const QString& text);
    /// The directory's CREATE_SESSION request as a client sends it for an instant session on a 1920 x 1080 screen:
    /// under a key the directory chooses, unless it asks for `key`, which with `strict` no other may replace.
    static Fields createSessionRequest(const QString& login, const QString& screenName, const QString& password = {},
                                       const QString& key = {}, bool strict = false);
    /// A planned meeting as the scheduler sends it: 30 minutes from 10:00 UTC on 14 May 2030, password "pw", topic
    /// "Review".
    static Fields plannedMeetingRequest(const QString& login, const QString& organizer);
    /// A request document: the root "xml" with one element per field, in order.
    static QByteArray requestXml(const Fields& fields);

    /// AES-256 in ECB mode, zero padding, no chaining: the envelope's cipher.
    static QByteArray aes(const QByteArray& key, const QByteArray& data, bool encrypt);
    /// The exchange key: MD5(R[0..15] ":" secret) followed by MD5(R[16..31] ":" secret).
    static QByteArray exchangeKey(const QByteArray& randomKey, const QByteArray& secret);

private:
    std::uint16_t m_port;
    QString m_login;
    QByteArray m_token;
    QByteArray m_host;
    QHostAddress m_from{QHostAddress::LocalHost};
};

} // namespace servertest
