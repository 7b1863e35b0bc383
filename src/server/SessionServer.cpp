#include "server/SessionServer.h"

#include "base/Log.h"
#include "base/String.h"
#include "base/XMLItem.h"
#include "server/ChannelConnection.h"
#include "server/SessionRegistry.h"
#include "server/TunnelService.h"
#include "session/codec/WorkerPool.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ModuleMessage.h"
#include "session/wire/PartyMessage.h"
#include "session/wire/RemoteControlEvents.h"
#include "session/wire/ScreenPause.h"
#include "session/wire/ScreenRequest.h"
#include "session/wire/ServerNotice.h"
#include "session/wire/Text.h"
#include "session/wire/ViewerClick.h"
#include "session/wire/XPacketFilterZipAes.h"
#include "session/wire/Zip.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cctype>

namespace control = session::communicator::channel::control;
namespace screen = session::communicator::channel::screen;
namespace modules = session::communicator::channel::modules;
using session::communicator::channel::ModuleMessage;
using session::communicator::channel::PartyMessage;
using session::communicator::channel::RemoteControlEvents;
using session::communicator::channel::ScreenPause;
using session::communicator::channel::ScreenRequest;
using session::communicator::channel::ServerNotice;
using session::communicator::channel::ViewerClick;

namespace {

/// The command bytes of the two handshake requests.
constexpr char kFirstRequest = 5;
constexpr char kSecondRequest = 1;
/// The notify bit of the participant notices: the receiver tells its user.
constexpr unsigned char kNotify = ServerNotice::kNotifyFlag;
/// Bit 0 of the organizer and presenter notices.
constexpr unsigned char kChanged = ServerNotice::kRoleFlag;
constexpr int kRandomKeyLength = 32;

QByteArray randomBytes(int count)
{
    QByteArray bytes(count, '\0');
    QRandomGenerator::system()->generate(bytes.begin(), bytes.end());
    return bytes;
}

ByteArray toByteArray(const QByteArray& bytes)
{
    return {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<int>(bytes.size())};
}

/// The XML of a handshake request: the text after the command byte, up to its NUL.
bool parseRequest(const QByteArray& message, XMLItem& xml)
{
    const qsizetype end = message.indexOf('\0', 1);
    const QByteArray text = message.mid(1, end < 0 ? -1 : end - 1);
    return xml.parse(text.constData());
}

QByteArray value(const XMLItem& xml, const char* name)
{
    return xml[name].m_value.toByteArray();
}

QByteArray reply(const XMLItem& xml)
{
    QByteArray text = xml.generate(XMLItem::kCompactForm, true).toByteArray();
    text.append('\0');
    return text;
}

/// A decimal id as the notices and commands carry it: text up to a NUL or the end.
int readNumber(const QByteArray& message, qsizetype from)
{
    const qsizetype end = message.indexOf('\0', from);
    bool ok = false;
    const int number = message.mid(from, end < 0 ? -1 : end - from).toInt(&ok);
    return ok ? number : 0;
}

bool isHexText(const QByteArray& text)
{
    if (text.size() % 4 != 0)
        return false;
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

/// An address as the log names it: an IPv4 peer of a socket on every address as a.b.c.d, not as ::ffff:a.b.c.d.
QString logged(const QHostAddress& address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4).toString() : address.toString();
}

} // namespace

/// A connection between its first byte and the end of its handshake.
struct SessionServer::Handshake {
    ChannelConnection* connection = nullptr;
    bool firstDone = false;
    QByteArray randomKeyText;
    ByteArray channelKey;
    int sessionId = 0;
    QTimer deadline;
    /// Given back when the handshake ends, however it ends.
    AdmissionTicket unadmitted;
};

/// A participant of a session: the two channels, and what the others are told about it.
struct SessionServer::Party {
    enum class State {
        /// CONTROL is up, SCREEN not yet; nobody knows of it.
        Joining,
        Present,
        /// The others were told it is gone; it may come back until `lostTimer` fires.
        Lost,
    };

    int id = 0;
    QString name;
    QByteArray features;
    State state = State::Joining;
    ChannelConnection* channels[2] = {nullptr, nullptr};
    QHostAddress address;
    /// The members it knew of when it was lost, so that its return can tell it what changed.
    std::set<int> knownWhenLost;
    std::unique_ptr<QTimer> timer;
    bool creator = false;
    bool leaving = false;
    /// A viewer gets no screen data until the next screen info: what it would get could not be applied.
    bool awaitingScreenInfo = true;

    bool bothUp() const { return channels[Control] != nullptr && channels[Screen] != nullptr; }
};

/// A running session's members and roles.
struct SessionServer::Room {
    int sessionId = 0;
    std::map<int, Party> parties;
    int creatorId = 0;
    int organizerId = 0;
    int presenterId = 0;
    bool locked = false;
    bool ended = false;
    /// The party that a presenter answered 228, which may now ask the server to switch.
    int grantedAskerId = 0;
    /// The party whose 74 the presenter is asked to answer, and which may then send 76.
    int switchAskerId = 0;
    bool stopPending = false;
    /// The party asked by 76 to present, and who asked it.
    int startTargetId = 0;
    int startAskerId = 0;
    int remoteControlHolderId = 0;
    qint64 startedAtMs = 0;
    /// When the server ends the session, in milliseconds since the epoch; 0 for never.
    qint64 endsAtMs = 0;

    // The screen requests to the presenter: one at a time, a full screen before updates.
    unsigned char outstandingRequest = 0;
    /// Counts the requests sent; the presenter echoes it in its answers.
    unsigned char requestSequence = 0;
    bool wantFull = false;
    bool wantUpdates = false;
    bool fullInProgress = false;
    /// The presenter's pause notice while it is paused, for the viewers that ask for the screen meanwhile.
    QByteArray pauseNotice;
    QTimer requestTimer;

    bool isMember(int id) const { return id != 0 && parties.count(id) != 0; }
    bool isPresent(int id) const
    {
        const auto it = parties.find(id);
        return it != parties.end() && it->second.state == Party::State::Present;
    }
};

SessionServer::SessionServer(SessionRegistry& sessions, AdmissionPolicy& admission, const TunnelService* tunnels,
                             Settings settings, QObject* parent)
    : QObject(parent)
    , m_sessions(sessions)
    , m_tunnels(tunnels)
    , m_settings(settings)
    , m_budget(admission)
{
    connect(&m_sessions, &SessionRegistry::sessionRemoved, this, [this](int id) {
        // The directory cleared it or it expired: whoever is still in it has nothing left to talk to.
        endSession(id);
    });
}

SessionServer::~SessionServer()
{
    // The server stops: each running meeting ends with it, and its end is logged as any other.
    disconnect(&m_sessions, nullptr, this, nullptr);
    std::vector<int> running;
    running.reserve(m_rooms.size());
    for (const auto& entry : m_rooms)
        running.push_back(entry.first);
    for (const int id : running)
        m_sessions.remove(id);
    // The connections hold accounts of the budget, which goes before the children do.
    qDeleteAll(findChildren<ChannelConnection*>(Qt::FindDirectChildrenOnly));
}

// --- Handshake ---------------------------------------------------------------------------------------------------

void SessionServer::takeChannel(QTcpSocket* socket, AdmissionTicket unadmitted)
{
    auto* connection =
        new ChannelConnection(socket, {kMaxHandshakePacket, kMaxHandshakePacket}, m_settings.pace, &m_budget, this);
    auto handshake = std::make_unique<Handshake>();
    handshake->connection = connection;
    handshake->unadmitted = std::move(unadmitted);
    handshake->deadline.setSingleShot(true);
    connect(&handshake->deadline, &QTimer::timeout, connection, &ChannelConnection::abort);
    handshake->deadline.start(m_settings.handshakeTimeout);
    connect(connection, &ChannelConnection::messageReceived, this,
            [this, connection](const QByteArray& message) { onHandshakeMessage(connection, message); });
    connect(connection, &ChannelConnection::closed, this, [this, connection] { dropHandshake(connection); });
    m_handshakes[connection] = std::move(handshake);
}

void SessionServer::dropHandshake(ChannelConnection* connection)
{
    m_handshakes.erase(connection);
    connection->deleteLater();
}

void SessionServer::onHandshakeMessage(ChannelConnection* connection, const QByteArray& message)
{
    const auto it = m_handshakes.find(connection);
    if (it == m_handshakes.end())
        return;
    Handshake& handshake = *it->second;
    if (!handshake.firstDone)
        onFirstRequest(handshake, message);
    else
        onSecondRequest(handshake, message);
}

void SessionServer::onFirstRequest(Handshake& handshake, const QByteArray& message)
{
    XMLItem request;
    if (message.at(0) != kFirstRequest || !parseRequest(message, request)) {
        handshake.connection->abort();
        return;
    }
    bool idOk = false;
    const int sessionId = value(request, "session_id").toInt(&idOk);
    const ServerSession* session = idOk ? m_sessions.find(sessionId) : nullptr;
    const Room* room = findRoom(sessionId);
    if (session == nullptr || session->key.toLatin1() != value(request, "session_key") ||
        (room != nullptr && room->ended)) {
        refuse(handshake.connection, RefusedSessionGone, QStringLiteral("The session has ended."), false);
        return;
    }
    handshake.firstDone = true;
    handshake.sessionId = sessionId;
    handshake.randomKeyText = randomBytes(kRandomKeyLength).toBase64();
    // The password reaches us only from the directory, and this key is the only check of it: a client that knows
    // another password derives another key, and its second request does not decipher.
    const QByteArray passwordText = tools::Text::encode(session->password).toLatin1();
    handshake.channelKey = XPacketFilterZipAes::makeChannelKey(
        toByteArray(QByteArray::fromBase64(handshake.randomKeyText)), String(QByteArrayView(passwordText)));
    handshake.connection->setReceiveKey(handshake.channelKey);

    XMLItem answer;
    answer["status"].m_value = String(QByteArrayView("1"));
    answer["random_key"].m_value = String(QByteArrayView(handshake.randomKeyText));
    handshake.connection->sendPlain(reply(answer));
}

void SessionServer::onSecondRequest(Handshake& handshake, const QByteArray& message)
{
    XMLItem request;
    // Anything else than the echo of our random key means the client derived another key: a wrong password.
    if (message.at(0) != kSecondRequest || !parseRequest(message, request) ||
        value(request, "random_key") != handshake.randomKeyText ||
        value(request, "session_id").toInt() != handshake.sessionId) {
        refuse(handshake.connection, RefusedAuthentication, QStringLiteral("Authentication failed."), false);
        return;
    }
    const ServerSession* session = m_sessions.find(handshake.sessionId);
    Room* existing = findRoom(handshake.sessionId);
    if (session == nullptr || (existing != nullptr && existing->ended)) {
        refuse(handshake.connection, RefusedSessionGone, QStringLiteral("The session has ended."), true);
        return;
    }
    const bool reconnecting = value(request, "reconnecting") == "yes";
    const Channel channel = value(request, "channel_type") == "1" ? Screen : Control;
    const int partyId = value(request, "party_id").toInt();
    const QByteArray name = value(request, "screen_name");
    const XMLItem* features = request.getSubItem("features");
    const QByteArray featuresText =
        features != nullptr ? features->generate(XMLItem::kCompactForm, true).toByteArray() : QByteArray();
    if (!isHexText(name)) {
        refuse(handshake.connection, RefusedAuthentication, QStringLiteral("Malformed screen name."), true);
        return;
    }
    if (name.size() > kMaxNameHexLength) {
        refuse(handshake.connection, RefusedNameTooLong, QStringLiteral("The screen name is too long."), true);
        return;
    }
    admit(handshake, roomFor(handshake.sessionId), partyId, channel, reconnecting, name, featuresText);
}

void SessionServer::refuse(ChannelConnection* connection, int code, const QString& reason, bool enciphered)
{
    XMLItem answer;
    answer["status"].m_value = String(QByteArrayView("0"));
    answer["reason_code"].m_value = String(QByteArrayView(QByteArray::number(code)));
    answer["reason"].m_value = String(QByteArrayView(reason.toUtf8()));
    // A client that failed to derive our key cannot read what we encipher, so that refusal goes in the clear.
    if (enciphered)
        connection->send(reply(answer));
    else
        connection->sendPlain(reply(answer));
    m_handshakes.erase(connection);
    connection->closeAfterSending();
    connect(connection, &ChannelConnection::closed, connection, &QObject::deleteLater);
    logInfo("SessionServer: refused a channel from %1 with %2: %3", logged(connection->peerAddress()), code, reason);
}

bool SessionServer::admit(Handshake& handshake, Room& room, int partyId, Channel channel, bool reconnecting,
                          const QByteArray& name, const QByteArray& features)
{
    ChannelConnection* connection = handshake.connection;
    const ByteArray channelKey = handshake.channelKey;
    const ServerSession* session = m_sessions.find(room.sessionId);
    const QHostAddress address = clientAddress(*connection);
    Party* party = nullptr;
    auto fail = [&](int code, const QString& reason) {
        refuse(connection, code, reason, true);
        removeRoomIfEmpty(room.sessionId);
        return false;
    };

    if (channel == Control && !reconnecting) {
        // Limits and the lock apply to newcomers only, never to a party that returns.
        if (room.locked)
            return fail(RefusedLocked, QStringLiteral("The session is locked."));
        replaceLost(room, tools::Text::decode(name), address);
        if (session->maxParticipants > 0 && int(room.parties.size()) >= session->maxParticipants)
            return fail(RefusedFull, QStringLiteral("The session is full."));
        const int id = ++m_lastPartyId;
        Party& fresh = room.parties[id];
        fresh.id = id;
        fresh.name = tools::Text::decode(name);
        fresh.features = features;
        fresh.address = address;
        fresh.creator = room.creatorId == 0;
        if (fresh.creator)
            room.creatorId = id;
        fresh.timer = std::make_unique<QTimer>();
        fresh.timer->setSingleShot(true);
        const int sessionId = room.sessionId;
        connect(fresh.timer.get(), &QTimer::timeout, this, [this, sessionId, id] {
            if (Room* r = findRoom(sessionId))
                leave(*r, id, false);
        });
        fresh.timer->start(m_settings.establishTimeout);
        party = &fresh;
    } else {
        const auto it = room.parties.find(partyId);
        if (it == room.parties.end())
            return fail(RefusedSessionGone, QStringLiteral("The participant has left the session."));
        party = &it->second;
        // Nothing proves that a connection owns a party id, and every participant knows them all: a live channel
        // gives way only to one from the party's own address, and a fresh SCREEN only joins a party waiting for it.
        const bool displacing = party->channels[channel] != nullptr;
        if (displacing && address != party->address)
            return fail(RefusedPartyBusy, QStringLiteral("The participant is connected elsewhere."));
        if (!reconnecting && (channel != Screen || party->state != Party::State::Joining || displacing))
            return fail(RefusedPartyBusy, QStringLiteral("The participant is not waiting for this channel."));
        if (reconnecting && channel == Screen && party->channels[Control] == nullptr)
            return fail(RefusedPartyBusy, QStringLiteral("The CONTROL channel must come back first."));
        if (reconnecting && channel == Control) {
            // A returning CONTROL replaces both sockets, however alive the old ones look.
            for (ChannelConnection*& old : party->channels) {
                if (old != nullptr) {
                    disconnect(old, nullptr, this, nullptr);
                    old->abort();
                    old->deleteLater();
                    old = nullptr;
                }
            }
            if (party->state == Party::State::Present)
                lose(room, *party);
            party->address = address;
        }
        if (reconnecting)
            endRemoteControlOf(room, party->id);
    }

    m_handshakes.erase(connection);
    XMLItem answer;
    answer["status"].m_value = String(QByteArrayView("1"));
    answer["params"]["party_id"].m_value = String(QByteArrayView(QByteArray::number(party->id)));
    const QByteArray sessionKey = randomBytes(XPacketFilterZipAes::kKeyLength);
    answer["session_encryption_key"].m_value = String(QByteArrayView(sessionKey.toBase64()));
    connection->setKey(channelKey);
    connection->send(reply(answer));
    connection->setKey(toByteArray(sessionKey));
    attach(room, *party, channel, connection);
    return true;
}

void SessionServer::attach(Room& room, Party& party, Channel channel, ChannelConnection* connection)
{
    disconnect(connection, nullptr, this, nullptr);
    connection->setLimits(channel == Control ? m_settings.control : m_settings.screen);
    // Screen data is only passed on as it came: the relay needs its first byte, not the picture.
    if (channel == Screen)
        connection->setForwardedCommands({screen::RESP_SCREEN_DATA_START, screen::RESP_SCREEN_DATA,
                                          screen::RESP_SCREEN_DATA_START_END, screen::RESP_SCREEN_DATA_END});
    party.channels[channel] = connection;
    const int sessionId = room.sessionId;
    const int partyId = party.id;
    connect(connection, &ChannelConnection::messageReceived, this,
            [this, sessionId, partyId, channel](const QByteArray& message) {
                if (channel == Control)
                    onControl(sessionId, partyId, message);
                else
                    onScreen(sessionId, partyId, message);
            });
    connect(connection, &ChannelConnection::closed, this,
            [this, sessionId, partyId, connection] { onChannelClosed(sessionId, partyId, connection); });
    const auto ping = channel == Control ? static_cast<unsigned char>(control::REQ_CONTROL_PING)
                                         : static_cast<unsigned char>(screen::REQ_SCREEN_PING);
    connection->startPinging(QByteArray(1, char(ping)) + "alive");
    if (party.bothUp())
        bothChannelsUp(room, party);
}

// --- Membership --------------------------------------------------------------------------------------------------

void SessionServer::bothChannelsUp(Room& room, Party& party)
{
    party.timer->stop();
    const Party::State was = party.state;
    party.state = Party::State::Present;
    m_sessions.markUsed(room.sessionId);
    if (room.startedAtMs == 0) {
        room.startedAtMs = QDateTime::currentMSecsSinceEpoch();
        const ServerSession* session = m_sessions.find(room.sessionId);
        const QDateTime end =
            session != nullptr ? session->endFor(QDateTime::fromMSecsSinceEpoch(room.startedAtMs)) : QDateTime();
        if (end.isValid()) {
            room.endsAtMs = end.toMSecsSinceEpoch();
            QTimer::singleShot(std::chrono::milliseconds(std::max<qint64>(0, room.endsAtMs - room.startedAtMs)), this,
                               [this, sessionId = room.sessionId] { endSession(sessionId); });
        }
    }
    logInfo(QStringLiteral("%1: %2 (participant %3) %4 from %5")
                .arg(m_sessions.meetingName(room.sessionId), party.name, QString::number(party.id),
                     was == Party::State::Joining ? QStringLiteral("joined") : QStringLiteral("came back"),
                     logged(party.address)));
    if (was == Party::State::Joining)
        announceNewcomer(room, party);
    else
        welcomeBack(room, party);
    party.awaitingScreenInfo = true;
    if (party.id == room.presenterId)
        restartScreen(room);
    else if (presenterScreen(room) != nullptr)
        requestScreen(room, party, screen::REQ_FULL_SCREEN);
}

void SessionServer::announceNewcomer(Room& room, Party& party)
{
    for (const auto& [id, other] : room.parties) {
        if (id != party.id && other.state != Party::State::Joining)
            sendControl(room, party.id, partyNotice(control::NOTIFY_PARTICIPANT_JOINED, 0, other));
    }
    // Those whose connection is lost are members still, and may return.
    for (const auto& [id, other] : room.parties) {
        if (other.state == Party::State::Lost)
            sendControl(room, party.id, partyNotice(control::NOTIFY_PARTICIPANT_DISCONNECTED, 0, other));
    }
    // The creator makes its own row; a joiner learns of itself from us.
    if (!party.creator)
        sendControl(room, party.id, partyNotice(control::NOTIFY_PARTICIPANT_JOINED, 0, party));
    sendControl(room, party.id, notice(control::NOTIFY_ORGANIZER_INFO, 0, room.organizerId));
    if (room.presenterId != 0)
        sendControl(room, party.id, notice(control::NOTIFY_PRESENTER_INFO, 0, room.presenterId));
    if (room.locked)
        sendControl(room, party.id, QByteArray(1, char(control::REQ_LOCK_SESSION)));
    if (room.endsAtMs != 0) {
        const qint64 left = std::max<qint64>(0, (room.endsAtMs - QDateTime::currentMSecsSinceEpoch()) / 1000);
        sendControl(room, party.id, notice(control::NOTIFY_SESSION_EXPIRE_TIME, 0, int(left)));
    }
    // Only now the others: the organizer answers at once with the settings, which the newcomer must be ready for.
    sendToOthers(room, party.id, partyNotice(control::NOTIFY_PARTICIPANT_JOINED, kNotify, party));
}

void SessionServer::welcomeBack(Room& room, Party& party)
{
    sendToOthers(room, party.id, partyNotice(control::NOTIFY_PARTICIPANT_RECONNECTED, kNotify, party));
    for (const auto& [id, other] : room.parties) {
        if (id != party.id && other.state != Party::State::Joining && party.knownWhenLost.count(id) == 0)
            sendControl(room, party.id, partyNotice(control::NOTIFY_PARTICIPANT_JOINED, 0, other));
    }
    for (const int id : party.knownWhenLost) {
        if (!room.isMember(id))
            sendControl(room, party.id, notice(control::NOTIFY_PARTICIPANT_LEFT, 0, id));
    }
    party.knownWhenLost.clear();
    sendControl(room, party.id, notice(control::NOTIFY_ORGANIZER_INFO, 0, room.organizerId));
    if (room.presenterId != 0)
        sendControl(room, party.id, notice(control::NOTIFY_PRESENTER_INFO, 0, room.presenterId));
    sendControl(room, party.id,
                QByteArray(1, char(room.locked ? control::REQ_LOCK_SESSION : control::REQ_UNLOCK_SESSION)));
}

void SessionServer::onChannelClosed(int sessionId, int partyId, ChannelConnection* connection)
{
    connection->deleteLater();
    Room* room = findRoom(sessionId);
    Party* party = findParty(sessionId, partyId);
    if (room == nullptr || party == nullptr)
        return;
    for (ChannelConnection*& channel : party->channels) {
        if (channel == connection)
            channel = nullptr;
    }
    if (party->leaving || room->ended) {
        if (party->channels[Control] == nullptr && party->channels[Screen] == nullptr)
            leave(*room, partyId, false);
        return;
    }
    switch (party->state) {
    case Party::State::Joining:
        // Never announced: it simply was not there.
        leave(*room, partyId, false);
        break;
    case Party::State::Present:
        lose(*room, *party);
        break;
    case Party::State::Lost:
        break;
    }
}

void SessionServer::lose(Room& room, Party& party)
{
    party.state = Party::State::Lost;
    for (const auto& [id, other] : room.parties) {
        if (id != party.id && other.state != Party::State::Joining)
            party.knownWhenLost.insert(id);
    }
    // Both channels go: the party comes back on two fresh ones.
    for (ChannelConnection*& channel : party.channels) {
        if (channel != nullptr) {
            disconnect(channel, nullptr, this, nullptr);
            channel->abort();
            channel->deleteLater();
            channel = nullptr;
        }
    }
    endRemoteControlOf(room, party.id);
    sendToOthers(room, party.id, partyNotice(control::NOTIFY_PARTICIPANT_DISCONNECTED, kNotify, party));
    party.timer->start(m_settings.maxReconnectTime);
    logInfo(QStringLiteral("%1: %2 (participant %3) lost its connection; its place is kept for %4 s")
                .arg(m_sessions.meetingName(room.sessionId), party.name, QString::number(party.id),
                     QString::number(
                         std::chrono::duration_cast<std::chrono::seconds>(m_settings.maxReconnectTime).count())));
}

void SessionServer::replaceLost(Room& room, const QString& name, const QHostAddress& address)
{
    // A participant whose program was ended and started again joins as a newcomer: the place it lost would
    // otherwise show beside the new one until the wait for its return runs out. Only the same name from the same
    // address takes that place, and only one whose connection is gone. A room of that place alone would go with it.
    if (room.parties.size() < 2)
        return;
    for (const auto& [id, party] : room.parties) {
        if (party.state == Party::State::Lost && party.name == name && party.address == address) {
            logInfo(QStringLiteral("%1: %2 (participant %3) joined again from %4; its lost place is given up")
                        .arg(m_sessions.meetingName(room.sessionId), name, QString::number(id), logged(address)));
            leave(room, id, false);
            return;
        }
    }
}

void SessionServer::leave(Room& room, int partyId, bool answer)
{
    const auto it = room.parties.find(partyId);
    if (it == room.parties.end())
        return;
    Party& party = it->second;
    const bool announced = party.state != Party::State::Joining;
    if (answer && party.channels[Control] != nullptr)
        party.channels[Control]->send(QByteArray(1, char(control::RESP_PARTICIPANT_LEAVE)));
    for (ChannelConnection* channel : party.channels) {
        if (channel != nullptr) {
            disconnect(channel, nullptr, this, nullptr);
            connect(channel, &ChannelConnection::closed, channel, &QObject::deleteLater);
            channel->closeAfterSending();
        }
    }
    Party gone = std::move(party);
    room.parties.erase(it);
    if (announced)
        logInfo("%1: %2 (participant %3) left", m_sessions.meetingName(room.sessionId), gone.name, partyId);
    // This may run in the timer's own signal.
    if (gone.timer != nullptr)
        gone.timer.release()->deleteLater();
    endRemoteControlOf(room, partyId);
    if (room.presenterId == partyId)
        room.presenterId = 0;
    if (room.organizerId == partyId)
        room.organizerId = 0;
    for (int* id : {&room.grantedAskerId, &room.switchAskerId, &room.startTargetId, &room.startAskerId}) {
        if (*id == partyId)
            *id = 0;
    }
    // After an end everyone is leaving: nobody needs to hear of the others.
    if (announced && !room.ended)
        sendToOthers(room, partyId, partyNotice(control::NOTIFY_PARTICIPANT_LEFT, kNotify, gone));
    removeRoomIfEmpty(room.sessionId);
}

void SessionServer::endSession(int sessionId)
{
    Room* room = findRoom(sessionId);
    if (room == nullptr || room->ended)
        return;
    room->ended = true;
    // Everyone, the sender too, answers with a leave; whoever does not is closed.
    sendToAll(*room, QByteArray(1, char(control::RESP_SESSION_END)));
    QTimer::singleShot(m_settings.kickTimeout, this, [this, sessionId] {
        while (Room* r = findRoom(sessionId)) {
            if (r->parties.empty())
                break;
            leave(*r, r->parties.begin()->first, false);
        }
    });
}

void SessionServer::removeRoomIfEmpty(int sessionId)
{
    const auto it = m_rooms.find(sessionId);
    if (it == m_rooms.end() || !it->second->parties.empty())
        return;
    const bool ended = it->second->ended;
    const bool used = it->second->startedAtMs != 0;
    m_rooms.erase(it);
    // A session that everyone left is over; one that nobody entered yet stays for its creator.
    if (ended || used)
        m_sessions.remove(sessionId);
}

void SessionServer::setPresenter(Room& room, int presenterId)
{
    room.presenterId = presenterId;
    room.remoteControlHolderId = 0;
    sendToAll(room, notice(control::NOTIFY_PRESENTER_INFO, kChanged, presenterId));
    restartScreen(room);
}

void SessionServer::endRemoteControlOf(Room& room, int partyId)
{
    if (partyId == 0 || room.remoteControlHolderId != partyId)
        return;
    room.remoteControlHolderId = 0;
    // The presenter releases whatever keys the holder left pressed.
    if (room.presenterId != 0)
        sendControl(room, room.presenterId, QByteArray(1, char(control::NOTIFY_REMOTE_CONTROL_STOPPED)));
}

// --- CONTROL messages --------------------------------------------------------------------------------------------

bool SessionServer::mayDirect(const Room& room, int partyId) const
{
    return partyId == room.organizerId || partyId == room.presenterId;
}

void SessionServer::onControl(int sessionId, int partyId, const QByteArray& message)
{
    Room* room = findRoom(sessionId);
    Party* party = findParty(sessionId, partyId);
    if (room == nullptr || party == nullptr || party->state != Party::State::Present)
        return;
    const auto command = static_cast<unsigned char>(message.at(0));
    const auto reply = [&](unsigned char answer) { sendControl(*room, partyId, QByteArray(1, char(answer))); };
    switch (command) {
    case control::REQ_CONTROL_PING: {
        QByteArray pong = message;
        pong[0] = char(control::RESP_CONTROL_PONG);
        sendControl(*room, partyId, pong);
        break;
    }
    case control::REQ_INIT_ORGANIZER:
        if (partyId == room->organizerId || (party->creator && room->organizerId == 0)) {
            room->organizerId = partyId;
            reply(control::RESP_INIT_ORGANIZER_OK);
            sendToAll(*room, notice(control::NOTIFY_ORGANIZER_INFO, 0, partyId));
        } else {
            reply(control::RESP_INIT_ORGANIZER_DENIED);
        }
        break;
    case control::REQ_PARTICIPANT_LEAVE:
        leave(*room, partyId, true);
        break;
    case control::REQ_SESSION_END:
        if (mayDirect(*room, partyId))
            endSession(sessionId);
        break;
    case control::REQ_LOCK_SESSION:
    case control::REQ_UNLOCK_SESSION:
        if (mayDirect(*room, partyId)) {
            room->locked = command == control::REQ_LOCK_SESSION;
            sendToOthers(*room, partyId, QByteArray(1, char(command)));
        }
        break;
    case control::REQ_DISCONNECT_VIEWER: {
        const int target = readNumber(message, 1);
        if (!mayDirect(*room, partyId) || target == partyId || !room->isPresent(target))
            break;
        Party& kicked = room->parties.at(target);
        kicked.leaving = true;
        sendControl(*room, target, QByteArray(1, char(control::REQ_DISCONNECT_VIEWER)));
        // It is asked to leave; if it does not, it is closed.
        QTimer::singleShot(m_settings.kickTimeout, this, [this, sessionId, target] {
            if (Room* r = findRoom(sessionId))
                leave(*r, target, false);
        });
        break;
    }
    case control::CMD_MODULE_MESSAGE:
        onModuleMessage(*room, *party, message);
        break;
    case control::NOTIFY_SWITCH_ORGANIZER: {
        const int target = readNumber(message, 1);
        if (partyId != room->organizerId || target == partyId || !room->isPresent(target))
            break;
        room->organizerId = target;
        sendControl(*room, target, QByteArray(1, char(control::NOTIFY_SWITCH_ORGANIZER)));
        sendToAll(*room, notice(control::NOTIFY_ORGANIZER_INFO, 0, target));
        break;
    }
    case control::REQ_STOP_PRESENTER:
        if (!mayDirect(*room, partyId) && partyId != room->grantedAskerId)
            break;
        room->switchAskerId = partyId;
        if (room->presenterId == 0) {
            reply(control::RESP_STOP_PRESENTER_OK);
        } else {
            room->stopPending = true;
            // Even when the presenter asks itself: it stops its own stream, then answers.
            sendControl(*room, room->presenterId, QByteArray(1, char(control::REQ_STOP_PRESENTER)));
        }
        break;
    case control::RESP_STOP_PRESENTER_OK:
        if (!room->stopPending || partyId != room->presenterId)
            break;
        room->stopPending = false;
        room->presenterId = 0;
        room->remoteControlHolderId = 0;
        sendControl(*room, room->switchAskerId, QByteArray(1, char(control::RESP_STOP_PRESENTER_OK)));
        break;
    case control::REQ_START_PRESENTER: {
        const int target = readNumber(message, 1);
        if ((!mayDirect(*room, partyId) && partyId != room->switchAskerId) || !room->isPresent(target))
            break;
        if (target == partyId && (room->presenterId == 0 || room->presenterId == partyId)) {
            reply(control::RESP_START_PRESENTER_OK);
            room->switchAskerId = 0;
            room->grantedAskerId = 0;
            setPresenter(*room, partyId);
            break;
        }
        room->startTargetId = target;
        room->startAskerId = partyId;
        sendControl(*room, target, QByteArray(1, char(control::REQ_START_PRESENTER)));
        break;
    }
    case control::RESP_START_PRESENTER_OK:
    case control::RESP_START_PRESENTER_FAIL: {
        if (partyId != room->startTargetId)
            break;
        const int asker = room->startAskerId;
        room->startTargetId = 0;
        room->startAskerId = 0;
        sendControl(*room, asker, QByteArray(1, char(command)));
        if (command == control::RESP_START_PRESENTER_OK) {
            room->switchAskerId = 0;
            room->grantedAskerId = 0;
            setPresenter(*room, partyId);
        }
        break;
    }
    case control::REQ_MOUSE_INFO:
    case control::RESP_MOUSE_INFO:
    case control::NOTIFY_PRESENTER_MOUSE_READY:
    case control::REQ_START_REMOTE_CONTROL:
    case control::REQ_STOP_REMOTE_CONTROL:
    case control::REQ_REMOTE_CONTROL_INFO:
    case control::RESP_REMOTE_CONTROL_INFO_OK:
    case control::REQ_ASK_REMOTE_CONTROL:
    case control::RESP_REMOTE_CONTROL_DENIED:
    case control::NOTIFY_REMOTE_CONTROL_STOPPED:
    case control::NOTIFY_VIEWER_CLICK:
        onPointerMessage(*room, partyId, message);
        break;
    default:
        // Pongs, and everything that receivers obey unchecked (7, 9, 60-65, 68, 80): never passed on.
        break;
    }
}

void SessionServer::onModuleMessage(Room& room, Party& sender, const QByteArray& message)
{
    const std::optional<ModuleMessage> module = ModuleMessage::read(ByteReader(QByteArrayView(message)));
    // A forged sender goes nowhere: every sender check of the receivers rests on this one.
    if (!module || module->sender != sender.id)
        return;
    const unsigned char id = module->id;
    // Each recipient gets the message once, however often the list names it: a list repeating one participant
    // would otherwise multiply what a single message makes the server send, until that participant's connection
    // overflows and ends.
    QSet<int> delivered;
    for (const int recipient : module->recipients) {
        if (!room.isPresent(recipient) || delivered.contains(recipient))
            continue;
        delivered.insert(recipient);
        if (id == modules::RESP_BECOME_PRESENTER_OK && sender.id == room.presenterId)
            room.grantedAskerId = recipient;
        sendControl(room, recipient, message);
    }
}

void SessionServer::onScreen(int sessionId, int partyId, const QByteArray& message)
{
    Room* room = findRoom(sessionId);
    if (room == nullptr || !room->isPresent(partyId))
        return;
    Party& party = room->parties.at(partyId);
    const auto command = static_cast<unsigned char>(message.at(0));
    switch (command) {
    case screen::REQ_SCREEN_PING: {
        QByteArray pong = message;
        pong[0] = char(screen::RESP_SCREEN_PONG);
        party.channels[Screen]->send(pong);
        break;
    }
    case screen::REQ_FULL_SCREEN:
    case screen::REQ_SCREEN_UPDATES:
        if (partyId != room->presenterId)
            requestScreen(*room, party, command);
        break;
    case screen::RESP_SCREEN_INFO:
    case screen::RESP_SCREEN_DATA_START:
    case screen::RESP_SCREEN_DATA_START_END:
    case screen::RESP_SCREEN_DATA:
    case screen::RESP_SCREEN_DATA_END:
    case screen::RESP_SCREEN_PAUSE:
    case screen::RESP_SCREEN_RESET:
        if (partyId == room->presenterId)
            distributeScreen(*room, message, party.channels[Screen]->receivedWireForm());
        break;
    case screen::NOTIFY_PRESENTER_SCREEN_READY:
        if (partyId == room->presenterId)
            restartScreen(*room);
        break;
    default:
        break;
    }
}

SessionServer::Party* SessionServer::presenterScreen(Room& room)
{
    const auto it = room.parties.find(room.presenterId);
    if (it == room.parties.end() || it->second.state != Party::State::Present || it->second.channels[Screen] == nullptr)
        return nullptr;
    return &it->second;
}

void SessionServer::requestScreen(Room& room, Party& viewer, unsigned char command)
{
    if (presenterScreen(room) == nullptr) {
        // Nobody presents, or the presenter is away: the viewer pauses.
        if (viewer.channels[Screen] != nullptr)
            viewer.channels[Screen]->send(ScreenPause{0, screen::PAUSE_NO_PRESENTER, {}}.toBytes());
        return;
    }
    if (command == screen::REQ_FULL_SCREEN) {
        viewer.awaitingScreenInfo = true;
        // A paused presenter answers nothing until it resumes; the viewer learns why at once.
        if (!room.pauseNotice.isEmpty() && viewer.channels[Screen] != nullptr)
            viewer.channels[Screen]->send(room.pauseNotice);
        if (room.outstandingRequest == screen::REQ_FULL_SCREEN) {
            // The full screen under way serves this viewer only if its header has not gone out yet.
            if (room.fullInProgress)
                room.wantFull = true;
            return;
        }
        // A full screen outranks updates, and satisfies them too.
        room.outstandingRequest = 0;
        room.wantFull = true;
    } else {
        room.wantUpdates = true;
    }
    if (room.outstandingRequest == 0)
        sendScreenRequest(room);
}

void SessionServer::sendScreenRequest(Room& room)
{
    Party* presenter = presenterScreen(room);
    if (presenter == nullptr) {
        room.outstandingRequest = 0;
        room.requestTimer.stop();
        return;
    }
    if (room.outstandingRequest == 0) {
        if (room.wantFull)
            room.outstandingRequest = screen::REQ_FULL_SCREEN;
        else if (room.wantUpdates)
            room.outstandingRequest = screen::REQ_SCREEN_UPDATES;
        else
            return;
        if (room.outstandingRequest == screen::REQ_FULL_SCREEN)
            room.wantFull = false;
        room.wantUpdates = false;
        ++room.requestSequence;
    }
    // Requests get lost by design; one that goes unanswered is repeated.
    presenter->channels[Screen]->send(ScreenRequest{room.outstandingRequest, room.requestSequence}.toBytes());
    room.requestTimer.start(kScreenRequestRepeat);
}

void SessionServer::distributeScreen(Room& room, const QByteArray& message, ChannelConnection::WireForm form)
{
    const auto command = static_cast<unsigned char>(message.at(0));
    if (command == screen::RESP_SCREEN_INFO) {
        room.fullInProgress = true;
        room.pauseNotice.clear();
    } else if (command == screen::RESP_SCREEN_PAUSE) {
        room.pauseNotice = message;
    }
    // Nothing in a screen message changes on the way, so the presenter's compression serves every viewer.
    ByteArray compressed;
    if (form.bytes == nullptr) {
        if (Zip::zipBuffer(reinterpret_cast<const unsigned char*>(message.constData()),
                           static_cast<int>(message.size()), compressed, Zip::COMPRESSION_FAST)) {
            form = {&compressed, XPacket::FlagZlib};
        } else {
            compressed.append(reinterpret_cast<const unsigned char*>(message.constData()),
                              static_cast<int>(message.size()));
            form = {&compressed, 0};
        }
    }
    m_screenRecipients.clear();
    for (auto& [id, viewer] : room.parties) {
        ChannelConnection* channel = viewer.channels[Screen];
        if (id == room.presenterId || viewer.state != Party::State::Present || channel == nullptr)
            continue;
        if (command == screen::RESP_SCREEN_INFO)
            viewer.awaitingScreenInfo = false;
        // A pause notice is no part of a stream: a viewer waiting for the next header learns of it too.
        if (viewer.awaitingScreenInfo && command != screen::RESP_SCREEN_PAUSE)
            continue;
        // A viewer that cannot keep up skips to the next full screen rather than losing a piece of this one.
        if (channel->unsent() > kSlowViewerBacklog) {
            viewer.awaitingScreenInfo = true;
            room.wantFull = true;
            continue;
        }
        m_screenRecipients.push_back(channel);
    }
    sendToViewers(m_screenRecipients, form);
    if (command != screen::RESP_SCREEN_DATA_START_END && command != screen::RESP_SCREEN_DATA_END)
        return;
    const bool satisfied = room.outstandingRequest == screen::REQ_SCREEN_UPDATES ||
                           (room.outstandingRequest == screen::REQ_FULL_SCREEN && room.fullInProgress);
    room.fullInProgress = false;
    if (satisfied) {
        room.outstandingRequest = 0;
        room.requestTimer.stop();
    }
    if (room.outstandingRequest != 0 || room.wantFull || room.wantUpdates)
        sendScreenRequest(room);
}

void SessionServer::sendToViewers(const std::vector<ChannelConnection*>& channels,
                                  const ChannelConnection::WireForm& form)
{
    const int count = static_cast<int>(channels.size());
    const bool worthIt =
        count > 1 && form.bytes != nullptr && qint64(form.bytes->count()) * count >= kParallelRelayBytes;
    if (worthIt && !m_relayWorkers) {
        const int threads = m_settings.relayThreads > 0 ? m_settings.relayThreads : QThread::idealThreadCount();
        m_relayWorkers = std::make_unique<WorkerPool>(std::max(threads, 1) - 1);
    }
    if (!worthIt || m_relayWorkers->threads() == 0) {
        for (ChannelConnection* channel : channels)
            channel->sendWireForm(form);
        return;
    }
    for (ChannelConnection* channel : channels)
        channel->prepareSend();
    // Each item touches only its own connection's buffers, filter and descriptor; the form is only read.
    auto send = [&](int, int item) { channels[std::size_t(item)]->encipherAndSend(form); };
    m_relayWorkers->run(count, 1, send);
    for (ChannelConnection* channel : channels)
        channel->completeSend();
}

void SessionServer::restartScreen(Room& room)
{
    room.outstandingRequest = 0;
    room.wantFull = false;
    room.wantUpdates = false;
    room.fullInProgress = false;
    room.pauseNotice.clear();
    room.requestTimer.stop();
    for (auto& [id, viewer] : room.parties) {
        viewer.awaitingScreenInfo = true;
        if (id != room.presenterId && viewer.state == Party::State::Present && viewer.channels[Screen] != nullptr)
            viewer.channels[Screen]->send(QByteArray(1, char(screen::RESP_SCREEN_RESET)));
    }
    if (presenterScreen(room) != nullptr) {
        room.wantFull = true;
        sendScreenRequest(room);
    }
}

QByteArray SessionServer::stampSender(int partyId, const QByteArray& message)
{
    const ByteReader in{QByteArrayView(message)};
    switch (static_cast<unsigned char>(message.at(0))) {
    case control::REQ_REMOTE_CONTROL_INFO: {
        std::optional<RemoteControlEvents> events = RemoteControlEvents::read(in);
        if (!events)
            return {};
        events->partyId = partyId;
        return events->toBytes();
    }
    case control::REQ_ASK_REMOTE_CONTROL:
    case control::NOTIFY_REMOTE_CONTROL_STOPPED: {
        std::optional<PartyMessage> party = PartyMessage::read(in);
        if (!party)
            return {};
        party->partyId = partyId;
        return party->toBytes();
    }
    case control::NOTIFY_VIEWER_CLICK: {
        std::optional<ViewerClick> click = ViewerClick::read(in);
        if (!click)
            return {};
        click->partyId = partyId;
        return click->toBytes();
    }
    default:
        return message;
    }
}

void SessionServer::onPointerMessage(Room& room, int partyId, const QByteArray& received)
{
    // Whoever the sender claims to be, the presenter learns who it really is; what does not parse goes nowhere.
    const QByteArray message = stampSender(partyId, received);
    if (message.isEmpty())
        return;
    const auto command = static_cast<unsigned char>(message.at(0));
    const bool fromPresenter = partyId == room.presenterId && partyId != 0;
    switch (command) {
    case control::REQ_MOUSE_INFO:
    case control::REQ_ASK_REMOTE_CONTROL:
    case control::NOTIFY_VIEWER_CLICK:
        if (!fromPresenter)
            sendControl(room, room.presenterId, message);
        break;
    case control::RESP_MOUSE_INFO:
    case control::NOTIFY_PRESENTER_MOUSE_READY:
        if (fromPresenter)
            sendToOthers(room, partyId, message);
        break;
    case control::REQ_START_REMOTE_CONTROL:
        if (fromPresenter) {
            const int holder = readNumber(message, 1);
            if (room.isPresent(holder) && holder != partyId) {
                room.remoteControlHolderId = holder;
                sendControl(room, holder, message);
            }
        }
        break;
    case control::REQ_STOP_REMOTE_CONTROL:
        if (fromPresenter && room.remoteControlHolderId != 0) {
            sendControl(room, room.remoteControlHolderId, message);
            room.remoteControlHolderId = 0;
        }
        break;
    case control::RESP_REMOTE_CONTROL_DENIED:
        if (fromPresenter)
            sendControl(room, readNumber(message, 1), message);
        break;
    case control::REQ_REMOTE_CONTROL_INFO:
        if (partyId == room.remoteControlHolderId && partyId != 0)
            sendControl(room, room.presenterId, message);
        break;
    case control::RESP_REMOTE_CONTROL_INFO_OK:
        if (fromPresenter)
            sendControl(room, room.remoteControlHolderId, message);
        break;
    case control::NOTIFY_REMOTE_CONTROL_STOPPED:
        if ((partyId == room.remoteControlHolderId && partyId != 0) || partyId == room.organizerId) {
            room.remoteControlHolderId = 0;
            sendControl(room, room.presenterId, message);
        }
        break;
    default:
        break;
    }
}

// --- Helpers -----------------------------------------------------------------------------------------------------

void SessionServer::sendControl(Room& room, int partyId, const QByteArray& message)
{
    const auto it = room.parties.find(partyId);
    if (it == room.parties.end() || it->second.channels[Control] == nullptr)
        return;
    it->second.channels[Control]->send(message);
}

void SessionServer::sendToOthers(Room& room, int exceptId, const QByteArray& message)
{
    for (auto& [id, party] : room.parties) {
        if (id != exceptId && party.state == Party::State::Present)
            sendControl(room, id, message);
    }
}

void SessionServer::sendToAll(Room& room, const QByteArray& message)
{
    sendToOthers(room, 0, message);
}

QByteArray SessionServer::notice(unsigned char command, unsigned char flags, int number)
{
    ServerNotice notice;
    notice.command = command;
    notice.flags = flags;
    notice.number = number;
    return notice.toBytes();
}

QByteArray SessionServer::partyNotice(unsigned char command, unsigned char flags, const Party& party)
{
    ServerNotice notice;
    notice.command = command;
    notice.flags = flags;
    notice.number = party.id;
    notice.name = party.name;
    notice.features = party.features;
    return notice.toBytes();
}

SessionServer::Room* SessionServer::findRoom(int sessionId)
{
    const auto it = m_rooms.find(sessionId);
    return it == m_rooms.end() ? nullptr : it->second.get();
}

SessionServer::Party* SessionServer::findParty(int sessionId, int partyId)
{
    Room* room = findRoom(sessionId);
    if (room == nullptr)
        return nullptr;
    const auto it = room->parties.find(partyId);
    return it == room->parties.end() ? nullptr : &it->second;
}

SessionServer::Room& SessionServer::roomFor(int sessionId)
{
    std::unique_ptr<Room>& room = m_rooms[sessionId];
    if (room == nullptr) {
        room = std::make_unique<Room>();
        room->sessionId = sessionId;
        room->requestTimer.setSingleShot(true);
        connect(&room->requestTimer, &QTimer::timeout, this, [this, sessionId] {
            Room* r = findRoom(sessionId);
            if (r != nullptr && r->outstandingRequest != 0)
                sendScreenRequest(*r);
        });
    }
    return *room;
}

QHostAddress SessionServer::clientAddress(const ChannelConnection& connection) const
{
    if (m_tunnels != nullptr) {
        const QHostAddress behind = m_tunnels->clientAddressOf(connection.peerPort());
        if (!behind.isNull())
            return behind;
    }
    return connection.peerAddress();
}
