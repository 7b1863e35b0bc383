// A stand-in voice library for the engine's tests, built from the same entry-point table as the real one. It keeps a
// little state (one connection, its channels, a few values), answers with canned devices, and reports through the
// callback table from a thread of its own, never from inside a call. Entry points it does not serve answer "not
// supported". Built a second time with STANDIN_LACKS_CHANNEL_LIST, it lacks one export.
//
// Test hooks, exported beside the table: `standin_stopCount` (how often a connection was stopped),
// `standin_breakDevice` (a listed device that will not open) and
// `standin_sendPacket` (runs a packet through the encrypt callback on the library's thread and gives back the bytes).

#define NEVARO_VOICE_LIBRARY_BUILD
#include "audio/library/VoiceLibraryApi.h"

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace audio::library;

namespace {

/// Events leave through this thread, in order.
class Reporter {
public:
    // Does nothing while a thread is running. After stop() has joined the old one, it can start a
    // new one, which is why the stopping flag is cleared.
    void start()
    {
        const std::lock_guard lock(m_mutex);
        if (m_thread.joinable())
            return;
        m_stopping = false;
        m_thread = std::thread([this] { run(); });
    }
    // Events already queued still run before the thread ends, because run() returns only on an
    // empty queue. It must not be called from within an event, as the thread would then join
    // itself.
    void stop()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        // Joined without the lock, since run() needs m_mutex to finish its queue.
        if (m_thread.joinable())
            m_thread.join();
    }
    // Only queues the event and returns. Events posted before start() wait until the thread
    // exists.
    void post(std::function<void()> event)
    {
        {
            const std::lock_guard lock(m_mutex);
            m_events.push_back(std::move(event));
        }
        m_wake.notify_all();
    }
    /// Posts `event` and waits until it has run.
    void runAndWait(std::function<void()> event)
    {
        // These locals are captured by reference, which holds only because this call does not
        // return before the event has run. The thread must be started, and the caller must not be
        // an event itself, or the wait never ends.
        std::mutex doneMutex;
        std::condition_variable doneWake;
        bool done = false;
        post([&] {
            event();
            const std::lock_guard lock(doneMutex);
            done = true;
            // Notified under the lock, so the waiter cannot return and destroy doneWake while it
            // is still being used.
            doneWake.notify_all();
        });
        std::unique_lock lock(doneMutex);
        doneWake.wait(lock, [&] { return done; });
    }

private:
    void run()
    {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [this] { return m_stopping || !m_events.empty(); });
            // An empty queue after the wait means that stopping was asked for; while events
            // remain, they are served first.
            if (m_events.empty())
                return;
            auto event = std::move(m_events.front());
            m_events.pop_front();
            // The event runs without the lock, so it may post further events, and other threads
            // can post meanwhile.
            lock.unlock();
            event();
            lock.lock();
        }
    }

    // Guards the queue and the stopping flag.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void()>> m_events;
    bool m_stopping = false;
    std::thread m_thread;
};

// Values are kept per variable id; a variable that was never set reads as an empty text or 0.
struct Channel {
    std::map<VariableId, std::string> texts;
    std::map<VariableId, int> numbers;
};

// The one client this library knows; channel lists and move requests accept no other.
constexpr ClientId kOwnClient = 7;
constexpr ConnectionHandler kHandler = 1;

// Shared by the entry points and the reporter's events. The mutex is not recursive, so it must be
// released before a callback runs that may call back into the library.
struct State {
    std::mutex mutex;
    // Points at the caller's table without copying it, so the table must stay alive as long as
    // events can be reported.
    const Callbacks* callbacks = nullptr;
    bool initialised = false;
    int status = StatusDisconnected;
    std::map<ChannelId, Channel> channels; // 1 is the default channel
    // 0 means in no channel, as after a stop.
    ChannelId ownChannel = 0;
    // Collects the values set for channel id 0 until ts3client_flushChannelCreation turns them
    // into a real channel.
    Channel pending;
    std::map<std::string, std::string> preprocessor;
    std::map<VariableId, int> self;
    // Counts upwards only; neither a new start nor ts3client_destroyClientLib resets it.
    int stops = 0;
    /// Listed devices that refuse to open, as ones just unplugged do.
    std::set<std::string> brokenDevices;
    /// Changes with every start and stop, so the reports of an abandoned attempt are dropped.
    int attempt = 0;
};

State& state()
{
    static State instance;
    return instance;
}

Reporter& reporter()
{
    static Reporter instance;
    return instance;
}

char* copyText(const std::string& text)
{
    // Allocated with malloc to match the free() in ts3client_freeMemory; the extra byte holds the
    // terminator.
    char* copy = static_cast<char*>(std::malloc(text.size() + 1));
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// The array and its two strings are three separate allocations, and the receiver has to free each
// one.
char** makePair(const char* name, const char* descriptor)
{
    char** pair = static_cast<char**>(std::malloc(2 * sizeof(char*)));
    pair[0] = copyText(name);
    pair[1] = copyText(descriptor);
    return pair;
}

// The null entry ends the list, as no count is returned. One list is seven allocations: the outer
// array and three for each of the two devices.
char*** makeDevices()
{
    char*** list = static_cast<char***>(std::malloc(3 * sizeof(char**)));
    list[0] = makePair("Speakers", "stand-in.speakers");
    list[1] = makePair("Headset", "stand-in.headset");
    list[2] = nullptr;
    return list;
}

const char* const kMode = "stand-in";

// Runs on the reporter's thread and must be called without the state mutex, because the callback
// may enter the library again. A missing table or an empty slot is skipped.
void reportStatus(int status, unsigned int error)
{
    const Callbacks* callbacks = state().callbacks;
    if (callbacks && callbacks->onConnectStatusChangeEvent)
        callbacks->onConnectStatusChangeEvent(kHandler, status, error);
}

} // namespace

// Each of these marks an entry point written out by hand below, so that the table does not
// generate a refusing one for it. The comma in the value is what the probe detects. Mark and
// function must be added or removed together: a function without its mark is defined twice, a mark
// without its function leaves the export out.
#define STANDIN_KIND_freeMemory ~, 1
#define STANDIN_KIND_initClientLib ~, 1
#define STANDIN_KIND_destroyClientLib ~, 1
#define STANDIN_KIND_getClientLibVersion ~, 1
#define STANDIN_KIND_spawnNewServerConnectionHandler ~, 1
#define STANDIN_KIND_destroyServerConnectionHandler ~, 1
#define STANDIN_KIND_createIdentity ~, 1
#define STANDIN_KIND_getPlaybackDeviceList ~, 1
#define STANDIN_KIND_getCaptureDeviceList ~, 1
#define STANDIN_KIND_getPlaybackModeList ~, 1
#define STANDIN_KIND_getCaptureModeList ~, 1
#define STANDIN_KIND_getDefaultPlaybackDevice ~, 1
#define STANDIN_KIND_getDefaultCaptureDevice ~, 1
#define STANDIN_KIND_getDefaultPlayBackMode ~, 1
#define STANDIN_KIND_getDefaultCaptureMode ~, 1
#define STANDIN_KIND_openPlaybackDevice ~, 1
#define STANDIN_KIND_openCaptureDevice ~, 1
#define STANDIN_KIND_activateCaptureDevice ~, 1
#define STANDIN_KIND_initiateGracefulPlaybackShutdown ~, 1
#define STANDIN_KIND_closePlaybackDevice ~, 1
#define STANDIN_KIND_closeCaptureDevice ~, 1
#define STANDIN_KIND_getPreProcessorConfigValue ~, 1
#define STANDIN_KIND_setPreProcessorConfigValue ~, 1
#define STANDIN_KIND_getErrorMessage ~, 1
#define STANDIN_KIND_startConnection ~, 1
#define STANDIN_KIND_stopConnection ~, 1
#define STANDIN_KIND_requestClientMove ~, 1
#define STANDIN_KIND_getClientID ~, 1
#define STANDIN_KIND_getConnectionStatus ~, 1
#define STANDIN_KIND_getClientSelfVariableAsInt ~, 1
#define STANDIN_KIND_setClientSelfVariableAsInt ~, 1
#define STANDIN_KIND_flushClientSelfUpdates ~, 1
#define STANDIN_KIND_getChannelOfClient ~, 1
#define STANDIN_KIND_getChannelVariableAsInt ~, 1
#define STANDIN_KIND_getChannelVariableAsString ~, 1
#define STANDIN_KIND_getChannelIDFromChannelNames ~, 1
#define STANDIN_KIND_setChannelVariableAsInt ~, 1
#define STANDIN_KIND_setChannelVariableAsString ~, 1
#define STANDIN_KIND_flushChannelUpdates ~, 1
#define STANDIN_KIND_flushChannelCreation ~, 1
// This mark stays even when STANDIN_LACKS_CHANNEL_LIST removes the function, so no generic version
// fills the gap and the export is truly absent.
#define STANDIN_KIND_getChannelList ~, 1
#define STANDIN_KIND_getChannelClientList ~, 1

// The extra level lets the arguments expand before ## joins them; pasted directly, the probe's
// name would be glued on instead of its 0 or 1.
#define STANDIN_CAT(a, b) STANDIN_CAT_(a, b)
#define STANDIN_CAT_(a, b) a##b
#define STANDIN_SECOND(a, b, ...) b
// Picks the second argument. For a marked name the list becomes ~, 1, 0, ~ and gives 1; for an
// unmarked one the unexpanded name is the first argument and the 0 behind it is chosen.
#define STANDIN_PROBE(...) STANDIN_SECOND(__VA_ARGS__, 0, ~)
#define STANDIN_GENERIC_0(...) __VA_ARGS__
#define STANDIN_GENERIC_1(...)
// A 0 selects STANDIN_GENERIC_0, which lets the definition through, and a 1 selects
// STANDIN_GENERIC_1, which swallows it.
#define STANDIN_UNSERVED(use, result, name, parameters, arguments)                                                     \
    STANDIN_CAT(STANDIN_GENERIC_, STANDIN_PROBE(STANDIN_KIND_##name))                                                  \
    (extern "C" result ts3client_##name parameters { return NotSupported; })
NEVARO_VOICE_ENTRY_POINTS(STANDIN_UNSERVED)

extern "C" {

// Meant for memory this library got from malloc. Lists are not followed: their elements need calls
// of their own.
unsigned int ts3client_freeMemory(void* pointer)
{
    std::free(pointer);
    return Ok;
}

unsigned int ts3client_initClientLib(const Callbacks* functionPointers, const void*, int, const char*, const char*)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // A second call without a destroy in between changes nothing, so the first callback table
    // stays in use.
    if (s.initialised)
        return AlreadyInitialised;
    s.callbacks = functionPointers;
    s.initialised = true;
    // Started with the state mutex held. This cannot deadlock, because the reporter releases its
    // own lock before it runs an event that takes this one.
    reporter().start();
    return Ok;
}

unsigned int ts3client_destroyClientLib()
{
    // Stopped before the state mutex is taken: the remaining events may need that mutex, and
    // joining while holding it would hang. Once this returns, no callback is running or still to
    // come.
    reporter().stop();
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.initialised = false;
    s.status = StatusDisconnected;
    return Ok;
}

unsigned int ts3client_getClientLibVersion(char** result)
{
    *result = copyText("stand-in 1.0");
    return Ok;
}

unsigned int ts3client_spawnNewServerConnectionHandler(int, unsigned long long* result)
{
    *result = kHandler;
    return Ok;
}

unsigned int ts3client_destroyServerConnectionHandler(unsigned long long)
{
    return Ok;
}

unsigned int ts3client_createIdentity(char** result)
{
    *result = copyText("stand-in-identity-4711");
    return Ok;
}

unsigned int ts3client_getPlaybackDeviceList(const char*, char**** result)
{
    *result = makeDevices();
    return Ok;
}

unsigned int ts3client_getCaptureDeviceList(const char*, char**** result)
{
    *result = makeDevices();
    return Ok;
}

unsigned int ts3client_getPlaybackModeList(char*** result)
{
    // Modes are a flat, null-terminated list of strings, unlike the name and descriptor pairs of
    // the devices.
    char** list = static_cast<char**>(std::malloc(2 * sizeof(char*)));
    list[0] = copyText(kMode);
    list[1] = nullptr;
    *result = list;
    return Ok;
}

unsigned int ts3client_getCaptureModeList(char*** result)
{
    return ts3client_getPlaybackModeList(result);
}

unsigned int ts3client_getDefaultPlaybackDevice(const char*, char*** result)
{
    *result = makePair("Speakers", "stand-in.speakers");
    return Ok;
}

unsigned int ts3client_getDefaultCaptureDevice(const char*, char*** result)
{
    *result = makePair("Headset", "stand-in.headset");
    return Ok;
}

// The result points at a constant of the library and not at a heap copy, so it must not be given
// to ts3client_freeMemory.
unsigned int ts3client_getDefaultPlayBackMode(char** result)
{
    *result = const_cast<char*>(kMode);
    return Ok;
}

unsigned int ts3client_getDefaultCaptureMode(char** result)
{
    *result = const_cast<char*>(kMode);
    return Ok;
}

static bool opens(const char* device)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // A null name opens, and it has to be tested first because neither strcmp nor the set lookup
    // can take null. Otherwise the name NO_DEVICE and the descriptors marked broken are refused,
    // for playback and capture alike.
    return !device || (std::strcmp(device, "NO_DEVICE") != 0 && s.brokenDevices.count(device) == 0);
}

unsigned int ts3client_openPlaybackDevice(unsigned long long, const char*, const char* device)
{
    return opens(device) ? Ok : NoSuchDevice;
}

unsigned int ts3client_openCaptureDevice(unsigned long long, const char*, const char* device)
{
    return opens(device) ? Ok : NoSuchDevice;
}

unsigned int ts3client_activateCaptureDevice(unsigned long long)
{
    return Ok;
}

// Needs the thread that ts3client_initClientLib starts. The caller must not hold a lock that its
// completion callback takes, or both sides wait for each other.
unsigned int ts3client_initiateGracefulPlaybackShutdown(unsigned long long handler)
{
    // The completion is delivered before this call returns, the hardest case for a waiter.
    reporter().runAndWait([handler] {
        const Callbacks* callbacks = state().callbacks;
        if (callbacks && callbacks->onPlaybackShutdownCompleteEvent)
            callbacks->onPlaybackShutdownCompleteEvent(handler);
    });
    return Ok;
}

unsigned int ts3client_closePlaybackDevice(unsigned long long)
{
    return Ok;
}

unsigned int ts3client_closeCaptureDevice(unsigned long long)
{
    return Ok;
}

unsigned int ts3client_getPreProcessorConfigValue(unsigned long long, const char* ident, char** result)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // Looked up with find, so asking for an unknown name does not create it; the answer is then an
    // empty text with Ok.
    const auto found = s.preprocessor.find(ident);
    *result = copyText(found == s.preprocessor.end() ? std::string() : found->second);
    return Ok;
}

unsigned int ts3client_setPreProcessorConfigValue(unsigned long long, const char* ident, const char* value)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.preprocessor[ident] = value;
    return Ok;
}

unsigned int ts3client_getErrorMessage(unsigned int errorCode, char** error)
{
    *error = copyText(errorCode == Ok ? "ok" : "stand-in error " + std::to_string(errorCode));
    return Ok;
}

unsigned int ts3client_startConnection(unsigned long long, const char*, const char*, unsigned int, const char*,
                                       const char* const*, const char*, const char*)
{
    State& s = state();
    int attempt = 0;
    {
        const std::lock_guard lock(s.mutex);
        // This number is copied into the four events below. If the start takes 1 and a stop raises
        // it to 2 before they run, they see 2 instead of 1 and return without reporting.
        attempt = ++s.attempt;
        // Every connection begins with only the default channel, and the client is in it at once,
        // before any status has been reported.
        s.channels.clear();
        s.channels[1].texts[ChannelName] = "Default";
        s.ownChannel = 1;
    }
    for (const int status :
         {StatusConnecting, StatusConnected, StatusConnectionEstablishing, StatusConnectionEstablished}) {
        // Captured by value, because the events usually run after this function has returned.
        reporter().post([status, attempt] {
            {
                State& st = state();
                const std::lock_guard lock(st.mutex);
                // A stop in between ends the attempt: nothing more is reported but the loss.
                if (st.attempt != attempt)
                    return;
                st.status = status;
            }
            // Outside the block above, so the state mutex is free again when the callback runs.
            reportStatus(status, Ok);
        });
    }
    return Ok;
}

unsigned int ts3client_stopConnection(unsigned long long, const char*)
{
    {
        State& s = state();
        const std::lock_guard lock(s.mutex);
        ++s.stops;
        // Makes the status events of the last start that are still queued give up.
        ++s.attempt;
        s.status = StatusDisconnected;
        s.ownChannel = 0;
    }
    // Reported on every call, even when no connection was up.
    reporter().post([] { reportStatus(StatusDisconnected, Ok); });
    return Ok;
}

unsigned int ts3client_requestClientMove(unsigned long long, unsigned short clientID, unsigned long long newChannelID,
                                         const char*, const char*)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // Only the library's own client can be moved, and only into a channel that exists; both
    // failures give the same error.
    if (clientID != kOwnClient || !s.channels.contains(newChannelID))
        return NoSuchChannel;
    s.ownChannel = newChannelID;
    return Ok;
}

unsigned int ts3client_getClientID(unsigned long long, unsigned short* result)
{
    *result = kOwnClient;
    return Ok;
}

// Relies on the order of the status values: everything from StatusConnected upwards counts as up.
unsigned int ts3client_getConnectionStatus(unsigned long long, int* result)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    *result = s.status >= StatusConnected ? kConnectionStatusUp : 0;
    return Ok;
}

unsigned int ts3client_getClientSelfVariableAsInt(unsigned long long, unsigned long flag, int* result)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    *result = s.self[flag];
    return Ok;
}

unsigned int ts3client_setClientSelfVariableAsInt(unsigned long long, unsigned long flag, int value)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.self[flag] = value;
    return Ok;
}

// ts3client_setClientSelfVariableAsInt stores its value at once, so there is never anything left
// to send.
unsigned int ts3client_flushClientSelfUpdates(unsigned long long)
{
    return NothingToUpdate;
}

unsigned int ts3client_getChannelOfClient(unsigned long long, unsigned short, unsigned long long* result)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    *result = s.ownChannel;
    return Ok;
}

unsigned int ts3client_getChannelVariableAsInt(unsigned long long, unsigned long long channelID, unsigned long flag,
                                               int* result)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // An unknown channel is an error and is not created by asking; an unset variable of a known
    // channel reads as 0.
    const auto channel = s.channels.find(channelID);
    if (channel == s.channels.end())
        return NoSuchChannel;
    *result = channel->second.numbers[flag];
    return Ok;
}

unsigned int ts3client_getChannelVariableAsString(unsigned long long, unsigned long long channelID, unsigned long flag,
                                                  char** result)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    const auto channel = s.channels.find(channelID);
    if (channel == s.channels.end())
        return NoSuchChannel;
    *result = copyText(channel->second.texts[flag]);
    return Ok;
}

unsigned int ts3client_getChannelIDFromChannelNames(unsigned long long, const char* const* channelNameArray,
                                                    unsigned long long* result)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // Goes through the channels in ascending id and compares only the first name of the array, so
    // of two equal names the lower id wins. Each channel must have a name by now, as at() throws
    // without one.
    for (const auto& [id, channel] : s.channels)
        if (channel.texts.at(ChannelName) == channelNameArray[0]) {
            *result = id;
            return Ok;
        }
    return NoSuchChannel;
}

// Id 0 addresses the channel still being put together. Any other id is written to directly, and an
// unknown one comes into being here.
unsigned int ts3client_setChannelVariableAsInt(unsigned long long, unsigned long long channelID, unsigned long flag,
                                               int value)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    (channelID == 0 ? s.pending : s.channels[channelID]).numbers[flag] = value;
    return Ok;
}

unsigned int ts3client_setChannelVariableAsString(unsigned long long, unsigned long long channelID, unsigned long flag,
                                                  const char* value)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    (channelID == 0 ? s.pending : s.channels[channelID]).texts[flag] = value;
    return Ok;
}

// Nothing to do, because the setters already wrote to the channel itself.
unsigned int ts3client_flushChannelUpdates(unsigned long long, unsigned long long)
{
    return Ok;
}

unsigned int ts3client_flushChannelCreation(unsigned long long, unsigned long long)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // One above the highest id in use: with only the default channel 1, the new one is 2. The map
    // must not be empty, which the default channel ensures once a connection was started.
    const ChannelId id = s.channels.rbegin()->first + 1;
    s.channels[id] = s.pending;
    // Cleared so that the next channel does not inherit values from this one. The client stays in
    // its old channel.
    s.pending = {};
    return Ok;
}

#ifndef STANDIN_LACKS_CHANNEL_LIST
unsigned int ts3client_getChannelList(unsigned long long, unsigned long long** result)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // One element more than there are channels, for the 0 that ends the list.
    auto* list = static_cast<unsigned long long*>(std::malloc((s.channels.size() + 1) * sizeof(unsigned long long)));
    std::size_t i = 0;
    for (const auto& entry : s.channels)
        list[i++] = entry.first;
    list[i] = 0;
    *result = list;
    return Ok;
}
#endif

unsigned int ts3client_getChannelClientList(unsigned long long, unsigned long long channelID, unsigned short** result)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    auto* list = static_cast<unsigned short*>(std::malloc(2 * sizeof(unsigned short)));
    // The own client's channel gives 7, 0; for any other id the first element is already the
    // terminating 0, so the list is empty.
    list[0] = s.ownChannel == channelID ? kOwnClient : 0;
    list[1] = 0;
    *result = list;
    return Ok;
}

/// From now on the device with this descriptor refuses to open too; an empty text makes every device open again.
NEVARO_VOICE_EXPORT void standin_breakDevice(const char* descriptor)
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    if (!descriptor || !*descriptor)
        s.brokenDevices.clear();
    else
        s.brokenDevices.insert(descriptor);
}

NEVARO_VOICE_EXPORT int standin_stopCount()
{
    State& s = state();
    const std::lock_guard lock(s.mutex);
    return s.stops;
}

/// Runs `size` bytes through the encrypt callback on the library's thread; returns the size that came out and
/// copies up to `capacity` bytes of it into `out`.
NEVARO_VOICE_EXPORT unsigned int standin_sendPacket(const char* packet, unsigned int size, char* out,
                                                    unsigned int capacity)
{
    unsigned int outSize = 0;
    reporter().runAndWait([&] {
        // A copy, so the callback is free to change the bytes while the caller's packet stays as
        // it was.
        std::vector<char> buffer(packet, packet + size);
        char* data = buffer.data();
        unsigned int length = size;
        // The table must have been set by ts3client_initClientLib and contain an encrypt callback;
        // neither is checked here.
        state().callbacks->onCustomPacketEncryptEvent(&data, &length);
        // Copied within the event from wherever the callback left `data`, and never more than
        // fits. The size returned is the full one, so a result above `capacity` tells the caller
        // that `out` was cut short.
        std::memcpy(out, data, std::min(length, capacity));
        outSize = length;
    });
    return outSize;
}

} // extern "C"
