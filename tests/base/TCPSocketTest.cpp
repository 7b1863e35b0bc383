/*
 * Checks who owns a TCPSocket's descriptor after creation, move and destruction, and what accept()
 * reports with and without a client.
 */
#include "base/TCPSocket.h"

#include "LoopbackConnection.h"
#include "base/SocketSystem.h"

#include <gtest/gtest.h>

#include <fcntl.h>

namespace {

bool isOpen(int fd)
{
    // Reading the descriptor's flags changes nothing and fails once it is closed.
    return fcntl(fd, F_GETFD) != -1;
}

TEST(TCPSocket, closesItsDescriptorAndHandsItOn)
{
    int fd = 0;
    {
        TCPSocket socket;
        EXPECT_EQ(socket.timeout, 1000);
        EXPECT_EQ(socket.sendTimeout, -1);
        fd = socket.create();
        // The move sets the source to 0, so only the new owner closes the descriptor when both go
        // out of scope.
        TCPSocket owner(std::move(socket));
        EXPECT_EQ(socket.descriptor, 0);
        EXPECT_EQ(owner.descriptor, fd);
    }
    EXPECT_FALSE(isOpen(fd));
}

TEST(TCPSocket, acceptAnswersFalseWhenNobodyCame)
{
    test::LoopbackListener listener;
    listener.socket.timeout = 0;
    TCPSocket client;
    SockAddress peer;
    // With a time-out of 0 accept() answers at once, and the client stays empty.
    EXPECT_FALSE(listener.socket.accept(client, peer));
    EXPECT_EQ(client.descriptor, 0);

    TCPSocket notListening;
    notListening.create();
    EXPECT_FALSE(notListening.accept(client, peer)); // failures too
    EXPECT_EQ(client.descriptor, 0);
}

TEST(TCPSocket, acceptGivesTheNewConnectionAndItsPeer)
{
    const test::LoopbackConnection connection;
    EXPECT_NE(connection.server.descriptor, 0);
    // The port the client uses locally is the one the server sees as its peer's.
    EXPECT_EQ(SocketSystem::getPeerPort(connection.server.descriptor),
              SocketSystem::getLocalPort(connection.client.descriptor));
}

} // namespace
