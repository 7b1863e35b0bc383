#include "net/HttpClient.h"

#include "base/Convert.h"
#include "base/Log.h"
#include "base/SockAddress.h"
#include "base/SocketSystem.h"
#include "net/BasicAuthentication.h"
#include "net/DigestAuthentication.h"
#include "net/HttpException.h"
#include "net/NTLMAuthentication.h"
#include "net/ProxyAuthentication.h"

#include <QByteArray>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <utility>

#include <cxxabi.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr char kVersion11[] = "HTTP/1.1";
constexpr char kGet[] = "GET";
constexpr char kPost[] = "POST";
constexpr char kContentLength[] = "Content-Length";
constexpr char kContentType[] = "Content-Type";
constexpr char kFormContentType[] = "application/x-www-form-urlencoded";
constexpr char kConnection[] = "Connection";
constexpr char kProxyConnection[] = "Proxy-Connection";
constexpr char kKeepAlive[] = "Keep-Alive";
constexpr char kCookie[] = "Cookie";
constexpr char kSetCookie[] = "Set-Cookie";
constexpr char kLocation[] = "Location";
constexpr char kTransferEncoding[] = "Transfer-Encoding";
constexpr char kHttpPrefix[] = "http://";
constexpr char kHttpsPrefix[] = "https://";

constexpr int kOk = 200;
constexpr int kFirstRedirect = 301;
constexpr int kLastRedirect = 303;
constexpr int kUnauthorized = 401;
constexpr int kProxyAuthenticationRequired = 407;
constexpr int kNoContent = 204;
constexpr int kNotModified = 304;
constexpr int kFirstFinalStatus = 200;

/// Reads of the socket stream wait this long when no other time-out is given.
constexpr int kSocketReadTimeout = 100;
/// The default time-out of a connection once it is made.
constexpr int kConnectionTimeout = 200;
constexpr int kReadChunkSize = 10000;
constexpr int kEndOfStream = -1;
constexpr int kHexBase = 16;

int milliseconds(std::chrono::milliseconds duration)
{
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(duration.count(), 0, INT_MAX));
}

String lowerCase(const String& text)
{
    return String(QByteArrayView(text.toByteArray().toLower()));
}

bool startsWithFolded(const String& text, const char* prefix)
{
    const std::string_view wanted(prefix);
    return text.view().size() >= wanted.size() && HttpHeaders::isSameName(text.view().substr(0, wanted.size()), wanted);
}

/// Whether a "Connection" or "Proxy-Connection" value keeps the connection: true or false when one of its tokens
/// says so, else `current`.
bool connectionDecision(const String& value, bool current)
{
    const QList<QByteArray> tokens = value.toByteArray().toLower().split(',');
    for (const QByteArray& token : tokens) {
        const QByteArray word = token.trimmed();
        if (word == "close")
            return false;
        if (word == "keep-alive")
            current = true;
    }
    return current;
}

/// The size of a chunk from its line: hexadecimal digits, then possibly extensions after ";".
int chunkSize(const String& line)
{
    std::string_view digits = line.view();
    digits = digits.substr(0, digits.find(';'));
    const String trimmed = String(digits).trimmed();
    digits = trimmed.view();
    int size = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), size, kHexBase);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || size < 0)
        throw HttpException();
    return size;
}

/// Appends received bytes, refusing a body that would pass the limit.
void appendBody(ByteArray& body, const unsigned char* data, int count)
{
    if (count > HttpClient::kMaxBodySize - body.count())
        throw HttpClient::BadResponseException();
    body.append(data, count);
}

} // namespace

HttpClient::HttpClient()
{
    m_proxy.setType(ProxyInfo::PT_DIRECT);
}

HttpClient::~HttpClient()
{
    m_chain.reset();
}

// Request forms.

void HttpClient::get(const char* url, ByteArray& body)
{
    perform(kGet, String(url), nullptr, false, &body);
}

void HttpClient::get(const char* url, const Parameters& parameters, ByteArray& body)
{
    perform(kGet, String(url) + "?" + parameters.getHttpParams(), nullptr, false, &body);
}

void HttpClient::post(const char* url, const ByteArray& data, ByteArray& body)
{
    perform(kPost, String(url), &data, false, &body);
}

void HttpClient::post(const char* url, const Parameters& parameters, ByteArray& body)
{
    const String text = parameters.getHttpParams();
    const ByteArray data(reinterpret_cast<const unsigned char*>(text.data()), text.length());
    perform(kPost, String(url), &data, true, &body);
}

HttpInputStream& HttpClient::get(const char* url)
{
    perform(kGet, String(url), nullptr, false, nullptr);
    return m_chain->body;
}

HttpInputStream& HttpClient::get(const char* url, const Parameters& parameters)
{
    perform(kGet, String(url) + "?" + parameters.getHttpParams(), nullptr, false, nullptr);
    return m_chain->body;
}

HttpInputStream& HttpClient::post(const char* url, const ByteArray& data)
{
    perform(kPost, String(url), &data, false, nullptr);
    return m_chain->body;
}

HttpInputStream& HttpClient::post(const char* url, const Parameters& parameters)
{
    const String text = parameters.getHttpParams();
    const ByteArray data(reinterpret_cast<const unsigned char*>(text.data()), text.length());
    perform(kPost, String(url), &data, true, nullptr);
    return m_chain->body;
}

void HttpClient::perform(const char* method, const String& url, const ByteArray* data, bool form, ByteArray* body)
{
    releaseBody();
    m_responseBody = body;
    if (body != nullptr)
        body->clear();
    prepareRequest(method, url.c_str());
    if (data != nullptr) {
        if (form)
            m_request.addHeader(kContentType, kFormContentType);
        m_request.m_body = *data;
        m_request.addHeader(kContentLength, Convert::int2str(data->count()).c_str());
    }
    processRequest();
}

void HttpClient::addRequestHeader(const char* name, const char* value)
{
    if (name == nullptr || *name == '\0')
        return;
    if (value == nullptr || *value == '\0') {
        m_customHeaders.remove(name);
        return;
    }
    m_customHeaders[name].value = value;
}

void HttpClient::disconnect()
{
    releaseBody();
    closeConnection();
}

void HttpClient::setProxy(const ProxyInfo& proxy)
{
    if (m_proxy.isEqual(proxy))
        return;
    m_proxy.copyInfo(proxy);
    forgetProxyAuthorization();
    disconnect();
}

void HttpClient::forgetProxyAuthorization()
{
    m_savedProxyAuthorization.clear();
    m_proxyClient.forgetAuthorization();
}

// Preparing.

void HttpClient::prepareRequest(const char* method, const char* url)
{
    m_request.clear();
    m_response.clear(); // a request that fails before its answer leaves no earlier answer to be read as its own
    m_tried = {};
    m_redirects = 0;
    m_request.setMethod(method);
    m_request.setAbsURL(url);
    m_request.setVersion(kVersion11);
    m_request.m_absoluteForm = speaksToProxy();
    // Proxy credentials go to the configured proxy only, never to a server reached directly.
    if (!m_savedProxyAuthorization.isEmpty() && goesToConfiguredProxy())
        m_request.addHeader(ProxyAuthentication::kAuthorizationHeader, m_savedProxyAuthorization.c_str());
    m_savedProxyAuthorization.clear();
    setCookie();
    setCustomHeaders();
    if (m_persistentConnections) {
        m_request.addHeader(kConnection, kKeepAlive);
        if (speaksToProxy())
            m_request.addHeader(kProxyConnection, kKeepAlive);
    }
    restartDeadline();
}

void HttpClient::setCookie()
{
    m_request.m_headers.remove(kCookie);
    if (!m_cookiesEnabled)
        return;
    const String cookies = m_cookies.getURLCookies(m_request.getAbsURL());
    if (!cookies.isEmpty())
        m_request.addHeader(kCookie, cookies.c_str());
}

void HttpClient::setCustomHeaders()
{
    for (const HttpHeaders::Header& header : m_customHeaders)
        m_request.addHeader(header.name.c_str(), header.value.c_str());
}

// Processing.

void HttpClient::processRequest()
{
    for (;;) {
        exchange();
        const int code = m_response.m_code;
        if (code == kOk) {
            // An NTLM answer holds for its connection only; a later connection runs the handshake again.
            const String& sent = std::as_const(m_request.m_headers)[ProxyAuthentication::kAuthorizationHeader].value;
            const ProxyAuthentication::Scheme scheme = ProxyAuthentication::schemeOf(sent);
            if (scheme == ProxyAuthentication::Scheme::Basic || scheme == ProxyAuthentication::Scheme::Digest)
                m_savedProxyAuthorization = sent;
            return;
        }
        if (code == kUnauthorized)
            throw AuthenticationRequiredException();
        if (code == kProxyAuthenticationRequired) {
            // Another server asking for proxy credentials would collect the user's proxy password.
            if (!m_answerFromProxy)
                throw BadResponseException();
            try {
                onProxyAuthenticationRequired();
            } catch (const ReprocessRequestProxyAuthentication&) {
                continue;
            }
            return;
        }
        if (code >= kFirstRedirect && code <= kLastRedirect) {
            if (!m_followRedirects)
                return;
            onMovedTemporarily();
            continue;
        }
        throw BadResponseException();
    }
}

void HttpClient::exchange()
{
    try {
        const bool reused = sendRequest();
        if (readResponse())
            return;
        // A kept connection that the server closed before it answered: a new one is worth one more try.
        if (!reused)
            throw NoConnectionException();
        logDebug("HttpClient::exchange: the kept connection ended before an answer; sending on a new one");
        connect();
        resetReadChain();
        sendBuffer();
        if (!readResponse())
            throw NoConnectionException();
    } catch (...) {
        closeConnection(); // an exchange cut short leaves the connection in an unknown state
        throw;
    }
}

// Sending.

bool HttpClient::sendRequest()
{
    // Written first, so that a request that cannot be sent unchanged never opens a connection.
    m_request.getBufferToSend(m_sendBuffer);

    bool reused = false;
    if (isConnected()) {
        try {
            // Anything readable on an idle connection is its end or bytes nobody asked for.
            if (SocketSystem::canRead(m_connection.descriptor, 0))
                throw NoConnectionException();
            reused = connectionTarget() == m_connected;
        } catch (const NoConnectionException&) {
        } catch (const Exception& exception) {
            logError("HttpClient::sendRequest:Exception: %1 receive", exception.getErrorSender());
        } catch (abi::__forced_unwind&) {
            throw;
        } catch (...) {
            logError("HttpClient::sendRequest: Unhandled C Exception receive");
        }
    }
    if (!reused)
        connect();
    resetReadChain();

    try {
        sendBuffer();
        return reused;
    } catch (const NoConnectionException&) {
    } catch (const TimeoutException&) {
        closeConnection();
        throw;
    } catch (const Exception& exception) {
        logError("HttpClient::sendRequest:Exception: %1 send", exception.getErrorSender());
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        logError("HttpClient::sendRequest: Unhandled C Exception receive");
        closeConnection();
        throw BadResponseException();
    }
    connect();
    resetReadChain();
    sendBuffer();
    return false;
}

void HttpClient::sendBuffer()
{
    const unsigned char* data = m_sendBuffer.items();
    for (int left = m_sendBuffer.count(); left > 0;) {
        const int sent = SocketSystem::send(m_connection.descriptor, data, left, bodyTimeout());
        if (sent <= 0)
            throw TimeoutException();
        data += sent;
        left -= sent;
    }
}

// Reading.

bool HttpClient::readResponse()
{
    m_response.clear();
    if (m_responseBody != nullptr)
        m_responseBody->clear();
    m_discardedBody.clear();
    m_streamed = false;
    m_answerFromProxy = m_connected.isProxy;
    try {
        const Clock::time_point start = Clock::now();
        const int headLimit = headTimeout();
        if (!awaitAnswer(headLimit)) {
            closeConnection();
            return false;
        }
        const auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        m_response.m_timeout = std::max(headLimit - milliseconds(waited), 0);
        readAnswer();
    } catch (const TimeoutException&) {
        closeConnection();
        throw;
    } catch (const Exception& exception) {
        logError("HttpClient::readResponse:Exception: %1", exception.getErrorSender());
        closeConnection();
        throw;
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        logError("HttpClient::readResponse: Unhandled C Exception");
        closeConnection();
        throw BadResponseException();
    }
    return true;
}

bool HttpClient::awaitAnswer(int timeout)
{
    int first = kEndOfStream;
    try {
        first = m_chain->buffered.read(timeout);
    } catch (const IOException&) {
        return false; // reset before the answer began
    }
    if (first == kEndOfStream)
        return false;
    // The byte stays in the read-ahead for the head.
    m_chain->buffered.setPosition(m_chain->buffered.position() - 1);
    return true;
}

void HttpClient::readAnswer()
{
    m_response.readHeaders(m_chain->buffered);

    const int code = m_response.m_code;
    const String encoding = lowerCase(std::as_const(m_response.m_headers)[kTransferEncoding].value.trimmed());
    const bool coded = !encoding.isEmpty() && encoding != "identity";
    BodyFraming framing = BodyFraming::UntilClose;
    if (code < kFirstFinalStatus || code == kNoContent || code == kNotModified)
        framing = BodyFraming::None;
    else if (coded && encoding.view().ends_with("chunked"))
        framing = BodyFraming::Chunked;
    else if (coded)
        throw BadResponseException(); // a coding that cannot be read
    else if (m_response.m_hasContentLength == 1)
        framing = BodyFraming::Length;
    if (framing == BodyFraming::Length && m_response.m_contentLength > kMaxBodySize)
        throw BadResponseException();

    if (m_responseBody == nullptr && code == kOk) {
        if (framing == BodyFraming::Chunked)
            throw BadResponseException();
        HttpInputStream& body = m_chain->body;
        body.m_remaining = framing == BodyFraming::Length ? m_response.m_contentLength : HttpInputStream::kUntilEnd;
        body.setDefaultTimeout(bodyTimeout());
        m_streamed = true;
    } else {
        readBody(framing, m_responseBody != nullptr ? *m_responseBody : m_discardedBody);
        m_response.m_state = HttpMessage::CompleteState;
    }
    decideKeepAlive(framing == BodyFraming::UntilClose);
    collectCookies();
}

void HttpClient::readBody(BodyFraming framing, ByteArray& body)
{
    switch (framing) {
    case BodyFraming::None:
        return;
    case BodyFraming::Length:
        readExactly(body, m_response.m_contentLength);
        return;
    case BodyFraming::Chunked:
        readChunkedBody(body);
        return;
    case BodyFraming::UntilClose:
        break;
    }
    // Only the orderly end of the connection ends such a body; a reset or a time-out is a failure.
    std::array<unsigned char, kReadChunkSize> chunk{};
    for (;;) {
        const int count = m_chain->buffered.read(chunk.data(), kReadChunkSize, bodyTimeout());
        if (count == kEndOfStream)
            return;
        appendBody(body, chunk.data(), count);
    }
}

void HttpClient::readExactly(ByteArray& body, int count)
{
    std::array<unsigned char, kReadChunkSize> chunk{};
    for (int left = count; left > 0;) {
        const int read = m_chain->buffered.read(chunk.data(), std::min(left, kReadChunkSize), bodyTimeout());
        if (read == kEndOfStream)
            throw NoConnectionException(); // the body was cut short
        appendBody(body, chunk.data(), read);
        left -= read;
    }
}

void HttpClient::readChunkedBody(ByteArray& body)
{
    for (;;) {
        const int size = chunkSize(readBodyLine());
        if (size == 0)
            break;
        if (size > kMaxBodySize - body.count())
            throw BadResponseException();
        readExactly(body, size);
        if (!readBodyLine().isEmpty())
            throw HttpException();
    }
    // The trailer, up to its blank line.
    for (int lines = 0; !readBodyLine().isEmpty(); ++lines) {
        if (lines * kMaxLineSize > HttpMessage::kMaxHeadSize)
            throw HttpException();
    }
}

String HttpClient::readBodyLine()
{
    String line;
    for (;;) {
        const int byte = m_chain->buffered.read(bodyTimeout());
        if (byte == kEndOfStream)
            throw NoConnectionException();
        if (byte == '\n')
            break;
        if (line.length() >= kMaxLineSize)
            throw InputStream::LineSizeLimitExceeded();
        line += static_cast<char>(byte);
    }
    return line.trimmed();
}

void HttpClient::decideKeepAlive(bool bodyDelimitedByClose)
{
    bool keep = m_response.m_version == kVersion11;
    keep = connectionDecision(std::as_const(m_response.m_headers)[kConnection].value, keep);
    if (m_answerFromProxy)
        keep = connectionDecision(std::as_const(m_response.m_headers)[kProxyConnection].value, keep);
    // A body that ran to the end took the connection with it; bytes beyond the answer make it unusable.
    if (bodyDelimitedByClose)
        keep = false;
    if (!m_streamed && m_chain->buffered.position() < m_chain->buffered.end())
        keep = false;

    if (m_streamed)
        m_chain->body.setKeepAlive(keep, &m_connection);
    else if (!keep)
        closeConnection();
}

void HttpClient::collectCookies()
{
    if (!m_cookiesEnabled)
        return;
    String defaultDomain = m_request.m_host;
    if (m_request.m_port != HttpRequest::kDefaultPort)
        defaultDomain += String(":") + Convert::int2str(m_request.m_port);

    const HttpHeaders& headers = m_response.m_headers;
    for (int index = headers.getHeaderIndex(kSetCookie); index >= 0;
         index = headers.getHeaderIndex(kSetCookie, index + 1)) {
        const HttpHeaders::Header& header = headers.at(index);
        String domain = header.getSubValue("domain");
        if (domain.isEmpty())
            domain = defaultDomain;
        const String path = header.getSubValue("path");
        Array<String, int> pairs;
        header.value.split(';', pairs, true);
        for (const String& pair : pairs) {
            const int equals = pair.find("=");
            const String name = equals < 0 ? pair : String(pair.data(), equals).trimmed();
            const String value = equals < 0 ? String() : String(pair.data() + equals + 1).trimmed();
            const String folded = lowerCase(name);
            if (name.isEmpty() || folded == "path" || folded == "expires" || folded == "domain")
                continue;
            m_cookies.set(domain.c_str(), path.c_str(), name.c_str(), value.c_str());
        }
    }
}

// Redirects.

void HttpClient::onMovedTemporarily()
{
    if (++m_redirects > kMaxRedirects)
        throw BadResponseException();
    const String location = std::as_const(m_response.m_headers)[kLocation].value.trimmed();
    // The client speaks plain HTTP only, so an https target cannot be followed.
    if (location.isEmpty() || startsWithFolded(location, kHttpsPrefix))
        throw BadResponseException();

    String target;
    if (startsWithFolded(location, kHttpPrefix)) {
        target = String(kHttpPrefix) + String(location.view().substr(std::char_traits<char>::length(kHttpPrefix)));
    } else if (location.startsWith("//")) {
        target = String("http:") + location;
    } else {
        String base;
        if (!location.startsWith("/")) {
            base = m_request.m_url;
            const int end = base.findOneOf("?#");
            if (end >= 0)
                base.resize(end);
            base.resize(base.findBack("/") + 1);
        }
        target = String(kHttpPrefix) + m_request.m_host;
        if (m_request.m_port != HttpRequest::kDefaultPort)
            target += String(":") + Convert::int2str(m_request.m_port);
        target += base;
        target += location;
    }
    logDebug("HttpClient::onMovedTemporarily: %1", target);

    m_request.setAbsURL(target.c_str());
    setCookie();
    for (const HttpHeaders::Header& header : m_customHeaders) {
        if (header.name == kCookie)
            m_request.addHeader(header.name.c_str(), header.value.c_str());
    }
}

// Proxy authentication.

void HttpClient::onProxyAuthenticationRequired()
{
    restartDeadline();
    switch (ProxyAuthentication::choose(m_response.m_headers).scheme) {
    case ProxyAuthentication::Scheme::NTLM:
        authenticateNTLM();
        return;
    case ProxyAuthentication::Scheme::Basic:
        authenticateBasic();
        return;
    case ProxyAuthentication::Scheme::Digest:
        authenticateDigest();
        return;
    case ProxyAuthentication::Scheme::None:
        break;
    }
    throw ProxyClient::ProxyUnknownAuthenticationRequiredException();
}

void HttpClient::authenticateBasic()
{
    // A second challenge of the same scheme within one request refuses what was sent.
    if (std::exchange(m_tried.basic, true))
        throw ProxyClient::ProxyAuthenticationFailedException();
    if (m_proxy.name().isEmpty())
        throw ProxyClient::ProxyBasicAuthenticationRequiredException();
    m_request.m_headers[ProxyAuthentication::kAuthorizationHeader].value =
        BasicAuthentication::authorization(m_proxy.name(), m_proxy.password());
    throw ReprocessRequestProxyAuthentication();
}

void HttpClient::authenticateDigest()
{
    if (std::exchange(m_tried.digest, true))
        throw ProxyClient::ProxyAuthenticationFailedException();
    if (m_proxy.name().isEmpty())
        throw ProxyClient::ProxyDigestAuthenticationRequiredException();
    const DigestAuthentication digest = DigestAuthentication::fromChallenge(
        ProxyAuthentication::find(m_response.m_headers, ProxyAuthentication::Scheme::Digest).value);
    m_request.m_headers[ProxyAuthentication::kAuthorizationHeader].value =
        digest.requestAuthorization(m_proxy.name(), m_proxy.password(), m_request.m_method, m_request.m_url);
    throw ReprocessRequestProxyAuthentication();
}

void HttpClient::authenticateNTLM()
{
    // The challenge of a handshake already made: the proxy refused its answer.
    if (std::exchange(m_tried.ntlm, true))
        throw ProxyClient::ProxyAuthenticationFailedException();
    if (m_proxy.name().isEmpty())
        throw ProxyClient::ProxyNTLMAuthenticationRequiredException();
    const NTLMAuthentication ntlm(m_proxy.name(), m_proxy.password(), m_proxy.domain());

    // The three messages must share one connection, which both headers ask the proxy to keep.
    m_request.m_headers[kProxyConnection].value = kKeepAlive;
    m_request.m_headers[kConnection].value = kKeepAlive;
    m_request.m_headers[ProxyAuthentication::kAuthorizationHeader].value = ntlm.negotiateAuthorization();
    exchange();
    if (m_response.m_code != kProxyAuthenticationRequired || !m_answerFromProxy)
        throw ProxyClient::ProxyAuthenticationFailedException();
    const std::optional<String> answer = ntlm.answerAuthorization(
        ProxyAuthentication::find(m_response.m_headers, ProxyAuthentication::Scheme::NTLM).value);
    if (!answer)
        throw ProxyClient::ProxyAuthenticationFailedException();
    if (!isConnected())
        throw ProxyClient::ProxyException(); // the proxy did not keep the connection of the handshake
    m_request.m_headers[ProxyAuthentication::kAuthorizationHeader].value = *answer;
    throw ReprocessRequestProxyAuthentication();
}

// Connections.

HttpClient::Endpoint HttpClient::connectionTarget() const
{
    if (speaksToProxy() && !m_proxy.host().isEmpty() && m_proxy.port() != 0)
        return {m_proxy.host(), m_proxy.port(), true};
    return {QString::fromUtf8(m_request.m_host.toByteArray()), m_request.m_port, false};
}

bool HttpClient::speaksToProxy() const
{
    return m_proxy.type() == ProxyInfo::PT_HTTP_WEB || m_proxy.type() == ProxyInfo::PT_TCP_HTTP;
}

bool HttpClient::goesToConfiguredProxy() const
{
    return connectionTarget().isProxy;
}

void HttpClient::connect()
{
    closeConnection();
    const Endpoint target = connectionTarget();
    const int timeout = headTimeout();
    const char* kind = speaksToProxy() ? "IF" : "ELSE";
    TCPSocket socket;
    try {
        if (speaksToProxy()) {
            SockAddress address;
            address.setHostName(target.host.toUtf8().constData(), target.port);
            socket.create();
            SocketSystem::connect(socket.descriptor, address, timeout);
        } else {
            m_proxyClient.setTimeout(timeout);
            m_proxyClient.connect(socket, target.host, target.port, m_proxy);
        }
    } catch (const ProxyClient::ProxyBasicAuthenticationRequiredException& exception) {
        logError("HttpClient::connect:ProxyBasicAuthenticationRequiredException %1", exception.getErrorSender());
        throw;
    } catch (const SocketException& exception) {
        logError(QString("HttpClient::connect:SocketException %1 %2").arg(exception.getErrorSender(), kind));
        throw;
    } catch (const Exception& exception) {
        logError(QString("HttpClient::connect:Exception %1 %2")
                     .arg(exception.getErrorSender(), QString::fromLatin1(kind).toLower()));
        throw;
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        logError("HttpClient::connect: Unhandled C Exception");
        throw BadResponseException();
    }
    m_connection = std::move(socket);
    m_connection.timeout = kConnectionTimeout;
    m_connected = target;
}

void HttpClient::closeConnection()
{
    m_connection.close();
    m_connected = {};
}

void HttpClient::releaseBody()
{
    if (!m_chain)
        return;
    // A streamed body that was not read to its end leaves the connection in the middle of an answer.
    if (m_streamed && m_chain->body.m_remaining != 0)
        closeConnection();
    m_streamed = false;
    m_chain.reset();
}

void HttpClient::resetReadChain()
{
    m_chain.reset();
    ReadChain& chain = m_chain.emplace();
    chain.socket.attach(m_connection);
    chain.socket.setDefaultTimeout(kSocketReadTimeout);
    chain.buffered.attach(chain.socket);
    chain.buffered.setMaxLineSize(kMaxLineSize);
    chain.body.attach(chain.buffered);
}

// Time limits.

void HttpClient::restartDeadline()
{
    if (m_requestTimeout.count() < 0)
        m_deadline.reset();
    else
        m_deadline = Clock::now() + m_requestTimeout;
}

int HttpClient::remainingTime() const
{
    if (!m_deadline)
        return -1;
    return milliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(*m_deadline - Clock::now()));
}

int HttpClient::headTimeout() const
{
    const int head = milliseconds(kHeadTimeout);
    const int remaining = remainingTime();
    return remaining < 0 ? head : std::min(remaining, head);
}

int HttpClient::bodyTimeout() const
{
    const int inactivity = milliseconds(m_inactivityLimit);
    const int remaining = remainingTime();
    if (remaining < 0)
        return inactivity;
    if (remaining == 0)
        throw TimeoutException();
    return std::min(remaining, inactivity);
}
