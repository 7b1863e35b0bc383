#pragma once

#include "audio/library/VoiceLibraryApi.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace voicetest {

/// The library under test, loaded from the file the build made and resolved name by name from the entry-point
/// table, as the client does.
struct Api {
#define NEVARO_VOICE_TEST_MEMBER(use, result, name, parameters, arguments) audio::library::fn::name name = nullptr;
    NEVARO_VOICE_ENTRY_POINTS(NEVARO_VOICE_TEST_MEMBER)
#undef NEVARO_VOICE_TEST_MEMBER

    /// Fails the test when the file or a name is missing.
    static Api& get();
};

/// One callback as it arrived.
struct Event {
    int slot = 0;
    unsigned long long handler = 0;
    /// The numeric arguments after the handler id, in order.
    std::vector<long long> numbers;
    std::string text;
    std::thread::id thread;
};

/// Everything the callbacks reported, across all handlers.
class Events {
public:
    static Events& get();

    void record(Event event);
    /// The events so far that match.
    std::vector<Event> matching(const std::function<bool(const Event&)>& match) const;
    /// Waits for an event that matches; false when none came in time.
    bool waitFor(const std::function<bool(const Event&)>& match,
                 std::chrono::milliseconds limit = std::chrono::seconds(30)) const;

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<Event> m_events;
};

/// The callback table that the tests hand to the library: every slot records its event; the packet slots encipher
/// and decipher with the key of `setServerPassword`, as the client does, and drop what does not decipher.
const audio::library::Callbacks& callbacks();
void setServerPassword(const std::string& password);
/// Runs on the handler's thread inside the connect-status callback, before the event is recorded.
void onStatus(std::function<void(unsigned long long handler, int status)> check);

/// A loopback UDP relay between one client and the voice server, on a thread of its own, that keeps the size and
/// first byte of every datagram in both directions.
class PacketTap {
public:
    explicit PacketTap(std::uint16_t serverPort);
    ~PacketTap();

    std::uint16_t port() const { return m_port; }
    struct Packet {
        std::size_t size;
        std::uint8_t flag;
    };
    std::vector<Packet> packets() const;

private:
    int m_listening = -1;
    int m_upstream = -1;
    std::uint16_t m_port = 0;
    bool m_running = true;
    mutable std::mutex m_mutex;
    std::vector<Packet> m_packets;
    std::thread m_thread;
};

} // namespace voicetest
