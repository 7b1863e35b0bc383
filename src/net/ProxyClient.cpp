#include "net/ProxyClient.h"

#include "base/Convert.h"
#include "base/DateTime.h"
#include "base/Log.h"
#include "base/SockAddress.h"
#include "base/SocketInputStream.h"
#include "base/SocketSystem.h"
#include "base/TCPSocket.h"
#include "net/BasicAuthentication.h"
#include "net/DigestAuthentication.h"
#include "net/HttpException.h"
#include "net/HttpResponse.h"
#include "net/ITcpHttpProxy.h"
#include "net/NTLMAuthentication.h"
#include "net/ProxyAuthentication.h"
#include "net/TcpHttpProxyN.h"

#include <array>
#include <string_view>

#include <cxxabi.h>
#include <netinet/in.h>

namespace {

/// Each read of an answer head waits at most this long before the deadline is checked again.
constexpr int kProxyReadTimeout = 200;
constexpr int kFirstSuccess = 200;
constexpr int kLastSuccess = 299;
constexpr int kProxyAuthenticationRequired = 407;
constexpr char kLoopbackHost[] = "127.0.0.1";
constexpr char kLineEnd[] = "\r\n";
constexpr int kDrainChunk = 4096;

constexpr unsigned char kSocks4Version = 4;
constexpr unsigned char kSocks4ReplyVersion = 0;
constexpr unsigned char kSocksConnectCommand = 1;
constexpr unsigned char kSocks4Granted = 90;
constexpr unsigned char kSocks4NoIdentd = 92;
constexpr int kSocks4ReplySize = 8;
/// The address 0.0.0.x of SOCKS4a: the proxy resolves the name that follows the user id.
constexpr std::array<unsigned char, 4> kSocks4aAddress{0, 0, 0, 255};

constexpr unsigned char kSocks5Version = 5;
constexpr unsigned char kSocks5NoAuthentication = 0;
constexpr unsigned char kSocks5UserPassword = 2;
constexpr unsigned char kSocks5NoAcceptableMethod = 255;
constexpr unsigned char kSocks5LoginVersion = 1;
constexpr unsigned char kSocks5LoginSuccess = 0;
constexpr unsigned char kSocks5Reserved = 0;
constexpr unsigned char kSocks5IPv4 = 1;
constexpr unsigned char kSocks5DomainName = 3;
constexpr unsigned char kSocks5IPv6 = 4;
constexpr unsigned char kSocks5Success = 0;
constexpr int kIPv4Size = 4;

bool isSuccess(int code)
{
    return code >= kFirstSuccess && code <= kLastSuccess;
}

std::int64_t now()
{
    return DateTime::currentTimeMillis();
}

/// Bytes that would change the request or message that carries a host name: blanks, control bytes and DEL.
bool isSendable(QByteArrayView bytes)
{
    return std::none_of(bytes.begin(), bytes.end(), [](char byte) {
        const auto value = static_cast<unsigned char>(byte);
        return value <= ' ' || value == 0x7f;
    });
}

bool holdsControlByte(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char byte) { return static_cast<unsigned char>(byte) < ' ' && byte != '\t'; });
}

template <typename Kind>
[[noreturn]] void failWith(QString& lastError, const QString& text)
{
    lastError = text;
    throw Kind();
}

template <typename Kind>
[[noreturn]] void throwWithSocketCode()
{
    Kind exception;
    exception.setCode(SocketSystem::getLastError());
    throw exception;
}

/// The failure texts of one stage of a CONNECT exchange.
struct ConnectStage {
    /// "ProxyClient::httpsConnect:connectToServer"
    QString where;
    QString failure;
    /// Set for the stage that reads the answer, where an `HttpException` goes on as it is.
    QString httpFailure;
};

/// Runs one stage of a CONNECT exchange: a `ProxyException` goes on, an `HttpException` of the answer goes on with
/// its own text, every other failure becomes a `ProxyException`.
template <typename Step>
void runConnectStage(QString& lastError, const ConnectStage& stage, Step&& step)
{
    try {
        step();
    } catch (const ProxyClient::ProxyException&) {
        throw;
    } catch (const HttpException& exception) {
        logError("%1 Exception %2", stage.where, exception.getErrorSender());
        if (stage.httpFailure.isEmpty())
            failWith<ProxyClient::ProxyException>(lastError, stage.failure);
        lastError = stage.httpFailure;
        throw;
    } catch (const Exception& exception) {
        logError("%1 Exception %2", stage.where, exception.getErrorSender());
        failWith<ProxyClient::ProxyException>(lastError, stage.failure);
    } catch (abi::__forced_unwind&) {
        throw; // the thread is being cancelled
    } catch (...) {
        logError("%1 Unhandled C Exception", stage.where);
        failWith<ProxyClient::ProxyException>(lastError, stage.failure);
    }
}

/// The failure texts of one stage of a SOCKS exchange.
struct SocksStage {
    /// "ProxyClient::socks4Connect"
    const char* where;
    /// "connectToServer"
    const char* step;
    const char* timeout;
    const char* socket;
    const char* other;
    const char* unhandled;
};

/// Runs one stage of a SOCKS exchange and turns each of its failures into `Kind` with the stage's text. The text
/// that an inner step recorded is kept in the log line.
template <typename Kind, typename Step>
void runSocksStage(QString& lastError, const SocksStage& stage, Step&& step)
{
    const auto detail = [&lastError] { return lastError.isEmpty() ? QString() : ": " + lastError; };
    try {
        step();
    } catch (const TimeoutException& exception) {
        logWarning("%1:SocketException %2, %3", stage.where, exception.getErrorSender(), stage.step + detail());
        failWith<Kind>(lastError, stage.timeout);
    } catch (const SocketException& exception) {
        logError("%1:SocketException %2, %3", stage.where, exception.getErrorSender(), stage.step + detail());
        failWith<Kind>(lastError, stage.socket);
    } catch (const Exception& exception) {
        logError("%1:Exception %2, %3", stage.where, exception.getErrorSender(), stage.step + detail());
        failWith<Kind>(lastError, stage.other);
    } catch (abi::__forced_unwind&) {
        throw; // the thread is being cancelled
    } catch (...) {
        logError("%1: Unhandled C Exception, %2", stage.where, stage.step);
        failWith<Kind>(lastError, stage.unhandled);
    }
}

void appendBytes(ByteArray& out, QByteArrayView bytes)
{
    for (const char byte : bytes)
        out.append(static_cast<unsigned char>(byte));
}

/// Whether the proxy keeps the connection after this answer, by its "Proxy-Connection" or "Connection" header, else
/// by its version.
bool keepsConnection(const HttpResponse& response)
{
    for (const char* name : {"Proxy-Connection", "Connection"}) {
        const QByteArray value = response.m_headers[name].value.toByteArray().toLower();
        if (value.contains("close"))
            return false;
        if (value.contains("keep-alive"))
            return true;
    }
    return response.m_version == "HTTP/1.1";
}

/// The announced body length when it is a plain decimal number, else -1.
int announcedLength(const HttpResponse& response)
{
    const int index = response.m_headers.getHeaderIndex("Content-Length");
    if (index < 0)
        return -1;
    bool valid = false;
    const int length = response.m_headers.at(index).value.trimmed().toByteArray().toInt(&valid);
    return valid && length >= 0 ? length : -1;
}

struct AutoAttempt {
    ProxyInfo::ProxyType type;
    const char* name;
};

constexpr std::array<AutoAttempt, 4> kAutoAttempts{{
    {ProxyInfo::PT_HTTPS, "PT_HTTPS"},
    {ProxyInfo::PT_SOCKS5, "PT_SOCKS5"},
    {ProxyInfo::PT_SOCKS4, "PT_SOCKS4"},
    {ProxyInfo::PT_HTTP_WEB, "PT_HTTP_WEB"},
}};

struct TypeWord {
    const char* word;
    ProxyInfo::ProxyType type;
};

constexpr std::array<TypeWord, 11> kTypeWords{{
    {"H", ProxyInfo::PT_HTTPS},
    {"HTTPS", ProxyInfo::PT_HTTPS},
    {"W", ProxyInfo::PT_HTTP_WEB},
    {"HTTP_WEB", ProxyInfo::PT_HTTP_WEB},
    {"WEB", ProxyInfo::PT_HTTP_WEB},
    {"4", ProxyInfo::PT_SOCKS4},
    {"S4", ProxyInfo::PT_SOCKS4},
    {"SOCKS4", ProxyInfo::PT_SOCKS4},
    {"5", ProxyInfo::PT_SOCKS5},
    {"S5", ProxyInfo::PT_SOCKS5},
    {"SOCKS5", ProxyInfo::PT_SOCKS5},
}};

bool isWordSeparator(char byte)
{
    return byte == ':' || byte == ' ' || byte == '\t';
}

QByteArray trimmedBytes(QByteArray text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && static_cast<unsigned char>(text[start]) <= ' ')
        ++start;
    while (end > start && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.mid(start, end - start);
}

/// Cuts the next word off `rest`: up to the first separator, then past the run of separators after it.
QByteArray takeWord(QByteArray& rest)
{
    qsizetype end = 0;
    while (end < rest.size() && !isWordSeparator(rest[end]))
        ++end;
    QByteArray word = trimmedBytes(rest.left(end));
    while (end < rest.size() && isWordSeparator(rest[end]))
        ++end;
    rest = trimmedBytes(rest.mid(end));
    return word;
}

struct SocksReplyName {
    unsigned char code;
    const char* name;
};

constexpr std::array<SocksReplyName, 14> kSocksReplyNames{{
    {0, "Success"},
    {1, "General SOCKS Server failure"},
    {2, "Can't connect to the destination host"},
    {3, "Network Unreachable"},
    {4, "Host Unreachable"},
    {5, "Connection Refused"},
    {6, "TTL Expired"},
    {7, "Command not supported"},
    {8, "Address Type not Supported"},
    {9, "to 0xFF UnAssigned"},
    {90, "Request GRANTED"},
    {91, "Request REJECTED or FAILED"},
    {92, "Request REJECTED - SOCKS server can't connect to Identd on the client"},
    {93, "Request REJECTED - Client and Identd report diff user-ID"},
}};

} // namespace

ProxyClient::ProxyClient(QObject* parent)
    : QObject(parent)
{
}

ProxyClient::~ProxyClient() = default;

std::unique_ptr<ITcpHttpProxy> ProxyClient::createTcpHttpProxy()
{
    return std::make_unique<TcpHttpProxyN>();
}

int ProxyClient::remainingTime() const
{
    if (m_timeout < 0)
        return -1;
    return static_cast<int>(std::max<std::int64_t>(m_deadline - now(), 0));
}

void ProxyClient::connect(TCPSocket& socket, const QString& host, int port, const ProxyInfo& info)
{
    if (host.isEmpty() || port == 0 || !isSendable(host.toUtf8()))
        throwWithSocketCode<UnknownHostException>();
    m_lastError.clear();
    m_deadline = now() + m_timeout;
    m_configuration.copyInfo(info);
    m_targetHost = host;
    m_targetPort = static_cast<quint16>(port);

    switch (m_configuration.type()) {
    case ProxyInfo::PT_DIRECT:
        noProxyConnect(socket);
        break;
    case ProxyInfo::PT_HTTPS:
        httpsConnect(socket);
        break;
    case ProxyInfo::PT_SOCKS4:
        socks4Connect(socket);
        break;
    case ProxyInfo::PT_SOCKS5:
        socks5Connect(socket);
        break;
    case ProxyInfo::PT_HTTP_WEB:
        httpConnect(socket);
        break;
    case ProxyInfo::PT_TCP_HTTP:
        webProxyConnect(socket);
        break;
    case ProxyInfo::PT_AUTO:
        autoProxyConnect(socket);
        break;
    default:
        failWith<ProxyException>(
            m_lastError, QString("Failed: Unknown proxy type #%1").arg(static_cast<int>(m_configuration.type())));
    }
}

void ProxyClient::connectToServer(TCPSocket& socket, const QString& host, int port)
{
    const int remaining = remainingTime();
    SockAddress address;
    address.setHostName(host.toUtf8().constData(), port);
    if (socket.descriptor == 0)
        socket.create();
    SocketSystem::connect(socket.descriptor, address, remaining);
}

void ProxyClient::sendBytes(TCPSocket& socket, const String& bytes)
{
    const int sent = SocketSystem::send(socket.descriptor, reinterpret_cast<const unsigned char*>(bytes.data()),
                                        bytes.length(), socket.sendTimeout);
    if (sent < bytes.length())
        throwWithSocketCode<TimeoutException>();
}

void ProxyClient::sendBytes(TCPSocket& socket, const ByteArray& bytes)
{
    const int sent = SocketSystem::send(socket.descriptor, bytes.items(), bytes.count(), socket.sendTimeout);
    if (sent < bytes.count())
        throwWithSocketCode<TimeoutException>();
}

void ProxyClient::sendHttpsProxyRequest(TCPSocket& socket, const char* authorization, bool keepAlive)
{
    const String target = String(QByteArrayView(m_targetHost.toUtf8())) + ":" + Convert::int2str(m_targetPort);
    String request = String("CONNECT ") + target + " HTTP/1.0" + kLineEnd;
    request += String("Host: ") + target + kLineEnd;
    const std::optional<String> value = authorization != nullptr ? String(authorization) : m_rememberedAuthorization;
    if (value) {
        if (holdsControlByte(value->view()))
            failWith<ProxyException>(m_lastError, "Failed: The proxy authorization holds a control byte.");
        request += String("Proxy-Authorization: ") + *value + kLineEnd;
    }
    if (keepAlive)
        request += String("Proxy-Connection: Keep-Alive") + kLineEnd;
    request += kLineEnd;
    sendBytes(socket, request);
}

void ProxyClient::readHttpsProxyResponse(TCPSocket& socket, HttpResponse& response)
{
    response.clear();
    response.m_timeout = remainingTime();
    SocketInputStream stream(socket);
    stream.setDefaultTimeout(kProxyReadTimeout);
    response.readHeaders(stream);
}

unsigned char ProxyClient::readByte(TCPSocket& socket)
{
    unsigned char byte = 0;
    if (SocketSystem::receive(socket.descriptor, &byte, 1, remainingTime()) == 0) {
        m_lastError = "Timeout expired while reading data from proxy.";
        throwWithSocketCode<TimeoutException>();
    }
    return byte;
}

void ProxyClient::noProxyConnect(TCPSocket& socket)
{
    emit proxyConnecting();
    emit proxyConnected();
    emit hostConnecting();
    connectToServer(socket, m_targetHost, m_targetPort);
    emit hostConnected();
}

void ProxyClient::httpsConnect(TCPSocket& socket)
{
    httpProxyConnect(socket, false);
}

void ProxyClient::httpConnect(TCPSocket& socket)
{
    httpProxyConnect(socket, true);
}

void ProxyClient::httpProxyConnect(TCPSocket& socket, bool plainHttp)
{
    const QString step = plainHttp ? "ProxyClient::httpConnect:" : "ProxyClient::httpsConnect:";
    const QString kind = plainHttp ? "HTTP" : "HTTPS";
    const QString readStep = plainHttp ? "readHttpProxyResponse" : "readHttpsProxyResponse";

    emit proxyConnecting();
    runConnectStage(m_lastError, {step + "connectToServer", QString("Cannot connect %1 Proxy").arg(kind), {}},
                    [&] { connectToServer(socket, m_configuration.host(), m_configuration.port()); });
    emit proxyConnected();

    emit hostConnecting();
    runConnectStage(m_lastError,
                    {step + "sendHttpsProxyRequest", QString("Exception while sending %1 Proxy request").arg(kind), {}},
                    [&] { sendHttpsProxyRequest(socket, nullptr); });
    HttpResponse response;
    runConnectStage(m_lastError,
                    {step + readStep, QString("Exception while reading %1 Proxy response").arg(kind),
                     QString("HttpException while reading %1 Proxy response").arg(kind)},
                    [&] { readHttpsProxyResponse(socket, response); });

    if (response.m_code == kProxyAuthenticationRequired)
        onHttpsProxyAuthenticationRequired(socket, response);
    else if (!isSuccess(response.m_code))
        failWith<HostException>(m_lastError, QString("Bad HTTP Proxy response code: %1").arg(response.m_code));
    emit hostConnected(); // NOLINT(readability-misleading-indentation): `emit` expands to nothing
}

void ProxyClient::socks4Connect(TCPSocket& socket)
{
    emit proxyConnecting();
    runSocksStage<ProxyException>(
        m_lastError,
        {"ProxyClient::socks4Connect", "connectToServer", "Failed: Timeout expired while connecting to proxy.",
         "Failed: Socket exception while connecting to proxy.", "Failed: Exception while connecting to proxy.",
         "Failed: Unhandled C Exception while connecting to proxy."},
        [&] { connectToServer(socket, m_configuration.host(), m_configuration.port()); });
    emit proxyConnected();

    emit hostConnecting();
    runSocksStage<HostException>(m_lastError,
                                 {"ProxyClient::socks4Connect", "socks4sendCmdConnect", "Failed: Timeout expired.",
                                  "Failed: Socket exception.", "Failed: Exception.", "Failed: Unhandled C Exception."},
                                 [&] { socks4sendCmdConnect(socket, m_targetHost, m_targetPort); });
    emit hostConnected();
}

void ProxyClient::socks4sendCmdConnect(TCPSocket& socket, const QString& host, unsigned short port)
{
    const QByteArray hostBytes = host.toUtf8();
    ByteArray request;
    request.append(kSocks4Version);
    request.append(kSocksConnectCommand);
    request.append(static_cast<unsigned char>(port >> 8));
    request.append(static_cast<unsigned char>(port & 0xff));
    bool resolved = true;
    try {
        const std::uint32_t address = SocketSystem::getAddressByHost(hostBytes.constData()); // network order
        appendBytes(request, QByteArrayView(reinterpret_cast<const char*>(&address), kIPv4Size));
    } catch (const UnknownHostException&) {
        resolved = false; // the proxy resolves the name (SOCKS4a)
        appendBytes(request, QByteArrayView(reinterpret_cast<const char*>(kSocks4aAddress.data()), kIPv4Size));
    }
    appendBytes(request, m_configuration.name().toUtf8());
    request.append(0);
    if (!resolved) {
        appendBytes(request, hostBytes);
        request.append(0);
    }
    sendBytes(socket, request);

    std::array<unsigned char, kSocks4ReplySize> reply{};
    for (unsigned char& byte : reply)
        byte = readByte(socket);
    if (reply[0] != kSocks4ReplyVersion)
        failWith<ProxyException>(
            m_lastError, QString("Failed: The proxy server replyed with incorrect SOCKS version: %1").arg(reply[0]));
    const unsigned char code = reply[1];
    if (code == kSocks4Granted)
        return;
    const QString text =
        QString("Failed: Reply code: %1 - %2").arg(code).arg(QLatin1StringView(getSOCKSReplyName(code)));
    if (code == kSocks4NoIdentd)
        failWith<HostException>(m_lastError, text);
    failWith<ProxyException>(m_lastError, text);
}

void ProxyClient::socks5Connect(TCPSocket& socket)
{
    // A length byte cannot announce a longer field, and a cut one would garble the message.
    const bool login = !m_configuration.name().isEmpty();
    if (login && (m_configuration.name().toUtf8().size() > kMaxSocks5Field ||
                  m_configuration.password().toUtf8().size() > kMaxSocks5Field))
        failWith<ProxyException>(m_lastError, "Failed: The user name or password is longer than 255 bytes.");
    if (m_targetHost.toUtf8().size() > kMaxSocks5Field)
        failWith<HostException>(m_lastError, "Failed: The host name is longer than 255 bytes.");

    emit proxyConnecting();
    runSocksStage<ProxyException>(m_lastError,
                                  {"ProxyClient::socks5Connect", "socks5sendAuthMethodRequest",
                                   "Failed: Timeout expired.", "Failed: Socket exception.", "Failed: Socket exception.",
                                   "Failed: Socket exception."},
                                  [&] {
                                      connectToServer(socket, m_configuration.host(), m_configuration.port());
                                      emit proxyConnected();
                                      socks5sendAuthMethodRequest(socket);
                                  });

    emit hostConnecting();
    runSocksStage<HostException>(m_lastError,
                                 {"ProxyClient::socks5Connect", "socks5sendCmdConnect", "Failed: Timeout expired.",
                                  "Failed: Socket exception.", "Failed: Socket exception.",
                                  "Failed: Socket exception."},
                                 [&] { socks5sendCmdConnect(socket, m_targetHost, m_targetPort); });
    emit hostConnected();
}

void ProxyClient::socks5sendAuthMethodRequest(TCPSocket& socket)
{
    const QByteArray name = m_configuration.name().toUtf8();
    const QByteArray password = m_configuration.password().toUtf8();
    ByteArray greeting;
    greeting.append(kSocks5Version);
    if (name.isEmpty()) {
        greeting.append(1);
        greeting.append(kSocks5NoAuthentication);
    } else {
        greeting.append(2);
        greeting.append(kSocks5NoAuthentication);
        greeting.append(kSocks5UserPassword);
    }
    sendBytes(socket, greeting);

    const unsigned char version = readByte(socket);
    const unsigned char method = readByte(socket);
    if (version != kSocks5Version)
        failWith<ProxyException>(
            m_lastError, QString("Failed: The proxy server replyed with incorrect SOCKS version: %1").arg(version));

    switch (method) {
    case kSocks5NoAuthentication:
        return;
    case kSocks5UserPassword: {
        if (name.isEmpty())
            throw ProxyAuthenticationRequiredException();
        ByteArray login;
        login.append(kSocks5LoginVersion);
        login.append(static_cast<unsigned char>(name.size()));
        appendBytes(login, name);
        login.append(static_cast<unsigned char>(password.size()));
        appendBytes(login, password);
        sendBytes(socket, login);
        readByte(socket); // the version of the login exchange
        if (readByte(socket) != kSocks5LoginSuccess)
            failWith<ProxyException>(m_lastError, "Invalid Username/Password authentication.");
        return;
    }
    case kSocks5NoAcceptableMethod:
        if (!name.isEmpty())
            failWith<ProxyException>(m_lastError, "Proxy server responded with: No acceptable authentication methods.");
        failWith<ProxyAuthenticationRequiredException>(m_lastError, "Proxy server requires authentication.");
    default:
        failWith<ProxyException>(m_lastError, "Proxy requires unsupported authentication method.");
    }
}

void ProxyClient::socks5sendCmdConnect(TCPSocket& socket, const QString& host, unsigned short port)
{
    const QByteArray hostBytes = host.toUtf8();
    ByteArray request;
    request.append(kSocks5Version);
    request.append(kSocksConnectCommand);
    request.append(kSocks5Reserved);
    request.append(kSocks5DomainName); // the proxy resolves the name
    request.append(static_cast<unsigned char>(hostBytes.size()));
    appendBytes(request, hostBytes);
    request.append(static_cast<unsigned char>(port >> 8));
    request.append(static_cast<unsigned char>(port & 0xff));
    sendBytes(socket, request);

    const unsigned char version = readByte(socket);
    const unsigned char code = readByte(socket);
    readByte(socket); // reserved
    const unsigned char addressType = readByte(socket);
    int addressSize = 0;
    switch (addressType) {
    case kSocks5IPv4:
        addressSize = kIPv4Size;
        break;
    case kSocks5DomainName:
        addressSize = readByte(socket);
        if (addressSize == 0)
            failWith<ProxyException>(m_lastError, "Failed: Proxy returned an invalid host name length");
        break;
    case kSocks5IPv6:
        failWith<ProxyException>(m_lastError, "Failed: Unsupported address type - IP v.6");
    default:
        failWith<ProxyException>(m_lastError, QString("Failed: Unsupported address type #%1").arg(addressType));
    }
    for (int i = 0; i < addressSize + 2; ++i)
        readByte(socket); // the bound address and port

    if (version != kSocks5Version)
        failWith<ProxyException>(
            m_lastError, QString("Failed: The proxy server replyed with incorrect SOCKS version: %1").arg(version));
    if (code == kSocks5Success)
        return;
    const QString text =
        QString("Failed: Reply code: %1 - %2").arg(code).arg(QLatin1StringView(getSOCKSReplyName(code)));
    constexpr std::array<unsigned char, 3> kHostFailures{3, 4, 6}; // network or host unreachable, TTL expired
    if (std::find(kHostFailures.begin(), kHostFailures.end(), code) != kHostFailures.end())
        failWith<HostException>(m_lastError, text);
    failWith<ProxyException>(m_lastError, text);
}

void ProxyClient::autoProxyConnect(TCPSocket& socket)
{
    ProxyInfo attempt(m_configuration);
    const QString host = m_targetHost;
    const quint16 port = m_targetPort;
    for (const AutoAttempt& kind : kAutoAttempts) {
        if (kind.type == ProxyInfo::PT_HTTP_WEB && m_tunnelAddress.isEmpty())
            continue;
        attempt.setType(kind.type);
        try {
            connect(socket, host, port, attempt);
            return;
        } catch (const Exception& exception) {
            logError("ProxyClient::autoProxyConnect:%1 Exception %2", kind.name, exception.getErrorSender());
        } catch (abi::__forced_unwind&) {
            throw; // the thread is being cancelled
        } catch (...) {
            logError("ProxyClient::autoProxyConnect:%1 Unhandled C Exception", kind.name);
        }
        socket.close();
        socket.create();
    }
    failWith<ProxyException>(m_lastError, "Unknown proxy type");
}

void ProxyClient::startTcpHttpProxy()
{
    const bool created = m_tunnel == nullptr;
    if (created) {
        if (m_tunnelAddress.isEmpty())
            return;
        m_tunnel = createTcpHttpProxy();
        if (m_tunnel == nullptr)
            return;
    }
    if (!m_tunnel->configuration().isEqual(m_configuration))
        m_tunnel->setConfiguration(m_configuration);
    m_tunnel->setTunnelAddress(m_tunnelAddress);
    if (created) {
        m_tunnel->setTunnelSetting(m_tunnelSetting);
        m_tunnel->start();
    }
}

void ProxyClient::webProxyConnect(TCPSocket& socket)
{
    if (m_tunnelAddress.isEmpty())
        failWith<ProxyException>(m_lastError, "Failed: No HTTP tunnel address.");
    startTcpHttpProxy();
    if (m_tunnel == nullptr)
        failWith<ProxyException>(m_lastError, "Failed: No HTTP tunnel.");

    // Our end is bound before it connects, so that the tunnel can tell this connection from any other local one.
    socket.close();
    socket.create();
    SockAddress local;
    local.setAddressHostOrder(INADDR_LOOPBACK, 0);
    SocketSystem::bind(socket.descriptor, local);
    m_tunnel->admitClient(static_cast<quint16>(SocketSystem::getLocalPort(socket.descriptor)));

    // The tunnel hands on the status of a refused create request, a 407 of the proxy it goes through among them,
    // but no scheme: a demand for credentials is then one of an unknown scheme, and a demand after credentials were
    // given is their refusal.
    const bool hadCredentials = !m_configuration.name().isEmpty();
    const ProxyInfo tunnel(ProxyInfo::PT_HTTPS, ProxyInfo::PS_MANUAL, kLoopbackHost, m_tunnel->listenPort(), {}, {}, {},
                           {});
    try {
        connect(socket, m_targetHost, m_targetPort, tunnel);
    } catch (const ProxyAuthenticationRequiredException&) {
        if (hadCredentials)
            failWith<ProxyAuthenticationFailedException>(m_lastError, "The proxy refused the tunnel's credentials.");
        throw;
    }
}

bool ProxyClient::parseProxyAddress(const QString& text, ProxyInfo::ProxyType defaultType)
{
    QByteArray rest = trimmedBytes(text.toUtf8());
    const QByteArray host = takeWord(rest);
    const QByteArray portWord = takeWord(rest);
    const QByteArray typeWord = takeWord(rest).toUpper();
    const QByteArray user = takeWord(rest);
    const QByteArray password = takeWord(rest);
    const QByteArray domain = takeWord(rest);

    const int port = Convert::str2int(String(QByteArrayView(portWord)));
    ProxyInfo::ProxyType type = defaultType;
    for (const TypeWord& entry : kTypeWords) {
        if (typeWord == entry.word)
            type = entry.type;
    }
    m_configuration.set(type, m_configuration.source(), QString::fromUtf8(host), static_cast<quint16>(port),
                        QString::fromUtf8(user), QString::fromUtf8(password), QString::fromUtf8(domain),
                        m_configuration.script());
    if (type == ProxyInfo::PT_DIRECT)
        return false;
    return port != 0 && !host.isEmpty();
}

void ProxyClient::onHttpsProxyAuthenticationRequired(TCPSocket& socket, const HttpResponse& response)
{
    switch (ProxyAuthentication::choose(response.m_headers).scheme) {
    case ProxyAuthentication::Scheme::NTLM:
        authenticateNTLM(socket);
        return;
    case ProxyAuthentication::Scheme::Basic:
        authenticateBasic(socket);
        return;
    case ProxyAuthentication::Scheme::Digest:
        authenticateDigest(socket, response);
        return;
    case ProxyAuthentication::Scheme::None:
        break;
    }
    throw ProxyUnknownAuthenticationRequiredException();
}

void ProxyClient::authenticateBasic(TCPSocket& socket)
{
    if (m_configuration.name().isEmpty())
        throw ProxyBasicAuthenticationRequiredException();
    const String value = BasicAuthentication::authorization(m_configuration.name(), m_configuration.password());
    reconnectToProxy(socket);
    sendHttpsProxyRequest(socket, value.c_str());
    HttpResponse answer;
    readHttpsProxyResponse(socket, answer);
    if (answer.m_code == kProxyAuthenticationRequired)
        throw ProxyAuthenticationFailedException();
    if (!isSuccess(answer.m_code))
        failWith<ProxyException>(m_lastError,
                                 QString("Basic HTTP Proxy Authentication response code: %1").arg(answer.m_code));
    m_rememberedAuthorization = value;
}

void ProxyClient::authenticateDigest(TCPSocket& socket, const HttpResponse& response)
{
    if (m_configuration.name().isEmpty())
        throw ProxyDigestAuthenticationRequiredException();
    const DigestAuthentication digest = DigestAuthentication::fromChallenge(
        ProxyAuthentication::find(response.m_headers, ProxyAuthentication::Scheme::Digest).value);
    const String value = digest.connectAuthorization(m_configuration.name(), m_configuration.password());
    if (!drainBody(socket, response))
        reconnectToProxy(socket);
    sendHttpsProxyRequest(socket, value.c_str());
    HttpResponse answer;
    readHttpsProxyResponse(socket, answer);
    if (answer.m_code == kProxyAuthenticationRequired)
        throw ProxyAuthenticationFailedException();
    if (!isSuccess(answer.m_code))
        failWith<ProxyException>(m_lastError,
                                 QString("Digest HTTP Proxy Authentication response code: %1").arg(answer.m_code));
    m_rememberedAuthorization = value;
}

void ProxyClient::authenticateNTLM(TCPSocket& socket)
{
    if (m_configuration.name().isEmpty())
        throw ProxyNTLMAuthenticationRequiredException();
    const NTLMAuthentication ntlm(m_configuration.name(), m_configuration.password(), m_configuration.domain());

    // The handshake is bound to its connection, which the proxy must keep between the messages.
    reconnectToProxy(socket);
    sendHttpsProxyRequest(socket, ntlm.negotiateAuthorization().c_str(), true);
    HttpResponse challenge;
    readHttpsProxyResponse(socket, challenge);
    if (challenge.m_code != kProxyAuthenticationRequired)
        throw ProxyAuthenticationFailedException();
    const std::optional<String> value = ntlm.answerAuthorization(
        ProxyAuthentication::find(challenge.m_headers, ProxyAuthentication::Scheme::NTLM).value);
    if (!value)
        throw ProxyAuthenticationFailedException();
    if (!drainBody(socket, challenge))
        failWith<ProxyException>(m_lastError, "NTLM HTTP Proxy Authentication: the proxy closed the connection");

    sendHttpsProxyRequest(socket, value->c_str(), true);
    HttpResponse answer;
    readHttpsProxyResponse(socket, answer);
    if (!isSuccess(answer.m_code))
        failWith<ProxyException>(m_lastError, QString("NTLM HTTP Proxy Authentication code: %1").arg(answer.m_code));
    // The answer is valid on this connection only: sent on the next one, a proxy refuses it without offering a new
    // handshake. The next connection runs the handshake again.
    m_rememberedAuthorization.reset();
}

void ProxyClient::reconnectToProxy(TCPSocket& socket)
{
    socket.close();
    socket.create();
    connectToServer(socket, m_configuration.host(), m_configuration.port());
}

bool ProxyClient::drainBody(TCPSocket& socket, const HttpResponse& response)
{
    const int length = announcedLength(response);
    if (length < 0 || length > kMaxDrainedBody || !keepsConnection(response))
        return false;
    std::array<unsigned char, kDrainChunk> chunk{};
    try {
        for (int left = length; left > 0;) {
            const int count =
                SocketSystem::receive(socket.descriptor, chunk.data(), std::min(left, kDrainChunk), remainingTime());
            if (count == 0) {
                m_lastError = "Timeout expired while reading data from proxy.";
                throwWithSocketCode<TimeoutException>();
            }
            left -= count;
        }
        // A proxy that closes after the body has sent its end of the connection by now, or will refuse the next
        // request; both are the same to the caller.
        return !(SocketSystem::canRead(socket.descriptor, 0) && SocketSystem::availableData(socket.descriptor) == 0);
    } catch (const NoConnectionException&) {
        return false;
    }
}

const char* getSOCKSReplyName(unsigned char code)
{
    const auto* found = std::find_if(kSocksReplyNames.begin(), kSocksReplyNames.end(),
                                     [code](const SocksReplyName& entry) { return entry.code == code; });
    return found != kSocksReplyNames.end() ? found->name : "Unknown Command";
}
