#pragma once

#include "base/String.h"

#include <cstdint>

#include <netinet/in.h>
#include <sys/socket.h>

/// An IPv4 socket address: the platform's `sockaddr_in`, handed unchanged to the socket calls.
///
/// Address and port are kept in network byte order. A fresh value is 0.0.0.0, port 0. Setters that take a port
/// store it only when it is a valid port number (0 to 65535) and keep the old one otherwise, so -1 means "keep".
class SockAddress {
public:
    SockAddress();

    /// Resolves `name` (a null name gives 0.0.0.0) and answers the address in network order; an unknown name throws
    /// `UnknownHostException` and changes nothing.
    std::uint32_t setHostName(const char* name, int port = -1);
    /// The resolver's name for the address; `UnknownHostException` when it knows none.
    String getHostName() const;

    void setAddressHostOrder(std::uint32_t address, int port = -1);
    std::uint32_t getAddressHostOrder() const;
    std::uint32_t getAddress() const { return m_address.sin_addr.s_addr; }
    void setAddress(std::uint32_t networkOrder) { m_address.sin_addr.s_addr = networkOrder; }
    /// In host order.
    int getPort() const;
    void setPort(int port);
    String getIPString() const;

    /// Reads "host", "host:port" or "host port"; a port in the text replaces `port` (an empty or malformed one
    /// reads as 0). An empty text gives 0.0.0.0. False, logged and unchanged when the host cannot be resolved.
    bool parse(const char* text, int port = -1);
    /// Reads dotted IPv4 text into a network-order address: four fields of at most three digits each, an empty field
    /// counting as 0. False for anything else, including a field above 255, so that such a text goes to the resolver.
    static bool parseIPString(const char* text, std::uint32_t& address);

    const sockaddr* data() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    sockaddr* data() { return reinterpret_cast<sockaddr*>(&m_address); }
    static constexpr socklen_t size() { return sizeof(sockaddr_in); }

    bool operator==(const SockAddress& other) const;

private:
    sockaddr_in m_address;
};
