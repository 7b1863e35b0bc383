#include "server/HttpLink.h"
#include "server/ServerProcess.h"
#include "server/ServiceClient.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

namespace servertest {
namespace {

/// A server whose requests must be complete within a second, so that the slow cases end quickly.
class Robustness : public testing::Test {
protected:
    void SetUp() override
    {
        m_server.writeFile("server.ini", "[limits]\nrequest_timeout = 1\n");
        m_server.addAccount("alice", "alice-password");
        m_server.start();
    }

    /// The server still serves a whole enciphered exchange.
    void expectServing() const
    {
        ServiceClient alice(m_server.webPort(), "alice", "alice-password");
        EXPECT_EQ(alice.post({{"cmd", "reservations"}, {"rcmd", "list"}, {"uid", ServiceClient::hexText("alice")}})
                      .errorCode(),
                  -1);
    }

    ServerProcess m_server;
};

TEST_F(Robustness, MalformedAndOversizedRequestsEndOnlyTheirConnection)
{
    HttpLink bystander(m_server.webPort());
    ASSERT_EQ(bystander.exchange("GET", "/").status, 200);

    const QByteArray cases[] = {
        "garbage without any structure\r\n\r\n",
        QByteArray("\x00\x01\x02\xff\r\n\r\n", 8),
        "GET / HTTP/1.1\r\nno colon here\r\n\r\n",
        "POST /getServer.aspx HTTP/1.1\r\nContent-Length: -5\r\n\r\n",
        "POST /getServer.aspx HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n",
        "POST /getServer.aspx HTTP/1.1\r\nContent-Length: 1048577\r\n\r\n",
        "POST /tcp HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n",
        "GET /" + QByteArray(20000, 'a') + " HTTP/1.1\r\n\r\n",
        "GET / HTTP/1.1\r\nX-Filler: " + QByteArray(9000, 'b'),
        "GET /getServer.aspx HTTP/1.1\r\nContent-Length: 10\r\n\r\n0123456789",
    };
    for (const QByteArray& request : cases) {
        HttpLink link(m_server.webPort());
        link.sendRaw(request);
        const HttpReply reply = link.readReply();
        EXPECT_NE(reply.status, 200) << request.left(60).toStdString();
        EXPECT_TRUE(link.waitForClose(test::kPatience)) << request.left(60).toStdString();
    }
    EXPECT_EQ(bystander.exchange("GET", "/jump/help").status, 200);
    expectServing();
}

TEST_F(Robustness, RequestsThatNeverFinishAreCutOffWhileOthersAreServed)
{
    HttpLink silentHead(m_server.webPort());
    silentHead.sendRaw("GET /getServer.aspx?cmd=GET_RANDOM_KEY_V2&uid= HTTP/1.1\r\nHost: x\r\n");
    HttpLink shortBody(m_server.webPort());
    shortBody.sendRaw("POST /tcp HTTP/1.1\r\nContent-Length: 100\r\n\r\n0123456789");

    expectServing(); // the stalled connections hold nothing up

    EXPECT_TRUE(silentHead.waitForClose(test::kPatience));
    EXPECT_TRUE(shortBody.waitForClose(test::kPatience));
    expectServing();
}

TEST_F(Robustness, AKeptConnectionCarriesOneRequestAfterAnother)
{
    HttpLink link(m_server.webPort());
    for (int i = 0; i < 3; ++i) {
        const HttpReply reply = link.exchange("GET", "/getServer.aspx?cmd=GET_RANDOM_KEY_V2&uid=");
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(reply.header("Connection"), "keep-alive");
    }
    // Two requests in one write are answered in order.
    link.sendRaw("GET /a HTTP/1.1\r\nHost: h\r\n\r\nGET /getServer.aspx?cmd=GET_RANDOM_KEY_V2&uid= HTTP/1.1\r\n"
                 "Host: h\r\nConnection: close\r\n\r\n");
    EXPECT_TRUE(link.readReply().header("Content-Type").startsWith("text/html"));
    const HttpReply last = link.readReply();
    EXPECT_EQ(QByteArray::fromBase64(last.body).size(), 32);
    EXPECT_EQ(last.header("Connection"), "close");
    EXPECT_TRUE(link.waitForClose(test::kPatience));
}

TEST_F(Robustness, AnAbsoluteRequestTargetIsServedAsThroughAProxy)
{
    HttpLink link(m_server.webPort());
    const QByteArray target =
        "http://127.0.0.1:" + QByteArray::number(m_server.webPort()) + "/getServer.aspx?cmd=GET_RANDOM_KEY_V2&uid=";
    EXPECT_EQ(QByteArray::fromBase64(link.exchange("GET", target).body).size(), 32);
}

} // namespace
} // namespace servertest
