#pragma once

#include "base/Array.h"
#include "base/BufferedInputStream.h"
#include "base/Exception.h"
#include "base/SocketInputStream.h"
#include "base/String.h"
#include "base/TCPSocket.h"
#include "net/HttpCookieStorage.h"
#include "net/HttpHeaders.h"
#include "net/HttpInputStream.h"
#include "net/HttpParameters.h"
#include "net/HttpRequest.h"
#include "net/HttpResponse.h"
#include "net/ProxyClient.h"
#include "settings/ProxyInfo.h"

#include <QString>

#include <chrono>
#include <cstdint>
#include <optional>

inline constexpr QLatin1StringView excBadResponseSender{"BadResponseException"};
inline constexpr QLatin1StringView excAuthenticationRequiredSender{"AuthenticationRequiredException"};
inline constexpr QLatin1StringView excReprocessRequestProxyAuthenticationSender{"ReprocessRequestProxyAuthentication"};

/// The program's own HTTP/1.1 client: GET and POST of "http://host[:port]/path" addresses, with the body read into
/// a buffer or handed out as a stream.
///
/// A client keeps at most one TCP connection and reuses it while both sides allow it. It reaches the server through
/// `ProxyClient::connect` with the configuration it holds (directly, CONNECT or SOCKS), except that for a plain HTTP
/// proxy (`PT_HTTP_WEB`) and the HTTP tunnel (`PT_TCP_HTTP`) it talks to the configured proxy itself and sends
/// absolute addresses. It follows 301 to 303 redirects within the same scheme, collects and sends cookies when asked
/// to, and answers a 407 of the configured proxy with Basic, Digest or NTLM, repeating the whole request. Bodies end
/// with "Content-Length", a chunked coding or the connection's end.
///
/// Every request returns after a 200 answer, or throws:
/// - `AuthenticationRequiredException` for 401, `BadResponseException` for any other status but 200 (a 407 from
///   anything but the configured proxy, an https redirect, too many redirects, a redirect without "Location"
///   included) and for an answer that is too large;
/// - the proxy-authentication kinds of `ProxyClient` for a 407 of the configured proxy: a "required" kind when the
///   configuration has no user name, `ProxyAuthenticationFailedException` when a scheme is refused a second time;
/// - `HttpException` for a malformed answer or a request that cannot be written unchanged (a control byte in its
///   address or headers), checked before anything is sent;
/// - `TimeoutException` when the request outlives its time limit, or a send or body read waits longer than the
///   inactivity limit; `NoConnectionException` when the server closes before or within an answer; the other socket
///   and proxy exceptions of the connection as they come.
///
/// Not a QObject, not thread-safe: an instance belongs to one thread at a time, and every owner keeps its own. All
/// I/O blocks within the limits above.
class HttpClient {
public:
    NEVARO_DECLARE_EXCEPTION(BadResponseException, Exception, excBadResponseSender);
    NEVARO_DECLARE_EXCEPTION(AuthenticationRequiredException, BadResponseException, excAuthenticationRequiredSender);
    /// The proxy authentication has put new credentials on the request: send it again. Never leaves the client.
    NEVARO_DECLARE_EXCEPTION(ReprocessRequestProxyAuthentication, Exception,
                             excReprocessRequestProxyAuthenticationSender);

    using Parameters = HttpParameters;
    using CookieStorage = HttpCookieStorage;

    static constexpr std::chrono::milliseconds kDefaultRequestTimeout = std::chrono::seconds(60);
    /// A send or body read that makes no progress for this long fails, also without an overall time limit.
    static constexpr std::chrono::milliseconds kDefaultInactivityLimit = std::chrono::seconds(60);
    /// The longest wait for a connection or an answer head.
    static constexpr std::chrono::milliseconds kHeadTimeout = std::chrono::seconds(10);
    static constexpr int kMaxRedirects = 10;
    static constexpr int kMaxLineSize = 1000;
    /// A larger answer body is refused with `BadResponseException`.
    static constexpr int kMaxBodySize = 64 * 1024 * 1024;

    /// Connects directly until given another configuration.
    HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

    // The body of the answer is read into `body`, which holds the body of the last answer read, also when an
    // exception follows (it is emptied before each answer).
    void get(const char* url, ByteArray& body);
    /// The address followed by "?" and the parameters (a lone "?" without any).
    void get(const char* url, const Parameters& parameters, ByteArray& body);
    void post(const char* url, const ByteArray& data, ByteArray& body);
    /// A form-encoded body ("application/x-www-form-urlencoded").
    void post(const char* url, const Parameters& parameters, ByteArray& body);

    // The streaming forms: the answer's body is left for the caller to read from the returned stream, which ends
    // with the body and is valid until the next request. A chunked answer is refused with `BadResponseException`.
    HttpInputStream& get(const char* url);
    HttpInputStream& get(const char* url, const Parameters& parameters);
    HttpInputStream& post(const char* url, const ByteArray& data);
    HttpInputStream& post(const char* url, const Parameters& parameters);

    /// A header sent with every later request: a null or empty value removes it, another replaces the value of the
    /// header of that name (found without regard to case) or adds it. A null or empty name does nothing.
    void addRequestHeader(const char* name, const char* value);
    /// Closes the open connection, if any.
    void disconnect();

    /// The configuration of the next connections. A configuration other than the current one closes the
    /// connection and forgets the proxy authorizations, so that no proxy is sent another's credentials.
    void setProxy(const ProxyInfo& proxy);
    const ProxyInfo& proxy() const { return m_proxy; }
    /// Forgets the "Proxy-Authorization" values that the client and its proxy client carry to their next requests.
    void forgetProxyAuthorization();
    /// The Basic or Digest value that the last successful request through the proxy carried; sent with the next one.
    const String& savedProxyAuthorization() const { return m_savedProxyAuthorization; }
    /// The proxy client that opens the connections of the types it handles (for its tunnel address and signals).
    ProxyClient& proxyClient() { return m_proxyClient; }

    /// The time one request may take, from its start to its answer; negative for no overall limit. 60 s at first.
    void setRequestTimeout(std::chrono::milliseconds timeout) { m_requestTimeout = timeout; }
    std::chrono::milliseconds requestTimeout() const { return m_requestTimeout; }
    void setInactivityLimit(std::chrono::milliseconds limit) { m_inactivityLimit = limit; }
    /// Asks the server to keep the connection ("Keep-Alive"); on at first.
    void setPersistentConnections(bool persistent) { m_persistentConnections = persistent; }
    bool persistentConnections() const { return m_persistentConnections; }
    /// Follow 301 to 303; on at first. Off, such an answer ends the request normally.
    void setFollowRedirects(bool follow) { m_followRedirects = follow; }
    /// Collect "Set-Cookie" and send "Cookie"; off at first.
    void setCookiesEnabled(bool enabled) { m_cookiesEnabled = enabled; }
    const CookieStorage& cookies() const { return m_cookies; }

    /// The last request as sent, and the status line and headers of its answer (status 0 while none was read).
    const HttpRequest& request() const { return m_request; }
    const HttpResponse& response() const { return m_response; }
    /// The answer came from the configured proxy rather than from the server.
    bool answerFromProxy() const { return m_answerFromProxy; }
    bool isConnected() const { return m_connection.descriptor != 0; }

private:
    /// Where a connection goes: the server, or the proxy for the types that speak to it.
    struct Endpoint {
        QString host;
        int port = 0;
        bool isProxy = false;

        bool operator==(const Endpoint&) const = default;
    };

    /// The schemes tried within one request, each at most once.
    struct TriedSchemes {
        bool basic = false;
        bool digest = false;
        bool ntlm = false;
    };

    /// The read chain of one exchange: socket, read-ahead, body. Built anew for each request, so that no line or
    /// read-ahead of an earlier answer is carried into the next.
    struct ReadChain {
        SocketInputStream socket;
        BufferedInputStream buffered;
        HttpInputStream body;
    };

    enum class BodyFraming {
        None,
        Length,
        Chunked,
        UntilClose,
    };

    void perform(const char* method, const String& url, const ByteArray* data, bool form, ByteArray* body);
    void prepareRequest(const char* method, const char* url);
    void setCookie();
    void setCustomHeaders();
    void processRequest();
    /// One request and its answer, on a kept connection or a new one.
    void exchange();
    /// True when an open connection was reused.
    bool sendRequest();
    void sendBuffer();
    /// False, with the connection closed, when it ended before the first byte of an answer.
    bool readResponse();
    /// Waits for the first byte of an answer; false when the connection ended first.
    bool awaitAnswer(int timeout);
    /// The head and, unless it is handed out, the body; then the keep-alive decision and the cookies.
    void readAnswer();
    void readBody(BodyFraming framing, ByteArray& body);
    void readChunkedBody(ByteArray& body);
    /// Appends exactly `count` bytes, or throws.
    void readExactly(ByteArray& body, int count);
    String readBodyLine();
    void decideKeepAlive(bool bodyDelimitedByClose);
    void collectCookies();
    void onMovedTemporarily();
    void onProxyAuthenticationRequired();
    void authenticateBasic();
    void authenticateDigest();
    void authenticateNTLM();

    void connect();
    void closeConnection();
    /// Forgets the body stream of the previous request; a body left unread makes the connection unusable.
    void releaseBody();
    void resetReadChain();

    Endpoint connectionTarget() const;
    /// Types 4 and 5: absolute addresses, spoken to the proxy itself.
    bool speaksToProxy() const;
    /// Whether the request goes to the configured proxy, which may then see its credentials.
    bool goesToConfiguredProxy() const;

    /// Milliseconds left of the request, -1 without an overall limit. 0 once passed.
    int remainingTime() const;
    int headTimeout() const;
    /// Throws `TimeoutException` once the request's time is up.
    int bodyTimeout() const;
    void restartDeadline();

    std::chrono::milliseconds m_requestTimeout = kDefaultRequestTimeout;
    std::chrono::milliseconds m_inactivityLimit = kDefaultInactivityLimit;
    std::optional<std::chrono::steady_clock::time_point> m_deadline;
    ProxyInfo m_proxy;
    ProxyClient m_proxyClient;
    TCPSocket m_connection;
    Endpoint m_connected;
    /// Whether the last answer came from the configured proxy.
    bool m_answerFromProxy = false;
    String m_savedProxyAuthorization;
    TriedSchemes m_tried;
    int m_redirects = 0;
    bool m_persistentConnections = true;
    bool m_followRedirects = true;
    bool m_cookiesEnabled = false;
    CookieStorage m_cookies;
    HttpHeaders m_customHeaders;
    HttpRequest m_request;
    HttpResponse m_response;
    ByteArray m_sendBuffer;
    /// The caller's buffer in the non-streaming forms; null for a streaming request.
    ByteArray* m_responseBody = nullptr;
    /// Takes the bodies of answers that a streaming request does not hand out.
    ByteArray m_discardedBody;
    /// The body of the last answer is left in the chain's stream.
    bool m_streamed = false;
    /// After `m_connection`: a body stream may close the connection when it goes.
    std::optional<ReadChain> m_chain;
};
