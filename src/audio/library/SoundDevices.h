#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct pa_context;
struct pa_threaded_mainloop;

namespace voicelib {

/// The sound server's devices. There is one mode, the sound server; a null or empty mode text means it too.
namespace sound {

inline constexpr char kMode[] = "PulseAudio";

enum class Direction { Playback, Capture };

struct Device {
    /// What a person reads.
    std::string name;
    /// What opens it.
    std::string descriptor;
};

bool isMode(const char* mode);
/// Nothing when no sound server answers.
std::optional<std::vector<Device>> list(Direction direction);
std::optional<Device> defaultDevice(Direction direction);
/// The application name under which the streams and queries appear at the sound server.
const char* applicationName();

} // namespace sound

/// Tells when a device comes or goes, on the sound server's event thread. Stops, and joins that thread, with the
/// object.
class DeviceMonitor {
public:
    using Listener = std::function<void(sound::Direction)>;

    /// Without a sound server nothing is watched.
    explicit DeviceMonitor(Listener listener);
    ~DeviceMonitor();
    DeviceMonitor(const DeviceMonitor&) = delete;
    DeviceMonitor& operator=(const DeviceMonitor&) = delete;

private:
    static void stateChanged(pa_context* context, void* self);

    Listener m_listener;
    pa_threaded_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
};

} // namespace voicelib
