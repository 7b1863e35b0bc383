/*
 * Holds an IPv4 address and port in the form the socket calls use, in network byte order, and
 * converts them from and to host order and text. Names are resolved through `SocketSystem`, which
 * may throw; `parse` turns that into false, while `setHostName` lets it pass to the caller.
 */
#include "base/SockAddress.h"

#include "base/Convert.h"
#include "base/Exception.h"
#include "base/Log.h"
#include "base/SocketSystem.h"

#include <cstring>
#include <string_view>

#include <cxxabi.h>

namespace {

constexpr int kHighestPort = 65535;
constexpr int kAddressFields = 4;
constexpr std::size_t kMaxFieldDigits = 3;
constexpr int kMaxByte = 255;

bool isPort(int port)
{
    return port >= 0 && port <= kHighestPort;
}

} // namespace

SockAddress::SockAddress()
{
    std::memset(&m_address, 0, sizeof m_address);
    m_address.sin_family = AF_INET;
}

std::uint32_t SockAddress::setHostName(const char* name, int port)
{
    // The look-up comes before any change, so an exception from it leaves the old address and port
    // in place. A null name sets address 0.
    const std::uint32_t address = name != nullptr ? SocketSystem::getAddressByHost(name) : 0;
    setAddress(address);
    setPort(port);
    return address;
}

String SockAddress::getHostName() const
{
    return SocketSystem::getHostByAddress(*this);
}

void SockAddress::setAddressHostOrder(std::uint32_t address, int port)
{
    setAddress(htonl(address));
    setPort(port);
}

std::uint32_t SockAddress::getAddressHostOrder() const
{
    return ntohl(getAddress());
}

int SockAddress::getPort() const
{
    return ntohs(m_address.sin_port);
}

void SockAddress::setPort(int port)
{
    // A port outside 0 to 65535 is ignored and the earlier one stays.
    if (isPort(port))
        m_address.sin_port = htons(static_cast<std::uint16_t>(port));
}

String SockAddress::getIPString() const
{
    return SocketSystem::getIPString(getAddress());
}

bool SockAddress::parse(const char* text, int port)
{
    const std::string_view whole(text != nullptr ? text : "");
    const std::size_t separator = whole.find_first_of(": ");
    const String host(whole.substr(0, separator));
    if (separator != std::string_view::npos)
        port = Convert::str2int(String(whole.substr(separator + 1)));
    std::uint32_t address = 0;
    try {
        if (!host.isEmpty())
            address = SocketSystem::getAddressByHost(host.c_str());
    } catch (const SocketException& e) {
        // An error whose sender is `excSocketSender` makes `parse` answer false without a log
        // line.
        if (e.getErrorSender() != excSocketSender)
            logError(QStringLiteral("SockAddress::parse:SocketException: %1").arg(e.getErrorSender()));
        return false;
    } catch (const Exception& e) {
        logError(QStringLiteral("SockAddress::parse:Exception: %1").arg(e.getErrorSender()));
        return false;
    } catch (abi::__forced_unwind&) {
        // Must stand before the catch-all: the C library ends the program when a cancellation is
        // caught and not rethrown.
        throw; // the thread is being cancelled inside the resolver
    } catch (...) {
        logError(QStringLiteral("SockAddress::parse: Unhandled C Exception"));
        return false;
    }
    // Reached only after a successful look-up, so a failed `parse` leaves the object unchanged. An
    // empty host gives address 0.
    setAddress(address);
    setPort(port);
    return true;
}

bool SockAddress::parseIPString(const char* text, std::uint32_t& address)
{
    if (text == nullptr)
        return false;
    std::string_view rest(text);
    std::uint32_t result = 0;
    // Fields are stored in memory in the order written, which is network byte order on any
    // processor.
    auto* bytes = reinterpret_cast<unsigned char*>(&result);
    for (int field = 0; field < kAddressFields; ++field) {
        const std::size_t dot = rest.find('.');
        // A dot must follow each of the first three fields and none the last, so "1.2.3" and
        // "1.2.3.4.5" are both refused.
        if ((dot == std::string_view::npos) != (field == kAddressFields - 1))
            return false; // not exactly four fields
        const std::string_view digits = rest.substr(0, dot);
        if (digits.size() > kMaxFieldDigits)
            return false;
        int value = 0;
        for (const char digit : digits) {
            if (digit < '0' || digit > '9')
                return false;
            value = value * 10 + (digit - '0');
        }
        if (value > kMaxByte)
            return false;
        bytes[field] = static_cast<unsigned char>(value);
        rest.remove_prefix(dot == std::string_view::npos ? rest.size() : dot + 1);
    }
    // Written only once all four fields are accepted; on failure the caller's value is untouched.
    address = result;
    return true;
}

bool SockAddress::operator==(const SockAddress& other) const
{
    return getAddress() == other.getAddress() && m_address.sin_port == other.m_address.sin_port;
}
