/*
 * Checks requests in both directions: method, URL, host and headers set on a request become the
 * bytes written by getBufferToSend, and bytes passed to addData become those parts again. The
 * setters fill public members, which the tests also set directly to reach a particular case.
 * Writing changes the request, because it puts the Host header into the header list, so a repeated
 * write must replace that header and not add a second one.
 */
#include "net/HttpRequest.h"

#include "net/HttpException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The request is not const because writing it may change its header list.
std::string bytesToSend(HttpRequest& request)
{
    ByteArray bytes;
    request.getBufferToSend(bytes);
    return {reinterpret_cast<const char*>(bytes.items()), static_cast<std::size_t>(bytes.count())};
}

void feed(HttpMessage& message, const std::string& bytes)
{
    message.addData(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
}

/// A request as the HTTP client prepares one for a direct connection, with the path alone in the request line.
HttpRequest getRequest(const char* url)
{
    HttpRequest request;
    request.setMethod("GET");
    request.setAbsURL(url);
    request.setVersion("HTTP/1.1");
    // This has to follow setAbsURL, which sets the flag to true for a URL with a scheme and would
    // undo an earlier false.
    request.m_absoluteForm = false;
    return request;
}

TEST(HttpRequestTest, AbsoluteUrlsSplitIntoTheirPartsAndBack)
{
    struct Case {
        const char* url;
        const char* scheme;
        const char* host;
        int port;
        const char* path;
        bool absolute;
        const char* rebuilt;
    };
    // A missing scheme becomes "http" and a missing path "/". A bare path leaves the host empty
    // and clears the absolute flag. Blanks and line ends around the URL are dropped, as in the
    // case with port 81. Rebuilding leaves out the port when it is 80 or 0.
    const Case cases[] = {
        {"http://example.org:8080/a/b?x=1&y=2", "http", "example.org", 8080, "/a/b?x=1&y=2", true,
         "http://example.org:8080/a/b?x=1&y=2"},
        {"https://secure.example.org/p", "https", "secure.example.org", 80, "/p", true, "https://secure.example.org/p"},
        {"/just/a/path?q", "http", "", 80, "/just/a/path?q", false, "http:///just/a/path?q"},
        {"http://example.org", "http", "example.org", 80, "/", true, "http://example.org/"},
        {"http://example.org?q=1", "http", "example.org?q=1", 80, "/", true, "http://example.org?q=1/"},
        {"  http://h:81/x \r\n", "http", "h", 81, "/x", true, "http://h:81/x"},
        {"://h/x", "http", "h", 80, "/x", true, "http://h/x"},
        {"http://h:/x", "http", "h", 0, "/x", true, "http://h/x"},
        {"", "http", "", 80, "/", false, "http:///"},
    };
    for (const Case& c : cases) {
        HttpRequest request;
        // A port that no case expects, so a result of 80 proves that setAbsURL sets the port even
        // when the URL names none.
        request.m_port = 1;
        request.setAbsURL(c.url);
        EXPECT_EQ(request.m_scheme, c.scheme) << c.url;
        EXPECT_EQ(request.m_host, c.host) << c.url;
        EXPECT_EQ(request.m_port, c.port) << c.url;
        EXPECT_EQ(request.m_url, c.path) << c.url;
        EXPECT_EQ(request.m_absoluteForm, c.absolute) << c.url;
        EXPECT_EQ(request.getAbsURL(), c.rebuilt) << c.url;
    }
}

TEST(HttpRequestTest, HostTakesAPortAfterAColon)
{
    HttpRequest request;
    request.setHost("example.org:8443");
    EXPECT_EQ(request.m_host, "example.org");
    EXPECT_EQ(request.m_port, 8443);
    // The request still carries 8443 from the call above. Unlike setAbsURL, setHost touches the
    // port only when the text has a colon; "bare:" has one with nothing behind it, which reads as
    // 0.
    request.setHost("other.org");
    EXPECT_EQ(request.m_port, 8443) << "a host without a port keeps the port";
    request.setHost("bare:");
    EXPECT_EQ(request.m_port, 0);
    request.setHost(nullptr);
    EXPECT_EQ(request.m_host, "");

    // A Host header given to addHeader, whatever its case, is split into host and port just as
    // setHost does it.
    request.addHeader("HOST", "proxy.example.org:3128");
    EXPECT_EQ(request.m_host, "proxy.example.org");
    EXPECT_EQ(request.m_port, 3128);
}

TEST(HttpRequestTest, RequestsAreWrittenByteForByte)
{
    HttpRequest plain = getRequest("http://example.org/x");
    EXPECT_EQ(bytesToSend(plain), "GET /x HTTP/1.1\r\nHost: example.org\r\n\r\n");

    // Port 80 is left out of the Host header, as in the request above, while 8080 is written.
    HttpRequest port = getRequest("http://example.org:8080/x");
    EXPECT_EQ(bytesToSend(port), "GET /x HTTP/1.1\r\nHost: example.org:8080\r\n\r\n");

    // The flag changes only the request line, from "/x" to the full URL; the Host header stays as
    // it was.
    port.m_absoluteForm = true;
    EXPECT_EQ(bytesToSend(port), "GET http://example.org:8080/x HTTP/1.1\r\nHost: example.org:8080\r\n\r\n");
    EXPECT_EQ(bytesToSend(port), "GET http://example.org:8080/x HTTP/1.1\r\nHost: example.org:8080\r\n\r\n")
        << "writing again replaces the Host header";

    // Host comes last because writing appends it to the headers already in the list. The body is
    // put straight into m_body, so the test supplies its length itself: "a=b&c=d" has 7 bytes.
    HttpRequest post = getRequest("http://ws.example.org/service/xml.php?a=1");
    post.setMethod("POST");
    post.m_headers.add("Content-Type", "application/x-www-form-urlencoded");
    post.m_headers.add("Content-Length", "7");
    const std::string body = "a=b&c=d";
    post.m_body.append(reinterpret_cast<const unsigned char*>(body.data()), static_cast<int>(body.size()));
    EXPECT_EQ(bytesToSend(post), "POST /service/xml.php?a=1 HTTP/1.1\r\n"
                                 "Content-Type: application/x-www-form-urlencoded\r\n"
                                 "Content-Length: 7\r\n"
                                 "Host: ws.example.org\r\n"
                                 "\r\n"
                                 "a=b&c=d");

    // A blank in the path is escaped as %20, whereas a tab or line end there makes writing fail.
    HttpRequest spaced = getRequest("http://pictures.example.org/my logo.png");
    EXPECT_EQ(bytesToSend(spaced), "GET /my%20logo.png HTTP/1.1\r\nHost: pictures.example.org\r\n\r\n");
}

TEST(HttpRequestTest, AnEmptyHostGivesNoHostHeaderUntilItIsAskedFor)
{
    HttpRequest request = getRequest("/x");
    EXPECT_EQ(bytesToSend(request), "GET /x HTTP/1.1\r\n\r\n");
    // Asking for the host is not a mere read: it leaves an empty Host header in the list, and the
    // next write includes it.
    EXPECT_EQ(request.getHost(), "");
    EXPECT_EQ(bytesToSend(request), "GET /x HTTP/1.1\r\nHost: \r\n\r\n");

    HttpRequest port = getRequest("/x");
    // A port other than 80 is reason enough for a Host header, even with nothing in front of the
    // colon.
    port.m_port = 8080;
    EXPECT_EQ(bytesToSend(port), "GET /x HTTP/1.1\r\nHost: :8080\r\n\r\n");
}

TEST(HttpRequestTest, ControlBytesInTheRequestAreRefusedBeforeAnythingIsWritten)
{
    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*spoil)(HttpRequest&);
    };
    const Case cases[] = {
        {"line end in the host", [](HttpRequest& r) { r.setAbsURL("http://evil.org\r\nX-Injected: 1/x"); }},
        {"line feed in the path", [](HttpRequest& r) { r.setAbsURL("http://example.org/x\nX-Injected: 1"); }},
        {"carriage return in the path", [](HttpRequest& r) { r.setURL("/x\rX"); }},
        {"tab in the path", [](HttpRequest& r) { r.setURL("/x\ty"); }},
        {"delete in the path", [](HttpRequest& r) { r.setURL("/x\x7fy"); }},
        {"blank in the host", [](HttpRequest& r) { r.setHost("example.org /evil HTTP/1.0"); }},
        {"line end in a proxy's host",
         [](HttpRequest& r) {
             // Setting the member directly passes by setHost, so the check has to take place when
             // the request is written.
             r.m_absoluteForm = true;
             r.m_host = "tunnel.example.org\r\n";
         }},
        {"blank in the method", [](HttpRequest& r) { r.setMethod("GET /evil HTTP/1.1\r\n\r\nGET"); }},
        {"line end in the version", [](HttpRequest& r) { r.setVersion("HTTP/1.1\r\nX: 1"); }},
        {"line end in a header value", [](HttpRequest& r) { r.m_headers.add("Cookie", "a=1\r\nX-Injected: 1"); }},
        {"bare line feed in a header value", [](HttpRequest& r) { r.m_headers.add("Cookie", "a=1\nX: 1"); }},
        {"blank in a header name", [](HttpRequest& r) { r.m_headers.add("Bad Name", "v"); }},
        {"colon in a header name", [](HttpRequest& r) { r.m_headers.add("X:Y", "v"); }},
    };
    for (const Case& c : cases) {
        HttpRequest request = getRequest("http://example.org/x");
        // This runs outside EXPECT_THROW on a request that is otherwise valid. The setters must
        // therefore accept the bad text, and only the write below may refuse it.
        c.spoil(request);
        ByteArray out;
        // Three bytes are put in beforehand. If the count is still 3 after the exception, the
        // checks ran before the first byte was written and the caller's data is intact.
        out.append(reinterpret_cast<const unsigned char*>("old"), 3);
        EXPECT_THROW(request.getBufferToSend(out), HttpException) << c.what;
        EXPECT_EQ(out.count(), 3) << c.what;
    }
    HttpRequest tabbed = getRequest("http://example.org/x");
    tabbed.m_headers.add("X-List", "a\tb");
    EXPECT_NO_THROW(bytesToSend(tabbed)) << "a tab inside a header value is allowed";
}

TEST(HttpRequestTest, RequestLinesAreParsedIncludingConnect)
{
    HttpRequest connect;
    // CONNECT names only a host and a port, so the path and the scheme must keep whatever they
    // held before; these two values make that visible.
    connect.m_url = "/kept";
    connect.m_scheme = "kept";
    feed(connect, "CONNECT session.example.org:443 HTTP/1.0\r\n\r\n");
    EXPECT_EQ(connect.m_method, "CONNECT");
    EXPECT_EQ(connect.m_host, "session.example.org");
    EXPECT_EQ(connect.m_port, 443);
    EXPECT_EQ(connect.m_version, "HTTP/1.0");
    EXPECT_TRUE(connect.m_absoluteForm);
    EXPECT_EQ(connect.m_url, "/kept");
    EXPECT_EQ(connect.m_scheme, "kept");

    HttpRequest withScheme;
    // A scheme in front of the CONNECT target is skipped: only "h" and 8443 are taken from it.
    feed(withScheme, "CONNECT https://h:8443 HTTP/1.1\r\n\r\n");
    EXPECT_EQ(withScheme.m_host, "h");
    EXPECT_EQ(withScheme.m_port, 8443);

    HttpRequest proxied;
    feed(proxied, "GET http://h:81/p?q HTTP/1.1\r\n\r\n");
    EXPECT_EQ(proxied.m_host, "h");
    EXPECT_EQ(proxied.m_port, 81);
    EXPECT_EQ(proxied.m_url, "/p?q");
    EXPECT_TRUE(proxied.m_absoluteForm);

    HttpRequest direct;
    // The request line holds a path alone, so host and port can come only from the Host header.
    // The two bytes "ok" fill the announced length and complete the message.
    feed(direct, "POST /p HTTP/1.1\r\nHost: h:82\r\nContent-Length: 2\r\n\r\nok");
    EXPECT_EQ(direct.m_method, "POST");
    EXPECT_EQ(direct.m_host, "h");
    EXPECT_EQ(direct.m_port, 82);
    EXPECT_FALSE(direct.m_absoluteForm);
    EXPECT_EQ(direct.m_state, HttpMessage::CompleteState);

    // A request line needs method, target and version: "GET /x" has two of them, "GET" one. The
    // last two entries make the first line empty or blank, which is refused and not skipped.
    for (const char* line : {"GET /x", "GET", "\r\n", "  \r\n"}) {
        HttpRequest request;
        EXPECT_THROW(feed(request, std::string(line) + "\r\n\r\n"), HttpException) << line;
    }
}

} // namespace
