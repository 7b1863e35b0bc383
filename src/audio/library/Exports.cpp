// The exported entry points, generated from the table: each one that the library implements forwards to `Entry`,
// every other one answers `NotSupported`.

#define NEVARO_VOICE_LIBRARY_BUILD
#include "audio/library/Connection.h"
#include "audio/library/Library.h"
#include "audio/library/SoundDevices.h"
#include "audio/library/VoiceLibraryApi.h"
#include "audio/protocol/VoiceMessage.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <random>
#include <string>
#include <vector>

using namespace audio::library;
using voicelib::Connection;
using voicelib::Library;
namespace sound = voicelib::sound;

static_assert(voice::result::kNoSuchChannel == Error::NoSuchChannel && voice::result::kNoSuchClient == NoSuchClient &&
                  voice::result::kChannelNameInUse == ChannelNameInUse &&
                  voice::result::kWrongChannelPassword == ChannelPasswordWrong &&
                  voice::result::kChannelFull == ChannelFull && voice::result::kInvalidArgument == InvalidArgument &&
                  voice::result::kNotPermitted == Failed,
              "the relay's result codes are the library's error codes");

namespace {

constexpr char kVersion[] = "1.0.0";
constexpr unsigned long long kVersionNumber = 1'000'000;
constexpr int kIdentityBytes = 20;

// Everything handed out is allocated with malloc, so that `freeMemory` releases texts, pairs and arrays alike.
char* copyText(const std::string& text)
{
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr)
        std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

template <typename T>
T* copyList(const std::vector<T>& items)
{
    auto* list = static_cast<T*>(std::malloc((items.size() + 1) * sizeof(T)));
    if (list == nullptr)
        return nullptr;
    std::copy(items.begin(), items.end(), list);
    list[items.size()] = T{};
    return list;
}

char** copyPair(const sound::Device& device)
{
    auto** pair = static_cast<char**>(std::malloc(2 * sizeof(char*)));
    if (pair != nullptr) {
        pair[0] = copyText(device.name);
        pair[1] = copyText(device.descriptor);
    }
    return pair;
}

const char* errorText(unsigned code)
{
    switch (code) {
    case Ok:
        return "ok";
    case Failed:
        return "the request failed";
    case NotSupported:
        return "not supported";
    case NothingToUpdate:
        return "nothing to update";
    case InvalidArgument:
        return "invalid argument";
    case NotInitialised:
        return "the library is not initialised";
    case AlreadyInitialised:
        return "the library is already initialised";
    case InvalidHandler:
        return "no such connection handler";
    case NotConnected:
        return "not connected";
    case AlreadyConnected:
        return "already connected";
    case ServerUnreachable:
        return "the voice server does not answer, or does not know the password";
    case ServerPasswordWrong:
        return "wrong server password";
    case ConnectionLost:
        return "the connection to the voice server was lost";
    case NoSuchChannel:
        return "no such channel";
    case NoSuchClient:
        return "no such client";
    case ChannelNameInUse:
        return "a channel of that name exists";
    case ChannelPasswordWrong:
        return "wrong channel password";
    case ChannelFull:
        return "the channel is full";
    case NoSuchDevice:
        return "no such sound device";
    case DeviceOpenFailed:
        return "the sound device cannot be opened";
    case SoundServerUnavailable:
        return "no sound server";
    case OutOfMemory:
        return "out of memory";
    case Kicked:
        return "removed from the voice server";
    case ServerStopped:
        return "the voice server stopped";
    default:
        return nullptr;
    }
}

/// The connection of a handler id, for calls that need the library initialised.
std::shared_ptr<Connection> connectionOf(unsigned long long handler, unsigned* error)
{
    Library& library = Library::instance();
    if (!library.initialised()) {
        *error = NotInitialised;
        return nullptr;
    }
    auto connection = library.connection(handler);
    *error = connection ? static_cast<unsigned>(Ok) : static_cast<unsigned>(InvalidHandler);
    return connection;
}

unsigned deviceList(sound::Direction direction, const char* mode, char**** result)
{
    if (!Library::instance().initialised())
        return NotInitialised;
    if (result == nullptr || !sound::isMode(mode))
        return InvalidArgument;
    // Without a sound server there is simply no device.
    const auto devices = sound::list(direction).value_or(std::vector<sound::Device>());
    std::vector<char**> pairs;
    pairs.reserve(devices.size());
    for (const sound::Device& device : devices)
        pairs.push_back(copyPair(device));
    *result = copyList(pairs);
    return *result != nullptr ? Ok : OutOfMemory;
}

unsigned defaultDevice(sound::Direction direction, const char* mode, char*** result)
{
    if (!Library::instance().initialised())
        return NotInitialised;
    if (result == nullptr || !sound::isMode(mode))
        return InvalidArgument;
    const auto device = sound::defaultDevice(direction);
    if (!device)
        return sound::list(direction) ? NoSuchDevice : SoundServerUnavailable;
    *result = copyPair(*device);
    return *result != nullptr ? Ok : OutOfMemory;
}

unsigned modeList(char*** result)
{
    if (!Library::instance().initialised())
        return NotInitialised;
    if (result == nullptr)
        return InvalidArgument;
    *result = copyList(std::vector<char*>{copyText(sound::mode())});
    return Ok;
}

template <typename Action>
unsigned withConnection(unsigned long long handler, Action action)
{
    unsigned error = Ok;
    const auto connection = connectionOf(handler, &error);
    return connection ? action(*connection) : error;
}

/// The entry points that the library implements. The ones that the table lists but this does not answer
/// `NotSupported`.
struct Entry {
    static unsigned freeMemory(void* pointer)
    {
        std::free(pointer);
        return Ok;
    }
    static unsigned initClientLib(const Callbacks* functions, const void*, int logTypes, const char*,
                                  const char* resourcesFolder)
    {
        // No log file is written, so the log folder is never created.
        return Library::instance().initialise(functions, logTypes, resourcesFolder);
    }
    static unsigned destroyClientLib() { return Library::instance().destroy(); }
    static unsigned getClientLibVersion(char** result)
    {
        if (result == nullptr)
            return InvalidArgument;
        *result = copyText(kVersion);
        return Ok;
    }
    static unsigned getClientLibVersionNumber(unsigned long long* result)
    {
        if (result == nullptr)
            return InvalidArgument;
        *result = kVersionNumber;
        return Ok;
    }
    static unsigned spawnNewServerConnectionHandler(int, unsigned long long* result)
    {
        return result != nullptr ? Library::instance().spawn(result) : static_cast<unsigned>(InvalidArgument);
    }
    static unsigned destroyServerConnectionHandler(unsigned long long handler)
    {
        return Library::instance().destroyHandler(handler);
    }
    static unsigned createIdentity(char** result)
    {
        // A random label: the relay grants nothing for it.
        if (result == nullptr)
            return InvalidArgument;
        static constexpr char kDigits[] = "0123456789abcdef";
        std::random_device random;
        std::string identity;
        for (int i = 0; i < kIdentityBytes; ++i) {
            const unsigned byte = random() & 0xFF;
            identity.push_back(kDigits[byte >> 4]);
            identity.push_back(kDigits[byte & 0x0F]);
        }
        *result = copyText(identity);
        return Ok;
    }
    static unsigned getPlaybackDeviceList(const char* mode, char**** result)
    {
        return deviceList(sound::Direction::Playback, mode, result);
    }
    static unsigned getCaptureDeviceList(const char* mode, char**** result)
    {
        return deviceList(sound::Direction::Capture, mode, result);
    }
    static unsigned getPlaybackModeList(char*** result) { return modeList(result); }
    static unsigned getCaptureModeList(char*** result) { return modeList(result); }
    static unsigned getDefaultPlaybackDevice(const char* mode, char*** result)
    {
        return defaultDevice(sound::Direction::Playback, mode, result);
    }
    static unsigned getDefaultCaptureDevice(const char* mode, char*** result)
    {
        return defaultDevice(sound::Direction::Capture, mode, result);
    }
    // The default modes stay the library's: callers do not free them.
    static unsigned getDefaultPlayBackMode(char** result)
    {
        if (!Library::instance().initialised())
            return NotInitialised;
        if (result == nullptr)
            return InvalidArgument;
        *result = const_cast<char*>(sound::mode());
        return Ok;
    }
    static unsigned getDefaultCaptureMode(char** result) { return getDefaultPlayBackMode(result); }
    static unsigned openPlaybackDevice(unsigned long long handler, const char* mode, const char* device)
    {
        if (!sound::isMode(mode))
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) { return c.audio().openPlayback(device); });
    }
    static unsigned openCaptureDevice(unsigned long long handler, const char* mode, const char* device)
    {
        if (!sound::isMode(mode))
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) { return c.audio().openCapture(device); });
    }
    static unsigned initiateGracefulPlaybackShutdown(unsigned long long handler)
    {
        return withConnection(handler, [](Connection& c) { return c.audio().shutdownPlayback(); });
    }
    static unsigned closePlaybackDevice(unsigned long long handler)
    {
        return withConnection(handler, [](Connection& c) { return c.audio().closePlayback(); });
    }
    static unsigned closeCaptureDevice(unsigned long long handler)
    {
        return withConnection(handler, [](Connection& c) { return c.audio().closeCapture(); });
    }
    static unsigned activateCaptureDevice(unsigned long long handler)
    {
        return withConnection(handler, [](Connection& c) {
            return c.audio().captureOpen() ? static_cast<unsigned>(Ok) : static_cast<unsigned>(NoSuchDevice);
        });
    }
    static unsigned getPreProcessorConfigValue(unsigned long long handler, const char* ident, char** result)
    {
        if (ident == nullptr || result == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) {
            std::string value;
            const unsigned error = c.audio().preprocessorValue(ident, &value);
            if (error == Ok)
                *result = copyText(value);
            return error;
        });
    }
    static unsigned setPreProcessorConfigValue(unsigned long long handler, const char* ident, const char* value)
    {
        if (ident == nullptr || value == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) { return c.audio().setPreprocessorValue(ident, value); });
    }
    static unsigned getPlaybackConfigValueAsFloat(unsigned long long handler, const char* ident, float* result)
    {
        if (ident == nullptr || result == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) { return c.audio().playbackValue(ident, result); });
    }
    static unsigned setPlaybackConfigValue(unsigned long long handler, const char* ident, const char* value)
    {
        if (ident == nullptr || value == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) { return c.audio().setPlaybackValue(ident, value); });
    }
    static unsigned getErrorMessage(unsigned errorCode, char** error)
    {
        if (error == nullptr)
            return InvalidArgument;
        const char* text = errorText(errorCode);
        if (text == nullptr)
            return InvalidArgument;
        *error = copyText(text);
        return Ok;
    }
    // The server password reaches the library only through the packet callbacks' key; the relay checks it there.
    static unsigned startConnection(unsigned long long handler, const char* identity, const char* ip, unsigned port,
                                    const char* nickname, const char* const*, const char*, const char*)
    {
        return withConnection(handler, [&](Connection& c) { return c.start(identity, ip, port, nickname); });
    }
    static unsigned stopConnection(unsigned long long handler, const char* quitMessage)
    {
        return withConnection(handler, [&](Connection& c) { return c.stop(quitMessage); });
    }
    static unsigned requestClientMove(unsigned long long handler, unsigned short client, unsigned long long channel,
                                      const char* password, const char*)
    {
        return withConnection(handler, [&](Connection& c) { return c.moveClient(client, channel, password); });
    }
    static unsigned requestClientKickFromChannel(unsigned long long handler, unsigned short client, const char* reason,
                                                 const char*)
    {
        return withConnection(handler, [&](Connection& c) { return c.kick(client, reason, false); });
    }
    static unsigned requestClientKickFromServer(unsigned long long handler, unsigned short client, const char* reason,
                                                const char*)
    {
        return withConnection(handler, [&](Connection& c) { return c.kick(client, reason, true); });
    }
    static unsigned requestChannelDelete(unsigned long long handler, unsigned long long channel, int force, const char*)
    {
        return withConnection(handler, [&](Connection& c) { return c.deleteChannel(channel, force != 0); });
    }
    static unsigned requestMuteClients(unsigned long long handler, const unsigned short* clients, const char*)
    {
        return withConnection(handler, [&](Connection& c) { return c.muteClients(clients, true); });
    }
    static unsigned requestUnmuteClients(unsigned long long handler, const unsigned short* clients, const char*)
    {
        return withConnection(handler, [&](Connection& c) { return c.muteClients(clients, false); });
    }
    static unsigned getClientID(unsigned long long handler, unsigned short* result)
    {
        if (result == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) { return c.ownClientId(result); });
    }
    static unsigned getConnectionStatus(unsigned long long handler, int* result)
    {
        if (result == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) {
            *result = c.status() >= StatusConnected ? kConnectionStatusUp : 0;
            return static_cast<unsigned>(Ok);
        });
    }
    static unsigned getClientSelfVariableAsInt(unsigned long long handler, unsigned long flag, int* result)
    {
        if (result == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) { return c.selfNumber(flag, result); });
    }
    static unsigned setClientSelfVariableAsInt(unsigned long long handler, unsigned long flag, int value)
    {
        return withConnection(handler, [&](Connection& c) { return c.setSelfNumber(flag, value); });
    }
    static unsigned flushClientSelfUpdates(unsigned long long handler)
    {
        return withConnection(handler, [](Connection& c) { return c.flushSelf(); });
    }
    static unsigned getClientVariableAsInt(unsigned long long handler, unsigned short client, unsigned long flag,
                                           int* result)
    {
        if (result == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) { return c.clientNumber(client, flag, result); });
    }
    static unsigned getChannelOfClient(unsigned long long handler, unsigned short client, unsigned long long* result)
    {
        if (result == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) { return c.channelOfClient(client, result); });
    }
    static unsigned getChannelVariableAsInt(unsigned long long handler, unsigned long long channel, unsigned long flag,
                                            int* result)
    {
        if (result == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) { return c.channelNumber(channel, flag, result); });
    }
    static unsigned getChannelVariableAsString(unsigned long long handler, unsigned long long channel,
                                               unsigned long flag, char** result)
    {
        if (result == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) {
            std::string value;
            const unsigned error = c.channelText(channel, flag, &value);
            if (error == Ok)
                *result = copyText(value);
            return error;
        });
    }
    static unsigned getChannelIDFromChannelNames(unsigned long long handler, const char* const* names,
                                                 unsigned long long* result)
    {
        // Channels are flat: the path is one name, then an empty text or the end.
        if (names == nullptr || names[0] == nullptr || result == nullptr ||
            (names[1] != nullptr && names[1][0] != '\0'))
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) { return c.channelNamed(names[0], result); });
    }
    static unsigned setChannelVariableAsInt(unsigned long long handler, unsigned long long channel, unsigned long flag,
                                            int value)
    {
        return withConnection(handler, [&](Connection& c) { return c.setChannelNumber(channel, flag, value); });
    }
    static unsigned setChannelVariableAsString(unsigned long long handler, unsigned long long channel,
                                               unsigned long flag, const char* value)
    {
        return withConnection(
            handler, [&](Connection& c) { return c.setChannelText(channel, flag, value != nullptr ? value : ""); });
    }
    static unsigned flushChannelUpdates(unsigned long long handler, unsigned long long channel)
    {
        return withConnection(handler, [&](Connection& c) { return c.flushUpdates(channel); });
    }
    static unsigned flushChannelCreation(unsigned long long handler, unsigned long long parent)
    {
        return withConnection(handler, [&](Connection& c) { return c.flushCreation(parent); });
    }
    static unsigned getChannelList(unsigned long long handler, unsigned long long** result)
    {
        if (result == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) {
            std::vector<unsigned long long> channels;
            const unsigned error = c.channels(&channels);
            if (error == Ok)
                *result = copyList(channels);
            return error;
        });
    }
    static unsigned getChannelClientList(unsigned long long handler, unsigned long long channel,
                                         unsigned short** result)
    {
        if (result == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) {
            std::vector<unsigned short> clients;
            const unsigned error = c.clientsOf(channel, &clients);
            if (error == Ok)
                *result = copyList(clients);
            return error;
        });
    }
    static unsigned getServerVariableAsString(unsigned long long handler, unsigned long flag, char** result)
    {
        if (result == nullptr)
            return InvalidArgument;
        return withConnection(handler, [&](Connection& c) {
            if (flag > ServerWelcomeMessage)
                return static_cast<unsigned>(InvalidArgument);
            if (c.status() < StatusConnected)
                return static_cast<unsigned>(NotConnected);
            *result = copyText(flag == ServerWelcomeMessage ? std::string() : c.serverName());
            return static_cast<unsigned>(Ok);
        });
    }
};

template <int Use, typename Call>
unsigned dispatch(Call call)
{
    constexpr bool implemented = requires
    {
        call(Entry{});
    };
    static_assert(Use != NEVARO_VOICE_CALLED || implemented, "every entry point that the client calls is implemented");
    if constexpr (implemented) {
        // Nothing may unwind into the caller, which is C.
        try {
            return call(Entry{});
        } catch (const std::bad_alloc&) {
            return OutOfMemory;
        } catch (...) {
            return Failed;
        }
    } else {
        return NotSupported;
    }
}

} // namespace

#define NEVARO_VOICE_DEFINE(use, result, name, parameters, arguments)                                                  \
    result ts3client_##name parameters                                                                                 \
    {                                                                                                                  \
        return dispatch<use>(                                                                                          \
            [&](auto entry) -> decltype(decltype(entry)::name arguments) { return decltype(entry)::name arguments; }); \
    }
extern "C" {
NEVARO_VOICE_ENTRY_POINTS(NEVARO_VOICE_DEFINE)
}
#undef NEVARO_VOICE_DEFINE
