/*
 * Owns one non-blocking UDP descriptor and keeps each datagram's local address with it. `bind`
 * picks the family, asks the system to attach packet information, and records the port and whether
 * the address was a wildcard; until it succeeds, `receive` and `send` do nothing. `receive` takes
 * the destination out of the control data, and `send` puts it back as the source. `plain` unmaps
 * IPv4 addresses on the way in, and `fill` maps them on the way out.
 */
#include "server/VoiceSocket.h"

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

/// Room for one packet-information message of either family.
constexpr std::size_t kControlSpace = CMSG_SPACE(sizeof(in6_pktinfo)) + CMSG_SPACE(sizeof(in_pktinfo));

QString lastError()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

/// A mapped IPv4 address as the plain one.
QHostAddress plain(const QHostAddress& address)
{
    bool mapped = false;
    // The conversion also succeeds for an address that is IPv4 already, so the protocol is tested
    // too; ::ffff:a.b.c.d comes out as a.b.c.d.
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    return mapped && address.protocol() == QAbstractSocket::IPv6Protocol ? QHostAddress(ipv4) : address;
}

QHostAddress addressOf(const sockaddr_storage& storage)
{
    return plain(QHostAddress(reinterpret_cast<const sockaddr*>(&storage)));
}

/// The peer's address in the socket's family; false for an IPv6 peer of an IPv4 socket.
bool fill(sockaddr_storage& storage, socklen_t& length, int family, const QHostAddress& address, quint16 port)
{
    // The zeros matter below: the mapped form writes only bytes 10 to 15 of the address and relies
    // on the first ten being zero.
    std::memset(&storage, 0, sizeof storage);
    if (family == AF_INET) {
        bool ok = false;
        const quint32 ipv4 = address.toIPv4Address(&ok);
        if (!ok)
            return false;
        auto* in = reinterpret_cast<sockaddr_in*>(&storage);
        in->sin_family = AF_INET;
        in->sin_port = htons(port);
        in->sin_addr.s_addr = htonl(ipv4);
        length = sizeof(sockaddr_in);
        return true;
    }
    auto* in6 = reinterpret_cast<sockaddr_in6*>(&storage);
    in6->sin6_family = AF_INET6;
    in6->sin6_port = htons(port);
    // Qt converts "::" to 0.0.0.0 as well, so the family decides: a mapped any would bind IPv4 alone.
    const bool isIPv4 = address.protocol() == QAbstractSocket::IPv4Protocol;
    const quint32 ipv4 = address.toIPv4Address();
    if (isIPv4) {
        // The mapped form, ::ffff:a.b.c.d.
        in6->sin6_addr.s6_addr[10] = 0xff;
        in6->sin6_addr.s6_addr[11] = 0xff;
        // `toIPv4Address` gives host order; after `htonl` the bytes lie in memory as a, b, c, d
        // and fill places 12 to 15.
        const quint32 network = htonl(ipv4);
        std::memcpy(&in6->sin6_addr.s6_addr[12], &network, sizeof network);
    } else {
        const Q_IPV6ADDR ipv6 = address.toIPv6Address();
        std::memcpy(&in6->sin6_addr, &ipv6, sizeof ipv6);
    }
    in6->sin6_scope_id = address.scopeId().toUInt();
    length = sizeof(sockaddr_in6);
    return true;
}

} // namespace

VoiceSocket::VoiceSocket() = default;

VoiceSocket::~VoiceSocket()
{
    // The notifier goes first, so that it never watches a closed descriptor, whose number the
    // system may give to another file.
    m_notifier.reset();
    if (m_descriptor >= 0)
        ::close(m_descriptor);
}

bool VoiceSocket::bind(const QHostAddress& address, quint16 port, QString* error)
{
    // Any is both families on one socket; AnyIPv6 is IPv6 alone, as the TCP listeners take it.
    const bool dualStack = address == QHostAddress::Any;
    const bool ipv6 = dualStack || address.protocol() == QAbstractSocket::IPv6Protocol;
    m_family = ipv6 ? AF_INET6 : AF_INET;
    // Non-blocking, so that `receive` returns when nothing waits instead of holding up the thread;
    // close-on-exec keeps the port out of child processes.
    m_descriptor = ::socket(m_family, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    // Shared by the steps below: it composes the message while `errno` still holds the cause, then
    // closes the descriptor and resets it to -1, so that `receive`, `send` and the destructor see
    // an unbound socket.
    const auto fail = [&](const QString& what) {
        *error = QStringLiteral("cannot listen for voice on UDP port %1: %2: %3").arg(port).arg(what, lastError());
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        m_descriptor = -1;
        return false;
    };
    if (m_descriptor < 0)
        return fail(QStringLiteral("socket"));
    const int on = 1;
    const int v6only = dualStack ? 0 : 1;
    // Without the packet-information option no destination comes with a datagram, and
    // `Datagram::local` would stay null.
    if (ipv6 && (::setsockopt(m_descriptor, IPPROTO_IPV6, IPV6_V6ONLY, &v6only, sizeof v6only) != 0 ||
                 ::setsockopt(m_descriptor, IPPROTO_IPV6, IPV6_RECVPKTINFO, &on, sizeof on) != 0))
        return fail(QStringLiteral("IPv6 options"));
    if (!ipv6 && ::setsockopt(m_descriptor, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) != 0)
        return fail(QStringLiteral("IPv4 options"));

    sockaddr_storage storage{};
    socklen_t length = 0;
    const QHostAddress bound = dualStack ? QHostAddress(QHostAddress::AnyIPv6) : address;
    if (!fill(storage, length, m_family, bound, port) ||
        ::bind(m_descriptor, reinterpret_cast<const sockaddr*>(&storage), length) != 0)
        return fail(QStringLiteral("bind to %1").arg(address.toString()));
    // `fill` left the length of the address it wrote; `getsockname` wants the room available and
    // returns the length used.
    length = sizeof storage;
    if (::getsockname(m_descriptor, reinterpret_cast<sockaddr*>(&storage), &length) != 0)
        return fail(QStringLiteral("getsockname"));
    m_port = m_family == AF_INET ? ntohs(reinterpret_cast<const sockaddr_in*>(&storage)->sin_port)
                                 : ntohs(reinterpret_cast<const sockaddr_in6*>(&storage)->sin6_port);
    // A socket bound to one address answers from it anyway; only the wildcard needs the datagrams' addresses.
    // The dual-stack wildcard and the two of one family each: three different addresses.
    m_wildcard = dualStack || address == QHostAddress::AnyIPv4 || // NOLINT(misc-redundant-expression)
                 address == QHostAddress::AnyIPv6;
    // Made last, so that a failed bind leaves no notifier behind. It reports through the event
    // loop of this thread.
    m_notifier = std::make_unique<QSocketNotifier>(m_descriptor, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &VoiceSocket::readyRead);
    return true;
}

std::optional<VoiceSocket::Datagram> VoiceSocket::receive(qsizetype maxLength)
{
    if (m_descriptor < 0)
        return std::nullopt;
    Datagram datagram;
    datagram.data.resize(maxLength);
    sockaddr_storage sender{};
    alignas(cmsghdr) char control[kControlSpace];
    iovec part{datagram.data.data(), static_cast<std::size_t>(maxLength)};
    msghdr message{};
    message.msg_name = &sender;
    message.msg_namelen = sizeof sender;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = sizeof control;
    const ssize_t received = ::recvmsg(m_descriptor, &message, 0);
    // A negative result means an empty queue as well as an error, and both give nothing. Zero is
    // neither: UDP allows an empty datagram, which is returned with empty data.
    if (received < 0)
        return std::nullopt;
    datagram.data.resize(received);
    datagram.sender = addressOf(sender);
    datagram.senderPort = sender.ss_family == AF_INET
                              ? ntohs(reinterpret_cast<const sockaddr_in*>(&sender)->sin_port)
                              : ntohs(reinterpret_cast<const sockaddr_in6*>(&sender)->sin6_port);
    // Without a matching entry `local` stays null, and an answer sent with it leaves the source to
    // the system.
    for (cmsghdr* header = CMSG_FIRSTHDR(&message); header != nullptr; header = CMSG_NXTHDR(&message, header)) {
        if (header->cmsg_level == IPPROTO_IP && header->cmsg_type == IP_PKTINFO) {
            in_pktinfo info{};
            std::memcpy(&info, CMSG_DATA(header), sizeof info);
            datagram.local = QHostAddress(ntohl(info.ipi_addr.s_addr));
        } else if (header->cmsg_level == IPPROTO_IPV6 && header->cmsg_type == IPV6_PKTINFO) {
            in6_pktinfo info{};
            std::memcpy(&info, CMSG_DATA(header), sizeof info);
            datagram.local = plain(QHostAddress(reinterpret_cast<const quint8*>(&info.ipi6_addr)));
        }
    }
    return datagram;
}

bool VoiceSocket::send(const QByteArray& data, const QHostAddress& peer, quint16 port, const QHostAddress& local)
{
    return send(data.constData(), data.size(), peer, port, local);
}

bool VoiceSocket::send(const char* data, qsizetype size, const QHostAddress& peer, quint16 port,
                       const QHostAddress& local)
{
    sockaddr_storage target{};
    socklen_t length = 0;
    if (m_descriptor < 0 || !fill(target, length, m_family, peer, port))
        return false;
    iovec part{const_cast<char*>(data), static_cast<std::size_t>(size)};
    msghdr message{};
    message.msg_name = &target;
    message.msg_namelen = length;
    message.msg_iov = &part;
    message.msg_iovlen = 1;
    alignas(cmsghdr) char control[kControlSpace] = {};
    if (m_wildcard && !local.isNull()) {
        message.msg_control = control;
        cmsghdr* header = reinterpret_cast<cmsghdr*>(control);
        bool isIPv4 = false;
        const quint32 ipv4 = local.toIPv4Address(&isIPv4);
        if (m_family == AF_INET) {
            in_pktinfo info{};
            // When sending, this field names the source address; the interface index stays 0,
            // which leaves the interface to routing.
            info.ipi_spec_dst.s_addr = htonl(ipv4);
            header->cmsg_level = IPPROTO_IP;
            header->cmsg_type = IP_PKTINFO;
            // The entry's length leaves out the padding after it, while `msg_controllen` counts
            // it: on 64-bit Linux the 12 bytes of `in_pktinfo` give 28 here and 32 there.
            header->cmsg_len = CMSG_LEN(sizeof info);
            std::memcpy(CMSG_DATA(header), &info, sizeof info);
            message.msg_controllen = CMSG_SPACE(sizeof info);
        } else {
            // An IPv4 source of a dual-stack socket travels as its mapped form, which the system accepts.
            sockaddr_storage source{};
            socklen_t unused = 0;
            // Only the address part is used, so the port is 0. With AF_INET6 `fill` cannot fail,
            // so its result is not looked at.
            fill(source, unused, AF_INET6, local, 0);
            in6_pktinfo info{};
            info.ipi6_addr = reinterpret_cast<const sockaddr_in6*>(&source)->sin6_addr;
            header->cmsg_level = IPPROTO_IPV6;
            header->cmsg_type = IPV6_PKTINFO;
            header->cmsg_len = CMSG_LEN(sizeof info);
            std::memcpy(CMSG_DATA(header), &info, sizeof info);
            message.msg_controllen = CMSG_SPACE(sizeof info);
        }
    }
    // A datagram goes whole or not at all. The socket does not block, so a full send buffer gives
    // false at once, and nothing here tries again.
    return ::sendmsg(m_descriptor, &message, MSG_NOSIGNAL) == static_cast<ssize_t>(size);
}
