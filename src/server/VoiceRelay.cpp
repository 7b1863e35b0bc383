/*
 * Relays voice and control messages between clients that hold the same password. readDatagrams
 * deciphers each datagram and receive sorts it by sender: an unknown endpoint passes through
 * challenge, answer and welcome before it enters m_clients, while a known one's messages go on to
 * handle. Requests change m_clients, m_endpoints and the member sets in m_channels, which have to
 * agree. The timer's tick sends again what is due and drops silent clients. Clients and channels
 * can vanish inside a call, so several methods copy ids first.
 */
#include "server/VoiceRelay.h"

#include "base/Log.h"
#include "base/PeerInput.h"
#include "server/SessionKeys.h"

#include <QRandomGenerator>

#include <algorithm>

using namespace voice;

namespace {

constexpr std::chrono::milliseconds kTickInterval{50};
constexpr char kDefaultChannelName[] = "Lobby";
constexpr char kStopMessage[] = "The voice server stops";
/// The stop announcement is not acknowledged, so it goes out more than once.
constexpr int kStopRepeats = 3;
constexpr std::int32_t kDefaultCodec = 3;
constexpr std::int32_t kDefaultCodecQuality = 7;
// Both bounds are inclusive: validCodec takes codecs 0 to 3 and qualities 0 to 10.
constexpr std::int32_t kMaxCodec = 3;
constexpr std::int32_t kMaxCodecQuality = 10;

std::int32_t numberOf(const ChannelVariables& variables, std::uint8_t number, std::int32_t fallback = 0)
{
    const auto it = variables.numbers.find(number);
    return it == variables.numbers.end() ? fallback : it->second;
}

/// A plain packet's length as it travels: the flag byte, then whole cipher blocks.
std::size_t cipheredLength(std::size_t plain)
{
    // The division rounds up to whole blocks: 20 bytes give (20 + 15) / 16 = 2 blocks, so 33 with
    // the flag byte, and 16 bytes give 17.
    constexpr std::size_t kBlock = 16;
    return 1 + (plain + kBlock - 1) / kBlock * kBlock;
}

// An absent number passes as 0, which is in range; createChannel fills in the defaults only after
// this check.
bool validCodec(const ChannelVariables& variables)
{
    const std::int32_t codec = numberOf(variables, channelvar::kCodec, 0);
    const std::int32_t quality = numberOf(variables, channelvar::kCodecQuality, 0);
    return codec >= 0 && codec <= kMaxCodec && quality >= 0 && quality <= kMaxCodecQuality;
}

/// Why a client went, in the log's words.
QString goneBecause(MoveCause cause)
{
    switch (cause) {
    case MoveCause::Left:
        return QStringLiteral("it left");
    case MoveCause::TimedOut:
        return QStringLiteral("nothing came from it for too long, or it did not acknowledge");
    case MoveCause::KickedFromServer:
        return QStringLiteral("another client put it out");
    default:
        return QStringLiteral("cause %1").arg(static_cast<int>(cause));
    }
}

} // namespace

// The cipher reads m_settings because the parameter is already moved from, so m_settings has to be
// declared before m_cipher. The lobby has to exist before the first client, since welcome looks it
// up with a call that throws for a missing channel.
VoiceRelay::VoiceRelay(Settings settings)
    : m_settings(std::move(settings))
    , m_cipher(m_settings.password.toStdString())
{
    Channel lobby;
    lobby.id = kDefaultChannel;
    lobby.variables.texts[channelvar::kName] = kDefaultChannelName;
    // A limit of -1 means no limit, since moveClient compares only limits above 0.
    lobby.variables.numbers = {{channelvar::kCodec, kDefaultCodec}, {channelvar::kCodecQuality, kDefaultCodecQuality},
                               {channelvar::kPermanent, 1},         {channelvar::kDefault, 1},
                               {channelvar::kHasPassword, 0},       {channelvar::kMaxClients, -1}};
    m_channels.emplace(lobby.id, std::move(lobby));

    connect(&m_socket, &VoiceSocket::readyRead, this, &VoiceRelay::readDatagrams);
    connect(&m_timer, &QTimer::timeout, this, &VoiceRelay::tick);
    m_timer.start(kTickInterval);
}

VoiceRelay::~VoiceRelay()
{
    // No tick will run again to repeat a message, hence sendNow. The socket and the cipher are
    // members, so they still live while this body runs.
    Message stop;
    stop.type = MessageType::ServerStop;
    stop.text = kStopMessage;
    for (int i = 0; i < kStopRepeats; ++i) {
        for (const auto& [id, client] : m_clients)
            sendNow(client, stop);
    }
}

bool VoiceRelay::listen(const QHostAddress& address, quint16 port, QString* error)
{
    return m_socket.bind(address, port, error);
}

void VoiceRelay::readDatagrams()
{
    while (const auto datagram = m_socket.receive(kMaxPacketLength + 64)) {
        // Kept while this datagram is handled: challenge and welcome take from it the local
        // address that their answers leave from.
        m_arrivedAt = datagram->local;
        // A datagram that makes the relay throw is dropped; the client's state stays as the last whole one left it.
        handlePeerInput("VoiceRelay::readDatagrams", datagram->sender.toString(), [&] {
            const QByteArray& data = datagram->data;
            const auto plain = m_cipher.decipher(std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                                           static_cast<std::size_t>(data.size())));
            const auto message = plain ? Message::fromBytes(*plain) : std::nullopt;
            // Without the password a peer gets no answer at all.
            if (message)
                receive(datagram->sender, datagram->senderPort, *message);
        });
    }
}

void VoiceRelay::receive(const QHostAddress& address, quint16 port, const Message& message)
{
    const auto known = m_endpoints.find({address.toString(), port});
    if (known == m_endpoints.end()) {
        if (message.type == MessageType::Hello && message.sequence == 0)
            challenge(address, port, message);
        else if (message.type == MessageType::Ack)
            answer(address, port, message.sequence);
        return;
    }
    Client& client = m_clients.at(known->second);
    client.lastHeard = Clock::now();
    if (message.type == MessageType::Ack) {
        client.stream.acknowledge(message.sequence);
        return;
    }
    if (isReliable(message.type)) {
        const auto arrival = client.stream.arrive(message.sequence);
        // A message ahead of its turn is neither handled nor acknowledged, so control messages
        // take effect in the order of their numbers.
        if (arrival == ReliableStream::Arrival::Early)
            return;
        Message ack;
        ack.type = MessageType::Ack;
        ack.sequence = message.sequence;
        sendNow(client, ack);
        // A repeat is acknowledged again, since the first acknowledgement may have been lost, but
        // a CreateChannel that came twice must not run twice.
        if (arrival == ReliableStream::Arrival::Repeat)
            return;
    }
    handle(client, message);
}

// Every Hello costs its source a token, a repeated one too. The peer is then asked to acknowledge
// a random number, which shows that it receives at the address it sends from; until then it holds
// a challenge, not a client id.
void VoiceRelay::challenge(const QHostAddress& address, quint16 port, const Message& hello)
{
    const auto now = Clock::now();
    if (!takeHelloToken(address, now))
        return;
    const Endpoint endpoint{address.toString(), port};
    auto it = m_challenges.find(endpoint);
    if (it == m_challenges.end()) {
        forgetOldChallenges(now);
        if (m_challenges.size() >= kMaxChallenges) {
            // The oldest has had the longest to answer; a real client answers within its round trip.
            while (!m_challengeOrder.empty()) {
                // Copied, since pop_front destroys the entry before its endpoint is looked up. An
                // entry whose challenge was answered, or erased and made anew, no longer matches
                // by serial; it is discarded and the search goes on.
                const auto [serial, oldest] = m_challengeOrder.front();
                m_challengeOrder.pop_front();
                const auto stale = m_challenges.find(oldest);
                if (stale != m_challenges.end() && stale->second.serial == serial) {
                    m_challenges.erase(stale);
                    break;
                }
            }
        }
        Challenge fresh;
        fresh.client.address = address;
        fresh.client.port = port;
        fresh.client.local = m_arrivedAt;
        fresh.client.nickname = hello.text;
        // Behind the client's first number by 1 to 0x7FFF: a repeat to the client, never handled.
        fresh.sequence = static_cast<std::uint16_t>(QRandomGenerator::global()->bounded(0x8001, 0x10000));
        fresh.serial = m_nextSerial++;
        fresh.since = now;
        m_challengeOrder.emplace_back(fresh.serial, endpoint);
        it = m_challenges.emplace(endpoint, std::move(fresh)).first;
    }
    Challenge& pending = it->second;
    // The client repeats its Hello until it is welcomed: each one may bring the challenge again.
    pending.received += static_cast<qint64>(cipheredLength(hello.toBytes().size()));
    Message question;
    question.type = MessageType::Hello;
    question.sequence = pending.sequence;
    const auto size = static_cast<qint64>(cipheredLength(question.toBytes().size()));
    // An unproven address is sent at most kAmplification times the bytes that came from it, since
    // a datagram's sender can be forged. A Hello that falls short still counts, so a later repeat
    // may bring the question.
    if (pending.sent + size > kAmplification * pending.received)
        return;
    pending.sent += size;
    sendNow(pending.client, question);
}

// Only an acknowledgement that carries the challenge's number makes the peer a client. The
// challenge is erased before welcome runs, so a peer that welcome turns away has to begin again
// with a new Hello.
void VoiceRelay::answer(const QHostAddress& address, quint16 port, std::uint16_t sequence)
{
    const auto it = m_challenges.find({address.toString(), port});
    if (it == m_challenges.end())
        return;
    if (it->second.sequence != sequence) {
        // A sender that guesses gets a few tries, then must send a new Hello, which the rate bounds.
        if (++it->second.wrongAnswers >= kMaxWrongAnswers)
            m_challenges.erase(it);
        return;
    }
    Client proven = std::move(it->second.client);
    m_challenges.erase(it);
    welcome(std::move(proven));
}

// A token bucket for each source: it starts with helloBurst tokens and gains helloRate a second,
// up to helloBurst. At a rate of 2, a bucket at 0.4 holds 1.4 after half a second; the Hello
// passes and leaves 0.4.
bool VoiceRelay::takeHelloToken(const QHostAddress& address, Clock::time_point now)
{
    // An IPv6 source is its /64: one host may have all the addresses of its network.
    const QByteArray source = AdmissionSource::ofAddress(address).key;
    auto it = m_helloBuckets.find(source);
    if (it == m_helloBuckets.end()) {
        // At the limit a new source is refused rather than a known one forgotten; tick makes room
        // by erasing buckets that have refilled.
        if (m_helloBuckets.size() >= kMaxSources)
            return false;
        it = m_helloBuckets.emplace(source, HelloBucket{double(m_settings.helloBurst), now}).first;
    }
    HelloBucket& bucket = it->second;
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    bucket.tokens = std::min<double>(m_settings.helloBurst, bucket.tokens + seconds * m_settings.helloRate);
    bucket.updated = now;
    if (bucket.tokens < 1)
        return false;
    bucket.tokens -= 1;
    return true;
}

// The queue runs from oldest to newest, so the first current challenge that is young enough ends
// the search. Entries can outlive their challenges: if an endpoint's challenge 5 was erased and it
// now has 8, entry 5 is removed without touching challenge 8.
void VoiceRelay::forgetOldChallenges(Clock::time_point now)
{
    while (!m_challengeOrder.empty()) {
        const auto& [serial, endpoint] = m_challengeOrder.front();
        const auto it = m_challenges.find(endpoint);
        const bool current = it != m_challenges.end() && it->second.serial == serial;
        if (current && now - it->second.since < kChallengeLifetime)
            break;
        if (current)
            m_challenges.erase(it);
        // This comes last because serial and endpoint refer into the front entry.
        m_challengeOrder.pop_front();
    }
}

// Makes a proven peer a client. It is sent the channels before the clients, so that each client it
// hears of is in a channel it knows, and Synced closes the lists. A peer that admission refuses,
// or for which no id is free, gets no answer.
void VoiceRelay::welcome(Client proven)
{
    if (m_settings.admission != nullptr) {
        std::optional<AdmissionTicket> peer =
            m_settings.admission->admit(Budget::VoicePeers, AdmissionSource::ofAddress(proven.address));
        if (!peer)
            return;
        proven.peer = std::move(*peer);
    }
    const quint16 id = freeClientId();
    if (id == 0)
        return;
    Client& client = m_clients[id];
    client = std::move(proven);
    client.id = id;
    // Answers leave from the address that the client's acknowledgement came to.
    client.local = m_arrivedAt;
    client.lastHeard = Clock::now();
    m_endpoints[{client.address.toString(), client.port}] = id;
    m_channels.at(kDefaultChannel).members.insert(id);
    // The client's Hello was its first control message.
    constexpr std::uint16_t kHelloSequence = 0;
    client.stream.arrive(kHelloSequence);
    logInfo("VoiceRelay: client %1 connected from %2", id,
            QStringLiteral("%1:%2").arg(client.address.toString()).arg(client.port));

    Message ack;
    ack.type = MessageType::Ack;
    ack.sequence = kHelloSequence;
    sendNow(client, ack);

    Message welcomeMessage;
    welcomeMessage.type = MessageType::Welcome;
    welcomeMessage.client = id;
    welcomeMessage.channel = kDefaultChannel;
    sendReliable(client, welcomeMessage);
    for (const auto& [channelId, channel] : m_channels)
        sendReliable(client, channelMessage(MessageType::ChannelInfo, channel, 0));
    // The new client is in m_clients by now, so the list includes itself.
    for (const auto& [otherId, other] : m_clients) {
        Message info;
        info.type = MessageType::ClientInfo;
        info.client = otherId;
        info.channel = other.channel;
        info.text = other.nickname;
        sendReliable(client, info);
    }
    Message synced;
    synced.type = MessageType::Synced;
    sendReliable(client, synced);

    Message moved;
    moved.type = MessageType::ClientMoved;
    moved.client = id;
    moved.channel = kDefaultChannel;
    moved.cause = static_cast<std::uint8_t>(MoveCause::Connected);
    for (auto& [otherId, other] : m_clients) {
        if (otherId != id)
            sendReliable(other, moved);
    }
}

// Runs one request and answers with a Result that carries the request's tag. The id is copied
// first because drop destroys the client behind the reference. Ping, Voice, Bye and types not
// listed get no Result. The Result is queued after the request's broadcasts, which the requester
// receives too.
void VoiceRelay::handle(Client& client, const Message& message)
{
    const quint16 id = client.id;
    Message result;
    result.type = MessageType::Result;
    result.tag = message.tag;
    switch (message.type) {
    case MessageType::Ping: {
        Message pong;
        pong.type = MessageType::Pong;
        sendNow(client, pong);
        return;
    }
    case MessageType::Voice:
        relayVoice(client, message);
        return;
    case MessageType::Bye:
        drop(id, MoveCause::Left, message.text);
        return;
    case MessageType::CreateChannel:
        result.code = createChannel(client, message, &result.channel);
        break;
    case MessageType::UpdateChannel:
        result.code = updateChannel(client, message);
        break;
    case MessageType::MoveClient:
        result.code = moveClient(client, message);
        break;
    case MessageType::DeleteChannel:
        result.code = deleteChannel(client, message);
        break;
    case MessageType::KickClient:
        result.code = kickClient(client, message);
        break;
    default:
        return;
    }
    // The requester may have been dropped on the way (a kick of oneself from the server).
    if (const auto it = m_clients.find(id); it != m_clients.end())
        sendReliable(it->second, result);
}

// The creator enters through move, not moveClient, so neither the password nor the member limit is
// tested for it.
quint32 VoiceRelay::createChannel(Client& client, const Message& request, std::uint64_t* created)
{
    ChannelVariables variables = request.variables;
    const auto name = variables.texts.find(channelvar::kName);
    if (name == variables.texts.end() || name->second.empty() || !validCodec(variables))
        return result::kInvalidArgument;
    if (channelNamed(name->second) != nullptr)
        return result::kChannelNameInUse;

    Channel channel;
    channel.id = m_nextChannel++;
    // The password is held apart because channelMessage copies the variables to clients, which
    // learn only kHasPassword. Indexing adds an empty text when none was sent; the erase removes
    // it.
    channel.password = variables.texts[channelvar::kPassword];
    variables.texts.erase(channelvar::kPassword);
    variables.numbers.try_emplace(channelvar::kCodec, kDefaultCodec);
    variables.numbers.try_emplace(channelvar::kCodecQuality, kDefaultCodecQuality);
    variables.numbers[channelvar::kDefault] = 0;
    variables.numbers[channelvar::kHasPassword] = channel.password.empty() ? 0 : 1;
    channel.temporary =
        numberOf(variables, channelvar::kPermanent) == 0 && numberOf(variables, channelvar::kSemiPermanent) == 0;
    channel.variables = std::move(variables);
    *created = channel.id;
    const auto& stored = m_channels.emplace(channel.id, std::move(channel)).first->second;
    // Clients name a meeting's channel by the meeting's key, which the log shows as the session server's lines do.
    const QString shown = QString::fromStdString(stored.variables.texts.at(channelvar::kName));
    logInfo("VoiceRelay: client %1 created channel %2 (%3)", client.id, stored.id,
            SessionKeys::isValid(shown) ? QStringLiteral("meeting %1").arg(SessionKeys::grouped(shown)) : shown);
    // This goes out before the move, so that clients know the channel when somebody enters it.
    broadcast(channelMessage(MessageType::ChannelCreated, stored, client.id));
    // The creator goes in at once, so a temporary channel lives until it has had its first member.
    move(client, stored.id, MoveCause::Moved, client.id, {});
    return result::kOk;
}

quint32 VoiceRelay::updateChannel(Client& client, const Message& request)
{
    const auto it = m_channels.find(request.channel);
    if (it == m_channels.end())
        return result::kNoSuchChannel;
    Channel& channel = it->second;
    ChannelVariables variables = request.variables;
    if (const auto name = variables.texts.find(channelvar::kName); name != variables.texts.end()) {
        const Channel* other = channelNamed(name->second);
        if (name->second.empty())
            return result::kInvalidArgument;
        if (other != nullptr && other != &channel)
            return result::kChannelNameInUse;
    }
    if (const auto password = variables.texts.find(channelvar::kPassword); password != variables.texts.end()) {
        channel.password = password->second;
        variables.texts.erase(password);
        variables.numbers[channelvar::kHasPassword] = channel.password.empty() ? 0 : 1;
    }
    // What a client may not set.
    variables.numbers.erase(channelvar::kDefault);
    // The codec is checked after merging, since a request may set only one of the two numbers:
    // quality 9 alone is tested with the stored codec. Variables that the request leaves out keep
    // their values.
    ChannelVariables merged = channel.variables;
    for (const auto& [number, value] : variables.numbers)
        merged.numbers[number] = value;
    for (const auto& [number, value] : variables.texts)
        merged.texts[number] = value;
    if (!validCodec(merged))
        return result::kInvalidArgument;
    channel.variables = std::move(merged);
    // Every client learns the change, so the members switch their encoders at once.
    broadcast(channelMessage(MessageType::ChannelUpdated, channel, client.id));
    return result::kOk;
}

// A client can move only itself. Being in the channel already is a success without a broadcast,
// and the lobby asks for no password.
quint32 VoiceRelay::moveClient(Client& client, const Message& request)
{
    if (request.client != client.id)
        return result::kNotPermitted;
    const auto it = m_channels.find(request.channel);
    if (it == m_channels.end())
        return result::kNoSuchChannel;
    const Channel& channel = it->second;
    if (client.channel == channel.id)
        return result::kOk;
    if (channel.id != kDefaultChannel && channel.password != request.text)
        return result::kWrongChannelPassword;
    const std::int32_t maximum = numberOf(channel.variables, channelvar::kMaxClients, -1);
    // With a limit of 5, a client enters while 4 are in and is refused once 5 are; 0 and below
    // mean no limit.
    if (maximum > 0 && channel.members.size() >= static_cast<std::size_t>(maximum))
        return result::kChannelFull;
    move(client, channel.id, MoveCause::Moved, client.id, {});
    return result::kOk;
}

quint32 VoiceRelay::deleteChannel(Client& client, const Message& request)
{
    const auto it = m_channels.find(request.channel);
    if (it == m_channels.end())
        return result::kNoSuchChannel;
    if (it->first == kDefaultChannel || (!it->second.members.empty() && !request.flag))
        return result::kNotPermitted;
    // Both are copies, because move takes each member out of the channel's own set during the
    // loop, and the last one out of a temporary channel makes leaveChannel erase it, which leaves
    // the iterator dangling.
    const quint64 id = it->first;
    const std::set<quint16> members = it->second.members;
    for (const quint16 member : members)
        move(m_clients.at(member), kDefaultChannel, MoveCause::ChannelDeleted, client.id, {});
    // The last move may have taken a temporary channel already.
    if (m_channels.erase(id) > 0) {
        // When leaveChannel took the channel it announced that itself, so the deletion is told
        // once either way.
        Message deleted;
        deleted.type = MessageType::ChannelDeleted;
        deleted.channel = id;
        deleted.invoker = client.id;
        broadcast(deleted);
    }
    return result::kOk;
}

quint32 VoiceRelay::kickClient(Client& client, const Message& request)
{
    const auto it = m_clients.find(request.client);
    if (it == m_clients.end())
        return result::kNoSuchClient;
    Client& target = it->second;
    // Only a member of the target's channel may put it out, and nobody is put out of the default channel.
    if (target.channel == kDefaultChannel || target.channel != client.channel)
        return result::kNotPermitted;
    if (!request.flag) {
        move(target, kDefaultChannel, MoveCause::KickedFromChannel, client.id, request.text);
        return result::kOk;
    }
    // A client may put itself out, so after this call both references may dangle; only a constant
    // is returned.
    drop(target.id, MoveCause::KickedFromServer, request.text);
    return result::kOk;
}

// Voice in the lobby is not relayed. Elsewhere each packet is sent once, outside the reliable
// stream, so a lost one is not repeated.
void VoiceRelay::relayVoice(const Client& speaker, const Message& message)
{
    if (speaker.channel == kDefaultChannel)
        return;
    const auto channel = m_channels.find(speaker.channel);
    if (channel == m_channels.end())
        return;
    Message relayed = message;
    // Overwrites whatever the message carried, so a speaker cannot speak under another client's
    // id.
    relayed.sender = speaker.id;
    for (const quint16 member : channel->second.members) {
        if (member != speaker.id)
            sendNow(m_clients.at(member), relayed);
    }
}

// Both channels have to exist, since the lookups throw otherwise; passwords and limits are the
// caller's matter. ClientMoved goes out before leaveChannel, so clients see a temporary channel
// empty before it is deleted. The old channel may be gone on return.
void VoiceRelay::move(Client& client, quint64 channel, MoveCause cause, quint16 invoker, const std::string& text)
{
    const quint64 old = client.channel;
    m_channels.at(old).members.erase(client.id);
    m_channels.at(channel).members.insert(client.id);
    client.channel = channel;
    Message moved;
    moved.type = MessageType::ClientMoved;
    moved.client = client.id;
    moved.oldChannel = old;
    moved.channel = channel;
    moved.cause = static_cast<std::uint8_t>(cause);
    moved.invoker = invoker;
    moved.text = text;
    broadcast(moved);
    leaveChannel(client.id, old, invoker);
}

void VoiceRelay::leaveChannel(quint16 client, quint64 channel, quint16 invoker)
{
    const auto it = m_channels.find(channel);
    if (it == m_channels.end() || !it->second.temporary || !it->second.members.empty())
        return;
    m_channels.erase(it);
    Message deleted;
    deleted.type = MessageType::ChannelDeleted;
    deleted.channel = channel;
    // drop passes 0 because it names no invoker; the client that left is then named instead. No
    // client has the id 0, as freeClientId uses it for failure.
    deleted.invoker = invoker != 0 ? invoker : client;
    broadcast(deleted);
}

// The client leaves the channel, m_endpoints and m_clients before the broadcast, so the news goes
// only to those that remain. An unknown id does nothing.
void VoiceRelay::drop(quint16 id, MoveCause cause, const std::string& text)
{
    const auto it = m_clients.find(id);
    if (it == m_clients.end())
        return;
    Client& client = it->second;
    const quint64 old = client.channel;
    logInfo("VoiceRelay: client %1 is gone: %2", id, goneBecause(cause));
    Message moved;
    moved.type = MessageType::ClientMoved;
    moved.client = id;
    moved.oldChannel = old;
    moved.channel = 0;
    moved.cause = static_cast<std::uint8_t>(cause);
    moved.text = text;
    // A client put out hears it once, unacknowledged, since it is forgotten at once.
    if (cause == MoveCause::KickedFromServer)
        sendNow(client, moved);
    m_channels.at(old).members.erase(id);
    m_endpoints.erase({client.address.toString(), client.port});
    m_clients.erase(it);
    broadcast(moved);
    leaveChannel(id, old, 0);
}

void VoiceRelay::tick()
{
    const auto now = Clock::now();
    // Silent clients are collected first, since drop erases from m_clients, which must not happen
    // while the loop walks it.
    std::vector<quint16> silent;
    for (auto& [id, client] : m_clients) {
        if (now - client.lastHeard > m_settings.clientTimeout || client.stream.stalled(now, m_settings.clientTimeout)) {
            silent.push_back(id);
            continue;
        }
        for (const Message& message : client.stream.due(now))
            sendNow(client, message);
    }
    forgetOldChallenges(now);
    // A source whose bucket has filled up again is as good as new.
    const auto refill = std::chrono::duration<double>(double(m_settings.helloBurst) / m_settings.helloRate);
    std::erase_if(m_helloBuckets, [&](const auto& entry) { return now - entry.second.updated > refill; });
    for (const quint16 id : silent)
        drop(id, MoveCause::TimedOut, "timed out");
}

// Sends at once and queues the message in the client's own stream; tick sends again what that
// stream reports as due.
void VoiceRelay::sendReliable(Client& client, Message message)
{
    sendNow(client, client.stream.queue(std::move(message), Clock::now()));
}

void VoiceRelay::broadcast(const Message& message)
{
    for (auto& [id, client] : m_clients)
        sendReliable(client, message);
}

void VoiceRelay::sendNow(const Client& client, const Message& message)
{
    const auto packet = m_cipher.encipher(message.toBytes());
    m_socket.send(reinterpret_cast<const char*>(packet.data()), static_cast<qsizetype>(packet.size()), client.address,
                  client.port, client.local);
}

Message VoiceRelay::channelMessage(MessageType type, const Channel& channel, quint16 invoker) const
{
    Message message;
    message.type = type;
    message.channel = channel.id;
    message.invoker = invoker;
    message.variables = channel.variables;
    return message;
}

// The comparison is exact, so names that differ only in case are two channels. The lobby's name
// counts as taken too.
VoiceRelay::Channel* VoiceRelay::channelNamed(const std::string& name)
{
    for (auto& [id, channel] : m_channels) {
        const auto it = channel.variables.texts.find(channelvar::kName);
        if (it != channel.variables.texts.end() && it->second == name)
            return &channel;
    }
    return nullptr;
}

// The counter goes on from the last id, so a freed id returns only after a full round. After 65535
// the counter wraps to 0 and is set to 1. A result of 0 means that no id is free, and welcome then
// gives up.
quint16 VoiceRelay::freeClientId()
{
    for (int tries = 0; tries < 0xFFFF; ++tries) {
        const quint16 id = m_nextClient++;
        if (m_nextClient == 0)
            m_nextClient = 1;
        if (id != 0 && !m_clients.contains(id))
            return id;
    }
    return 0;
}
