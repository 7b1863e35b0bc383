/*
 * Sends the client's requests through Squid to a scripted origin server, as a plain relay, with a
 * log-in, and through a CONNECT tunnel. Both far ends serve as witnesses: the requests recorded by
 * the origin show what was passed on, and Squid's access log shows what it refused or relayed. A
 * log line may come later than the answer it belongs to, so the tests wait for the expected count
 * before they rely on the log.
 */
#include "HttpPeer.h"
#include "ProxyTesting.h"
#include "base/SocketSystem.h"
#include "net/HttpClient.h"
#include "support/Squid.h"
#include "support/Wait.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using test::HttpPeer;
using test::proxyAt;
using test::Squid;
using Reply = HttpPeer::Reply;

// Copies by count and not up to a zero byte, so binary bodies compare in full.
QByteArray bytes(const ByteArray& array)
{
    return {reinterpret_cast<const char*>(array.items()), array.count()};
}

/// Squid keeps its own connections to the server only as long as the server lets it: each answer closes, so that
/// the server, which serves one connection at a time, is never left waiting on an idle one.
Reply closing(const QByteArray& body, const QByteArray& headers = {}, bool withLength = true)
{
    // The header announces the close and `true` makes the peer carry it out. Without a length,
    // that close is what ends the body. `headers` must be whole lines with their line ends.
    return {HttpPeer::answer(200, "Connection: close\r\n" + headers, body, withLength), true};
}

class HttpClientSquidTest : public testing::Test {
protected:
    // Runs after `client` has been constructed but before any test sends a request.
    HttpClientSquidTest() { SocketSystem::initialize(); }

    QByteArray get(const QByteArray& url)
    {
        ByteArray body;
        client.get(url.constData(), body);
        return bytes(body);
    }

    HttpClient client;
};

TEST_F(HttpClientSquidTest, APlainHttpProxyRelaysAbsoluteAddressesRedirectsAndBodiesThatEndWithTheConnection)
{
    const Squid squid;
    // Answers are used up in the order of the requests. The third `get` takes two of them, the
    // redirect and its target.
    HttpPeer origin({closing("with a length"),
                     closing("until the server closes", {}, false),
                     {HttpPeer::answer(302, "Connection: close\r\nLocation: next\r\n"), true},
                     closing("redirected")});
    client.setProxy(proxyAt(ProxyInfo::PT_HTTP_WEB, squid.port()));
    EXPECT_EQ(get(origin.url("/a")), "with a length");
    EXPECT_EQ(get(origin.url("/b")), "until the server closes");
    EXPECT_EQ(get(origin.url("/dir/c?x=1")), "redirected");

    const QList<QByteArray> requests = origin.requests();
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(HttpPeer::firstLine(requests[0]), "GET /a HTTP/1.1");
    EXPECT_TRUE(HttpPeer::headerValue(requests[0], "Via").contains("nevaro-test")) << requests[0].constData();
    // `next` replaces what follows the last slash of the path, and the query `x=1` is dropped with
    // it.
    EXPECT_EQ(HttpPeer::firstLine(requests[3]), "GET /dir/next HTTP/1.1");
    // Four requests but three lines with 200, as the redirect is logged under its own status.
    EXPECT_TRUE(test::waitUntil([&] { return squid.countInAccessLog("TCP_MISS/200") == 3; }));
}

TEST_F(HttpClientSquidTest, EachSchemeIsAnsweredOnceAndItsCredentialsServeTheNextRequests)
{
    const QString password = QString::fromUtf8("p\xc3\xa4ss w\xc3\xb6rd"); // not ASCII, with a blank
    struct Case {
        Squid::Authentication authentication;
        // Wraps the call in its own EXPECT_THROW, because the exception type must be known at
        // compile time and cannot be a value in the table.
        std::function<void(const std::function<void()>&)> withoutUser;
        /// 407 answers that squid logs for the first request.
        int denials;
    };
    // NTLM costs one denial more: after the first 407, a second one carries the challenge that the
    // client has to answer.
    const Case cases[] = {
        {Squid::Authentication::Basic,
         [](const std::function<void()>& call) {
             EXPECT_THROW(call(), ProxyClient::ProxyBasicAuthenticationRequiredException);
         },
         1},
        {Squid::Authentication::Digest,
         [](const std::function<void()>& call) {
             EXPECT_THROW(call(), ProxyClient::ProxyDigestAuthenticationRequiredException);
         },
         1},
        {Squid::Authentication::NTLM,
         [](const std::function<void()>& call) {
             EXPECT_THROW(call(), ProxyClient::ProxyNTLMAuthenticationRequiredException);
         },
         2},
    };
    for (const Case& c : cases) {
        // A new proxy for each scheme starts with an empty log, so the counts below belong to this
        // round alone.
        const Squid squid(c.authentication, {{"alice", password}});
        HttpPeer origin({closing("first"), closing("second"), closing("third")});
        HttpClient fresh;
        fresh.setProxy(proxyAt(ProxyInfo::PT_HTTP_WEB, squid.port()));
        ByteArray body;
        // Squid refuses this request itself, so none of the origin's three answers is used up.
        c.withoutUser([&] { fresh.get(origin.url("/").constData(), body); });

        fresh.setProxy(proxyAt(ProxyInfo::PT_HTTP_WEB, squid.port(), "alice", password, "CORP"));
        fresh.get(origin.url("/1").constData(), body);
        EXPECT_EQ(bytes(body), "first");
        fresh.get(origin.url("/2").constData(), body);
        EXPECT_EQ(bytes(body), "second");
        ASSERT_TRUE(test::waitUntil([&] { return squid.countInAccessLog("TCP_MISS/200") == 2; }));
        // One denial for the request without a user, then those of the log-in: 2 for Basic and
        // Digest, 3 for NTLM. The request for /2 adds none, since it reuses what was accepted.
        EXPECT_EQ(squid.countInAccessLog("TCP_DENIED/407"), 1 + c.denials)
            << squid.accessLog().join('\n').toStdString();
        EXPECT_EQ(origin.requests().size(), 2);
        for (const QByteArray& request : origin.requests())
            EXPECT_EQ(HttpPeer::headerValue(request, "Proxy-Authorization"), "");

        if (c.authentication == Squid::Authentication::NTLM)
            continue; // squid's NTLM helper takes every password, and logs no user name of ours
        EXPECT_EQ(squid.countInAccessLog(" alice "), 2);
        fresh.setProxy(proxyAt(ProxyInfo::PT_HTTP_WEB, squid.port(), "alice", "wrong"));
        EXPECT_THROW(fresh.get(origin.url("/3").constData(), body), ProxyClient::ProxyAuthenticationFailedException);
        // The wrong password replaced the accepted one, and the request got no further than Squid:
        // the third answer is still unused.
        EXPECT_EQ(origin.requests().size(), 2);
    }
}

TEST_F(HttpClientSquidTest, AServerBehindTheProxyDoesNotGetTheProxyCredentials)
{
    const Squid squid(Squid::Authentication::Basic, {{"alice", "secret"}});
    HttpPeer origin({{HttpPeer::answer(407, "Proxy-Authenticate: Basic realm=\"give me\"\r\n", "log in")}});
    // Through CONNECT the connection leads to the server itself, whose 407 is not the proxy's.
    client.setProxy(proxyAt(ProxyInfo::PT_HTTPS, squid.port(), "alice", "secret"));
    EXPECT_THROW(get(origin.url("/picture.png")), HttpClient::BadResponseException);
    // One request means that the client did not answer the server's challenge with a second try.
    ASSERT_EQ(origin.requests().size(), 1);
    EXPECT_EQ(HttpPeer::firstLine(origin.requests()[0]), "GET /picture.png HTTP/1.1");
    EXPECT_EQ(HttpPeer::headerValue(origin.requests()[0], "Proxy-Authorization"), "");
    client.disconnect(); // squid logs a tunnel when it closes
    EXPECT_TRUE(test::waitUntil([&] { return squid.countInAccessLog("TCP_TUNNEL/200") == 1; }));
}

} // namespace
