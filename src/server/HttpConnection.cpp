/*
 * Serves HTTP requests on one socket, one at a time, as a state machine. `readInput` drives it
 * from Idle through Head and Body to Waiting, where the handler has the request; `respond` then
 * returns it to Idle or moves it to Closing. While a request waits for its answer nothing more is
 * read, so answers go out in the order of the requests. One timer limits the client's time for a
 * request, another the idle time between requests. Every way out leads through `end`, which runs
 * its clean-up once.
 */
#include "server/HttpConnection.h"

#include "base/Exception.h"
#include "base/Log.h"
#include "base/PeerInput.h"
#include "net/HttpRequest.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpSocket>

namespace {

constexpr int kBadRequest = 400;
constexpr int kPayloadTooLarge = 413;
constexpr int kHeadTooLarge = 431;
constexpr int kNotImplemented = 501;
constexpr int kUnavailable = 503;

/// The end of the head: the index after its blank line, or -1 while it is incomplete.
qsizetype endOfHead(const QByteArray& input)
{
    // Takes bare line feeds as well as CR LF, even mixed. For "GET / HTTP/1.1" with two CR LF
    // pairs, the first line feed is at index 15 and the blank line's at 17, so the result is 18,
    // the index of the body's first byte.
    for (qsizetype i = input.indexOf('\n'); i >= 0; i = input.indexOf('\n', i + 1)) {
        if (i + 1 < input.size() && input[i + 1] == '\n')
            return i + 2;
        if (i + 2 < input.size() && input[i + 1] == '\r' && input[i + 2] == '\n')
            return i + 3;
    }
    return -1;
}

/// The head with every line ending in CR LF, the form the shared parser reads without waiting for more.
QByteArray normalisedHead(QByteArrayView head)
{
    // Relies on `head` ending in a line feed, as `endOfHead` guarantees; otherwise the piece
    // dropped below would be a real line.
    QByteArray lines;
    lines.reserve(head.size() + 64);
    QList<QByteArray> pieces = head.toByteArray().split('\n');
    pieces.removeLast(); // the empty piece after the blank line's line feed
    for (QByteArray& line : pieces) {
        if (line.endsWith('\r'))
            line.chop(1);
        lines += line;
        lines += "\r\n";
    }
    return lines;
}

bool isHostCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == ':' || c == '[' || c == ']';
}

/// The host of a "Host" value or an authority: "name", "name:port", "[v6]" or "[v6]:port"; empty when malformed.
QString hostOf(const QByteArray& authority)
{
    // "[::1]:8080" gives "[::1]", brackets kept, and "name:8080" gives "name". An opening bracket
    // that is never closed, or a character outside the permitted set, gives an empty string, and
    // `parseHead` then tries its next source for the host.
    QByteArray host = authority.trimmed();
    if (host.startsWith('[')) {
        const qsizetype close = host.indexOf(']');
        host = close < 0 ? QByteArray() : host.left(close + 1);
    } else if (const qsizetype colon = host.indexOf(':'); colon >= 0) {
        host.truncate(colon);
    }
    if (host.isEmpty() || !std::all_of(host.begin(), host.end(), isHostCharacter))
        return {};
    return QString::fromLatin1(host);
}

QString addressAsHost(const QHostAddress& address)
{
    // An IPv4 address that arrives in its IPv6-mapped form is written as plain IPv4. Real IPv6
    // addresses get brackets, so that a port can follow them.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    if (isV4)
        return QHostAddress(v4).toString();
    return u'[' + address.toString() + u']';
}

bool wantsKeepAlive(const String& version, const HttpHeaders& headers)
{
    // "close" in either header wins over "keep-alive". Without either word, HTTP/1.1 stays open
    // and other versions close.
    const QByteArray connection = headers["Connection"].value.toByteArray().toLower();
    const QByteArray proxyConnection = headers["Proxy-Connection"].value.toByteArray().toLower();
    if (connection.contains("close") || proxyConnection.contains("close"))
        return false;
    return version == "HTTP/1.1" || connection.contains("keep-alive") || proxyConnection.contains("keep-alive");
}

} // namespace

HttpConnection::HttpConnection(QTcpSocket* socket, WebHandler& handler, AdmissionPolicy& policy,
                               TcpListener::Admission admission, const Limits& limits, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_handler(handler)
    , m_policy(policy)
    , m_source(std::move(admission.source))
    , m_unadmitted(std::move(admission.unadmitted))
    , m_limits(limits)
{
    m_socket->setParent(this);
    // Once this buffer is full the socket stops reading, and TCP's flow control holds the client
    // back.
    m_socket->setReadBufferSize(kReadBufferSize);
    m_requestDeadline.setSingleShot(true);
    m_requestDeadline.setInterval(m_limits.requestTimeout);
    m_idleDeadline.setSingleShot(true);
    m_idleDeadline.setInterval(m_limits.idleTimeout);
    // A client too slow with its request or idle for too long gets no answer: it is cut off.
    connect(&m_requestDeadline, &QTimer::timeout, this, &HttpConnection::cutOff);
    connect(&m_idleDeadline, &QTimer::timeout, this, &HttpConnection::cutOff);
    connect(m_socket, &QTcpSocket::readyRead, this, &HttpConnection::readInput);
    connect(m_socket, &QTcpSocket::disconnected, this, &HttpConnection::end);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        // Errors that leave the socket connected are ignored here; the timers still guard such a
        // connection.
        if (m_socket->state() != QAbstractSocket::ConnectedState)
            end();
    });
    m_idleDeadline.start();
    // Bytes may have arrived before `readyRead` was connected, and would not be signalled again
    // until more came.
    readInput();
}

HttpConnection::~HttpConnection() = default;

void HttpConnection::readInput()
{
    // A request that makes a handler throw gets no answer: its connection is cut off, and the server goes on.
    const bool handled = handlePeerInput("HttpConnection::readInput", m_source.name, [this] {
        for (;;) {
            // Checked on every turn, because the parsing steps below can refuse the request,
            // answer it or end the connection.
            if (m_ended || m_state == State::Waiting || m_state == State::Closing)
                return; // the socket keeps what arrives, up to its read buffer
            const qint64 room = roomForInput();
            if (room > 0 && m_socket->bytesAvailable() > 0) {
                m_input += m_socket->read(room);
                if (m_state == State::Body)
                    extendBodyDeadline();
            }
            // The first byte of a request swaps the idle timer for the request timer; an empty
            // buffer leaves the idle timer running.
            if (m_state == State::Idle) {
                if (m_input.isEmpty())
                    return;
                m_idleDeadline.stop();
                m_requestDeadline.start(m_limits.requestTimeout);
                m_state = State::Head;
            }
            if (m_state == State::Head && parseHead())
                continue;
            // The comma runs `parseBody` and then looks at the state instead of its result: having
            // left Body means that the request was complete and has been passed on. A request
            // without a body gets through here at once.
            if (m_state == State::Body && (parseBody(), m_state != State::Body))
                return; // the next request waits for this one's answer
            // Stops when the socket is empty or the current part may take no more. After a refusal
            // the state is neither of these two, and the check at the top of the loop returns
            // instead.
            if ((m_state == State::Head || m_state == State::Body) &&
                (m_socket->bytesAvailable() == 0 || roomForInput() <= 0))
                return;
        }
    });
    if (!handled)
        cutOff();
}

qint64 HttpConnection::roomForInput() const
{
    switch (m_state) {
    case State::Idle:
    case State::Head:
        // One byte beyond the largest head tells that a head is too large.
        return m_limits.maxHeadBytes + 1 - m_input.size();
    case State::Body:
        // With 30 of 100 body bytes buffered this is 70. It falls below zero when the bytes read
        // with the head already reach into the next request, and nothing is read then.
        return m_bodyLength - m_input.size();
    case State::Waiting:
    case State::Closing:
        break;
    }
    return 0;
}

void HttpConnection::extendBodyDeadline()
{
    using namespace std::chrono;
    // Counted from the start of the body, not from now, so a trickle of bytes cannot renew the
    // time-out. With the default limits, 40960 bytes earn 10 seconds, which puts the deadline 20
    // seconds after the body's start. The lower bound of 1 keeps a rate of 0 from dividing by
    // zero.
    const auto earned = milliseconds(m_input.size() * 1000 / std::max(1, m_limits.minTransferRate));
    const auto deadline = m_bodyStart + m_limits.requestTimeout + earned;
    // A deadline already passed still goes through the timer, after 1 millisecond, as an interval
    // must not be negative.
    m_requestDeadline.start(std::max(milliseconds(1), duration_cast<milliseconds>(deadline - steady_clock::now())));
}

bool HttpConnection::parseHead()
{
    const qsizetype end = endOfHead(m_input);
    if (end < 0 || end > m_limits.maxHeadBytes) {
        // Catches both a complete head that is too long and an unfinished one that has outgrown
        // the limit. Otherwise the head is just incomplete, and the caller waits for more.
        if (end > m_limits.maxHeadBytes || m_input.size() > m_limits.maxHeadBytes)
            refuse(kHeadTooLarge);
        return false;
    }
    HttpRequest head;
    try {
        const QByteArray text = normalisedHead(QByteArrayView(m_input).first(end));
        head.addData(reinterpret_cast<const unsigned char*>(text.constData()), static_cast<int>(text.size()));
    } catch (const Exception& e) {
        logDebug("HttpConnection::parseHead: %1 from %2", e.getErrorSender(), m_socket->peerAddress().toString());
        refuse(kBadRequest);
        return false;
    }
    if (head.m_state < HttpMessage::BodyState || head.m_method.isEmpty()) {
        refuse(kBadRequest);
        return false;
    }
    // From here on `m_input` starts with the body and may go on into the next request.
    m_input.remove(0, end);

    m_request = WebRequest();
    m_request.method = head.m_method.toByteArray();
    const QByteArray target = head.m_url.toByteArray();
    const qsizetype question = target.indexOf('?');
    m_request.path = question < 0 ? target : target.left(question);
    m_request.hasQuery = question >= 0;
    m_request.query = question < 0 ? QByteArray() : target.sliced(question + 1);
    m_request.headers = head.m_headers;
    m_request.peerAddress = m_socket->peerAddress();
    m_request.source = m_source;
    // The host the client used comes from the "Host" header, else from an absolute request target,
    // else from the local address that it connected to.
    m_request.clientHost = hostOf(head.m_headers["Host"].value.toByteArray());
    if (m_request.clientHost.isEmpty() && head.m_absoluteForm)
        m_request.clientHost = hostOf(head.m_host.toByteArray());
    if (m_request.clientHost.isEmpty())
        m_request.clientHost = addressAsHost(m_socket->localAddress());
    m_keepAlive = wantsKeepAlive(head.m_version, head.m_headers);

    // A body in chunks does not announce its length, which the limit and the byte budget below
    // need beforehand.
    if (head.m_headers.getHeaderIndex("Transfer-Encoding") >= 0) {
        refuse(kNotImplemented);
        return false;
    }
    m_bodyLength = head.m_contentLength;
    // A negative length has to be caught here, since it would pass the comparison with the body
    // limit.
    if (m_bodyLength < 0) {
        refuse(kPayloadTooLarge);
        return false;
    }
    WebHandler::HeadVerdict verdict = m_handler.admitHead(m_request);
    // An answer given on the head alone is kept until the body has been read; otherwise the body's
    // bytes would be taken for the next request on this connection.
    m_presetAnswer = std::move(verdict.answer);
    if (m_bodyLength > verdict.bodyLimit) {
        m_presetAnswer.reset();
        refuse(kPayloadTooLarge);
        return false;
    }
    if (m_bodyLength > 0) {
        // The whole announced length is charged to the source before memory is reserved for it, so
        // a refusal costs no allocation.
        std::optional<AdmissionTicket> ticket = m_policy.admit(Budget::BodyBytes, m_source, m_bodyLength);
        if (!ticket) {
            refuse(kUnavailable);
            return false;
        }
        m_bodyTicket = std::move(*ticket);
        m_input.reserve(m_bodyLength);
    }
    m_bodyStart = std::chrono::steady_clock::now();
    // The body gets a request time-out of its own, whatever time the head took.
    m_requestDeadline.start(m_limits.requestTimeout);
    m_state = State::Body;
    return true;
}

bool HttpConnection::parseBody()
{
    if (m_input.size() < m_bodyLength)
        return false;
    if (m_input.size() == m_bodyLength) {
        m_request.body = std::move(m_input);
        m_input = QByteArray();
    } else {
        m_request.body = m_input.left(m_bodyLength);
        m_input = m_input.sliced(m_bodyLength); // a fresh copy, so that the body's capacity is not kept
    }
    m_requestDeadline.stop();
    m_unadmitted.release();
    // Set before the handler is called, because the handler may answer from within the call and
    // the callback accepts answers only in this state.
    m_state = State::Waiting;

    if (m_presetAnswer) {
        const WebAnswer answer = std::move(*m_presetAnswer);
        m_presetAnswer.reset();
        m_request = WebRequest();
        m_bodyTicket.release();
        respond(answer);
        return false;
    }
    const quint64 serial = ++m_serial;
    QPointer<HttpConnection> self(this);
    m_handler.handle(std::move(m_request), [self, serial](const WebAnswer& answer) {
        // Drops an answer that comes after the connection is gone, belongs to an earlier request,
        // or is a second one for the same request.
        if (self && self->m_serial == serial && self->m_state == State::Waiting)
            self->respond(answer);
    });
    m_request = WebRequest();
    if (self)
        m_bodyTicket.release();
    return false; // the next request waits for this answer
}

void HttpConnection::respond(const WebAnswer& answer)
{
    try {
        m_socket->write(answer.toBytes(m_keepAlive));
    } catch (const Exception& e) {
        logError("HttpConnection::respond: %1", e.getErrorSender());
        cutOff();
        return;
    }
    if (!m_keepAlive || answer.close || m_socket->bytesToWrite() > m_limits.maxUnsentBytes) {
        // `end` leaves a Closing connection alone until its socket is unconnected, so the answer
        // still in the buffer can be sent; `disconnectFromHost` waits for that as well.
        m_state = State::Closing;
        m_requestDeadline.start(
            m_limits.requestTimeout); // a client that never takes the answer is cut off all the same
        m_socket->disconnectFromHost();
        return;
    }
    m_state = State::Idle;
    m_idleDeadline.start();
    // A request that arrived while this one was answered is in the buffers already; take it up from the event loop,
    // not from inside the handler that answered.
    if (!m_input.isEmpty() || m_socket->bytesAvailable() > 0)
        QTimer::singleShot(0, this, [this] {
            // A `readyRead` may have started on the next request before this call comes round.
            if (m_state == State::Idle)
                readInput();
        });
}

void HttpConnection::refuse(int status)
{
    m_state = State::Waiting;
    // The refused request may have left unread bytes behind, so no further request can be found on
    // this connection; `respond` closes it after the error.
    m_keepAlive = false;
    respond(WebAnswer::failure(status));
}

void HttpConnection::cutOff()
{
    // Discards unsent data. Aborting can itself signal the disconnection and so run `end`; the
    // call below then returns at once.
    m_socket->abort();
    end();
}

void HttpConnection::end()
{
    if (m_ended || (m_state == State::Closing && m_socket->state() != QAbstractSocket::UnconnectedState))
        return; // ended already, or still sending the last answer
    // Set before anything else, since the signal below may lead back here.
    m_ended = true;
    m_bodyTicket.release();
    m_unadmitted.release();
    m_input = QByteArray();
    m_requestDeadline.stop();
    m_idleDeadline.stop();
    m_state = State::Closing;
    disconnect(m_socket, nullptr, this, nullptr);
    emit finished();
    // Deferred, because `end` often runs inside a signal of the socket or in the middle of
    // `readInput`, both of which still use this object.
    deleteLater();
}
