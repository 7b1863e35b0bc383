/*
 * Loads the voice library at run time and gathers what it reports, so that a test can wait for it
 * on its own thread. The library calls the functions of the callback table; these turn their
 * arguments into an Event for the one Events store, whose mutex and condition variable join the
 * library's threads to the waiting test. The packet callbacks share a single cipher, which
 * setServerPassword has to set before any packet is enciphered. PacketTap works apart from all
 * this: it passes datagrams between a client and the server and notes their size and first byte on
 * the way.
 */
#include "audio/library/VoiceLibraryHarness.h"

#include "audio/protocol/VoiceCipher.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include <arpa/inet.h>
#include <dlfcn.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace audio::library;

namespace voicetest {
namespace {

// Guards the outgoing buffers as well as the cipher.
std::mutex cipherMutex;
std::unique_ptr<voice::VoiceCipher> cipher;
// Owns the enciphered bytes after encrypt has returned, because the library gets only a pointer to
// them.
std::deque<std::vector<std::uint8_t>> outgoing;
std::function<void(unsigned long long, int)> statusCheck;

// Takes a null text as an empty one, since a std::string must not be built from a null pointer.
// The thread id is read here, so this has to run on the thread that made the callback.
void record(int slot, unsigned long long handler, std::vector<long long> numbers, const char* text = nullptr)
{
    Events::get().record({slot, handler, std::move(numbers), text != nullptr ? text : "", std::this_thread::get_id()});
}

void encrypt(char** data, unsigned int* size)
{
    std::lock_guard lock(cipherMutex);
    // Without a password set, the packet goes out as it is.
    if (!cipher)
        return;
    outgoing.push_back(cipher->encipher(std::span(reinterpret_cast<const std::uint8_t*>(*data), *size)));
    // A deque leaves its other elements in place when one is added or dropped at an end, so the
    // pointer given out below stays good while later packets are enciphered. It ends with the
    // 1024th packet after it, when the size reaches 1025 and the oldest buffer goes.
    if (outgoing.size() > 1024)
        outgoing.pop_front();
    *data = reinterpret_cast<char*>(outgoing.back().data());
    *size = static_cast<unsigned int>(outgoing.back().size());
}

void decrypt(char** data, unsigned int* size)
{
    std::lock_guard lock(cipherMutex);
    if (!cipher)
        return;
    const auto plain = cipher->decipher(std::span(reinterpret_cast<const std::uint8_t*>(*data), *size));
    if (!plain) {
        *size = 0;
        return;
    }
    // The plain text goes over the library's own buffer, so it must not be longer than the packet
    // that came in. `plain` ends with this call, so its own pointer could not be handed out.
    std::copy(plain->begin(), plain->end(), *data);
    *size = static_cast<unsigned int>(plain->size());
}

Callbacks makeCallbacks()
{
    // Slots that are not set below stay null.
    Callbacks table{};
    table.onConnectStatusChangeEvent = [](unsigned long long handler, int status, unsigned int error) {
        // The check comes first, so a test that is woken by the recorded status can rely on the
        // check having finished.
        if (statusCheck)
            statusCheck(handler, status);
        record(0, handler, {status, error});
    };
    table.onNewChannelEvent = [](unsigned long long handler, unsigned long long channel, unsigned long long) {
        // The cast is needed because a braced list of long long does not accept an unsigned long
        // long variable.
        record(2, handler, {static_cast<long long>(channel)});
    };
    table.onNewChannelCreatedEvent = [](unsigned long long handler, unsigned long long channel, unsigned long long,
                                        unsigned short invoker, const char*, const char*) {
        // The third argument is not kept, so the invoker is numbers[1], as in the other channel
        // events that have one.
        record(3, handler, {static_cast<long long>(channel), invoker});
    };
    table.onDelChannelEvent = [](unsigned long long handler, unsigned long long channel, unsigned short invoker,
                                 const char*, const char*) {
        record(4, handler, {static_cast<long long>(channel), invoker});
    };
    table.onUpdateChannelEvent = [](unsigned long long handler, unsigned long long channel) {
        record(6, handler, {static_cast<long long>(channel)});
    };
    table.onUpdateChannelEditedEvent = [](unsigned long long handler, unsigned long long channel,
                                          unsigned short invoker, const char*, const char*) {
        record(7, handler, {static_cast<long long>(channel), invoker});
    };
    table.onClientMoveEvent = [](unsigned long long handler, unsigned short client, unsigned long long from,
                                 unsigned long long to, int visibility, const char* message) {
        record(9, handler, {client, static_cast<long long>(from), static_cast<long long>(to), visibility}, message);
    };
    table.onClientKickFromChannelEvent = [](unsigned long long handler, unsigned short client, unsigned long long from,
                                            unsigned long long to, int visibility, unsigned short kicker, const char*,
                                            const char*, const char* message) {
        record(13, handler, {client, static_cast<long long>(from), static_cast<long long>(to), visibility, kicker},
               message);
    };
    table.onClientKickFromServerEvent = [](unsigned long long handler, unsigned short client, unsigned long long from,
                                           unsigned long long to, int visibility, unsigned short kicker, const char*,
                                           const char*, const char* message) {
        record(14, handler, {client, static_cast<long long>(from), static_cast<long long>(to), visibility, kicker},
               message);
    };
    table.onServerStopEvent = [](unsigned long long handler, const char* message) { record(20, handler, {}, message); };
    table.onTalkStatusChangeEvent = [](unsigned long long handler, int status, int, unsigned short client) {
        record(22, handler, {status, client});
    };
    table.onPlaybackShutdownCompleteEvent = [](unsigned long long handler) { record(32, handler, {}); };
    // This callback has no handler id, so 0 is recorded in its place.
    table.onSoundDeviceListChangedEvent = [](const char*, int direction) { record(33, 0, {direction}); };
    table.onCustomPacketEncryptEvent = &encrypt;
    table.onCustomPacketDecryptEvent = &decrypt;
    return table;
}

} // namespace

Api& Api::get()
{
    static Api api;
    static bool loaded = false;
    // Set only after the whole table is resolved: when dlopen fails, the exception leaves it false
    // and the next call tries again.
    if (loaded)
        return api;
    // RTLD_NOW makes an unresolved function fail here and not at its first call; RTLD_LOCAL keeps
    // the library's symbols from serving libraries loaded later.
    void* library = ::dlopen(NEVARO_VOICE_LIBRARY_FILE, RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(library, nullptr) << ::dlerror();
    if (library == nullptr)
        throw std::runtime_error("no voice library");
// Expands once for each entry point. A missing name fails the test but does not stop the lookup,
// so one run reports all that are missing.
#define NEVARO_VOICE_TEST_RESOLVE(use, result, name, parameters, arguments)                                            \
    api.name = reinterpret_cast<audio::library::fn::name>(::dlsym(library, NEVARO_VOICE_PREFIX #name));                \
    EXPECT_NE(api.name, nullptr) << #name;
    NEVARO_VOICE_ENTRY_POINTS(NEVARO_VOICE_TEST_RESOLVE)
#undef NEVARO_VOICE_TEST_RESOLVE
    loaded = true;
    return api;
}

Events& Events::get()
{
    static Events events;
    return events;
}

void Events::record(Event event)
{
    std::lock_guard lock(m_mutex);
    m_events.push_back(std::move(event));
    m_changed.notify_all();
}

// The match runs with the mutex held, so it must not call back into Events.
std::vector<Event> Events::matching(const std::function<bool(const Event&)>& match) const
{
    std::lock_guard lock(m_mutex);
    std::vector<Event> found;
    std::copy_if(m_events.begin(), m_events.end(), std::back_inserter(found), match);
    return found;
}

bool Events::waitFor(const std::function<bool(const Event&)>& match, std::chrono::milliseconds limit) const
{
    std::unique_lock lock(m_mutex);
    // The list is searched before the first wait and again after each wake-up, so an event that
    // came before the call counts too. Nothing is removed from the list, so a match should name
    // its handler.
    return m_changed.wait_for(lock, limit, [&] { return std::any_of(m_events.begin(), m_events.end(), match); });
}

const Callbacks& callbacks()
{
    // Static, so that the address a test gives to the library stays valid between tests.
    static const Callbacks table = makeCallbacks();
    return table;
}

void setServerPassword(const std::string& password)
{
    std::lock_guard lock(cipherMutex);
    cipher = std::make_unique<voice::VoiceCipher>(password);
}

// An empty function switches the check off again.
void onStatus(std::function<void(unsigned long long, int)> check)
{
    statusCheck = std::move(check);
}

PacketTap::PacketTap(std::uint16_t serverPort)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    m_listening = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    ::bind(m_listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // The socket was bound with port 0, which lets the system choose a free port; getsockname
    // tells which one it took.
    socklen_t length = sizeof address;
    ::getsockname(m_listening, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
    m_upstream = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Connecting a UDP socket fixes its peer: send then needs no address, and datagrams from
    // elsewhere are not received.
    address.sin_port = htons(serverPort);
    ::connect(m_upstream, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // Started last, when both sockets are set up, because it uses them at once.
    m_thread = std::thread([this] {
        sockaddr_in client{};
        socklen_t clientLength = 0;
        std::vector<std::uint8_t> buffer(4096);
        for (;;) {
            // The time limit of 20 ms lets the loop look at m_running even when no datagram comes,
            // so the destructor does not wait for traffic.
            pollfd waits[] = {{m_listening, POLLIN, 0}, {m_upstream, POLLIN, 0}};
            ::poll(waits, 2, 20);
            {
                std::lock_guard lock(m_mutex);
                if (!m_running)
                    return;
            }
            if (waits[0].revents & POLLIN) {
                // recvfrom reads this as the room for the address and writes the real length back,
                // so it is set before each call. The latest sender is the one that gets the
                // replies.
                clientLength = sizeof client;
                const auto n = ::recvfrom(m_listening, buffer.data(), buffer.size(), 0,
                                          reinterpret_cast<sockaddr*>(&client), &clientLength);
                // An empty datagram is neither passed on nor noted, so buffer[0] is a byte that
                // really came.
                if (n > 0) {
                    ::send(m_upstream, buffer.data(), static_cast<std::size_t>(n), 0);
                    std::lock_guard lock(m_mutex);
                    m_packets.push_back({static_cast<std::size_t>(n), buffer[0]});
                }
            }
            // The length is 0 until a client has sent something; before that there is no address
            // to reply to.
            if ((waits[1].revents & POLLIN) && clientLength > 0) {
                const auto n = ::recv(m_upstream, buffer.data(), buffer.size(), 0);
                if (n > 0) {
                    ::sendto(m_listening, buffer.data(), static_cast<std::size_t>(n), 0,
                             reinterpret_cast<sockaddr*>(&client), clientLength);
                    std::lock_guard lock(m_mutex);
                    m_packets.push_back({static_cast<std::size_t>(n), buffer[0]});
                }
            }
        }
    });
}

PacketTap::~PacketTap()
{
    {
        // The lock has to be released before the join, because the thread takes the same mutex to
        // see the flag. The sockets are closed only after the join, as the thread uses them until
        // then.
        std::lock_guard lock(m_mutex);
        m_running = false;
    }
    m_thread.join();
    ::close(m_listening);
    ::close(m_upstream);
}

std::vector<PacketTap::Packet> PacketTap::packets() const
{
    std::lock_guard lock(m_mutex);
    return m_packets;
}

} // namespace voicetest
