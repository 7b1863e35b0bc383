#include "session/communicator/ServerConnector.h"

#include "base/Base64.h"
#include "base/DateTime.h"
#include "base/Log.h"
#include "base/SocketSystem.h"
#include "base/String.h"
#include "base/XMLItem.h"
#include "net/HttpException.h"
#include "session/wire/Text.h"
#include "session/wire/XPacketFilterZipAes.h"
#include "settings/ProxyInfo.h"

#include <algorithm>
#include <limits>
#include <string>

#include <cxxabi.h>

namespace session::communicator {

namespace {

/// The command bytes of the two handshake requests.
constexpr unsigned char kKeyRequest = 5;
constexpr unsigned char kJoinRequest = 1;
/// The second request keeps its command byte out of the cipher.
constexpr std::uint16_t kJoinPlainPrefix = 1;
constexpr const char* kAccepted = "1";

/// The features this client offers, each "yes".
constexpr const char* kFeatures[] = {
    "can_presenter",     "can_organizer", "can_remote_control",
    "can_file_transfer", "can_chat",      "can_multi_user_whiteboard",
    "can_url_push",
};

const char* yesNo(bool value)
{
    return value ? "yes" : "no";
}

void setItem(XMLItem& xml, const char* name, const QByteArray& value)
{
    xml[name].m_value = String(QByteArrayView(value));
}

QByteArray itemText(const XMLItem& xml, const char* name)
{
    return xml[name].m_value.toByteArray();
}

} // namespace

ServerConnector::JoinFailedException::JoinFailedException(int code, const QString& reason)
{
    m_message = excJoinFailedSender;
    m_code = code;
    m_reason = reason;
}

ServerConnector::ServerConnector() = default;

ServerConnector::~ServerConnector()
{
    closeConnection();
}

QLatin1StringView ServerConnector::channelName(int channel)
{
    return channel == CONTROL_CHANNEL ? QLatin1StringView("CONTROL") : QLatin1StringView("SCREEN");
}

QString ServerConnector::maskPassword(const QString& password)
{
    return password.isEmpty() ? QStringLiteral("-") : QString(password.size(), QLatin1Char('*'));
}

TCPSocket& ServerConnector::socketOf(int channel)
{
    return channel == CONTROL_CHANNEL ? m_controlSocket : m_screenSocket;
}

ByteArray& ServerConnector::keyOf(int channel)
{
    return channel == CONTROL_CHANNEL ? m_controlKey : m_screenKey;
}

const ByteArray& ServerConnector::getKey(int channel) const
{
    return channel == CONTROL_CHANNEL ? m_controlKey : m_screenKey;
}

int ServerConnector::getSocket(int channel) const
{
    return (channel == CONTROL_CHANNEL ? m_controlSocket : m_screenSocket).descriptor;
}

int ServerConnector::takeSocket(int channel)
{
    TCPSocket& socket = socketOf(channel);
    const int descriptor = socket.descriptor;
    socket.descriptor = 0;
    if (m_packet.socket() == descriptor)
        m_packet.setSocket(0);
    return descriptor;
}

void ServerConnector::closeSocket(int channel)
{
    TCPSocket& socket = socketOf(channel);
    if (socket.descriptor != 0 && m_packet.socket() == socket.descriptor)
        m_packet.setSocket(0);
    socket.close();
}

void ServerConnector::closeConnection()
{
    closeSocket(CONTROL_CHANNEL);
    closeSocket(SCREEN_CHANNEL);
}

int ServerConnector::timeLeft() const
{
    const std::int64_t left = m_deadline - DateTime::currentTimeMillis();
    return static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

bool ServerConnector::connect(const QString& host, int port, int sessionId, bool reconnecting, bool connectControl,
                              bool connectScreen, const QSharedPointer<ProxyInfo>& configuration)
{
    m_serverHost = host;
    m_port = port;
    m_sessionId = sessionId;
    m_reconnecting = reconnecting;
    m_deadline = DateTime::currentTimeMillis() + std::int64_t(m_timeout) * 1000;
    if (connectControl || !reconnecting)
        connectToServer(CONTROL_CHANNEL, configuration);
    if (connectScreen || !reconnecting)
        connectToServer(SCREEN_CHANNEL, configuration);
    return true;
}

void ServerConnector::attempt(int channel, const QSharedPointer<ProxyInfo>& configuration)
{
    const ProxyInfo& info = *configuration;
    logDebug(
        QStringLiteral("ServerConnector::connectToServer: Try connect channel %1 to: %2:%3 via %4:%5 %6 [%7:%8/%9]")
            .arg(channelName(channel), m_serverHost, QString::number(m_port), info.host(), QString::number(info.port()),
                 QString::number(int(info.type())), info.name(), maskPassword(info.password()), info.domain()));

    // Credentials that opened a tunnel through another proxy must not reach this one.
    m_proxyClient.forgetAuthorization();
    m_proxyClient.setTunnelAddress(m_tunnelUrl);

    TCPSocket& socket = socketOf(channel);
    closeSocket(channel);
    socket.create();
    socket.timeout = timeLeft();
    m_proxyClient.setTimeout(socket.timeout);
    m_proxyClient.connect(socket, m_serverHost, m_port, info);
    logInfo("ServerConnector::connectToServer: channel %1 CONNECTED", QString(channelName(channel)));
    authenticateChannel(channel, configuration);
}

void ServerConnector::connectToServer(int channel, const QSharedPointer<ProxyInfo>& configuration)
{
    ProxyInfo& info = *configuration;
    const QString name = channelName(channel);
    bool httpsTrial = false;
    if (info.type() == ProxyInfo::PT_HTTP_WEB && !info.host().isEmpty() && info.port() != 0) {
        logDebug("ServerConnector::connectToServer: channel %1: Requested to use Web Proxy (HTTP). We will try it as a "
                 "HTTPS proxy first.",
                 name);
        info.setType(ProxyInfo::PT_HTTPS);
        httpsTrial = true;
    }

    // A failure either ends the call or counts one attempt and returns here.
    const auto switchBackOrThrow = [&] {
        if (!httpsTrial) {
            closeSocket(channel);
            throw;
        }
        logDebug("ServerConnector::connectToServer: channel %1. Original proxy type was Web, we tryed HTTPS and "
                 "failed. Switch back to Web Proxy and try again.",
                 name);
        info.setType(ProxyInfo::PT_HTTP_WEB);
        httpsTrial = false;
    };

    for (int attempts = 0; attempts < kMaxAttempts; ++attempts) {
        try {
            attempt(channel, configuration);
            return;
        } catch (const JoinFailedException&) {
            throw;
        } catch (const ProxyClient::ProxyException&) {
            logError("ServerConnector::connectToServer: channel %1 NOT CONNECTED: ProxyException", name);
            switchBackOrThrow();
        } catch (const ProxyClient::HostException&) {
            logError("ServerConnector::connectToServer: channel %1 NOT CONNECTED: HostException", name);
            switchBackOrThrow();
        } catch (const TimeoutException&) {
            logError("ServerConnector::connectToServer(): channel %1 NOT CONNECTED: TimeoutException", name);
            if (info.type() != ProxyInfo::PT_DIRECT) {
                closeSocket(channel);
                throw;
            }
            logDebug("ServerConnector::connectToServer: channel %1. Original proxy type was NONE.prepareServeAddress() "
                     "succeeded but connectToServer() failed.",
                     name);
            info.setType(ProxyInfo::PT_HTTP_WEB);
            info.setHost({});
            info.setPort(0);
        } catch (const HttpException&) {
            logError("ServerConnector::connectToServer: channel %1 NOT CONNECTED: HttpException", name);
            if (info.type() == ProxyInfo::PT_HTTPS) {
                logDebug("ServerConnector::connectToServer: channel %1. Original proxy type was PT_HTTPS. "
                         "prepareServeAddress() succeeded but connectToServer() failed.",
                         name);
                info.setType(ProxyInfo::PT_HTTP_WEB);
            }
            // Any other type tries the same again; the attempt counts, so a proxy that answers every request at
            // once with an HTTP error cannot keep the channel busy without end.
        } catch (const Exception& e) {
            logError("ServerConnector::connectToServer: channel %1 NOT CONNECTED: Exception: %2", name,
                     e.getErrorSender());
            switchBackOrThrow();
        } catch (abi::__forced_unwind&) {
            throw; // the thread is being cancelled
        } catch (...) {
            logError("ServerConnector::connectToServer: channel %1 NOT CONNECTED: Unhandled C Exception", name);
            break;
        }
    }
    logError("ServerConnector::connectToServer: channel %1 NOT CONNECTED: Retries limit exceeded!", name);
    closeSocket(channel);
    throw ProxyClient::HostException();
}

void ServerConnector::sendRequest(const XMLItem& request, unsigned char command, int compression)
{
    const String text = request.generate(XMLItem::kCompactForm, true);
    m_message.clear();
    m_message.append(command);
    m_message.append(reinterpret_cast<const unsigned char*>(text.data()), text.length());
    m_message.append(0);
    XPacketFilterZipAes& filter = m_packet.zipAes();
    filter.setCompressionMethod(compression);
    m_packet.setTimeout(timeLeft());
    try {
        m_packet.send(m_message.items(), m_message.count());
    } catch (...) {
        filter.setCompressionMethod(XPacketFilterZipAes::Lzo);
        throw;
    }
    filter.setCompressionMethod(XPacketFilterZipAes::Lzo);
}

void ServerConnector::readReply(XMLItem& reply)
{
    m_packet.setTimeout(timeLeft());
    m_packet.read(m_message);
    const auto* begin = reinterpret_cast<const char*>(m_message.items());
    const auto* end = std::find(begin, begin + m_message.count(), '\0');
    const std::string text(begin, end);
    reply.clear();
    reply.parse(text.c_str());
    if (itemText(reply, "status") != kAccepted)
        refuse(reply);
}

void ServerConnector::refuse(const XMLItem& reply)
{
    closeConnection();
    throw JoinFailedException(itemText(reply, "reason_code").toInt(), QString::fromUtf8(itemText(reply, "reason")));
}

void ServerConnector::authenticateChannel(int channel, const QSharedPointer<ProxyInfo>& configuration)
{
    TCPSocket& socket = socketOf(channel);
    ByteArray& key = keyOf(channel);

    const unsigned char channelByte = '#';
    if (SocketSystem::send(socket.descriptor, &channelByte, 1, socket.sendTimeout) != 1)
        throw TimeoutException();
    m_packet.setSocket(socket.descriptor);
    m_packet.setInput(nullptr);
    m_packet.setOutput(nullptr);

    XPacketFilterZipAes& filter = m_packet.zipAes();
    XMLItem request;
    setItem(request, "session_key", m_sessionKey.toLocal8Bit());
    setItem(request, "session_id", QByteArray::number(m_sessionId));
    setItem(request, "reconnecting", yesNo(m_reconnecting));
    filter.setAesEnabled(false);
    m_packet.setPlainPrefixLength(0);
    sendRequest(request, kKeyRequest, XPacketFilterZipAes::ZipMax);

    XMLItem reply;
    readReply(reply);
    const QByteArray randomKey = itemText(reply, "random_key");
    ByteArray keyMaterial;
    Base64::decode(randomKey.constData(), keyMaterial);
    const QByteArray passwordText = tools::Text::encode(m_sessionPassword).toLatin1();
    key = XPacketFilterZipAes::makeChannelKey(keyMaterial, String(QByteArrayView(passwordText)));

    m_packet.setPlainPrefixLength(kJoinPlainPrefix);
    filter.setAesEnabled(true);
    filter.setKey(key);

    request.clear();
    setItem(request, "session_id", QByteArray::number(m_sessionId));
    setItem(request, "reconnecting", yesNo(m_reconnecting));
    setItem(request, "random_key", randomKey);
    setItem(request, "screen_name", tools::Text::encode(m_screenName).toLatin1());
    setItem(request, "application_id", m_applicationId.toLatin1());
    setItem(request, "invisible", yesNo(m_invisible));
    setItem(request, "channel_type", QByteArray::number(channel));
    setItem(request, "party_id", QByteArray::number(m_partyId));
    setItem(request, "proxy_type", QByteArray::number(int(configuration->type())));
    XMLItem& features = request["features"];
    for (const char* feature : kFeatures)
        setItem(features, feature, "yes");
    sendRequest(request, kJoinRequest, XPacketFilterZipAes::ZipNone);

    readReply(reply);
    m_partyId = itemText(reply["params"], "party_id").toInt();
    const QByteArray sessionKey = itemText(reply, "session_encryption_key");
    if (!sessionKey.isEmpty()) {
        ByteArray decoded;
        Base64::decode(sessionKey.constData(), decoded);
        // The key only overlays the derived one from its first byte; one that does not fit is no key of ours.
        if (decoded.count() > XPacketFilterZipAes::kKeyLength) {
            logError("ServerConnector::authenticateChannel: channel %1: the server's channel key is %2 bytes long",
                     QString(channelName(channel)), decoded.count());
            closeConnection();
            throw JoinFailedException(0, QStringLiteral("Invalid session encryption key."));
        }
        std::copy_n(decoded.items(), decoded.count(), key.items());
    }
    m_packet.setPlainPrefixLength(0);
}

} // namespace session::communicator
