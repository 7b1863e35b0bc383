#include "ChunkStream.h"
#include "base/BufferedInputStream.h"
#include "base/LoopbackConnection.h"
#include "base/SocketInputStream.h"
#include "base/SocketSystem.h"
#include "net/HttpException.h"
#include "net/HttpInputStream.h"
#include "net/HttpResponse.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::ChunkStream;
using test::LoopbackConnection;

std::string bodyOf(const HttpMessage& message)
{
    return {reinterpret_cast<const char*>(message.m_body.items()), static_cast<std::size_t>(message.m_body.count())};
}

/// The client's read chain over a loopback connection: socket, read-ahead.
struct Connection {
    Connection()
        : socketStream(link.client)
        , buffered(socketStream)
    {
        SocketSystem::initialize();
    }

    void closeServer() { link.server.close(); }

    LoopbackConnection link;
    SocketInputStream socketStream;
    BufferedInputStream buffered;
};

TEST(HttpSocketTest, ReadsAMessageWithOddHeadersSentInPieces)
{
    Connection connection;
    connection.link.serverSends("HTTP/1.1 200 OK\r\nX-Odd:   spaced value  \r\n");
    connection.link.serverSends("\tFolded: yes\r\nX-Empty:\r\nContent-Length: 11\r\n");
    connection.link.serverSends("\r\nhello");
    connection.link.serverSends(" worldNEXT");
    HttpResponse response;
    response.m_timeout = 10000;
    response.readMessage(connection.buffered);
    EXPECT_EQ(response.m_code, 200);
    EXPECT_EQ(std::as_const(response.m_headers)["x-odd"].value, "spaced value");
    EXPECT_EQ(std::as_const(response.m_headers)["folded"].value, "yes");
    EXPECT_EQ(bodyOf(response), "hello world");
    unsigned char next[4] = {};
    EXPECT_EQ(connection.buffered.read(next, 4, 1000), 4);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(next), 4), "NEXT");
}

TEST(HttpSocketTest, TheServersCloseEndsABodyWithoutLength)
{
    Connection connection;
    connection.link.serverSends("HTTP/1.0 200 OK\r\nContent-Type: text/xml\r\n\r\n<a>");
    connection.link.serverSends("</a>");
    connection.closeServer();
    HttpResponse response;
    response.m_timeout = 10000;
    response.readMessage(connection.buffered);
    EXPECT_EQ(response.m_state, HttpMessage::CompleteState);
    EXPECT_EQ(bodyOf(response), "<a></a>");
}

TEST(HttpSocketTest, TheServersCloseInsideTheHeadIsAnError)
{
    Connection connection;
    connection.link.serverSends("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n");
    connection.closeServer();
    HttpResponse response;
    response.m_timeout = 10000;
    EXPECT_THROW(response.readHeaders(connection.buffered), HttpException);
}

TEST(HttpSocketTest, ASilentServerEndsInATimeOut)
{
    Connection connection;
    connection.link.serverSends("HTTP/1.1 200 OK\r\nContent-Le");
    HttpResponse head;
    head.m_timeout = 100;
    EXPECT_THROW(head.readHeaders(connection.socketStream), TimeoutException);

    Connection body;
    body.link.serverSends("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nab");
    HttpResponse response;
    response.m_timeout = 100;
    EXPECT_THROW(response.readMessage(body.buffered), TimeoutException);
    EXPECT_EQ(bodyOf(response), "ab");
}

TEST(HttpSocketTest, BodyStreamClosesTheConnectionAtTheEndUnlessKept)
{
    Connection connection;
    connection.link.serverSends("abcdef");
    HttpInputStream body(connection.buffered);
    body.m_remaining = 3;
    body.setKeepAlive(false, &connection.link.client);
    EXPECT_EQ(body.read(1000), 'a');
    EXPECT_EQ(body.read(1000), 'b');
    EXPECT_NE(connection.link.client.descriptor, 0);
    EXPECT_EQ(body.read(1000), 'c');
    EXPECT_EQ(connection.link.client.descriptor, 0) << "the last byte of the body closes the connection";
    EXPECT_EQ(body.read(1000), -1);
}

TEST(HttpSocketTest, BodyStreamKeepsAConnectionForTheNextRequest)
{
    Connection connection;
    connection.link.serverSends("abcdefgh");
    HttpInputStream body(connection.buffered);
    body.m_remaining = 5;
    body.setKeepAlive(true, &connection.link.client);
    unsigned char bytes[100] = {};
    int total = 0;
    for (int count = 0; (count = body.read(bytes + total, 100, 1000)) > 0;)
        total += count;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), static_cast<std::size_t>(total)), "abcde");
    EXPECT_EQ(body.available(), 0);
    body.close();
    EXPECT_NE(connection.link.client.descriptor, 0);
    unsigned char next[3] = {};
    EXPECT_EQ(connection.buffered.read(next, 3, 1000), 3) << "the rest belongs to the next answer";
}

TEST(HttpSocketTest, BodyStreamTurnsFailuresIntoResults)
{
    struct Case {
        ChunkStream::Ending ending;
        int remaining;
    };
    for (const Case c :
         {Case{ChunkStream::Ending::Reset, HttpInputStream::kUntilEnd}, Case{ChunkStream::Ending::Reset, 5},
          Case{ChunkStream::Ending::Stall, HttpInputStream::kUntilEnd}}) {
        ChunkStream source({"ab"}, c.ending);
        BufferedInputStream buffered(source);
        HttpInputStream body(buffered);
        body.m_remaining = c.remaining;
        unsigned char bytes[10] = {};
        EXPECT_EQ(body.read(bytes, 10, 10), 2);
        if (c.ending == ChunkStream::Ending::Stall)
            EXPECT_THROW(body.read(bytes, 10, 10), TimeoutException);
        else if (c.remaining < 0)
            EXPECT_EQ(body.read(bytes, 10, 10), -1) << "a failure ends a body without length";
        else
            EXPECT_THROW(body.read(bytes, 10, 10), IOException) << "a body with a length is cut short";
    }
}

} // namespace
