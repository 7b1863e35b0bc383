#pragma once

// What the voice library needs of its sound back end, a shared library of its own that it loads at initialisation
// from the back-end folder beside it. The back end exports one function, `kSoundBackendEntry`, that returns this
// table. Plain C types only; every function may be called from any thread.

#include <cstddef>

namespace audio::library {

enum SoundDirection : int {
    SoundPlayback = 0,
    SoundCapture = 1,
};

enum SoundResult : int {
    SoundOk = 0,
    /// No sound server answers.
    SoundNoServer = 1,
    /// The server answers, but the device cannot be opened.
    SoundDeviceFailed = 2,
};

/// Streams are 48 kHz, mono, signed 16-bit little-endian samples.
struct SoundBackend {
    using DeviceVisitor = void (*)(void* context, const char* name, const char* descriptor);
    using ChangeListener = void (*)(void* context, int direction);

    /// The mode name that the library reports.
    const char* mode;
    /// Visits every device of the direction; `SoundNoServer` without a sound server.
    int (*listDevices)(int direction, DeviceVisitor visit, void* context);
    /// The descriptor of the server's default device into `descriptor` (at most `size` bytes with the NUL).
    int (*defaultDevice)(int direction, char* descriptor, std::size_t size);
    /// Calls the listener on the back end's own thread when a device comes or goes; null without a sound server.
    void* (*startMonitor)(ChangeListener listener, void* context);
    /// Stops, and joins, the monitor's thread.
    void (*stopMonitor)(void* monitor);
    /// A null or empty device is the default one. Null on failure, with the reason in `result`.
    void* (*openStream)(int direction, const char* device, int* result);
    /// Block until the whole buffer was read or written; 0 on success.
    int (*readStream)(void* stream, void* data, std::size_t bytes);
    int (*writeStream)(void* stream, const void* data, std::size_t bytes);
    /// Blocks until what was written has been played.
    int (*drainStream)(void* stream);
    void (*closeStream)(void* stream);
};

inline constexpr const char* kSoundBackendEntry = "nevaroSoundBackend";
using SoundBackendEntry = const SoundBackend* (*)();

} // namespace audio::library
