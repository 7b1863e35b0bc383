#include "server/SessionClient.h"

#include "net/TunnelRecord.h"
#include "server/ServiceClient.h"
#include "support/Wait.h"

#include <QDomDocument>
#include <QDomElement>
#include <QThread>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include <zlib.h>

namespace servertest {
namespace {

constexpr unsigned char kAes = 0x80;
constexpr unsigned char kZlib = 0x40;
constexpr unsigned char kPaddingMask = 0x1F;
constexpr int kHeaderLength = 8;
constexpr unsigned char kControlPing = 1;
constexpr unsigned char kControlPong = 2;
constexpr unsigned char kScreenPing = 224;
constexpr unsigned char kScreenPong = 225;

QByteArray deflated(const QByteArray& data)
{
    uLongf length = compressBound(static_cast<uLong>(data.size()));
    QByteArray out(static_cast<qsizetype>(length), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &length, reinterpret_cast<const Bytef*>(data.constData()),
              static_cast<uLong>(data.size()), Z_BEST_COMPRESSION);
    out.truncate(static_cast<qsizetype>(length));
    return out;
}

QByteArray inflated(const QByteArray& data)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    QByteArray out;
    int status = Z_OK;
    while (status == Z_OK) {
        char chunk[16384];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        out.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? out : QByteArray();
}

/// The reply's XML: the text up to its NUL.
QDomElement replyXml(const QByteArray& message, QDomDocument& document)
{
    const qsizetype end = message.indexOf('\0');
    EXPECT_TRUE(document.setContent(message.left(end < 0 ? message.size() : end))) << message.toStdString();
    return document.documentElement();
}

QByteArray requestXml(const QList<std::pair<QByteArray, QByteArray>>& items, const QByteArray& inner = {})
{
    QByteArray xml = "<xml";
    for (const auto& [name, value] : items)
        xml += ' ' + name + "=\"" + value + '"';
    xml += inner.isEmpty() ? QByteArray("/>") : ">" + inner + "</xml>";
    return xml;
}

} // namespace

SessionClient::SessionClient(Target target, QString name, QHostAddress from)
    : m_target(std::move(target))
    , m_name(std::move(name))
    , m_from(std::move(from))
{
}

SessionClient::Outcome SessionClient::join()
{
    Outcome control = connectChannel(Control, false);
    if (control.refusal != 0)
        return control;
    return connectChannel(Screen, false);
}

SessionClient::Outcome SessionClient::reconnect()
{
    Outcome control = connectChannel(Control, true);
    if (control.refusal != 0)
        return control;
    return connectChannel(Screen, true);
}

QByteArray SessionClient::featuresXml()
{
    return "<features can_presenter=\"yes\" can_organizer=\"yes\" can_remote_control=\"yes\" "
           "can_file_transfer=\"yes\" can_chat=\"yes\" can_multi_user_whiteboard=\"yes\" can_url_push=\"yes\"/>";
}

SessionClient::Outcome SessionClient::connectChannel(Channel channel, bool reconnecting)
{
    Link& link = m_links[channel];
    open(link);
    write(link, "#");

    const QByteArray yesNo = reconnecting ? "yes" : "no";
    const QByteArray first = requestXml({{"session_key", m_target.key.toLatin1()},
                                         {"session_id", QByteArray::number(m_target.sessionId)},
                                         {"reconnecting", yesNo}});
    writePacket(link, '\x05' + first + '\0', kZlib, 0);
    QDomDocument document;
    unsigned char flags = 0;
    QByteArray answer = readPacket(link, &flags);
    EXPECT_EQ(flags, 0) << "the first reply comes before any key";
    QDomElement xml = replyXml(answer, document);
    Outcome outcome;
    if (xml.attribute("status") != "1") {
        outcome.refusal = xml.attribute("reason_code").toInt();
        outcome.refusalInClear = flags == 0;
        return outcome;
    }
    const QByteArray randomKey = xml.attribute("random_key").toLatin1();
    link.key = ServiceClient::exchangeKey(QByteArray::fromBase64(randomKey), ServiceClient::hexText(m_target.password));

    const QByteArray second = requestXml({{"session_id", QByteArray::number(m_target.sessionId)},
                                          {"reconnecting", yesNo},
                                          {"random_key", randomKey},
                                          {"screen_name", ServiceClient::hexText(m_name)},
                                          {"application_id", "1"},
                                          {"invisible", "no"},
                                          {"channel_type", QByteArray::number(channel)},
                                          {"party_id", QByteArray::number(m_partyId)},
                                          {"proxy_type", "0"}},
                                         featuresXml());
    writePacket(link, '\x01' + second + '\0', kAes, 1);
    answer = readPacket(link, &flags);
    xml = replyXml(answer, document);
    if (xml.attribute("status") != "1") {
        outcome.refusal = xml.attribute("reason_code").toInt();
        outcome.refusalInClear = flags == 0;
        return outcome;
    }
    m_partyId = xml.firstChildElement("params").attribute("party_id").toInt();
    outcome.partyId = m_partyId;
    const QByteArray sessionKey = QByteArray::fromBase64(xml.attribute("session_encryption_key").toLatin1());
    if (!sessionKey.isEmpty())
        link.key = sessionKey;
    return outcome;
}

void SessionClient::writePacket(Link& link, const QByteArray& message, unsigned char flags, int plainPrefix)
{
    write(link, packet(link, message, flags, plainPrefix));
}

QByteArray SessionClient::packet(const Link& link, const QByteArray& message, unsigned char flags, int plainPrefix)
{
    QByteArray rest = message.mid(plainPrefix);
    if (flags & kZlib)
        rest = deflated(rest);
    if (flags & kAes) {
        const int padding = static_cast<int>((16 - rest.size() % 16) % 16);
        rest = ServiceClient::aes(link.key, rest, true);
        flags = static_cast<unsigned char>(flags | padding);
    }
    const QByteArray payload = flags == 0 ? message : message.left(plainPrefix) + rest;
    return framed(payload, flags, flags == 0 ? 0 : plainPrefix);
}

QByteArray SessionClient::header(quint32 length, unsigned char flags, quint16 plainPrefix)
{
    QByteArray bytes(kHeaderLength, '\0');
    bytes[0] = '#';
    qToBigEndian(length, bytes.data() + 1);
    bytes[5] = static_cast<char>(flags);
    qToBigEndian(plainPrefix, bytes.data() + 6);
    return bytes;
}

QByteArray SessionClient::framed(const QByteArray& payload, unsigned char flags, int plainPrefix)
{
    return header(static_cast<quint32>(payload.size()), flags, static_cast<quint16>(plainPrefix)) + payload;
}

void SessionClient::writeFramed(Link& link, const QByteArray& payload, unsigned char flags, int plainPrefix)
{
    write(link, framed(payload, flags, plainPrefix));
}

void SessionClient::open(Link& link)
{
    if (link.socket != nullptr)
        link.socket->abort();
    if (link.tunnel != nullptr)
        tunnelPass(link, {}, TunnelRecord::kClose);
    link = Link{};
    if (m_tunnelPort != 0) {
        link.tunnel = std::make_unique<HttpLink>(m_tunnelPort, m_from);
        const HttpReply reply =
            link.tunnel->exchange("POST", "/tcp?host=127.0.0.1&port=" + QByteArray::number(m_target.port), {},
                                  {{"Content-Type", "application/octet-stream"}});
        EXPECT_EQ(reply.status, 200);
        link.tunnelId = reply.body.toInt();
        return;
    }
    link.socket = std::make_unique<QTcpSocket>();
    link.socket->bind(m_from);
    link.socket->connectToHost(QHostAddress::LocalHost, m_target.port);
    EXPECT_TRUE(link.socket->waitForConnected(5000));
}

bool SessionClient::isConnected(const Link& link) const
{
    if (link.tunnel != nullptr)
        return !link.tunnelClosed;
    return link.socket != nullptr && link.socket->state() == QAbstractSocket::ConnectedState;
}

void SessionClient::write(Link& link, const QByteArray& bytes)
{
    if (link.tunnel != nullptr) {
        tunnelPass(link, bytes, TunnelRecord::kData);
        return;
    }
    link.socket->write(bytes);
    // All of it goes out before the call returns, unless the connection ends.
    const auto deadline = std::chrono::steady_clock::now() + test::kPatience;
    while (link.socket->bytesToWrite() > 0 && link.socket->state() == QAbstractSocket::ConnectedState &&
           std::chrono::steady_clock::now() < deadline)
        link.socket->waitForBytesWritten(1000);
}

void SessionClient::receive(Link& link, int milliseconds)
{
    if (link.tunnel != nullptr) {
        // The tunnel answers at once with what waits, so the client asks again after a short pause.
        QThread::msleep(static_cast<unsigned long>(std::min(milliseconds, 10)));
        tunnelPass(link, {}, TunnelRecord::kData);
        return;
    }
    if (link.socket->bytesAvailable() > 0 || link.socket->waitForReadyRead(milliseconds))
        link.buffer += link.socket->readAll();
}

void SessionClient::tunnelPass(Link& link, const QByteArray& bytes, std::uint8_t type)
{
    if (link.tunnelClosed)
        return;
    QByteArray body(TunnelRecord::kHeaderLength, '\0');
    body[0] = static_cast<char>(type);
    qToBigEndian(static_cast<quint32>(link.tunnelId), body.data() + 1);
    qToBigEndian(static_cast<quint32>(bytes.size()), body.data() + 5);
    body += bytes;
    const HttpReply reply = link.tunnel->exchange("POST", "/tcp", body, {{"Content-Type", "application/octet-stream"}});
    EXPECT_EQ(reply.status, 200);
    qsizetype at = 0;
    while (at + TunnelRecord::kHeaderLength <= reply.body.size()) {
        const auto recordType = static_cast<std::uint8_t>(reply.body[at]);
        const auto id = qFromBigEndian<qint32>(reply.body.constData() + at + 1);
        const auto length = qFromBigEndian<quint32>(reply.body.constData() + at + 5);
        if (id == link.tunnelId) {
            if (recordType == TunnelRecord::kClose)
                link.tunnelClosed = true;
            else
                link.buffer += reply.body.mid(at + TunnelRecord::kHeaderLength, length);
        }
        at += TunnelRecord::kHeaderLength + length;
    }
    if (type == TunnelRecord::kClose)
        link.tunnelClosed = true;
}

QByteArray SessionClient::readPacket(Link& link, unsigned char* flagsOut)
{
    const auto whole = [&] {
        return link.buffer.size() >= kHeaderLength &&
               link.buffer.size() >= kHeaderLength + qsizetype(qFromBigEndian<quint32>(link.buffer.constData() + 1));
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!whole()) {
        const bool connected = isConnected(link);
        receive(link, 200);
        if (whole())
            break;
        if (!connected || std::chrono::steady_clock::now() > deadline)
            return {};
    }
    const auto length = qFromBigEndian<quint32>(link.buffer.constData() + 1);
    const auto flags = static_cast<unsigned char>(link.buffer[5]);
    const int prefix = qFromBigEndian<quint16>(link.buffer.constData() + 6);
    QByteArray payload = link.buffer.mid(kHeaderLength, length);
    link.buffer.remove(0, kHeaderLength + length);
    if (flagsOut != nullptr)
        *flagsOut = flags;
    if (flags == 0)
        return payload;
    QByteArray rest = payload.mid(prefix);
    if (flags & kAes) {
        rest = ServiceClient::aes(link.key, rest, false);
        rest.chop(flags & kPaddingMask);
    }
    if (flags & kZlib)
        rest = inflated(rest);
    return payload.left(prefix) + rest;
}

void SessionClient::send(Channel channel, const QByteArray& message)
{
    writePacket(m_links[channel], message, kZlib | kAes, 0);
}

void SessionClient::sendCompressed(Channel channel, const QByteArray& compressed, unsigned char compression)
{
    Link& link = m_links[channel];
    const int padding = static_cast<int>((16 - compressed.size() % 16) % 16);
    writeFramed(link, ServiceClient::aes(link.key, compressed, true),
                static_cast<unsigned char>(compression | kAes | padding), 0);
}

void SessionClient::sendUncompressed(Channel channel, const QByteArray& message)
{
    writePacket(m_links[channel], message, kAes, 0);
}

QByteArray SessionClient::uncompressedPacket(Channel channel, const QByteArray& message) const
{
    return packet(m_links[channel], message, kAes, 0);
}

void SessionClient::sendRaw(Channel channel, const QByteArray& bytes)
{
    write(m_links[channel], bytes);
}

QByteArray SessionClient::nextControl()
{
    return next(Control);
}

QByteArray SessionClient::next(Channel channel, unsigned char* flags)
{
    Link& link = m_links[channel];
    if (link.socket == nullptr && link.tunnel == nullptr)
        return {};
    for (;;) {
        QByteArray message = readPacket(link, flags);
        if (message.isEmpty())
            return message;
        const auto id = static_cast<unsigned char>(message[0]);
        const unsigned char ping = channel == Control ? kControlPing : kScreenPing;
        if (id != ping)
            return message;
        message[0] = static_cast<char>(channel == Control ? kControlPong : kScreenPong);
        send(channel, message);
    }
}

bool SessionClient::waitForClose(Channel channel, std::chrono::milliseconds limit)
{
    Link& link = m_links[channel];
    return test::waitUntil(
        [&] {
            receive(link, 100);
            link.buffer.clear();
            return !isConnected(link);
        },
        limit);
}

void SessionClient::abort()
{
    for (Link& link : m_links) {
        if (link.socket != nullptr)
            link.socket->abort();
        if (link.tunnel != nullptr)
            tunnelPass(link, {}, TunnelRecord::kClose);
        link = Link{};
    }
}

SessionClient::Target SessionClient::createSession(ServiceClient& creator, std::uint16_t sessionPort,
                                                   const QString& screenName, const QString& password)
{
    const ServiceAnswer answer =
        creator.post(ServiceClient::createSessionRequest(creator.login(), screenName, password));
    EXPECT_EQ(answer.errorCode(), -1) << answer.text.toStdString();
    return {sessionPort, answer.field("session_id").toInt(), answer.field("session_key"), password};
}

QByteArray SessionClient::zlibOfZeros(qint64 count)
{
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const QByteArray zeros(1 << 20, '\0');
    QByteArray output;
    char chunk[65536];
    int status = Z_OK;
    while (status != Z_STREAM_END) {
        if (stream.avail_in == 0 && count > 0) {
            const qint64 take = std::min<qint64>(count, zeros.size());
            stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
            stream.avail_in = static_cast<uInt>(take);
            count -= take;
        }
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = deflate(&stream, count == 0 ? Z_FINISH : Z_NO_FLUSH);
        output.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
    }
    deflateEnd(&stream);
    return output;
}

QByteArray SessionClient::notice(unsigned char command, unsigned char flags, int number)
{
    QByteArray bytes;
    bytes.append(static_cast<char>(command)).append(static_cast<char>(flags)).append(QByteArray::number(number));
    return bytes.append('\0');
}

QByteArray SessionClient::command(unsigned char command, int number)
{
    return QByteArray(1, static_cast<char>(command)) + QByteArray::number(number) + '\0';
}

QByteArray SessionClient::moduleMessage(unsigned char id, int sender, const QList<int>& recipients,
                                        const QByteArray& payload)
{
    QByteArray bytes;
    bytes.append('\x28').append(static_cast<char>(id)).append(QByteArray::number(sender)).append('\0');
    for (const int recipient : recipients)
        bytes.append(QByteArray::number(recipient)).append('\0');
    return bytes.append('\0').append(payload);
}

} // namespace servertest
