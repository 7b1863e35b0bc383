#pragma once

#include "audio/library/SoundBackend.h"
#include "audio/library/VoiceLibraryApi.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace voicelib {

class Connection;
class DeviceMonitor;

/// The library's process-wide state: whether it is initialised, the caller's callback table and the connection
/// handlers. Every thread the library starts belongs to a handler or to the device monitor, and is joined before
/// `destroy` returns.
class Library {
public:
    static Library& instance();

    /// Loads the sound back end from the back-end folder of `resourcesFolder`; without it the library does not start.
    unsigned initialise(const audio::library::Callbacks* callbacks, int logTypes, const char* resourcesFolder);
    /// Harmless when not initialised.
    unsigned destroy();
    bool initialised() const;

    unsigned spawn(unsigned long long* handler);
    unsigned destroyHandler(unsigned long long handler);
    std::shared_ptr<Connection> connection(unsigned long long handler) const;

    /// The caller's table as it was handed over; it stays unchanged while any library thread runs.
    const audio::library::Callbacks& callbacks() const { return m_callbacks; }
    /// Set while initialised.
    const audio::library::SoundBackend* backend() const { return m_backend; }
    void log(audio::library::LogLevel level, const std::string& text) const;

private:
    Library() = default;

    mutable std::mutex m_mutex;
    bool m_initialised = false;
    audio::library::Callbacks m_callbacks{};
    int m_logTypes = 0;
    unsigned long long m_nextHandler = 1;
    std::map<unsigned long long, std::shared_ptr<Connection>> m_connections;
    std::unique_ptr<DeviceMonitor> m_monitor;
    void* m_backendLibrary = nullptr;
    const audio::library::SoundBackend* m_backend = nullptr;
};

/// Calls one slot of the caller's table, when it is set.
template <auto Slot, typename... Arguments>
void notify(Arguments... arguments)
{
    if (const auto function = Library::instance().callbacks().*Slot)
        function(arguments...);
}

inline void log(audio::library::LogLevel level, const std::string& text)
{
    Library::instance().log(level, text);
}

} // namespace voicelib
