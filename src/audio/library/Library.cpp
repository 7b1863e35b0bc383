/*
 * Keeps the voice library's process-wide state behind one mutex. Starting loads the sound back end
 * and then the device monitor; stopping ends the connections and the monitor before it unloads the
 * back end. Handler ids map to shared connections, which a caller looks up and holds for the
 * length of its call. Objects that own threads leave the shared state under the lock but are
 * destroyed after it is released.
 */
#include "audio/library/Library.h"

#include "audio/library/Connection.h"
#include "audio/library/SoundDevices.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

#include <dlfcn.h>

using namespace audio::library;

namespace voicelib {

Library& Library::instance()
{
    static Library library;
    return library;
}

unsigned Library::initialise(const Callbacks* callbacks, int logTypes, const char* resourcesFolder)
{
    std::lock_guard lock(m_mutex);
    if (m_initialised)
        return Error::AlreadyInitialised;
    if (resourcesFolder == nullptr || *resourcesFolder == '\0')
        return Error::InvalidArgument;
    std::string folder = resourcesFolder;
    if (folder.back() != '/')
        folder += '/';
    // The folders "/a" and "/a/" both give "/a/soundbackends/libpulseaudio_linux.so".
    const std::string path = folder + kBackendFolder + "/" + kBackendFileName;
    // RTLD_NOW resolves the back end's symbols here, so a missing one fails the start and not a
    // later call.
    void* backendLibrary = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto entry = backendLibrary != nullptr
                           ? reinterpret_cast<SoundBackendEntry>(::dlsym(backendLibrary, kSoundBackendEntry))
                           : nullptr;
    const SoundBackend* backend = entry != nullptr ? entry() : nullptr;
    if (backend == nullptr) {
        if (backendLibrary != nullptr)
            ::dlclose(backendLibrary);
        return Error::Failed;
    }
    // Members change only once the back end has returned its table, so a failed load can be tried
    // again.
    m_backendLibrary = backendLibrary;
    m_backend = backend;
    m_callbacks = callbacks != nullptr ? *callbacks : Callbacks{};
    m_logTypes = logTypes;
    m_initialised = true;
    // Comes last because the monitor's listener reads `m_callbacks` and `m_backend` from another
    // thread.
    m_monitor = std::make_unique<DeviceMonitor>(*m_backend);
    return Error::Ok;
}

unsigned Library::destroy()
{
    std::map<unsigned long long, std::shared_ptr<Connection>> connections;
    std::unique_ptr<DeviceMonitor> monitor;
    {
        std::lock_guard lock(m_mutex);
        if (!m_initialised)
            return Error::Ok;
        connections.swap(m_connections);
        monitor = std::move(m_monitor);
    }
    // Their threads call back until they are joined, so the table stays until then.
    connections.clear();
    monitor.reset();
    // The monitor is stopped through the back end's own code, so unloading has to wait until here.
    std::lock_guard lock(m_mutex);
    m_callbacks = Callbacks{};
    m_initialised = false;
    m_backend = nullptr;
    ::dlclose(m_backendLibrary);
    m_backendLibrary = nullptr;
    return Error::Ok;
}

bool Library::initialised() const
{
    std::lock_guard lock(m_mutex);
    return m_initialised;
}

unsigned Library::spawn(unsigned long long* handler)
{
    std::lock_guard lock(m_mutex);
    if (!m_initialised)
        return Error::NotInitialised;
    // Ids start at 1 and the counter survives `destroy`, so an id from before a restart does not
    // find a newer connection.
    const unsigned long long id = m_nextHandler++;
    m_connections.emplace(id, std::make_shared<Connection>(id));
    *handler = id;
    return Error::Ok;
}

unsigned Library::destroyHandler(unsigned long long handler)
{
    std::shared_ptr<Connection> connection;
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_connections.find(handler);
        if (it == m_connections.end())
            return Error::InvalidHandler;
        // Moved out so that the join happens without the lock: a joined thread waiting for
        // `m_mutex` would never end.
        connection = std::move(it->second);
        m_connections.erase(it);
    }
    // A call still running on another thread keeps its own reference; the last one joins the threads.
    connection.reset();
    return Error::Ok;
}

std::shared_ptr<Connection> Library::connection(unsigned long long handler) const
{
    std::lock_guard lock(m_mutex);
    const auto it = m_connections.find(handler);
    return it != m_connections.end() ? it->second : nullptr;
}

void Library::log(LogLevel level, const std::string& text) const
{
    static constexpr const char* kNames[] = {"CRITICAL", "ERROR", "WARNING", "DEBUG", "INFO", "DEVEL"};
    // The names follow the values of `LogLevel`, so 1 gives "ERROR"; other values must not index
    // the table.
    const char* name = level >= 0 && level <= LogLevelDevel ? kNames[level] : "UNKNOWN";
    const std::time_t now = std::time(nullptr);
    char time[32] = {};
    std::tm parts{};
    std::strftime(time, sizeof time, "%Y-%m-%d %H:%M:%S", ::localtime_r(&now, &parts));
    const std::string line = std::string(time) + "|" + name + "|voice|" + text;
    if (m_logTypes & LogTypeConsole)
        std::fprintf(stderr, "%s\n", line.c_str());
    if ((m_logTypes & LogTypeCallback) && m_callbacks.onUserLoggingMessageEvent != nullptr)
        m_callbacks.onUserLoggingMessageEvent(text.c_str(), level, "voice", 0, time, line.c_str());
}

} // namespace voicelib
