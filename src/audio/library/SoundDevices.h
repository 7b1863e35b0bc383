#pragma once

#include "audio/library/SoundBackend.h"

#include <optional>
#include <string>
#include <vector>

namespace voicelib {

/// The sound server's devices, through the sound back end that the library loaded. There is one mode, the back
/// end's; a null or empty mode text means it too.
namespace sound {

enum class Direction { Playback, Capture };

struct Device {
    /// What a person reads.
    std::string name;
    /// What opens it.
    std::string descriptor;
};

/// The back end's mode name; it lives as long as the library is initialised.
const char* mode();
bool isMode(const char* mode);
/// Nothing when no sound server answers.
std::optional<std::vector<Device>> list(Direction direction);
std::optional<Device> defaultDevice(Direction direction);

} // namespace sound

/// Tells when a device comes or goes, on the back end's event thread. Stops, and joins that thread, with the object.
class DeviceMonitor {
public:
    /// Without a sound server nothing is watched.
    explicit DeviceMonitor(const audio::library::SoundBackend& backend);
    ~DeviceMonitor();
    DeviceMonitor(const DeviceMonitor&) = delete;
    DeviceMonitor& operator=(const DeviceMonitor&) = delete;

private:
    const audio::library::SoundBackend& m_backend;
    void* m_monitor = nullptr;
};

} // namespace voicelib
