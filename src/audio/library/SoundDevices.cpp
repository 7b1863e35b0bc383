/*
 * Answers questions about sound devices through the function table of the loaded back end, which
 * is fetched from `Library` on each call. Plain C results become strings and optionals here. The
 * monitor forwards device changes from the back end's thread to the caller's callback table.
 */
#include "audio/library/SoundDevices.h"

#include "audio/library/Library.h"

#include <cstring>

using namespace audio::library;

namespace voicelib {
namespace sound {
namespace {

constexpr std::size_t kMaxDescriptor = 512;

int directionOf(Direction direction)
{
    return direction == Direction::Playback ? SoundPlayback : SoundCapture;
}

} // namespace

const char* mode()
{
    const SoundBackend* backend = Library::instance().backend();
    return backend != nullptr ? backend->mode : "";
}

bool isMode(const char* wanted)
{
    return wanted == nullptr || *wanted == '\0' || std::strcmp(wanted, mode()) == 0;
}

std::optional<std::vector<Device>> list(Direction direction)
{
    const SoundBackend* backend = Library::instance().backend();
    if (backend == nullptr)
        return std::nullopt;
    std::vector<Device> devices;
    const auto visit = [](void* context, const char* name, const char* descriptor) {
        // The names are copied into strings during the visit. A plain C function pointer allows no
        // captures, so the vector travels through `context`.
        static_cast<std::vector<Device>*>(context)->push_back({name, descriptor});
    };
    if (backend->listDevices(directionOf(direction), visit, &devices) != SoundOk)
        return std::nullopt;
    return devices;
}

// When the server's default cannot be read or is not in the list, the first listed device stands
// in for it.
std::optional<Device> defaultDevice(Direction direction)
{
    const SoundBackend* backend = Library::instance().backend();
    const auto devices = list(direction);
    if (backend == nullptr || !devices || devices->empty())
        return std::nullopt;
    char wanted[kMaxDescriptor] = {};
    if (backend->defaultDevice(directionOf(direction), wanted, sizeof wanted) == SoundOk) {
        for (const Device& device : *devices) {
            if (device.descriptor == wanted)
                return device;
        }
    }
    return devices->front();
}

} // namespace sound

DeviceMonitor::DeviceMonitor(const SoundBackend& backend)
    : m_backend(backend)
{
    // The listener gets the mode and the callback table through `Library`, so both have to stay in
    // place until the monitor is stopped.
    m_monitor = m_backend.startMonitor(
        [](void*, int direction) {
            notify<&Callbacks::onSoundDeviceListChangedEvent>(
                sound::mode(), direction == SoundPlayback ? DevicePlayback : DeviceCapture);
        },
        nullptr);
}

DeviceMonitor::~DeviceMonitor()
{
    if (m_monitor != nullptr)
        m_backend.stopMonitor(m_monitor);
}

} // namespace voicelib
