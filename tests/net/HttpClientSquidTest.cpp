#include "HttpPeer.h"
#include "ProxyTesting.h"
#include "base/SocketSystem.h"
#include "net/HttpClient.h"
#include "support/Squid.h"

#include <gtest/gtest.h>

namespace {

using test::HttpPeer;
using test::Squid;

TEST(HttpClientSquidTest, Placeholder) {}

} // namespace
