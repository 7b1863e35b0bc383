#include "HandshakePeer.h"

#include "support/Loopback.h"

#include <QXmlStreamReader>
#include <QtEndian>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/rand.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace test {

namespace {

constexpr int kHeaderLength = 8;
constexpr int kWaitMs = 10000;
/// The check service: its first byte, and the probe word with its line end.
constexpr std::uint8_t kServiceByte = 0x40;
constexpr std::size_t kProbeLength = 7;

bool readExactly(int fd, std::uint8_t* out, std::size_t count)
{
    std::size_t done = 0;
    while (done < count) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kWaitMs) <= 0)
            return false;
        const ssize_t n = ::recv(fd, out + done, count - done, 0);
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeAll(int fd, const reference::Bytes& bytes)
{
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::optional<reference::Bytes> readWholePacket(int fd)
{
    reference::Bytes packet(kHeaderLength);
    if (!readExactly(fd, packet.data(), kHeaderLength))
        return std::nullopt;
    const std::uint32_t length = qFromBigEndian<std::uint32_t>(packet.data() + 1);
    if (length > 1 << 20)
        return std::nullopt;
    packet.resize(kHeaderLength + length);
    if (!readExactly(fd, packet.data() + kHeaderLength, length))
        return std::nullopt;
    return packet;
}

/// The request's XML, after its command byte and up to its NUL: attributes of the root, and of "features".
bool parseRequest(const reference::Bytes& message, QMap<QString, QString>& root, QMap<QString, QString>* features)
{
    if (message.size() < 2 || message.back() != 0)
        return false;
    QXmlStreamReader xml(QByteArray(reinterpret_cast<const char*>(message.data()) + 1, qsizetype(message.size()) - 2));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        QMap<QString, QString>* target = xml.name() == QLatin1String("xml")        ? &root
                                         : xml.name() == QLatin1String("features") ? features
                                                                                   : nullptr;
        if (target == nullptr)
            return false;
        for (const QXmlStreamAttribute& attribute : xml.attributes())
            target->insert(attribute.name().toString(), attribute.value().toString());
    }
    return !xml.hasError();
}

reference::Bytes reply(const QByteArray& xml)
{
    reference::Bytes message(xml.begin(), xml.end());
    message.push_back(0);
    return message;
}

reference::Bytes bytesOf(const QByteArray& text)
{
    return {text.begin(), text.end()};
}

QByteArray textOf(const reference::Bytes& bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())};
}

} // namespace

HandshakePeer::HandshakePeer(Script script)
    : m_script(std::move(script))
{
    const test::ListeningSocket listener = test::listenOnLoopback(8);
    m_listener = listener.handle;
    m_port = listener.port;
    m_thread = std::thread([this] { serve(); });
}

HandshakePeer::~HandshakePeer()
{
    m_stopping = true;
    m_thread.join();
    ::close(m_listener);
}

std::vector<HandshakePeer::Seen> HandshakePeer::seen() const
{
    const std::lock_guard lock(m_mutex);
    return m_seen;
}

QByteArray HandshakePeer::hexText(const QString& text)
{
    QByteArray hex;
    for (const QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex;
}

void HandshakePeer::serve()
{
    for (int number = 0; !m_stopping;) {
        pollfd p{m_listener, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        handle(connection, number++);
        ::close(connection);
    }
}

void HandshakePeer::handle(int connection, int number)
{
    Seen seen;
    const auto finish = [&](const QString& outcome) {
        seen.outcome = outcome;
        const std::lock_guard lock(m_mutex);
        m_seen.push_back(seen);
    };

    std::uint8_t channelByte = 0;
    if (!readExactly(connection, &channelByte, 1))
        return finish(QStringLiteral("no channel byte"));
    if (channelByte == kServiceByte) {
        std::uint8_t probe[kProbeLength];
        if (readExactly(connection, probe, kProbeLength)) {
            ++m_probes;
            writeAll(connection, bytesOf(m_script.answerWord));
        }
        return;
    }
    if (channelByte != '#')
        return finish(QStringLiteral("no channel byte"));

    const auto first = readWholePacket(connection);
    const auto firstPacket = first ? reference::readPacket(*first, {}) : std::nullopt;
    if (!firstPacket || firstPacket->message.empty() || firstPacket->message[0] != 5 ||
        !parseRequest(firstPacket->message, seen.first, nullptr))
        return finish(QStringLiteral("bad first request"));
    seen.firstFlags = firstPacket->flags;

    reference::Bytes material(32);
    RAND_bytes(material.data(), int(material.size()));
    const QByteArray randomKey = textOf(material).toBase64();
    seen.channelKey = reference::channelKey(material, hexText(m_script.password).toStdString());
    writeAll(connection, reference::writePacket(reply("<xml status=\"1\" random_key=\"" + randomKey + "\"/>"), {}));

    const auto second = readWholePacket(connection);
    if (!second)
        return finish(QStringLiteral("no second request"));
    seen.secondFlags = (*second)[5];
    seen.secondPrefix = qFromBigEndian<std::uint16_t>(second->data() + 6);
    seen.secondFirstByte = second->size() > kHeaderLength ? (*second)[kHeaderLength] : 0;
    const auto secondPacket = reference::readPacket(*second, seen.channelKey);
    const bool understood = secondPacket && !secondPacket->message.empty() && secondPacket->message[0] == 1 &&
                            parseRequest(secondPacket->message, seen.second, &seen.features) &&
                            seen.second.value("random_key").toLatin1() == randomKey;
    if (!understood) {
        // A client with another password enciphers with another key: it cannot read an enciphered answer.
        writeAll(connection,
                 reference::writePacket(
                     reply("<xml status=\"0\" reason_code=\"107\" reason=\"Authentication failed.\"/>"), {}));
        return finish(QStringLiteral("refused"));
    }
    const reference::Options keyed{reference::Compression::None, seen.channelKey, 0};
    if (number == m_script.refuseConnection) {
        writeAll(connection,
                 reference::writePacket(reply("<xml status=\"0\" reason_code=\"" +
                                              QByteArray::number(m_script.refusalCode) + "\" reason=\"Go away.\"/>"),
                                        keyed));
        return finish(QStringLiteral("refused"));
    }
    QByteArray answer = "<xml status=\"1\"";
    if (m_script.sessionKey)
        answer += " session_encryption_key=\"" + textOf(*m_script.sessionKey).toBase64() + "\"";
    answer += "><params party_id=\"" + QByteArray::number(m_script.partyId) + "\"/></xml>";
    writeAll(connection, reference::writePacket(reply(answer), keyed));
    seen.finalKey = seen.channelKey;
    if (m_script.sessionKey)
        std::copy_n(m_script.sessionKey->begin(), std::min<std::size_t>(m_script.sessionKey->size(), 32),
                    seen.finalKey.begin());
    finish(QStringLiteral("accepted"));
}

} // namespace test
