/*
 * Runs the HTTP client against scripted peers on the local machine that answer from a prepared
 * list, one reply per request, and record what they received. The tests compare the bodies or
 * exceptions the caller gets with the recorded requests and with the number of the connection that
 * carried each of them. That number shows whether a connection was kept, replaced or dropped. The
 * fixture's client lives for a whole test, so loops over cases disconnect where a kept connection
 * would reach into the next case. In the proxy tests the same kind of peer plays the proxy.
 */
#include "net/HttpClient.h"

#include "HttpPeer.h"
#include "ProxyTesting.h"
#include "base/SocketSystem.h"
#include "net/HttpException.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using test::HttpPeer;
using Reply = HttpPeer::Reply;

QByteArray bytes(const ByteArray& array)
{
    return {reinterpret_cast<const char*>(array.items()), array.count()};
}

ByteArray byteArray(const QByteArray& bytes)
{
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<int>(bytes.size())};
}

// The connection stays open afterwards, so a further request can follow on it. `headers` must be
// whole lines, each with its line end.
Reply ok(const QByteArray& body, const QByteArray& headers = {})
{
    return {HttpPeer::answer(200, headers, body)};
}

/// A kind of exception as a test expectation.
template <typename Kind>
std::function<void(const std::function<void()>&)> throws()
{
    // Packs the type into a callable, since EXPECT_THROW needs it at compile time and the tables
    // need a value. As in a catch clause, a type derived from `Kind` passes too.
    return [](const std::function<void()>& call) { EXPECT_THROW(call(), Kind); };
}

class HttpClientTest : public testing::Test {
protected:
    HttpClientTest() { SocketSystem::initialize(); }

    /// The body of a GET of `path` on `peer`.
    QByteArray get(const HttpPeer& peer, const QByteArray& path)
    {
        ByteArray body;
        client.get(peer.url(path).constData(), body);
        return bytes(body);
    }

    // Keeps its connection, settings and cookies from one request of a test to the next.
    HttpClient client;
};

TEST_F(HttpClientTest, SuccessiveRequestsShareOneConnectionAndSurviveTheServerClosingIt)
{
    HttpPeer peer(QList<Reply>{ok("one"), ok("two"), Reply{HttpPeer::answer(200, {}, "three"), true}, ok("four"),
                               Reply{{}, false, true}});
    EXPECT_EQ(get(peer, "/a"), "one");
    EXPECT_EQ(get(peer, "/b"), "two");
    EXPECT_EQ(get(peer, "/c"), "three"); // the server closes after this one
    EXPECT_EQ(get(peer, "/d"), "four");
    // Reads the next request and closes without an answer: the kept connection is replaced and the request sent
    // once more.
    peer.add({ok("five")});
    EXPECT_EQ(get(peer, "/e"), "five");
    // Five calls but six requests: /e went out on connection 1, which closed without an answer,
    // and again on connection 2.
    EXPECT_EQ(peer.requestConnections(), QList<int>({0, 0, 0, 1, 1, 2}));

    const QByteArray first = peer.requests().value(0);
    EXPECT_EQ(HttpPeer::firstLine(first), "GET /a HTTP/1.1");
    EXPECT_EQ(HttpPeer::headerValue(first, "Host"), peer.authority());
    EXPECT_EQ(HttpPeer::headerValue(first, "Connection"), "Keep-Alive");
    EXPECT_EQ(HttpPeer::headerValue(first, "Proxy-Connection"), "");

    // A new connection that ends before an answer is not tried again.
    HttpPeer silent(QList<Reply>{Reply{{}, false, true}});
    ByteArray body;
    // A kept connection may have been closed by the server while it was idle, which makes one more
    // try reasonable. A new one has no such excuse, so its end is reported.
    EXPECT_THROW(client.get(silent.url("/").constData(), body), NoConnectionException);
    EXPECT_EQ(silent.requests().size(), 1);
}

TEST_F(HttpClientTest, TheAnswerDecidesWhetherItsConnectionIsKept)
{
    struct Case {
        const char* name;
        QByteArray reply;
        // What the server does after the answer, while `kept` is what the client has to conclude
        // from it.
        bool closeAfter;
        QByteArray body;
        bool kept;
    };
    // In the closing and the plain HTTP/1.0 case the server leaves the connection open, so the
    // client has to drop it by itself. The chunked case has an extension to skip, a hexadecimal
    // size (0A is the ten bytes of `ked body!!`) and a trailer that must be read before the
    // connection can be used again. In the last case the bytes beyond the length would be taken
    // for the start of the next answer if the connection were kept.
    const Case cases[] = {
        {"HTTP/1.1", HttpPeer::answer(200, {}, "kept"), false, "kept", true},
        {"HTTP/1.1 close", HttpPeer::answer(200, "Connection: close\r\n", "closed"), false, "closed", false},
        {"HTTP/1.0", HttpPeer::answer(200, {}, "old", true, "HTTP/1.0"), false, "old", false},
        {"HTTP/1.0 keep-alive", HttpPeer::answer(200, "Connection: Keep-Alive\r\n", "old", true, "HTTP/1.0"), false,
         "old", true},
        {"until the end", HttpPeer::answer(200, {}, "to the end", false), true, "to the end", false},
        {"chunked",
         HttpPeer::answer(200, "Transfer-Encoding: chunked\r\n",
                          "4;x=y\r\nchun\r\n0A\r\nked body!!\r\n0\r\nT: 1\r\n\r\n", false),
         false, "chunked body!!", true},
        {"more than asked for", HttpPeer::answer(200, {}, "body") + "HTTP/1.1 200 Status\r\n", false, "body", false},
    };
    for (const Case& c : cases) {
        HttpPeer peer({{c.reply, c.closeAfter}, ok("next")});
        EXPECT_EQ(get(peer, "/"), c.body) << c.name;
        EXPECT_EQ(client.isConnected(), c.kept) << c.name;
        EXPECT_EQ(get(peer, "/"), "next") << c.name;
        // `next` shows the decision from the server's side: it came on the same connection or
        // needed a second one.
        EXPECT_EQ(peer.connectionCount(), c.kept ? 1 : 2) << c.name;
        // Drops the connection that `next` left open, so that the following case starts without
        // one.
        client.disconnect();
    }
}

TEST_F(HttpClientTest, EveryStatusButOkIsAnErrorThatLeavesItsBodyInTheBuffer)
{
    struct Case {
        int code;
        std::function<void(const std::function<void()>&)> expectation;
    };
    // 307 fails like the others because its answer here has no Location to follow.
    const Case cases[] = {
        {201, throws<HttpClient::BadResponseException>()},
        {204, throws<HttpClient::BadResponseException>()},
        {304, throws<HttpClient::BadResponseException>()},
        {307, throws<HttpClient::BadResponseException>()},
        {401, throws<HttpClient::AuthenticationRequiredException>()},
        {404, throws<HttpClient::BadResponseException>()},
        {500, throws<HttpClient::BadResponseException>()},
    };
    for (const Case& c : cases) {
        // HTTP gives these two statuses no body. The answer is sent without a length, and a client
        // that waited for a body would hang on the open connection.
        const bool bodyless = c.code == 204 || c.code == 304;
        HttpPeer peer({{HttpPeer::answer(c.code, {}, bodyless ? "" : "error page", !bodyless)}, ok("fine")});
        // Old content shows that the buffer is replaced, or emptied for an answer without a body,
        // even though the call throws.
        ByteArray body = byteArray("previous");
        c.expectation([&] { client.get(peer.url("/").constData(), body); });
        EXPECT_EQ(bytes(body), bodyless ? "" : "error page") << c.code;
        EXPECT_EQ(client.response().m_code, c.code);
        EXPECT_EQ(get(peer, "/"), "fine") << c.code;
        // An error status does not cost the connection: its body was read to the end, so the next
        // request can follow.
        EXPECT_EQ(peer.connectionCount(), 1) << c.code;
        client.disconnect();
    }
    try {
        HttpPeer peer({{HttpPeer::answer(401)}});
        get(peer, "/");
        ADD_FAILURE() << "no exception";
    } catch (const HttpClient::BadResponseException& exception) {
        // Caught by its base type, the exception still reports its own kind.
        EXPECT_EQ(exception.getErrorSender(), "AuthenticationRequiredException");
    }
}

TEST_F(HttpClientTest, RedirectsAreFollowedWithinPlainHttpAndNoFurtherThanTheLimit)
{
    struct Case {
        // The peer's port is known only at run time, so `{}` in a location stands for its
        // authority and is filled in by the loop.
        QByteArray path;
        QByteArray location;
        QByteArray target; // empty: the redirect fails
    };
    // A relative location is put after the last slash of the path, once query and fragment are cut
    // off. The slash in `#frag/x` must therefore not count: /dir/page gives /dir/ and then
    // /dir/../up, with the dots left as they are. The scheme is matched without regard to case. A
    // change to https and a missing location are both refused.
    const Case cases[] = {
        {"/dir/page.php?x=1", "next.php", "/dir/next.php"},
        {"/dir/?x=1", "next.php", "/dir/next.php"},
        {"/dir/page#frag/x", "../up", "/dir/../up"},
        {"/dir/page", "/top", "/top"},
        {"/dir/page", "HTTP://{}/abs?q", "/abs?q"},
        {"/dir/page", "https://{}/secure", {}},
        {"/dir/page", {}, {}},
    };
    for (const Case& c : cases) {
        HttpPeer peer;
        QByteArray location = c.location;
        location.replace("{}", peer.authority());
        const QByteArray header = location.isEmpty() ? QByteArray() : "Location: " + location + "\r\n";
        peer.add({{HttpPeer::answer(302, header, "moved")}, ok("arrived")});
        ByteArray body;
        const QByteArray data = "posted";
        if (c.target.isEmpty()) {
            EXPECT_THROW(client.post(peer.url(c.path).constData(), byteArray(data), body),
                         HttpClient::BadResponseException)
                << c.location.constData();
            // When a redirect is refused, the caller finds the body of the redirect answer itself.
            EXPECT_EQ(bytes(body), "moved");
            continue;
        }
        client.post(peer.url(c.path).constData(), byteArray(data), body);
        EXPECT_EQ(bytes(body), "arrived");
        const QByteArray again = peer.requests().value(1);
        // The followed request is still a POST with the same data, and its request line holds the
        // whole address instead of the path.
        EXPECT_EQ(HttpPeer::firstLine(again), "POST " + peer.url(c.target) + " HTTP/1.1") << c.location.constData();
        EXPECT_TRUE(again.endsWith("\r\n\r\nposted"));
        EXPECT_EQ(peer.connectionCount(), 1);
    }

    HttpPeer loop;
    QList<Reply> replies;
    // One answer more than the limit: the first request and every followed redirect use one each,
    // and the last 301 is the one that is no longer followed.
    for (int n = 0; n <= HttpClient::kMaxRedirects; ++n)
        replies.append({HttpPeer::answer(301, "Location: /again\r\n")});
    loop.add(replies);
    EXPECT_THROW(get(loop, "/again"), HttpClient::BadResponseException);
    EXPECT_EQ(loop.requests().size(), HttpClient::kMaxRedirects + 1);

    HttpPeer unfollowed({{HttpPeer::answer(303, "Location: /elsewhere\r\n", "see there")}});
    client.setFollowRedirects(false);
    // With following switched off, a redirect is a result and not an error, so its body is
    // returned and the caller reads the code from the response.
    EXPECT_EQ(get(unfollowed, "/"), "see there");
    EXPECT_EQ(client.response().m_code, 303);
}

TEST_F(HttpClientTest, BrokenOrStalledAnswersEndInAnErrorAndTheNextRequestWorks)
{
    // Bounds the cases whose peer keeps the connection open and sends nothing more; without a
    // limit they would not end by themselves.
    client.setRequestTimeout(std::chrono::milliseconds(700));
    struct Case {
        const char* name;
        Reply reply;
        std::function<void(const std::function<void()>&)> expectation;
    };
    // The limits are met from several sides. 99999999999 does not fit into an int, whose largest
    // value is 2147483647, while 100000000 does fit and is refused for its size. The cut chunk
    // announces hexadecimal 10, so 16 bytes, and brings three. The last case has neither a length
    // nor a close, so time is all that can end it.
    const Case cases[] = {
        {"head cut", {"HTTP/1.1 200 Status\r\nContent-Len", true}, throws<HttpException>()},
        {"body cut",
         {HttpPeer::answer(200, "Content-Length: 100\r\n", "short", false), true},
         throws<NoConnectionException>()},
        {"chunk cut",
         {HttpPeer::answer(200, "Transfer-Encoding: chunked\r\n", "10\r\nabc", false), true},
         throws<NoConnectionException>()},
        {"long line",
         {HttpPeer::answer(200, "X-Long: " + QByteArray(1200, 'x') + "\r\n", "x")},
         throws<InputStream::LineSizeLimitExceeded>()},
        {"negative length", {HttpPeer::answer(200, "Content-Length: -5\r\n", {}, false)}, throws<HttpException>()},
        {"length beyond int",
         {HttpPeer::answer(200, "Content-Length: 99999999999\r\n", {}, false)},
         throws<HttpException>()},
        {"length beyond the limit",
         {HttpPeer::answer(200, "Content-Length: 100000000\r\n", "x", false)},
         throws<HttpClient::BadResponseException>()},
        {"unknown coding",
         {HttpPeer::answer(200, "Transfer-Encoding: gzip\r\n", "x", false)},
         throws<HttpClient::BadResponseException>()},
        {"stalled head", {"HTTP/1.1 200", false, false, true}, throws<TimeoutException>()},
        {"stalled body",
         {HttpPeer::answer(200, "Content-Length: 10\r\n", "12345", false), false, false, true},
         throws<TimeoutException>()},
        {"trickle until the end",
         {HttpPeer::answer(200, {}, "1", false), false, false, true},
         throws<TimeoutException>()},
    };
    for (const Case& c : cases) {
        HttpPeer peer({c.reply, ok("fine")});
        ByteArray body = byteArray("previous");
        c.expectation([&] { client.get(peer.url("/").constData(), body); });
        // After a broken answer it is unknown where the next one would begin, so the connection
        // must not be used again.
        EXPECT_FALSE(client.isConnected()) << c.name;
        // Whether nothing or a part arrived, the caller must not mistake the old content for the
        // answer.
        EXPECT_NE(bytes(body), "previous") << c.name;
        EXPECT_EQ(get(peer, "/"), "fine") << c.name;
        client.disconnect();
    }

    // Without an overall limit, a body that stops coming still ends.
    client.setRequestTimeout(std::chrono::milliseconds(-1));
    // With the overall limit turned off by -1, this one alone ends the wait for the five missing
    // bytes.
    client.setInactivityLimit(std::chrono::milliseconds(300));
    HttpPeer stalled({{HttpPeer::answer(200, "Content-Length: 10\r\n", "12345", false), false, false, true}});
    EXPECT_THROW(get(stalled, "/"), TimeoutException);
}

TEST_F(HttpClientTest, ARequestThatCannotBeWrittenUnchangedIsRefusedBeforeAnythingIsSent)
{
    HttpPeer peer({ok("fine")});
    ByteArray body;
    // A line break in the path and one in the host: written as they are, both would start a new
    // header line.
    for (const QByteArray& url :
         {peer.url("/a\r\nX-Injected: 1"), "http://127.0.0.1\r\n:" + QByteArray::number(peer.port()) + "/"}) {
        EXPECT_THROW(client.get(url.constData(), body), HttpException) << url.constData();
    }
    client.addRequestHeader("X-Tag", "a\r\nX-Injected: 1");
    // The header was accepted when it was added; the request is what refuses it.
    EXPECT_THROW(get(peer, "/"), HttpException);
    // Not even a connection was opened, so the checks come before connecting.
    EXPECT_EQ(peer.connectionCount(), 0);

    client.addRequestHeader("x-tag", nullptr);
    client.addRequestHeader("X-Tag", "first");
    // Names match without regard to case and the later value wins under the earlier spelling: a
    // single `X-Tag: second` is sent.
    client.addRequestHeader("x-TAG", "second");
    EXPECT_EQ(get(peer, "/with blank"), "fine");
    const QByteArray request = peer.requests().value(0);
    // A blank, unlike a line break, can be encoded and so does not make the request fail.
    EXPECT_EQ(HttpPeer::firstLine(request), "GET /with%20blank HTTP/1.1");
    EXPECT_EQ(request.count("X-Tag: second\r\n"), 1) << request.constData();
}

TEST_F(HttpClientTest, ParametersAndFormsAreEncodedForTheWebService)
{
    // Letters, dot and underscore stay, a blank becomes a plus, and hyphen, star and tilde are
    // encoded although many encoders leave some of them alone.
    EXPECT_EQ(HttpClient::Parameters::formEncoding("a b-c.d_e*~").toByteArray(), "a+b%2Dc.d_e%2A%7E");
    // Works on single bytes without converting the text: E9 stays one byte, where UTF-8 would give
    // %C3%A9.
    EXPECT_EQ(HttpClient::Parameters::formEncoding("\xe9&=").toByteArray(), "%E9%26%3D");

    HttpPeer peer({ok("1"), ok("2"), ok("3")});
    ByteArray body;
    client.get(peer.url("/p").constData(), HttpClient::Parameters(), body);
    HttpClient::Parameters parameters;
    parameters["cmd"] = "GET_RANDOM_KEY_V2";
    parameters["uid"] = "00410042";
    // Assigning again replaces the first value, so `cmd` appears once in the requests.
    parameters["cmd"] = "GET RANDOM";
    client.get(peer.url("/p").constData(), parameters, body);
    client.post(peer.url("/f").constData(), parameters, body);

    const QList<QByteArray> requests = peer.requests();
    // An empty set of parameters still adds the question mark.
    EXPECT_EQ(HttpPeer::firstLine(requests.value(0)), "GET /p? HTTP/1.1");
    EXPECT_EQ(HttpPeer::firstLine(requests.value(1)), "GET /p?cmd=GET+RANDOM&uid=00410042 HTTP/1.1");
    EXPECT_EQ(HttpPeer::headerValue(requests.value(2), "Content-Type"), "application/x-www-form-urlencoded");
    // The same pairs with the same encoding as in the query above, now as the body; nothing may
    // follow them.
    EXPECT_TRUE(requests.value(2).endsWith("\r\n\r\ncmd=GET+RANDOM&uid=00410042"));
}

TEST_F(HttpClientTest, CookiesAreCollectedByDomainAndPathAndSentBack)
{
    client.setCookiesEnabled(true);
    // The replies are taken in order by the five requests below, so a cookie can show up from the
    // request after its answer on.
    HttpPeer peer({ok("", "Set-Cookie: SID=1; Path=/App\r\n"), ok("", "Set-Cookie: sid=2; path=/app\r\n"),
                   ok("", "Set-Cookie: A=1; HttpOnly\r\nSet-Cookie: B=2; domain=other.test\r\n"), ok(""), ok("")});
    get(peer, "/");
    get(peer, "/");
    get(peer, "/");
    get(peer, "/app/x");
    get(peer, "/App/x");
    const QList<QByteArray> requests = peer.requests();
    // The first cookie is there by now, but / does not lie below its path.
    EXPECT_EQ(HttpPeer::headerValue(requests.value(1), "Cookie"), "");
    // `sid=2` has taken the place of `SID=1`: the spelling of the name is the old one, value and
    // path are new. `HttpOnly` is not treated as an attribute but sent back as a cookie with an
    // empty value.
    EXPECT_EQ(HttpPeer::headerValue(requests.value(3), "Cookie"), "SID=2;A=1;HttpOnly=");
    // Paths are compared with regard to case when cookies are sent, so /App/x does not get the
    // cookie for /app. Those set without a path go along.
    EXPECT_EQ(HttpPeer::headerValue(requests.value(4), "Cookie"), "A=1;HttpOnly=");
    // One entry for `SID`, one that holds `A` and `HttpOnly` together as they came in one line,
    // and one for `B`.
    ASSERT_EQ(client.cookies().count(), 3);
    // A cookie without a domain belongs to the server that set it, port included.
    EXPECT_EQ(client.cookies().at(0).m_domain.toByteArray(), peer.authority());
    // Kept although this server is a different one; the requests above show that it was not sent
    // here.
    EXPECT_EQ(client.cookies().at(2).m_domain.toByteArray(), "other.test");
}

TEST_F(HttpClientTest, AStreamedBodyEndsWithItsLengthAndAnUnreadOneIsNotReused)
{
    HttpPeer peer({ok("streamed body"), ok("left unread"), ok("again")});
    HttpInputStream& stream = client.get(peer.url("/s").constData());
    std::array<unsigned char, 64> buffer{};
    QByteArray read;
    // The server leaves the connection open, so the loop ends because the stream stops at the
    // announced length and not because the peer closed.
    for (int count = 0; (count = stream.read(buffer.data(), int(buffer.size()))) > 0;)
        read.append(reinterpret_cast<const char*>(buffer.data()), count);
    EXPECT_EQ(read, "streamed body");
    client.get(peer.url("/t").constData());
    EXPECT_EQ(get(peer, "/u"), "again");
    // The body of /s was read to its end, so /t could follow on connection 0. The bytes of /t were
    // still waiting there and would have been read as the answer to /u, which therefore got a new
    // connection.
    EXPECT_EQ(peer.requestConnections(), QList<int>({0, 0, 1}));
}

class HttpClientProxyTest : public HttpClientTest {
protected:
    static QByteArray challenge(const QByteArray& schemes)
    {
        // The answer has a length and asks to keep the connection, so the client can send its next
        // attempt on it. `schemes` must be whole header lines.
        return HttpPeer::answer(407, schemes + "Proxy-Connection: keep-alive\r\n", "<html>Log in</html>");
    }
};

TEST_F(HttpClientProxyTest, APlainHttpProxyGetsAbsoluteAddressesOnOneKeptConnection)
{
    // The second answer contradicts itself; from a proxy, `Proxy-Connection: close` has to win
    // over the other header.
    HttpPeer proxy({ok("one"), ok("two", "Connection: keep-alive\r\nProxy-Connection: close\r\n"), ok("three")});
    client.setProxy(test::proxyAt(ProxyInfo::PT_HTTP_WEB, proxy.port()));
    ByteArray body;
    client.get("http://origin.test/a", body);
    // Another server, yet the same connection: it leads to the proxy, which finds the server from
    // the whole address in the request line.
    client.get("http://elsewhere.test:8080/b?c", body);
    client.get("http://origin.test/c", body);
    const QList<QByteArray> requests = proxy.requests();
    EXPECT_EQ(HttpPeer::firstLine(requests.value(0)), "GET http://origin.test/a HTTP/1.1");
    EXPECT_EQ(HttpPeer::headerValue(requests.value(0), "Host"), "origin.test");
    EXPECT_EQ(HttpPeer::headerValue(requests.value(0), "Proxy-Connection"), "Keep-Alive");
    EXPECT_EQ(HttpPeer::firstLine(requests.value(1)), "GET http://elsewhere.test:8080/b?c HTTP/1.1");
    EXPECT_EQ(proxy.requestConnections(), QList<int>({0, 0, 1}));
}

TEST_F(HttpClientProxyTest, BasicAndDigestAreEachTriedOncePerRequest)
{
    // The comma inside the quoted realm must not be taken for the end of the parameter.
    const QByteArray digest = "Proxy-Authenticate: Digest realm=\"r, 1\", nonce=\"n\", qop=\"auth\"\r\n";
    // Negotiate is passed over for Basic. When that is refused, Digest is still untried and gets
    // its turn. The third challenge offers Basic again, which this request has used up, so the
    // call fails instead of going round in circles.
    HttpPeer proxy({{challenge("Proxy-Authenticate: Negotiate\r\nProxy-Authenticate: Basic realm=\"r\"\r\n")},
                    {challenge(digest)},
                    {challenge("Proxy-Authenticate: Basic realm=\"r\"\r\n")},
                    ok("later request")});
    client.setProxy(test::proxyAt(ProxyInfo::PT_HTTP_WEB, proxy.port(), "bob", "secret"));
    ByteArray body;
    EXPECT_THROW(client.get("http://origin.test/x?y", body), ProxyClient::ProxyAuthenticationFailedException);
    // The caller gets the proxy's own page along with the exception.
    EXPECT_EQ(bytes(body), "<html>Log in</html>");

    QList<QByteArray> requests = proxy.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(HttpPeer::headerValue(requests[0], "Proxy-Authorization"), "");
    EXPECT_EQ(HttpPeer::headerValue(requests[1], "Proxy-Authorization"), "Basic Ym9iOnNlY3JldA==");
    const QByteArray value = HttpPeer::headerValue(requests[2], "Proxy-Authorization");
    // The digest covers path and query, although the request line sent to the proxy holds the
    // whole address.
    EXPECT_TRUE(value.startsWith("Digest username=\"bob\", realm=\"r, 1\", nonce=\"n\", uri=\"/x?y\"")) << value.data();
    EXPECT_EQ(proxy.requestConnections(), QList<int>({0, 0, 0}));

    // The next request starts afresh, without the refused credentials.
    EXPECT_EQ(get(proxy, "/"), "later request");
    EXPECT_EQ(HttpPeer::headerValue(proxy.requests().value(3), "Proxy-Authorization"), "");
}

TEST_F(HttpClientProxyTest, AnAcceptedBasicValueGoesWithTheNextRequests)
{
    const QByteArray basic = "Proxy-Authenticate: Basic realm=\"r\"\r\n";
    HttpPeer proxy({{challenge(basic)}, {challenge(basic)}, ok("in"), ok("again")});
    client.setProxy(test::proxyAt(ProxyInfo::PT_HTTP_WEB, proxy.port()));
    ByteArray body;
    // Without a user the exception names the scheme, so that the caller knows which log-in to ask
    // for.
    EXPECT_THROW(client.get("http://origin.test/", body), ProxyClient::ProxyBasicAuthenticationRequiredException);
    client.setProxy(test::proxyAt(ProxyInfo::PT_HTTP_WEB, proxy.port(), "bob", "secret"));
    client.get("http://origin.test/", body);
    client.get("http://origin.test/", body);
    EXPECT_EQ(bytes(body), "again");
    const QList<QByteArray> requests = proxy.requests();
    ASSERT_EQ(requests.size(), 4);
    // The new configuration starts without a saved value, so its first request goes out bare and
    // is challenged. The one after the log-in carries the value at once and needs no fourth
    // challenge round.
    EXPECT_EQ(HttpPeer::headerValue(requests[1], "Proxy-Authorization"), "");
    EXPECT_EQ(HttpPeer::headerValue(requests[2], "Proxy-Authorization"), "Basic Ym9iOnNlY3JldA==");
    EXPECT_EQ(HttpPeer::headerValue(requests[3], "Proxy-Authorization"), "Basic Ym9iOnNlY3JldA==");
    EXPECT_EQ(client.savedProxyAuthorization().toByteArray(), "Basic Ym9iOnNlY3JldA==");

    // Another configuration must not be sent this proxy's credentials.
    HttpPeer other({ok("other")});
    client.setProxy(test::proxyAt(ProxyInfo::PT_HTTP_WEB, other.port(), "bob", "secret"));
    client.get("http://origin.test/", body);
    // User and password are the same, but the port differs, and that is enough to make it another
    // proxy.
    EXPECT_EQ(HttpPeer::headerValue(other.requests().value(0), "Proxy-Authorization"), "");
}

TEST_F(HttpClientProxyTest, NtlmRunsOnOneConnectionAndARefusedAnswerIsAFailure)
{
    const QByteArray type2 = "Proxy-Authenticate: NTLM " + test::ntlmChallenge().toBase64() + "\r\n";
    // Both rounds run the same exchange and differ in the proxy's last answer.
    for (const bool accepted : {true, false}) {
        // NTLM is chosen although Basic is offered as well.
        HttpPeer proxy({{challenge("Proxy-Authenticate: NTLM\r\nProxy-Authenticate: Basic\r\n")},
                        {challenge(type2)},
                        accepted ? ok("in") : Reply{challenge("Proxy-Authenticate: NTLM\r\n")}});
        client.setProxy(test::proxyAt(ProxyInfo::PT_HTTP_WEB, proxy.port(), "carol", "pw", "CORP"));
        ByteArray body;
        if (accepted) {
            client.get("http://origin.test/", body);
            EXPECT_EQ(bytes(body), "in");
            // NTLM logs in a connection and not a single request, so there is no value that later
            // requests could repeat.
            EXPECT_EQ(client.savedProxyAuthorization().toByteArray(), "");
        } else {
            EXPECT_THROW(client.get("http://origin.test/", body), ProxyClient::ProxyAuthenticationFailedException);
        }
        const QList<QByteArray> requests = proxy.requests();
        ASSERT_EQ(requests.size(), 3);
        // The first message opens the exchange, the second answers the challenge; their different
        // beginnings show that the client moved on a step.
        EXPECT_TRUE(HttpPeer::headerValue(requests[1], "Proxy-Authorization").startsWith("NTLM TlRMTVNTUAABAAAA"));
        EXPECT_TRUE(HttpPeer::headerValue(requests[2], "Proxy-Authorization").startsWith("NTLM TlRMTVNTUAADAAAA"));
        EXPECT_EQ(HttpPeer::headerValue(requests[2], "Connection"), "Keep-Alive");
        // The challenge is valid on the connection that issued it, so a reconnect in the middle
        // would make the answer worthless.
        EXPECT_EQ(proxy.requestConnections(), QList<int>({0, 0, 0}));
        client.disconnect();
    }
}

TEST_F(HttpClientProxyTest, OnlyTheConfiguredProxyIsAnsweredWithCredentials)
{
    const QByteArray basic = "Proxy-Authenticate: Basic realm=\"give me your password\"\r\n";
    // Reached directly, or as the tunnel's own server when the tunnel names no proxy.
    for (const ProxyInfo::ProxyType type : {ProxyInfo::PT_DIRECT, ProxyInfo::PT_TCP_HTTP}) {
        HttpPeer server({{challenge(basic)}});
        // The credentials are set although no proxy is in use, so that a client that sent them by
        // mistake would be caught.
        ProxyInfo configuration = test::proxyAt(type, 0, "bob", "secret");
        // An empty host is what makes the tunnel type connect to the server itself.
        configuration.setHost({});
        client.setProxy(configuration);
        ByteArray body;
        EXPECT_THROW(get(server, "/picture.png"), HttpClient::BadResponseException) << type;
        // The 407 of a server that is no proxy is an ordinary bad response: no second request and
        // no credentials.
        EXPECT_EQ(server.requests().size(), 1) << type;
        EXPECT_EQ(HttpPeer::headerValue(server.requests().value(0), "Proxy-Authorization"), "") << type;
    }
}

TEST_F(HttpClientProxyTest, TheTunnelWithoutAProxyReusesAConnectionOnlyForTheSameServer)
{
    // Two answers for the first server and one for the other match the order of requests below:
    // there, away, and back.
    HttpPeer primary({ok("primary"), ok("primary again")});
    HttpPeer backup({ok("backup")});
    ProxyInfo tunnel(ProxyInfo::PT_TCP_HTTP, ProxyInfo::PS_AUTODETECT, {}, 0, {}, {}, {}, {});
    client.setProxy(tunnel);
    EXPECT_EQ(get(primary, "/"), "primary");
    EXPECT_EQ(get(backup, "/"), "backup");
    EXPECT_EQ(get(primary, "/"), "primary again");
    // The tunnel type writes the whole address into the request line even when it reaches the
    // server directly.
    EXPECT_EQ(HttpPeer::firstLine(backup.requests().value(0)), "GET " + backup.url("/") + " HTTP/1.1");
    // The change to the other server gave up the first connection, so coming back needed a second
    // one. Reusing the open one would have sent the request to the wrong server.
    EXPECT_EQ(primary.connectionCount(), 2);
}

} // namespace
