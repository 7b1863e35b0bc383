#include "net/TunnelRecord.h"
#include "server/HttpLink.h"
#include "server/ServerProcess.h"
#include "support/Wait.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QtEndian>

#include <gtest/gtest.h>

namespace servertest {
namespace {

/// What a connection to the session port receives before the server ends it.
QByteArray exchangeWithSessionPort(std::uint16_t port, const QList<QByteArray>& pieces)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    EXPECT_TRUE(socket.waitForConnected(5000));
    for (const QByteArray& piece : pieces) {
        socket.write(piece);
        socket.waitForBytesWritten(5000);
    }
    QByteArray received;
    const auto deadline = std::chrono::steady_clock::now() + test::kPatience;
    while (socket.state() == QAbstractSocket::ConnectedState && std::chrono::steady_clock::now() < deadline) {
        if (socket.waitForReadyRead(1000))
            received += socket.readAll();
    }
    received += socket.readAll();
    EXPECT_NE(socket.state(), QAbstractSocket::ConnectedState) << "the server keeps the connection";
    return received;
}

QByteArray record(std::uint8_t type, std::int32_t id, const QByteArray& data = {})
{
    QByteArray bytes(9, '\0');
    bytes[0] = static_cast<char>(type);
    qToBigEndian(static_cast<quint32>(id), bytes.data() + 1);
    qToBigEndian(static_cast<quint32>(data.size()), bytes.data() + 5);
    return bytes + data;
}

struct ParsedRecord {
    std::uint8_t type;
    std::int32_t id;
    QByteArray data;
};

QList<ParsedRecord> parseRecords(const QByteArray& body)
{
    QList<ParsedRecord> records;
    qsizetype at = 0;
    while (at + 9 <= body.size()) {
        const auto length = qFromBigEndian<quint32>(body.constData() + at + 5);
        records.append({static_cast<std::uint8_t>(body[at]), qFromBigEndian<qint32>(body.constData() + at + 1),
                        body.mid(at + 9, length)});
        at += 9 + length;
    }
    EXPECT_EQ(at, body.size()) << "a record runs past the body";
    return records;
}

TEST(SessionPort, TheCheckServiceAnswersItsProbeInOneWriteAndCloses)
{
    ServerProcess server;
    server.writeFile("server.ini", "[limits]\nrequest_timeout = 1\n");
    server.start();
    struct Case {
        QList<QByteArray> pieces;
        QByteArray answer;
    };
    const Case cases[] = {
        {{"\x40"
          "CHECK\r\n"},
         "READY"},
        {{"\x40", "CH", "ECK\r", "\n"}, "READY"},
        {{"\x40"
          "CHECX\r\n"},
         ""},
        {{"\x41"
          "CHECK\r\n"},
         ""},
        {{"GET / HTTP/1.1\r\n\r\n"}, ""},
        {{"\x40"
          "CHE"},
         ""},        // never finished
        {{}, ""},    // silent
        {{"#"}, ""}, // a session channel, which no session server takes yet
    };
    for (const Case& c : cases)
        EXPECT_EQ(exchangeWithSessionPort(server.sessionPort(), c.pieces), c.answer) << c.pieces.join().toStdString();
}

TEST(SessionPort, TheProbeWordsAreSettings)
{
    ServerProcess server;
    server.writeFile("server.ini", "[check]\nprobe = HELLO\nanswer = THERE\n");
    server.start();
    EXPECT_EQ(exchangeWithSessionPort(server.sessionPort(), {"\x40"
                                                             "HELLO\r\n"}),
              "THERE");
    EXPECT_EQ(exchangeWithSessionPort(server.sessionPort(), {"\x40"
                                                             "CHECK\r\n"}),
              "");
}

class Tunnel : public testing::Test {
protected:
    void SetUp() override { m_server.start(); }

    /// Opens a tunnel to the session port and answers its id.
    int open(HttpLink& link) const
    {
        const HttpReply reply =
            link.exchange("POST", "/tcp?host=127.0.0.1&port=" + QByteArray::number(m_server.sessionPort()), {},
                          {{"Content-Type", "application/octet-stream"}, {"Pragma", "no-cache"}});
        EXPECT_EQ(reply.status, 200);
        return reply.body.toInt();
    }

    /// Relays one request and parses its answer.
    static QList<ParsedRecord> relay(HttpLink& link, const QByteArray& body)
    {
        const HttpReply reply = link.exchange("POST", "/tcp", body, {{"Content-Type", "application/octet-stream"}});
        EXPECT_EQ(reply.status, 200);
        return parseRecords(reply.body);
    }

    ServerProcess m_server;
};

TEST_F(Tunnel, CarriesTheProbeToTheSessionPortAndBringsBackItsAnswerAndClose)
{
    HttpLink link(m_server.webPort());
    const int id = open(link);
    const int other = open(link);
    EXPECT_GT(id, 0);
    EXPECT_GT(other, 0);
    EXPECT_NE(id, other);

    QByteArray received;
    bool closed = false;
    QByteArray body = record(TunnelRecord::kData, id,
                             "\x40"
                             "CHECK\r\n") +
                      record(TunnelRecord::kData, other);
    ASSERT_TRUE(test::waitUntil([&] {
        for (const ParsedRecord& r : relay(link, body)) {
            EXPECT_TRUE(r.id == id || r.id == other);
            if (r.id == id && r.type == TunnelRecord::kData)
                received += r.data;
            if (r.id == id && r.type == TunnelRecord::kClose)
                closed = true;
        }
        // As the client does, every pass names each live tunnel, with or without data.
        body = (closed ? QByteArray() : record(TunnelRecord::kData, id)) + record(TunnelRecord::kData, other);
        return closed;
    }));
    EXPECT_EQ(received, "READY");

    // The other tunnel lives on until its client closes it; an empty pass is answered too.
    EXPECT_TRUE(relay(link, {}).isEmpty());
    EXPECT_TRUE(relay(link, record(TunnelRecord::kClose, other)).isEmpty());
    const QList<ParsedRecord> gone = relay(link, record(TunnelRecord::kData, other, "x"));
    ASSERT_EQ(gone.size(), 1);
    EXPECT_EQ(gone[0].type, TunnelRecord::kClose);
}

TEST_F(Tunnel, LeadsOnlyToTheSessionServerAndRefusesMalformedRecords)
{
    HttpLink link(m_server.webPort());
    for (const QByteArray& query :
         {QByteArray("?host=127.0.0.1&port=22"), "?host=127.0.0.1&port=" + QByteArray::number(m_server.webPort()),
          QByteArray("?host=example.org")}) {
        HttpLink attempt(m_server.webPort());
        EXPECT_NE(attempt.exchange("POST", "/tcp" + query).status, 200) << query.toStdString();
    }
    const int id = open(link);
    HttpLink malformed(m_server.webPort());
    EXPECT_EQ(malformed.exchange("POST", "/tcp", record(TunnelRecord::kData, id, "abc").left(10)).status, 400);
}

class IdleTunnel : public Tunnel {
protected:
    void SetUp() override
    {
        m_server.writeFile("server.ini", "[limits]\ntunnel_idle_timeout = 1\n");
        m_server.start();
    }
};

TEST_F(IdleTunnel, Expires)
{
    HttpLink link(m_server.webPort());
    const int id = open(link);
    ASSERT_TRUE(m_server.process().waitForOutput("tunnel " + QByteArray::number(id) + " was not used"));
    const QList<ParsedRecord> answer = relay(link, record(TunnelRecord::kData, id,
                                                          "\x40"
                                                          "CHECK\r\n"));
    ASSERT_EQ(answer.size(), 1);
    EXPECT_EQ(answer[0].type, TunnelRecord::kClose);
    EXPECT_EQ(answer[0].id, id);
}

} // namespace
} // namespace servertest
