#include "net/HttpResponse.h"

#include "net/HttpException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

void feed(HttpMessage& message, const std::string& bytes)
{
    message.addData(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

std::string bytesToSend(HttpMessage& message)
{
    ByteArray bytes;
    message.getBufferToSend(bytes);
    return {reinterpret_cast<const char*>(bytes.items()), static_cast<std::size_t>(bytes.count())};
}

TEST(HttpResponseTest, StatusLinesGiveVersionCodeAndReason)
{
    struct Case {
        const char* line;
        const char* version;
        int code;
        const char* reason;
    };
    const Case cases[] = {
        {"HTTP/1.1 200 Connection established", "HTTP/1.1", 200, "Connection established"},
        {"HTTP/1.0 404", "HTTP/1.0", 404, ""},
        {"HTTP/1.1 abc Bad", "HTTP/1.1", 0, "Bad"},
        {"  HTTP/1.1   302   Found  ", "HTTP/1.1", 302, "Found"},
        {"HTTP/1.1 407x Odd", "HTTP/1.1", 407, "Odd"},
    };
    for (const Case& c : cases) {
        HttpResponse response;
        feed(response, std::string(c.line) + "\r\n\r\n");
        EXPECT_EQ(response.m_version, c.version) << c.line;
        EXPECT_EQ(response.m_code, c.code) << c.line;
        EXPECT_EQ(response.m_reason, c.reason) << c.line;
    }
    for (const char* line : {"HTTP/1.1", ""}) {
        HttpResponse response;
        EXPECT_THROW(feed(response, std::string(line) + "\r\n\r\n"), HttpException) << line;
        EXPECT_EQ(response.m_state, HttpMessage::HeadersState);
    }
}

TEST(HttpResponseTest, ReasonPhrasesByExactCodeThenByHundred)
{
    struct Case {
        int code;
        const char* reason;
    };
    const Case cases[] = {
        {204, "No Content"},
        {304, "Not Modified"},
        {404, "Not Found"},
        {540, "Tarvo is being administered by another user. Please try later."},
        {101, "Continue"},
        {201, "OK"},
        {302, "Multiple Choices"},
        {407, "Bad Request"},
        {503, "Internal Server Error"},
        {999, "Unknown error"},
        {99, "Unknown error"},
        {600, "Unknown error"},
        {-200, "Unknown error"},
    };
    for (const Case& c : cases) {
        HttpResponse response;
        response.setResponseCode(c.code);
        EXPECT_EQ(response.m_code, c.code);
        EXPECT_EQ(response.m_reason, c.reason) << c.code;
    }
}

TEST(HttpResponseTest, ABuiltResponseReadsBackAsItWasWritten)
{
    HttpResponse response;
    response.m_version = "HTTP/1.0";
    response.setResponseCode(200);
    const std::string body = "12345";
    response.setBody(reinterpret_cast<const unsigned char*>(body.data()), static_cast<int>(body.size()));
    const std::string bytes = bytesToSend(response);
    EXPECT_EQ(bytes, "HTTP/1.0 200 OK\r\nContent-Length: 5\r\n\r\n12345");

    HttpResponse read;
    feed(read, bytes);
    EXPECT_EQ(read.m_state, HttpMessage::CompleteState);
    EXPECT_EQ(read.m_code, 200);
    EXPECT_EQ(read.m_reason, "OK");

    response.setBody(nullptr, 5);
    EXPECT_EQ(bytesToSend(response), "HTTP/1.0 200 OK\r\nContent-Length: 0\r\n\r\n");

    HttpResponse unparsed;
    unparsed.setResponseCode(404);
    EXPECT_EQ(bytesToSend(unparsed), " 404 Not Found\r\n\r\n") << "no version until one is set or parsed";
}

TEST(HttpResponseTest, ClearForgetsTheStatus)
{
    HttpResponse response;
    feed(response, "HTTP/1.1 407 Proxy Authentication Required\r\nContent-Length: 0\r\n\r\n");
    response.clear();
    EXPECT_EQ(response.m_code, 0);
    EXPECT_EQ(response.m_reason, "");
    EXPECT_EQ(response.m_version, "");
    EXPECT_EQ(response.m_state, HttpMessage::StartLineState);
}

} // namespace
