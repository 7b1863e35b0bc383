/*
 * Feeds HTTP responses to the message parser in two ways: pushed in with addData, or pulled from a
 * scripted ChunkStream by readHeaders and readMessage. The tests follow the message from the start
 * line through headers and body to completion, and check which bytes reach the body and which are
 * left over in the buffer or the stream. Malformed or shortened messages are expected to end in
 * HttpException, a reset stream in IOException where the message is still incomplete, and silence
 * in TimeoutException. Filling a body from a stream and building repeated header lines are checked
 * at the end.
 */
#include "net/HttpMessage.h"

#include "ChunkStream.h"
#include "net/HttpException.h"
#include "net/HttpResponse.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

using test::ChunkStream;

// The length comes from count(), so a zero byte inside the body would not cut the string short.
std::string bodyOf(const HttpMessage& message)
{
    return {reinterpret_cast<const char*>(message.m_body.items()), static_cast<std::size_t>(message.m_body.count())};
}

// Returns the buffer from its first byte. A caller that wants only the bytes not yet consumed has
// to skip m_readPos of them.
std::string bufferOf(const HttpMessage& message)
{
    return {reinterpret_cast<const char*>(message.m_buffer.items()),
            static_cast<std::size_t>(message.m_buffer.count())};
}

void feed(HttpMessage& message, const std::string& bytes)
{
    message.addData(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

const std::string kFiveBytes = "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nServer: test\r\n\r\nhello";

TEST(HttpMessageTest, OneCallAndEverySplitGiveTheSameMessage)
{
    // The range includes both ends, so the first and the last round each make one call with no
    // bytes at all. The rounds between them cut every line end between CR and LF and also cut
    // through names and numbers.
    for (std::size_t split = 0; split <= kFiveBytes.size(); ++split) {
        HttpResponse response;
        feed(response, kFiveBytes.substr(0, split));
        feed(response, kFiveBytes.substr(split));
        EXPECT_EQ(response.m_state, HttpMessage::CompleteState) << split;
        EXPECT_EQ(response.m_code, 200) << split;
        EXPECT_EQ(response.m_contentLength, 5) << split;
        EXPECT_EQ(response.m_hasContentLength, 1) << split;
        // The const view keeps this lookup from adding a "server" header when none was parsed.
        EXPECT_EQ(std::as_const(response.m_headers)["server"].value, "test") << split;
        EXPECT_EQ(bodyOf(response), "hello") << split;
    }
    HttpResponse byteByByte;
    for (const char byte : kFiveBytes)
        feed(byteByByte, std::string(1, byte));
    EXPECT_EQ(byteByByte.m_state, HttpMessage::CompleteState);
    EXPECT_EQ(bodyOf(byteByByte), "hello");
}

TEST(HttpMessageTest, BytesBeyondTheLengthStayInTheBuffer)
{
    HttpResponse response;
    feed(response, kFiveBytes + "NEXT");
    EXPECT_EQ(response.m_state, HttpMessage::CompleteState);
    EXPECT_EQ(bodyOf(response), "hello");
    EXPECT_EQ(bufferOf(response).substr(static_cast<std::size_t>(response.m_readPos)), "NEXT");
}

TEST(HttpMessageTest, BareLineFeedsWaitForOneMoreByte)
{
    HttpResponse response;
    // After a bare LF the parser cannot tell whether a CR belonging to the same line end will
    // follow. It therefore waits for one more byte; here "x" settles the question and then counts
    // as the body.
    feed(response, "HTTP/1.1 200 OK\nContent-Length: 1\n\n");
    EXPECT_EQ(response.m_state, HttpMessage::HeadersState) << "the last line end is not seen yet";
    feed(response, "x");
    EXPECT_EQ(response.m_state, HttpMessage::CompleteState);
    EXPECT_EQ(bodyOf(response), "x");

    HttpResponse reversed;
    feed(reversed, "HTTP/1.1 200 OK\n\rContent-Length: 2\n\r\n\rab");
    EXPECT_EQ(reversed.m_state, HttpMessage::CompleteState) << "LF CR is one line end";
    EXPECT_EQ(reversed.m_headers.count(), 1);
    EXPECT_EQ(bodyOf(reversed), "ab");
}

TEST(HttpMessageTest, FirstContentLengthCountsAndZeroCompletesAtTheBlankLine)
{
    HttpResponse twice;
    // The two names differ only in case, so they are the same header given twice; the value 5
    // stands and the 9 is ignored.
    feed(twice, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\ncontent-length: 9\r\n\r\n");
    EXPECT_EQ(twice.m_contentLength, 5);

    HttpResponse empty;
    // With a length of 0 there is no body byte to wait for, so the blank line itself completes the
    // message.
    feed(empty, "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(empty.m_state, HttpMessage::CompleteState);
    EXPECT_TRUE(empty.m_body.isEmpty());

    HttpResponse none;
    feed(none, "HTTP/1.0 200 OK\r\n\r\nsome");
    EXPECT_EQ(none.m_state, HttpMessage::BodyState) << "only the end of the connection ends it";
    EXPECT_EQ(none.m_hasContentLength, 0);
    feed(none, " more");
    EXPECT_EQ(bodyOf(none), "some more");
}

TEST(HttpMessageTest, OddHeaderLinesAreTrimmedOrRefused)
{
    HttpResponse odd;
    // A name ends at the first colon, so the later colons of X-Url stay in its value. Blanks are
    // trimmed at both ends of a name or value, but the two blanks inside "a  b" are kept.
    feed(odd, "HTTP/1.1 200 OK\r\nX-Spaced :   a  b  \r\n\tX-Folded: yes\r\nX-Empty:\r\nX-Url: http://h:1/\r\n\r\n");
    ASSERT_EQ(odd.m_headers.count(), 4);
    EXPECT_EQ(odd.m_headers.at(0).name, "X-Spaced");
    EXPECT_EQ(odd.m_headers.at(0).value, "a  b");
    EXPECT_EQ(odd.m_headers.at(1).name, "X-Folded") << "a folded line is a header of its own";
    EXPECT_EQ(odd.m_headers.at(2).value, "");
    EXPECT_EQ(odd.m_headers.at(3).value, "http://h:1/");

    for (const char* line : {"NoColon", ": no name", "  folded continuation"}) {
        HttpResponse response;
        EXPECT_THROW(feed(response, std::string("HTTP/1.1 200 OK\r\n") + line + "\r\n\r\n"), HttpException) << line;
    }
}

TEST(HttpMessageTest, ContentLengthThatIsNoLengthIsRefused)
{
    // The length has to consist of digits alone, which rules out "-0" and "+5" although both are
    // numbers. 2147483648 is one more than INT_MAX, and the last value does not even fit into 64
    // bits.
    for (const char* value : {"-1", "-0", "+5", "abc", "5 5", "0x10", "12abc", "2147483648", "99999999999999999999"}) {
        HttpResponse response;
        EXPECT_THROW(feed(response, std::string("HTTP/1.1 200 OK\r\nContent-Length: ") + value + "\r\n\r\n"),
                     HttpException)
            << value;
    }
    HttpResponse largest;
    feed(largest, "HTTP/1.1 200 OK\r\nContent-Length: 2147483647\r\n\r\nabc");
    EXPECT_EQ(largest.m_contentLength, INT_MAX);
    EXPECT_EQ(bodyOf(largest), "abc");
    EXPECT_LT(largest.m_body.capacity(), 64 * 1024) << "the body grows with what arrives, not with what is announced";
}

TEST(HttpMessageTest, LineAfterCompletionAndOverlongHeadAreRefused)
{
    HttpResponse complete;
    feed(complete, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    // Bytes after completion are only collected at first, so "partial" raises nothing. The line
    // end in the next call turns them into a line, and that is what gets refused.
    feed(complete, "partial");
    EXPECT_THROW(feed(complete, "\r\nmore"), HttpException);

    HttpResponse endless;
    feed(endless, "HTTP/1.1 200 OK\r\n");
    // A line is 10 + 1000 + 2 = 1012 bytes, so the loop offers about a million bytes of head
    // without ever sending the blank line.
    const std::string line = "X-Filler: " + std::string(1000, 'x') + "\r\n";
    const auto feedForEver = [&endless, &line] {
        for (int i = 0; i < 1000; ++i)
            feed(endless, line);
    };
    EXPECT_THROW(feedForEver(), HttpException);
    EXPECT_LE(endless.m_buffer.count(), 2 * HttpMessage::kMaxHeadSize);
}

TEST(HttpMessageTest, ClearReturnsToTheStartAndKeepsTheTimeout)
{
    HttpResponse response;
    // Set before clear() to show that the timeout is a setting that outlives a message, unlike the
    // parsing state checked below.
    response.m_timeout = 1234;
    feed(response, kFiveBytes);
    response.clear();
    EXPECT_EQ(response.m_state, HttpMessage::StartLineState);
    EXPECT_EQ(response.m_headers.count(), 0);
    EXPECT_TRUE(response.m_body.isEmpty());
    EXPECT_TRUE(response.m_buffer.isEmpty());
    EXPECT_EQ(response.m_readPos, 0);
    EXPECT_EQ(response.m_contentLength, HttpMessage::kUndetermined);
    EXPECT_EQ(response.m_hasContentLength, HttpMessage::kUndetermined);
    EXPECT_EQ(response.m_code, 0);
    EXPECT_EQ(response.m_timeout, 1234);
    EXPECT_GE(response.m_body.capacity(), HttpMessage::kMinimumCapacity);
    // Feeding the same bytes again proves that no leftover state, such as a length or a read
    // position, disturbs the next message.
    feed(response, kFiveBytes);
    EXPECT_EQ(bodyOf(response), "hello");
}

TEST(HttpMessageTest, ReadHeadersRefusesAHeadThatTheStreamCutsShort)
{
    // The cuts fall at different places: before the first byte, inside the start line, after it,
    // after a whole header, inside a header name and between the CR and LF of the blank line.
    for (const char* bytes : {"", "HTTP/1.1 200 OK", "HTTP/1.1 200 OK\r\n", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n",
                              "HTTP/1.1 200 OK\r\nContent-Le", "HTTP/1.1 200 OK\r\n\r"}) {
        ChunkStream stream({bytes});
        HttpResponse response;
        EXPECT_THROW(response.readHeaders(stream), HttpException) << bytes;
    }
    ChunkStream broken({"HTTP/1.1 200 OK\r\n"}, ChunkStream::Ending::Reset);
    HttpResponse response;
    EXPECT_THROW(response.readHeaders(broken), IOException);
}

TEST(HttpMessageTest, ReadHeadersTakesNoByteBeyondTheHead)
{
    ChunkStream stream({"HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: Basic realm=\"x\"\r\n"
                        "Content-Length: 3\r\n\r\nabcNEXT"});
    HttpResponse response;
    // The three body bytes stay in the stream although their length is already known. Whoever
    // takes over the stream after the head, here a proxy's answer, finds it exactly behind the
    // blank line.
    response.readHeaders(stream);
    EXPECT_EQ(response.m_state, HttpMessage::BodyState);
    EXPECT_EQ(response.m_code, 407);
    EXPECT_EQ(response.m_reason, "Proxy Authentication Required");
    EXPECT_EQ(stream.unread(), "abcNEXT");
    response.readHeaders(stream);
    EXPECT_EQ(stream.unread(), "abcNEXT") << "a read head is not read again";
}

TEST(HttpMessageTest, ReadHeadersWaitsThroughTheTimeOutsOfSingleReads)
{
    // One time-out falls inside the status code and one between CR and LF. The code still reads
    // 200 and the header still ends properly, so the part read before a time-out has to be kept.
    ChunkStream stream({"HTTP/1.1 2", ChunkStream::kTimeout, "00 OK\r\nA: b\r", ChunkStream::kTimeout, "\n\r\n"});
    HttpResponse response;
    response.readHeaders(stream);
    EXPECT_EQ(response.m_code, 200);
    EXPECT_EQ(std::as_const(response.m_headers)["A"].value, "b");
}

TEST(HttpMessageTest, ReadHeadersEndsAtItsOwnTimeLimit)
{
    ChunkStream stream({"HTTP/1.1 200 OK\r\n"}, ChunkStream::Ending::Stall);
    HttpResponse response;
    // The stream goes quiet after the start line, so the wait has to end through the message's own
    // limit. A low value keeps the test short.
    response.m_timeout = 100;
    EXPECT_THROW(response.readHeaders(stream), TimeoutException);
}

TEST(HttpMessageTest, ReadHeadersKeepsTheStreamsLineLimit)
{
    ChunkStream stream({"HTTP/1.1 200 OK\r\nX-Long: " + std::string(100, 'x') + "\r\n\r\n"});
    // The start line has 15 characters and fits, while the X-Long line has 8 + 100 = 108 and does
    // not. The stream's own exception comes through unchanged.
    stream.setMaxLineSize(64);
    HttpResponse response;
    EXPECT_THROW(response.readHeaders(stream), InputStream::LineSizeLimitExceeded);
}

TEST(HttpMessageTest, ReadMessageReadsALengthBodyAndNoMore)
{
    // The body is spread over three chunks, 3 + 2 + 6 = 11 bytes, and the first of them arrives
    // together with the head.
    ChunkStream stream({"HTTP/1.1 200 OK\r\nContent-Length: 11\r\n\r\nhel", "lo", " world", "NEXT"});
    HttpResponse response;
    response.readMessage(stream);
    EXPECT_EQ(response.m_state, HttpMessage::CompleteState);
    EXPECT_EQ(bodyOf(response), "hello world");
    EXPECT_EQ(stream.unread(), "NEXT");
}

TEST(HttpMessageTest, ReadMessageEndsABodyWithoutLengthAtTheEndOfTheStream)
{
    // Without a length the end of the stream is the only mark for the end of the body, so a reset
    // completes the message just as an orderly close does.
    for (const ChunkStream::Ending ending : {ChunkStream::Ending::Close, ChunkStream::Ending::Reset}) {
        ChunkStream stream({"HTTP/1.0 200 OK\r\nServer: x\r\n\r\n", "first ", std::string(30000, 'b')}, ending);
        HttpResponse response;
        response.readMessage(stream);
        EXPECT_EQ(response.m_state, HttpMessage::CompleteState);
        EXPECT_EQ(bodyOf(response), "first " + std::string(30000, 'b'));
    }
}

TEST(HttpMessageTest, ReadMessageRefusesALengthBodyCutShort)
{
    ChunkStream closed({"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n", "short"});
    HttpResponse response;
    EXPECT_THROW(response.readMessage(closed), HttpException);
    EXPECT_EQ(response.m_state, HttpMessage::BodyState);

    ChunkStream broken({"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n", "short"}, ChunkStream::Ending::Reset);
    // The same response is used again, and it still stands in the middle of a body, so it must be
    // cleared before it can read a new head.
    response.clear();
    EXPECT_THROW(response.readMessage(broken), IOException);

    // A single time-out within the body ends readMessage, whereas readHeaders goes on waiting
    // until its own limit has passed.
    ChunkStream stalled({"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n", "short", ChunkStream::kTimeout});
    response.clear();
    EXPECT_THROW(response.readMessage(stalled), TimeoutException);
}

TEST(HttpMessageTest, ReadMessageGrowsAHugeLengthOnlyWithTheBytesReceived)
{
    ChunkStream stream({"HTTP/1.1 200 OK\r\nContent-Length: 2147483647\r\n\r\n", "only this much"});
    HttpResponse response;
    EXPECT_THROW(response.readMessage(stream), HttpException);
    EXPECT_EQ(bodyOf(response), "only this much");
    EXPECT_LT(response.m_body.capacity(), 64 * 1024);
    // The reader asks for at most one chunk at a time, never for the 2147483647 bytes announced,
    // so memory use follows the bytes that really arrive.
    EXPECT_LE(stream.largestRequest, HttpMessage::kReadChunkSize);
}

TEST(HttpMessageTest, SetBodyTakesTheWholeStreamAndSetsItsLength)
{
    // The empty chunk in the middle must not be taken for the end of the stream: 3000 + 2000 =
    // 5000 bytes are expected.
    ChunkStream stream({std::string(3000, 'a'), "", std::string(2000, 'b')});
    HttpResponse response;
    response.setBody(stream);
    EXPECT_EQ(response.m_body.count(), 5000);
    EXPECT_EQ(response.m_contentLength, 5000);
    EXPECT_EQ(response.m_hasContentLength, 1);
    EXPECT_EQ(std::as_const(response.m_headers)["content-length"].value, "5000");
    EXPECT_EQ(response.m_headers.count(), 1);
}

TEST(HttpMessageTest, MultiHeaderGivesOneLinePerCommaPiece)
{
    // Pieces are cut at the commas and not trimmed, so " POST" keeps its blank and its line shows
    // two. The gap in ",," and the one after the last comma each give an empty line, making five.
    // A wholly empty value gives no line at all.
    EXPECT_EQ(HttpMessage::makeMultyHeader("Allow", "GET, POST,,HEAD,"),
              "Allow: GET\r\nAllow:  POST\r\nAllow: \r\nAllow: HEAD\r\nAllow: \r\n");
    EXPECT_EQ(HttpMessage::makeMultyHeader("Allow", ""), "");
    EXPECT_EQ(HttpMessage::makeMultyHeader("Allow", nullptr), "");
}

} // namespace
