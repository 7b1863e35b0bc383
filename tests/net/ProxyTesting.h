#pragma once

#include "base/TCPSocket.h"
#include "settings/ProxyInfo.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace test {

/// A manual configuration for the proxy of that type on a loopback port.
ProxyInfo proxyAt(ProxyInfo::ProxyType type, std::uint16_t port, const QString& name = {}, const QString& password = {},
                  const QString& domain = {});

/// Sends a quarter of a megabyte of varied bytes through the connection in pieces and expects each piece back from
/// the echo server at its far end, unchanged and with nothing before or after it.
testing::AssertionResult echoes(const TCPSocket& socket);

/// A digest as 32 lower-case hexadecimal digits, from OpenSSL.
QByteArray md5Hex(const QByteArray& bytes);

/// A type-2 NTLM message as a proxy sends it, with a fixed challenge.
QByteArray ntlmChallenge();

} // namespace test
