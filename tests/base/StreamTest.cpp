/*
 * Tests line reading in InputStream, the buffering in BufferedInputStream and line writing in
 * OutputStream. A ScriptedStream plays the source: it delivers given pieces of text, raises
 * time-outs at given places and records the size and time-out of the requests it gets. The tests
 * compare those records as well as the bytes, so they also fix how often and for how long the
 * source is asked. RecordingOutput does the same for the writing side.
 */
#include "ScriptedStream.h"
#include "base/BufferedInputStream.h"
#include "base/OutputStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using test::ScriptedStream;

std::vector<std::string> readLines(InputStream& stream, int count)
{
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
        lines.emplace_back(stream.readLine().toStdString());
    return lines;
}

TEST(InputStream, readLineEndsLinesAtALineFeed)
{
    struct Case {
        const char* input;
        std::vector<std::string> lines;
    };
    // One more line is asked for than the input has, and at the end readLine() gives an empty line
    // instead of throwing. A carriage return is dropped before a line feed or the end ("x\r" gives
    // "x") but kept inside a line ("a\rb"). The byte 0xff must not be taken for the end mark -1.
    const Case cases[] = {
        {"ab\r\ncd\n", {"ab", "cd", ""}}, {"a\rb\n", {"a\rb", ""}}, {"\n\r\n", {"", "", ""}},
        {"tail", {"tail", ""}},           {"x\r", {"x", ""}},       {"\xff\x80\n", {"\xff\x80", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        ScriptedStream stream({c.input});
        EXPECT_EQ(readLines(stream, static_cast<int>(c.lines.size())), c.lines);
    }
}

TEST(InputStream, readLineEnforcesTheMaximumLineSize)
{
    // The line feed does not count towards the limit: "abc\n" is three characters long, and so is
    // "ab\r\n" with its carriage return.
    ScriptedStream fits({"abc\n", "ab\r\n"});
    fits.setMaxLineSize(3);
    EXPECT_EQ(readLines(fits, 2), (std::vector<std::string>{"abc", "ab"}));

    // The character past the limit is refused; what came before stays for the next call.
    ScriptedStream tooLong({"abcd\n"});
    tooLong.setMaxLineSize(3);
    EXPECT_THROW(tooLong.readLine(), InputStream::LineSizeLimitExceeded);
    EXPECT_EQ(tooLong.readLine(), "abc");

    ScriptedStream returnTooLate({"abc\r\n"}); // the carriage return counts
    returnTooLate.setMaxLineSize(3);
    EXPECT_THROW(returnTooLate.readLine(), IOException);
}

TEST(InputStream, readLineGoesOnWithAHalfLineAfterATimeOut)
{
    // The second time-out falls between "\r" and "\n". The carriage return must be held over to
    // the next call, which alone can tell whether it ends the line or belongs to it.
    ScriptedStream stream({"he", ScriptedStream::kTimeout, "llo\r", ScriptedStream::kTimeout, "\nnext\n"});
    EXPECT_THROW(stream.readLine(), TimeoutException);
    EXPECT_THROW(stream.readLine(), TimeoutException);
    EXPECT_EQ(readLines(stream, 2), (std::vector<std::string>{"hello", "next"}));
}

TEST(InputStream, readLineWaitsOnlyTheTimeLeft)
{
    ScriptedStream unlimited({"ab\n"});
    unlimited.readLine();
    // One request per character, for "a", "b" and the line feed, each with the unlimited -1 passed
    // on unchanged.
    EXPECT_EQ(unlimited.timeouts, (std::vector<int>{-1, -1, -1}));

    ScriptedStream limited({"abc\n"});
    limited.setDefaultTimeout(60'000);
    limited.readLine();
    ASSERT_EQ(limited.timeouts.size(), 4u);
    EXPECT_EQ(limited.timeouts.front(), 60'000);
    // Later requests get what is left of the 60 seconds. Two may be equal when they fall within
    // the same millisecond, but none may drop below 0, since -1 would mean waiting without limit.
    for (std::size_t i = 1; i < limited.timeouts.size(); ++i) {
        EXPECT_LE(limited.timeouts[i], limited.timeouts[i - 1]);
        EXPECT_GE(limited.timeouts[i], 0);
    }

    // A source too slow for the time-out: the line so far is kept.
    ScriptedStream slow({"ab", "c\n"});
    slow.setDefaultTimeout(5);
    slow.setDelay(10ms);
    EXPECT_THROW(slow.readLine(), TimeoutException);
    slow.setDefaultTimeout(-1);
    EXPECT_EQ(slow.readLine(), "abc");
}

TEST(BufferedInputStream, aBlockReadAsksTheSourceOnceForAtMostOneBuffer)
{
    ScriptedStream source({std::string(30000, 'x')});
    BufferedInputStream stream(source);
    std::vector<unsigned char> buffer(50000);
    // The buffer holds 10000 bytes, so a request for 50000 is answered with 10000 from a single
    // request, and the caller's time-out of 7 reaches the source.
    EXPECT_EQ(stream.read(buffer.data(), 50000, 7), BufferedInputStream::kBufferSize);
    EXPECT_EQ(source.askedSizes, (std::vector<int>{BufferedInputStream::kBufferSize}));
    EXPECT_EQ(source.timeouts, (std::vector<int>{7}));

    // The buffer is empty again, so this small read fills it whole: 20000 of the 30000 bytes have
    // now left the source, 4 are handed out and 9996 stay buffered.
    EXPECT_EQ(stream.read(buffer.data(), 4, 0), 4);
    EXPECT_EQ(stream.available(), (10000 - 4) + 10000);         // read ahead, and left in the source
    EXPECT_EQ(stream.read(buffer.data(), 50000, 0), 10000 - 4); // what is buffered, without asking the source
    EXPECT_EQ(source.askedSizes.size(), 2u);
}

TEST(BufferedInputStream, handsOutBytesThenTheEndAndPassesTimeOutsThrough)
{
    ScriptedStream source({"ab", ScriptedStream::kTimeout, "c"});
    source.setDefaultTimeout(1);
    BufferedInputStream stream(source);
    EXPECT_EQ(stream.read(), 'a');
    EXPECT_EQ(stream.read(), 'b');
    // The time-out is no end of the stream: the next read goes on with "c".
    EXPECT_THROW(stream.read(), TimeoutException);
    EXPECT_EQ(stream.read(), 'c');
    EXPECT_EQ(stream.read(), -1);
    unsigned char byte = 0;
    EXPECT_EQ(stream.read(&byte, 1, 0), -1);

    BufferedInputStream unattached;
    EXPECT_EQ(unattached.read(), -1);
    EXPECT_EQ(unattached.available(), 0);
}

TEST(BufferedInputStream, attachDropsWhatWasReadAhead)
{
    ScriptedStream first({"abc"});
    ScriptedStream second({"xyz"});
    BufferedInputStream stream(first);
    // This read moves all of "abc" into the buffer, so "bc" is what attach() has to drop.
    EXPECT_EQ(stream.read(), 'a');
    stream.attach(second);
    EXPECT_EQ(stream.read(), 'x');
    stream.detach();
    EXPECT_EQ(stream.read(), -1);
    EXPECT_EQ(first.available(), 0); // the first source was read once, and not closed or read again
}

TEST(BufferedInputStream, theReadAheadBeyondALineCanBeTakenOver)
{
    ScriptedStream source({"HTTP/1.1 200 OK\r\n\r\nbody"});
    BufferedInputStream stream(source);
    stream.setMaxLineSize(1000);
    EXPECT_EQ(stream.readLine(), "HTTP/1.1 200 OK");
    EXPECT_EQ(stream.readLine(), "");

    // The two lines take 17 + 2 = 19 bytes. The four bytes of "body" are unread and lie between
    // position() and end().
    const auto* begin = stream.buffer().items() + stream.position();
    EXPECT_EQ(std::string(begin, stream.buffer().items() + stream.end()), "body");
    // Marks the bytes as used, so they are not handed out a second time.
    stream.setPosition(stream.end());
    EXPECT_EQ(stream.read(), -1);
}

// Keeps one entry per write call, which shows how the output was divided and not only what it was.
class RecordingOutput : public OutputStream {
public:
    void write(unsigned char byte) override { writes.emplace_back(1, static_cast<char>(byte)); }
    void write(const unsigned char* data, int length) override
    {
        writes.emplace_back(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
    }

    std::vector<std::string> writes;
};

TEST(OutputStream, writeLineWritesTheTextAndALineFeedAtOnce)
{
    RecordingOutput output;
    output.writeLine("GET / HTTP/1.1");
    // A null text counts as an empty line. Each call must give a single entry, with the text and
    // its line feed in one write.
    output.writeLine(nullptr);
    output.writeLine("");
    EXPECT_EQ(output.writes, (std::vector<std::string>{"GET / HTTP/1.1\n", "\n", "\n"}));
}

} // namespace
