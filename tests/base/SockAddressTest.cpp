/*
 * Checks how SockAddress turns text into an IPv4 address and port, and how it stores both. The
 * parsing tests run over tables and start from a known earlier value, so they show both what
 * success overwrites and what failure leaves alone.
 */
#include "base/SockAddress.h"

#include "base/SocketSystem.h"

#include <gtest/gtest.h>

namespace {

TEST(SockAddress, parseIPString)
{
    struct Case {
        const char* text;
        bool valid;
        const char* dotted;
    };
    const Case cases[] = {
        {"10.1.2.3", true, "10.1.2.3"},
        {"10..2.3", true, "10.0.2.3"},
        {"255.255.255.255", true, "255.255.255.255"},
        {"...", true, "0.0.0.0"},
        {"10.1.2", false, ""},
        {"10.1.2.3.4", false, ""},
        {"1000.1.1.1", false, ""},
        {"10.a.2.3", false, ""},
        {"256.1.1.1", false, ""},
        {"10.1.2.3 ", false, ""},
        {"", false, ""},
        {nullptr, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "null");
        // A recognisable start value: after a failed parse it must still be there.
        std::uint32_t address = 0x12345678;
        EXPECT_EQ(SockAddress::parseIPString(c.text, address), c.valid);
        if (c.valid)
            EXPECT_EQ(SocketSystem::getIPString(address), c.dotted);
        else
            EXPECT_EQ(address, 0x12345678u);
    }
}

TEST(SockAddress, parseTakesAPortFromTheText)
{
    struct Case {
        const char* text;
        const char* dotted;
        int port;
    };
    // The port follows a colon or a space. Without a separator the default 80 applies, but a
    // separator with no number after it gives port 0. Empty and null text succeed with address
    // 0.0.0.0.
    const Case cases[] = {
        {"127.0.0.1:8080", "127.0.0.1", 8080},
        {"127.0.0.1 8081", "127.0.0.1", 8081},
        {"127.0.0.1", "127.0.0.1", 80},
        {"127.0.0.1:", "127.0.0.1", 0},
        {"127.0.0.1:junk", "127.0.0.1", 0},
        {"localhost:443", "127.0.0.1", 443},
        {"", "0.0.0.0", 80},
        {nullptr, "0.0.0.0", 80},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text ? c.text : "null");
        SockAddress address;
        address.setAddressHostOrder(0x01020304, 1);
        EXPECT_TRUE(address.parse(c.text, 80));
        EXPECT_EQ(address.getIPString(), c.dotted);
        EXPECT_EQ(address.getPort(), c.port);
    }
}

TEST(SockAddress, anUnresolvableTextLeavesTheAddressAsItWas)
{
    SockAddress address;
    address.setAddressHostOrder(0x01020304, 1);
    // The top-level name "invalid" is reserved and never resolves, so this lookup is bound to
    // fail. The port in the text must not be taken over either.
    EXPECT_FALSE(address.parse("nowhere.invalid:80", 80));
    EXPECT_EQ(address.getIPString(), "1.2.3.4");
    EXPECT_EQ(address.getPort(), 1);
}

TEST(SockAddress, valuesAndByteOrder)
{
    SockAddress address;
    EXPECT_EQ(address.getIPString(), "0.0.0.0");
    EXPECT_EQ(address.getPort(), 0);
    EXPECT_EQ(address.data()->sa_family, AF_INET);

    address.setAddressHostOrder(0x7f000001, 8080);
    EXPECT_EQ(address.getIPString(), "127.0.0.1");
    EXPECT_EQ(address.getAddressHostOrder(), 0x7f000001u);
    // The socket structure holds the port in network order, whereas getPort gives it in host
    // order.
    EXPECT_EQ(reinterpret_cast<const sockaddr_in*>(address.data())->sin_port, htons(8080));

    address.setAddressHostOrder(0x7f000002, -1); // a negative port keeps the port
    EXPECT_EQ(address.getPort(), 8080);
    // The highest port is 65535, so 70000 is out of range.
    address.setPort(70000); // so does one that is no port number
    EXPECT_EQ(address.getPort(), 8080);
}

} // namespace
