/*
 * Keeps one client connected to a voice relay over a datagram socket. start() launches a network
 * thread that says hello, then loops over stop requests, queued requests, incoming packets and
 * timers; incoming messages update the channel and client tables and are reported through
 * callbacks. Calls from other threads read those tables under the state lock, or queue a tagged
 * request, wake the thread and wait for the result with the same tag. Voice skips that queue and
 * goes straight to the socket, which a separate send lock guards. The thread ends through
 * finish(), which clears the tables and releases waiting callers.
 */
#include "audio/library/Connection.h"

#include "audio/library/Library.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include <netdb.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace audio::library;
using voice::Message;
using voice::MessageType;
using voice::MoveCause;

namespace voicelib {
namespace {

/// No welcome within this time: the relay is unreachable, or does not know our password.
constexpr std::chrono::milliseconds kHandshakeTimeout{4000};
/// Nothing heard from the relay for this long: the connection is lost.
constexpr std::chrono::milliseconds kServerTimeout{8000};
// Measured from the last queued message, repeat or ping. Acknowledgements and voice do not count,
// so pings go on while the user talks.
constexpr std::chrono::milliseconds kKeepAlive{1000};
// The longest sleep of the network loop, and so the precision of its timers: a talk with a 300 ms
// limit may be reported as ended about 50 ms late.
constexpr std::chrono::milliseconds kTick{50};
/// A speaker from whom nothing came for this long has stopped talking.
constexpr std::chrono::milliseconds kTalkEnd{300};
/// How long a call waits for the relay's answer.
constexpr std::chrono::milliseconds kAnswerWait{3000};
/// The stop is not acknowledged, so it goes out more than once.
constexpr int kByeRepeats = 2;
// A longer datagram is cut to this size by recv.
constexpr std::size_t kReceiveBuffer = 4096;

// Covers reading as well as writing; setChannelNumber additionally refuses ChannelFlagPassword,
// which can be read but not set.
bool isNumberVariable(VariableId variable)
{
    switch (variable) {
    case ChannelCodec:
    case ChannelCodecQuality:
    case ChannelMaxClients:
    case ChannelMaxFamilyClients:
    case ChannelFlagPermanent:
    case ChannelFlagSemiPermanent:
    case ChannelFlagDefault:
    case ChannelFlagPassword:
        return true;
    default:
        return false;
    }
}

// The password passes here so that it can be set; channelText answers it with an empty string.
bool isTextVariable(VariableId variable)
{
    return variable == ChannelName || variable == ChannelTopic || variable == ChannelDescription ||
           variable == ChannelPassword;
}

// Each variable accepted here needs a starting value in the constructor, because effectiveSelf
// reads m_self with at(), which throws for a missing key.
bool isSelfVariable(VariableId variable)
{
    return variable == ClientOutputMuted || variable == ClientPlaybackMuted || variable == ClientOutputHardware ||
           variable == ClientInputMuted;
}

// Tells a callback whether the client appears, disappears or stays known. Being moved by another,
// kicked from a channel or displaced by a channel's deletion changes the channel but not the
// presence, so those fall to VisibilityRetain.
int visibilityOf(MoveCause cause)
{
    switch (cause) {
    case MoveCause::Connected:
        return VisibilityEnter;
    case MoveCause::KickedFromServer:
    case MoveCause::Left:
    case MoveCause::TimedOut:
        return VisibilityLeave;
    default:
        return VisibilityRetain;
    }
}

} // namespace

Connection::Connection(unsigned long long handler)
    : m_handler(handler)
    , m_audio(handler, *this)
{
    // Nothing is muted at first: the output hardware flag is 1 because 0 there silences playback,
    // as applySelfToAudio shows.
    m_self = {{ClientOutputMuted, 0}, {ClientPlaybackMuted, 0}, {ClientOutputHardware, 1}, {ClientInputMuted, 0}};
}

Connection::~Connection()
{
    stop(nullptr);
    // Only the network thread itself can get here with the thread unjoined, from inside a callback.
    if (m_thread.joinable())
        m_thread.detach();
}

// Ok means that the thread was started, not that the relay answered; that outcome comes later
// through the connect status callback.
unsigned Connection::start(const char* identity, const char* host, unsigned port, const char* nickname)
{
    if (host == nullptr || *host == '\0' || port == 0 || port > 65535)
        return Error::InvalidArgument;
    if (m_status != StatusDisconnected)
        return Error::AlreadyConnected;
    // finish() sets StatusDisconnected before the old thread has ended. Joining it here lets it
    // close its own wakeup descriptor before m_wakeup and m_stream are used again.
    if (m_thread.joinable())
        m_thread.join();
    // Non-blocking, so neither the write in wake() nor the read in the loop can hang.
    m_wakeup = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (m_wakeup < 0)
        return Error::Failed;
    m_stopping = false;
    m_stream = {};
    // Set before the thread exists, so a second start() right after this one gets
    // AlreadyConnected.
    m_status = StatusConnecting;
    {
        // Requests still queued from an earlier connection must not reach the new one.
        std::lock_guard lock(m_stateMutex);
        m_outbox.clear();
        m_serverName = std::string(host) + ":" + std::to_string(port);
    }
    // Holds copies, so the caller's strings may go away once start() returns. Null nickname and
    // identity become empty.
    Target target{host, port, nickname != nullptr ? nickname : "", identity != nullptr ? identity : ""};
    m_thread = std::thread([this, target = std::move(target)] { run(target); });
    return Error::Ok;
}

// Also returns Ok when nothing is running. The message is stored before the flag is raised, so the
// loop finds it when it builds the farewell.
unsigned Connection::stop(const char* message)
{
    {
        std::lock_guard lock(m_stateMutex);
        m_quitMessage = message != nullptr ? message : "";
    }
    m_stopping = true;
    wake();
    // Called from a callback on the network thread, a join would wait for itself; the loop then
    // sees the flag on its next pass and ends on its own.
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
    return Error::Ok;
}

// Cuts the loop's poll short. The lock keeps finish() from closing the descriptor between the
// check and the write; after that m_wakeup is -1 and this does nothing.
void Connection::wake()
{
    std::lock_guard lock(m_sendMutex);
    if (m_wakeup >= 0) {
        const std::uint64_t one = 1;
        // The writes add up in the event counter and one read resets it, so several wakes before
        // the next pass cost one pass.
        [[maybe_unused]] const auto written = ::write(m_wakeup, &one, sizeof one);
    }
}

// The body of the network thread. Each way out goes through finish(), either here or inside
// handle().
void Connection::run(const Target& target)
{
    notify<&Callbacks::onConnectStatusChangeEvent>(m_handler, StatusConnecting, static_cast<unsigned>(Error::Ok));

    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(target.port);
    // Either address family will do, but just the first address found is tried.
    if (::getaddrinfo(target.host.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr) {
        finish(Error::ServerUnreachable);
        return;
    }
    int socket = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    // Connecting a datagram socket sends nothing. It fixes the peer, so send needs no address and
    // recv delivers packets from that address alone.
    if (socket >= 0 && ::connect(socket, found->ai_addr, found->ai_addrlen) != 0) {
        ::close(socket);
        socket = -1;
    }
    ::freeaddrinfo(found);
    if (socket < 0) {
        finish(Error::ServerUnreachable);
        return;
    }
    {
        // Published under the lock because the capture thread sends through m_socket too. This
        // thread keeps reading through its local copy, which stays valid since finish() runs on
        // this thread as well.
        std::lock_guard lock(m_sendMutex);
        m_socket = socket;
    }

    Message hello;
    hello.type = MessageType::Hello;
    hello.text = target.nickname;
    hello.secondText = target.identity;
    send(m_stream.queue(hello, Clock::now()));

    const auto started = Clock::now();
    auto lastHeard = started;
    auto lastSent = started;
    std::vector<std::uint8_t> buffer(kReceiveBuffer);
    for (;;) {
        // The result of poll is not needed: the timers below have to be checked on each pass,
        // whatever ended the wait.
        pollfd waits[] = {{socket, POLLIN, 0}, {m_wakeup, POLLIN, 0}};
        ::poll(waits, 2, static_cast<int>(kTick.count()));
        if (waits[1].revents & POLLIN) {
            // The counter has to be read, or the descriptor would stay readable and poll would
            // return at once on every pass.
            std::uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(m_wakeup, &count, sizeof count);
        }
        const auto now = Clock::now();
        // Checked before the outbox is emptied, so requests still waiting are not sent; finish()
        // answers them with NotConnected.
        if (m_stopping) {
            Message bye;
            bye.type = MessageType::Bye;
            {
                std::lock_guard lock(m_stateMutex);
                bye.text = m_quitMessage;
            }
            bye.sequence = 0;
            // Before the welcome there is no session to leave, so no farewell goes out.
            if (m_status >= StatusConnected) {
                for (int i = 0; i < kByeRepeats; ++i)
                    send(m_stream.queue(bye, now));
            }
            finish(Error::Ok);
            return;
        }
        std::vector<Message> outgoing;
        {
            // Taking the whole queue at once keeps the state lock short; other threads can queue
            // more while these messages are sent.
            std::lock_guard lock(m_stateMutex);
            outgoing.swap(m_outbox);
        }
        for (Message& message : outgoing) {
            send(m_stream.queue(std::move(message), now));
            lastSent = now;
        }

        // Empties the socket before the timers are looked at. An error also just ends this inner
        // loop; whether the connection is lost is left to the timeouts.
        for (;;) {
            const auto received = ::recv(socket, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (received <= 0)
                break;
            char* data = reinterpret_cast<char*>(buffer.data());
            unsigned int size = static_cast<unsigned int>(received);
            // The callback may change the bytes in place, or point data and size at its own
            // buffer, so the parser uses the values as they are afterwards. A null pointer drops
            // the packet.
            notify<&Callbacks::onCustomPacketDecryptEvent>(&data, &size);
            const auto message = data != nullptr
                                     ? Message::fromBytes(std::span(reinterpret_cast<const std::uint8_t*>(data), size))
                                     : std::nullopt;
            if (!message)
                continue;
            // Packets that do not parse never get here, so garbage cannot keep a dead connection
            // alive.
            lastHeard = now;
            if (message->type == MessageType::Ack) {
                m_stream.acknowledge(message->sequence);
                continue;
            }
            if (voice::isReliable(message->type)) {
                // A message that is early is dropped without an acknowledgement. A repeat is
                // acknowledged again, since the first acknowledgement may have been lost, but is
                // not handled twice.
                const auto arrival = m_stream.arrive(message->sequence);
                if (arrival == voice::ReliableStream::Arrival::Early)
                    continue;
                Message ack;
                ack.type = MessageType::Ack;
                ack.sequence = message->sequence;
                send(ack);
                if (arrival == voice::ReliableStream::Arrival::Repeat)
                    continue;
            }
            // False means that finish() has already closed the socket, so the loop must not go on.
            if (!handle(*message))
                return;
        }

        for (const Message& message : m_stream.due(now)) {
            send(message);
            lastSent = now;
        }
        // Catches speakers whose closing frame was lost.
        endTalks(now, false);
        if (m_status < StatusConnected && now - started > kHandshakeTimeout) {
            finish(Error::ServerUnreachable);
            return;
        }
        // Two signs of a lost relay: nothing valid came in for 8 seconds, or m_stream reports
        // itself stalled over the same span.
        if (m_status >= StatusConnected &&
            (now - lastHeard > kServerTimeout || m_stream.stalled(now, kServerTimeout))) {
            finish(Error::ConnectionLost);
            return;
        }
        if (m_status >= StatusConnected && now - lastSent >= kKeepAlive) {
            Message ping;
            ping.type = MessageType::Ping;
            send(ping);
            lastSent = now;
        }
    }
}

// Applies one message to the local state and reports it; returns false once it has ended the
// connection. The state lock is released before a callback is run, because callbacks may call the
// query methods, which take the same lock.
bool Connection::handle(const Message& message)
{
    switch (message.type) {
    case MessageType::Welcome: {
        {
            // The relay describes the channels and clients anew after this, so nothing old may
            // remain.
            std::lock_guard lock(m_stateMutex);
            m_channels.clear();
            m_clients.clear();
            m_nicknames.clear();
        }
        m_ownId = message.client;
        m_defaultChannel = message.channel;
        // A new client begins in the default channel, where inVoiceChannel() is false.
        m_ownChannel = message.channel;
        // Raised before the callbacks so that ownClientId() already succeeds inside them.
        m_status = StatusConnected;
        notify<&Callbacks::onServerProtocolVersionEvent>(m_handler, static_cast<int>(voice::kProtocolVersion));
        notify<&Callbacks::onConnectStatusChangeEvent>(m_handler, StatusConnected, static_cast<unsigned>(Error::Ok));
        m_status = StatusConnectionEstablishing;
        notify<&Callbacks::onConnectStatusChangeEvent>(m_handler, StatusConnectionEstablishing,
                                                       static_cast<unsigned>(Error::Ok));
        return true;
    }
    case MessageType::ChannelInfo:
        applyChannel(message);
        notify<&Callbacks::onNewChannelEvent>(m_handler, message.channel, 0ULL);
        return true;
    case MessageType::ClientInfo: {
        std::lock_guard lock(m_stateMutex);
        m_clients[message.client] = message.channel;
        m_nicknames[message.client] = message.text;
        return true;
    }
    case MessageType::Synced:
        // The own channel was set by the welcome, before its description had come; its codec can
        // be looked up now.
        refreshOwnCodec();
        m_status = StatusConnectionEstablished;
        notify<&Callbacks::onConnectStatusChangeEvent>(m_handler, StatusConnectionEstablished,
                                                       static_cast<unsigned>(Error::Ok));
        return true;
    case MessageType::ChannelCreated: {
        applyChannel(message);
        const std::string invoker = nicknameOf(message.invoker);
        notify<&Callbacks::onNewChannelCreatedEvent>(m_handler, message.channel, 0ULL, message.invoker, invoker.c_str(),
                                                     "");
        return true;
    }
    case MessageType::ChannelUpdated: {
        applyChannel(message);
        refreshOwnCodec();
        const std::string invoker = nicknameOf(message.invoker);
        notify<&Callbacks::onUpdateChannelEvent>(m_handler, message.channel);
        notify<&Callbacks::onUpdateChannelEditedEvent>(m_handler, message.channel, message.invoker, invoker.c_str(),
                                                       "");
        return true;
    }
    case MessageType::ChannelDeleted: {
        {
            std::lock_guard lock(m_stateMutex);
            m_channels.erase(message.channel);
        }
        const std::string invoker = nicknameOf(message.invoker);
        notify<&Callbacks::onDelChannelEvent>(m_handler, message.channel, message.invoker, invoker.c_str(), "");
        return true;
    }
    case MessageType::ClientMoved:
        // The move is reported first, so the user sees the kick and its reason before the
        // disconnected status.
        handleMove(message);
        if (message.client == m_ownId && message.cause == static_cast<std::uint8_t>(MoveCause::KickedFromServer)) {
            finish(Error::Kicked);
            return false;
        }
        return true;
    case MessageType::Result: {
        std::lock_guard lock(m_stateMutex);
        // A caller that gave up has erased its tag, so a late result finds no entry and is
        // ignored.
        if (const auto it = m_results.find(message.tag); it != m_results.end())
            it->second = message.code;
        // All waiting callers share one condition variable and each checks its own tag, so all
        // have to be woken.
        m_answered.notify_all();
        return true;
    }
    case MessageType::ServerStop:
        notify<&Callbacks::onServerStopEvent>(m_handler, message.text.c_str());
        finish(Error::ServerStopped);
        return false;
    case MessageType::Voice: {
        // The own voice and frames without a sender are not played.
        if (message.sender == 0 || message.sender == m_ownId)
            return true;
        const bool talking = m_talking.contains(message.sender);
        if (message.flag) {
            // endTalks() may have closed this talk already; checking first avoids reporting the
            // end twice.
            if (talking) {
                m_talking.erase(message.sender);
                notify<&Callbacks::onTalkStatusChangeEvent>(m_handler, TalkStatusNotTalking, 0, message.sender);
            }
            return true;
        }
        // Each frame renews the time, which holds off endTalks(); the start is reported for the
        // first frame alone.
        m_talking[message.sender] = Clock::now();
        if (!talking)
            notify<&Callbacks::onTalkStatusChangeEvent>(m_handler, TalkStatusTalking, 0, message.sender);
        m_audio.receive(message.sender, message.codec, message.sequence, message.payload);
        return true;
    }
    default:
        return true;
    }
}

// Channel 0 as the target means that the client is gone from the server. The text is a nickname
// when the cause is Connected and a reason otherwise.
void Connection::handleMove(const Message& message)
{
    const auto cause = static_cast<MoveCause>(message.cause);
    std::string invoker;
    {
        std::lock_guard lock(m_stateMutex);
        if (message.channel == 0) {
            m_clients.erase(message.client);
        } else {
            m_clients[message.client] = message.channel;
            if (cause == MoveCause::Connected)
                m_nicknames[message.client] = message.text;
        }
        // Looked up before the moved client's nickname is erased, so a client that is its own
        // invoker still gets a name.
        if (const auto it = m_nicknames.find(message.invoker); it != m_nicknames.end())
            invoker = it->second;
        if (message.channel == 0)
            m_nicknames.erase(message.client);
    }
    if (message.client == m_ownId) {
        m_ownChannel = message.channel;
        // Takes the state lock itself, so it has to come after the block above.
        refreshOwnCodec();
    }
    const int visibility = visibilityOf(cause);
    const char* text = cause == MoveCause::Connected ? "" : message.text.c_str();
    switch (cause) {
    case MoveCause::MovedByOther:
    case MoveCause::ChannelDeleted:
        notify<&Callbacks::onClientMoveMovedEvent>(m_handler, message.client, message.oldChannel, message.channel,
                                                   visibility, message.invoker, invoker.c_str(), "", text);
        break;
    case MoveCause::KickedFromChannel:
        notify<&Callbacks::onClientKickFromChannelEvent>(m_handler, message.client, message.oldChannel, message.channel,
                                                         visibility, message.invoker, invoker.c_str(), "", text);
        break;
    case MoveCause::KickedFromServer:
        notify<&Callbacks::onClientKickFromServerEvent>(m_handler, message.client, message.oldChannel, message.channel,
                                                        visibility, message.invoker, invoker.c_str(), "", text);
        break;
    // Connecting, leaving and timing out end here along with the other causes not listed; this
    // callback carries no invoker.
    default:
        notify<&Callbacks::onClientMoveEvent>(m_handler, message.client, message.oldChannel, message.channel,
                                              visibility, text);
        break;
    }
}

void Connection::applyChannel(const Message& message)
{
    std::lock_guard lock(m_stateMutex);
    // Replaces the whole set instead of merging: a variable missing from the message is gone, and
    // channelNumber then reads it as 0.
    m_channels[message.channel] = message.variables;
}

// Needs no lock, as m_talking is used on the network thread alone. With the last frame at 1000 ms
// a talk still counts at 1300 and has ended at 1301; `all` ends the talks regardless of time.
void Connection::endTalks(Clock::time_point now, bool all)
{
    for (auto it = m_talking.begin(); it != m_talking.end();) {
        if (all || now - it->second > kTalkEnd) {
            const ClientId client = it->first;
            it = m_talking.erase(it);
            notify<&Callbacks::onTalkStatusChangeEvent>(m_handler, TalkStatusNotTalking, 0, client);
        } else {
            ++it;
        }
    }
}

// Takes the connection down in an order that callbacks and other threads can rely on: talks end
// first, then the socket closes, waiting requests are released, and the disconnected status is
// reported last, when the state is already empty.
void Connection::finish(unsigned error)
{
    endTalks(Clock::now(), true);
    {
        std::lock_guard lock(m_sendMutex);
        if (m_socket >= 0)
            ::close(m_socket);
        m_socket = -1;
    }
    {
        std::lock_guard lock(m_stateMutex);
        m_channels.clear();
        m_clients.clear();
        m_nicknames.clear();
        // Requests without an answer would otherwise sleep until their own timeout. Results that
        // did arrive are kept.
        for (auto& [tag, result] : m_results) {
            if (!result)
                result = Error::NotConnected;
        }
        m_answered.notify_all();
    }
    m_ownChannel = 0;
    m_defaultChannel = 0;
    m_audio.forgetSpeakers();
    m_status = StatusDisconnected;
    {
        std::lock_guard lock(m_sendMutex);
        if (m_wakeup >= 0)
            ::close(m_wakeup);
        m_wakeup = -1;
    }
    notify<&Callbacks::onConnectStatusChangeEvent>(m_handler, StatusDisconnected, error);
}

// Runs on the network thread and, for voice, on the capture thread. Takes a copy so that the own
// id can be stamped on it.
void Connection::send(const Message& message)
{
    Message outgoing = message;
    outgoing.sender = m_ownId;
    std::vector<std::uint8_t> bytes = outgoing.toBytes();
    std::lock_guard lock(m_sendMutex);
    if (m_socket < 0)
        return;
    char* data = reinterpret_cast<char*>(bytes.data());
    unsigned int size = static_cast<unsigned int>(bytes.size());
    // The callback may swap the buffer or change its size; null or zero suppresses the packet. A
    // repeated message passes through here again.
    notify<&Callbacks::onCustomPacketEncryptEvent>(&data, &size);
    if (data != nullptr && size > 0)
        ::send(m_socket, data, size, MSG_NOSIGNAL | MSG_DONTWAIT);
}

// Bypasses the outbox and m_stream, so a lost frame is not sent again; a repeat would come too
// late to be played.
void Connection::sendVoice(int codec, std::vector<std::uint8_t> payload, bool last)
{
    if (m_status != StatusConnectionEstablished)
        return;
    Message voice;
    voice.type = MessageType::Voice;
    // Counts frames that are really handed to send(); those dropped above leave no gap in the
    // numbering.
    voice.sequence = m_voiceSequence++;
    voice.codec = static_cast<std::uint8_t>(codec);
    voice.flag = last;
    voice.payload = std::move(payload);
    send(voice);
}

// Turns an asynchronous exchange into a blocking call. Returns the relay's code, NotConnected if
// the connection ends meanwhile, or Failed after 3 seconds without an answer.
unsigned Connection::request(Message message)
{
    if (m_status < StatusConnected)
        return Error::NotConnected;
    std::unique_lock lock(m_stateMutex);
    const std::uint32_t tag = ++m_nextTag;
    message.tag = tag;
    // The empty entry has to exist before the message can go out, because the result handler fills
    // existing entries and ignores unknown tags.
    m_results[tag] = std::nullopt;
    m_outbox.push_back(std::move(message));
    // wake() takes the send lock; releasing this one first means the two are not held together
    // here.
    lock.unlock();
    wake();
    lock.lock();
    // The condition is tested before sleeping, so an answer that came between the unlock and this
    // line is not missed.
    const bool answered = m_answered.wait_for(lock, kAnswerWait, [&] { return m_results[tag].has_value(); });
    const unsigned code = answered ? *m_results[tag] : static_cast<unsigned>(Error::Failed);
    m_results.erase(tag);
    return code;
}

// Copies the own channel's codec and quality to where channelCodec() can read them without
// searching the table. If the channel or a value is missing, the previous setting stays.
void Connection::refreshOwnCodec()
{
    std::lock_guard lock(m_stateMutex);
    const auto it = m_channels.find(m_ownChannel);
    if (it == m_channels.end())
        return;
    const auto& numbers = it->second.numbers;
    if (const auto codec = numbers.find(ChannelCodec); codec != numbers.end())
        m_codec = codec->second;
    if (const auto quality = numbers.find(ChannelCodecQuality); quality != numbers.end())
        m_quality = quality->second;
}

std::string Connection::nicknameOf(ClientId client) const
{
    std::lock_guard lock(m_stateMutex);
    const auto it = m_nicknames.find(client);
    return it != m_nicknames.end() ? it->second : std::string();
}

VoiceLink::Codec Connection::channelCodec() const
{
    return {m_codec, m_quality};
}

bool Connection::inVoiceChannel() const
{
    // Read once, so both comparisons see the same channel even if a move arrives in between. With
    // default channel 1, being in 1 gives false and being in 5 gives true.
    const ChannelId channel = m_ownChannel;
    return m_status == StatusConnectionEstablished && channel != 0 && channel != m_defaultChannel;
}

unsigned Connection::ownClientId(ClientId* id) const
{
    if (m_status < StatusConnected)
        return Error::NotConnected;
    *id = m_ownId;
    return Error::Ok;
}

// The output is written on success alone.
unsigned Connection::channelOfClient(ClientId client, ChannelId* channel) const
{
    if (m_status < StatusConnected)
        return Error::NotConnected;
    std::lock_guard lock(m_stateMutex);
    const auto it = m_clients.find(client);
    if (it == m_clients.end())
        return Error::NoSuchClient;
    *channel = it->second;
    return Error::Ok;
}

// Appends to the caller's vector without clearing it.
unsigned Connection::channels(std::vector<ChannelId>* channels) const
{
    if (m_status < StatusConnected)
        return Error::NotConnected;
    std::lock_guard lock(m_stateMutex);
    for (const auto& [id, variables] : m_channels)
        channels->push_back(id);
    return Error::Ok;
}

unsigned Connection::clientsOf(ChannelId channel, std::vector<ClientId>* clients) const
{
    if (m_status < StatusConnected)
        return Error::NotConnected;
    std::lock_guard lock(m_stateMutex);
    // Separates an empty channel, which gives Ok and adds nothing, from an unknown one.
    if (!m_channels.contains(channel))
        return Error::NoSuchChannel;
    for (const auto& [client, where] : m_clients) {
        if (where == channel)
            clients->push_back(client);
    }
    return Error::Ok;
}

// Channel 0 stands for the draft of a channel to be created, which can be read without a
// connection. A variable that was never set reads as 0.
unsigned Connection::channelNumber(ChannelId channel, VariableId variable, int* value) const
{
    if (!isNumberVariable(variable))
        return Error::InvalidArgument;
    std::lock_guard lock(m_stateMutex);
    const voice::ChannelVariables* variables = nullptr;
    if (channel == 0) {
        variables = &m_creation;
    } else {
        if (m_status < StatusConnected)
            return Error::NotConnected;
        const auto it = m_channels.find(channel);
        if (it == m_channels.end())
            return Error::NoSuchChannel;
        variables = &it->second;
    }
    const auto number = variables->numbers.find(static_cast<std::uint8_t>(variable));
    *value = number != variables->numbers.end() ? number->second : 0;
    return Error::Ok;
}

unsigned Connection::channelText(ChannelId channel, VariableId variable, std::string* value) const
{
    if (!isTextVariable(variable))
        return Error::InvalidArgument;
    std::lock_guard lock(m_stateMutex);
    const voice::ChannelVariables* variables = nullptr;
    if (channel == 0) {
        variables = &m_creation;
    } else {
        if (m_status < StatusConnected)
            return Error::NotConnected;
        const auto it = m_channels.find(channel);
        if (it == m_channels.end())
            return Error::NoSuchChannel;
        variables = &it->second;
    }
    // A password is never read back.
    const auto text = variables->texts.find(static_cast<std::uint8_t>(variable));
    *value = text != variables->texts.end() && variable != ChannelPassword ? text->second : std::string();
    return Error::Ok;
}

// Compares the names exactly, upper and lower case included.
unsigned Connection::channelNamed(const std::string& name, ChannelId* channel) const
{
    if (m_status < StatusConnected)
        return Error::NotConnected;
    std::lock_guard lock(m_stateMutex);
    for (const auto& [id, variables] : m_channels) {
        const auto it = variables.texts.find(voice::channelvar::kName);
        if (it != variables.texts.end() && it->second == name) {
            *channel = id;
            return Error::Ok;
        }
    }
    return Error::NoSuchChannel;
}

// Collects the value locally: for channel 0 in the creation draft, otherwise in the channel's
// pending changes. channelNumber() keeps giving the old value of an existing channel until the
// relay announces the update.
unsigned Connection::setChannelNumber(ChannelId channel, VariableId variable, int value)
{
    if (!isNumberVariable(variable) || variable == ChannelFlagPassword)
        return Error::InvalidArgument;
    std::lock_guard lock(m_stateMutex);
    // finish() empties the table, so a channel missing while offline is reported as NotConnected
    // instead of NoSuchChannel.
    if (channel != 0 && !m_channels.contains(channel))
        return m_status < StatusConnected ? Error::NotConnected : Error::NoSuchChannel;
    (channel == 0 ? m_creation : m_updates[channel]).numbers[static_cast<std::uint8_t>(variable)] = value;
    return Error::Ok;
}

unsigned Connection::setChannelText(ChannelId channel, VariableId variable, const std::string& value)
{
    if (!isTextVariable(variable))
        return Error::InvalidArgument;
    std::lock_guard lock(m_stateMutex);
    if (channel != 0 && !m_channels.contains(channel))
        return m_status < StatusConnected ? Error::NotConnected : Error::NoSuchChannel;
    (channel == 0 ? m_creation : m_updates[channel]).texts[static_cast<std::uint8_t>(variable)] = value;
    return Error::Ok;
}

unsigned Connection::flushCreation(ChannelId parent)
{
    // Channels are flat: a new channel has no parent.
    if (parent != 0)
        return Error::InvalidArgument;
    if (m_status < StatusConnected)
        return Error::NotConnected;
    Message message;
    message.type = MessageType::CreateChannel;
    {
        std::lock_guard lock(m_stateMutex);
        // Takes the draft and leaves an empty one. It is not put back if the relay refuses, so the
        // values have to be set again.
        message.variables = std::exchange(m_creation, {});
    }
    return request(std::move(message));
}

unsigned Connection::flushUpdates(ChannelId channel)
{
    if (m_status < StatusConnected)
        return Error::NotConnected;
    Message message;
    message.type = MessageType::UpdateChannel;
    message.channel = channel;
    {
        std::lock_guard lock(m_stateMutex);
        // Like the draft, the pending changes are used up by the attempt, whatever the relay
        // answers.
        const auto it = m_updates.find(channel);
        if (it == m_updates.end())
            return Error::NothingToUpdate;
        message.variables = std::move(it->second);
        m_updates.erase(it);
    }
    return request(std::move(message));
}

// The local tables do not change here; they follow when the relay announces the move. A null
// password is sent as an empty one.
unsigned Connection::moveClient(ClientId client, ChannelId channel, const char* password)
{
    Message message;
    message.type = MessageType::MoveClient;
    message.client = client;
    message.channel = channel;
    message.text = password != nullptr ? password : "";
    return request(std::move(message));
}

unsigned Connection::kick(ClientId client, const char* reason, bool fromServer)
{
    Message message;
    message.type = MessageType::KickClient;
    message.client = client;
    message.flag = fromServer;
    message.text = reason != nullptr ? reason : "";
    return request(std::move(message));
}

unsigned Connection::deleteChannel(ChannelId channel, bool force)
{
    Message message;
    message.type = MessageType::DeleteChannel;
    message.channel = channel;
    message.flag = force;
    return request(std::move(message));
}

// The caller must hold the state lock. A value that is set but not yet flushed wins over the
// flushed one.
int Connection::effectiveSelf(VariableId variable) const
{
    const auto pending = m_selfPending.find(variable);
    return pending != m_selfPending.end() ? pending->second : m_self.at(variable);
}

// Any one of three settings silences playback: output muted, playback muted, or output hardware at
// 0. The caller must hold the state lock.
void Connection::applySelfToAudio()
{
    m_audio.setInputMuted(effectiveSelf(ClientInputMuted) != 0);
    m_audio.setOutputMuted(effectiveSelf(ClientOutputMuted) != 0 || effectiveSelf(ClientPlaybackMuted) != 0 ||
                           effectiveSelf(ClientOutputHardware) == 0);
}

unsigned Connection::selfNumber(VariableId variable, int* value) const
{
    if (!isSelfVariable(variable))
        return Error::InvalidArgument;
    std::lock_guard lock(m_stateMutex);
    *value = effectiveSelf(variable);
    return Error::Ok;
}

unsigned Connection::setSelfNumber(VariableId variable, int value)
{
    if (!isSelfVariable(variable))
        return Error::InvalidArgument;
    std::lock_guard lock(m_stateMutex);
    m_selfPending[variable] = value;
    // The devices follow at once; the flush tells the server.
    applySelfToAudio();
    return Error::Ok;
}

// Makes the pending values the settled ones. Setting a flag from 0 to 1 and back to 0 before the
// flush leaves 0 against 0, which counts as no change and gives NothingToUpdate.
unsigned Connection::flushSelf()
{
    std::lock_guard lock(m_stateMutex);
    bool changed = false;
    for (const auto& [variable, value] : m_selfPending) {
        changed = changed || m_self[variable] != value;
        m_self[variable] = value;
    }
    m_selfPending.clear();
    applySelfToAudio();
    return changed ? Error::Ok : Error::NothingToUpdate;
}

unsigned Connection::clientNumber(ClientId client, VariableId variable, int* value) const
{
    if (m_status < StatusConnected)
        return Error::NotConnected;
    // selfNumber() takes the state lock itself, so this comes before the lock below. The own
    // client can also be asked for ClientIsMuted, which goes on past this line.
    if (client == m_ownId && isSelfVariable(variable))
        return selfNumber(variable, value);
    if (variable != ClientIsMuted)
        return Error::InvalidArgument;
    {
        std::lock_guard lock(m_stateMutex);
        if (!m_clients.contains(client))
            return Error::NoSuchClient;
    }
    *value = m_audio.clientMuted(client) ? 1 : 0;
    return Error::Ok;
}

// The list ends with a 0, which is therefore never treated as a client. Ids are not checked
// against the known clients.
unsigned Connection::muteClients(const ClientId* clients, bool muted)
{
    if (clients == nullptr)
        return Error::InvalidArgument;
    for (const ClientId* client = clients; *client != 0; ++client)
        m_audio.setClientMuted(*client, muted);
    return Error::Ok;
}

// Returns the host and port given to the last accepted start(); finish() leaves it in place, so it
// can still be read after a disconnect.
std::string Connection::serverName() const
{
    std::lock_guard lock(m_stateMutex);
    return m_serverName;
}

} // namespace voicelib
