/*
 * Checks the stream over a socket: its time-outs, its end, its errors and its life without a
 * socket. Reads throw TimeoutException when nothing comes in time, return -1 at the end and throw
 * IOException for other failures. Most tests use a loopback connection whose server end sends or
 * closes on cue.
 */
#include "base/SocketInputStream.h"

#include "LoopbackConnection.h"
#include "base/BufferedInputStream.h"
#include "base/SocketSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>

#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

TEST(SocketInputStream, nothingInTimeThrowsAndThePeersCloseEndsTheStream)
{
    test::LoopbackConnection connection;
    SocketInputStream stream(connection.client);
    std::array<unsigned char, 8> buffer{};
    EXPECT_THROW(stream.read(0), TimeoutException);
    EXPECT_THROW(stream.read(buffer.data(), 8, 0), TimeoutException);

    constexpr int kTimeout = 100;
    stream.setDefaultTimeout(kTimeout);
    const auto start = Clock::now();
    // Without an argument, read uses the default time-out, and it must wait at least that long
    // before it throws.
    EXPECT_THROW(stream.read(), TimeoutException);
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(kTimeout));

    connection.serverSends("ab");
    EXPECT_EQ(stream.read(-5), 'a'); // below -1: no limit
    EXPECT_EQ(stream.available(), 1);
    // Eight bytes are asked for and one is left: a block read returns what is there and doesn't
    // wait to fill the buffer.
    EXPECT_EQ(stream.read(buffer.data(), 8, -1), 1);

    connection.server.close();
    // The end lasts: a second read after the peer's close gives -1 again.
    EXPECT_EQ(stream.read(-1), -1);
    EXPECT_EQ(stream.read(buffer.data(), 8, -1), -1);
}

TEST(SocketInputStream, readLineGoesOnWithAHalfLineAfterATimeOut)
{
    test::LoopbackConnection connection;
    SocketInputStream socketStream(connection.client);
    socketStream.setDefaultTimeout(100);
    BufferedInputStream stream(socketStream);
    stream.setDefaultTimeout(100);
    stream.setMaxLineSize(1000);

    connection.serverSends("Content-Le");
    // The time-out comes in mid-line. The ten characters already received must be kept, since the
    // next readLine returns them joined with the rest.
    EXPECT_THROW(stream.readLine(), TimeoutException);
    connection.serverSends("ngth: 5\r\nnext");
    EXPECT_EQ(stream.readLine(), "Content-Length: 5");
    connection.server.close();
    // The last line has no line break, so the end of the stream completes it; after that readLine
    // gives empty text.
    EXPECT_EQ(stream.readLine(), "next");
    EXPECT_EQ(stream.readLine(), "");
}

TEST(SocketInputStream, otherFailuresBecomeIOException)
{
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    // With a byte waiting, the pipe is readable, so the unlimited reads below don't block but fail
    // because a pipe is no socket.
    ASSERT_EQ(write(pipeEnds[1], "x", 1), 1);
    SocketInputStream notASocket(pipeEnds[0]);
    EXPECT_THROW(notASocket.read(-1), IOException);
    unsigned char byte = 0;
    EXPECT_THROW(notASocket.read(&byte, 1, -1), IOException);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    EXPECT_THROW(notASocket.read(0), IOException); // no longer open
    EXPECT_THROW(notASocket.available(), IOException);
}

TEST(SocketInputStream, withoutASocketTheStreamIsAtItsEnd)
{
    SocketInputStream stream;
    // With nothing attached, a read reports the end at once, not a time-out.
    EXPECT_EQ(stream.read(0), -1);
    EXPECT_EQ(stream.available(), 0);

    const test::LoopbackConnection connection;
    stream.attach(connection.client);
    EXPECT_EQ(stream.descriptor(), connection.client.descriptor);
    // Closing the stream only detaches it: the descriptor goes back to 0, and the socket still
    // belongs to the connection.
    stream.close();
    EXPECT_EQ(stream.descriptor(), 0);
    EXPECT_TRUE(SocketSystem::canWrite(connection.client.descriptor, 0)); // the socket stays open
}

} // namespace
