// The sound back end for the sound server that PulseAudio and PipeWire both serve.

#include "audio/library/SoundBackend.h"

#include <cstring>
#include <string>

#include <pulse/error.h>
#include <pulse/pulseaudio.h>
#include <pulse/simple.h>

using namespace audio::library;

namespace {

constexpr char kApplication[] = "Nevaro voice";
// 960 samples of 16-bit mono make 1920 bytes, which last 20 ms at the 48000 Hz that openStream
// asks for. A change to the sample format, rate or channel count there must be matched here,
// because both buffer sizes below derive from this value.
constexpr std::uint32_t kFrameBytes = 960 * 2;
/// The playback buffer that the sound server holds ahead: two frames.
constexpr std::uint32_t kPlaybackAhead = 2 * kFrameBytes;
/// The server hands captured sound over in pieces of half a frame, so that a frame is complete at most 10 ms after
/// its last sample was taken, whatever the pieces' phase against the frames.
constexpr std::uint32_t kCapturePiece = kFrameBytes / 2;

/// A connection to the sound server for one question, run to its end on the caller's thread.
class Query {
public:
    // Blocks until the context is ready or has failed. Every early return leaves m_ready false, so
    // callers must check ready() before they use context(); the destructor releases the loop and
    // context either way.
    Query()
    {
        m_loop = pa_mainloop_new();
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), kApplication);
        // PA_CONTEXT_NOAUTOSPAWN keeps a mere question from starting a sound server where none is
        // running.
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return;
        // The state only moves while the loop is iterated, so it is read, then one blocking
        // iteration runs, then it is read again. A failed or terminated context ends the wait
        // through PA_CONTEXT_IS_GOOD.
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY) {
                m_ready = true;
                return;
            }
            if (!PA_CONTEXT_IS_GOOD(state) || pa_mainloop_iterate(m_loop, 1, nullptr) < 0)
                return;
        }
    }
    ~Query()
    {
        // The context uses the loop's API, so it has to be let go before the loop is freed.
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        pa_mainloop_free(m_loop);
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool ready() const { return m_ready; }
    pa_context* context() { return m_context; }

    /// Runs the loop until the operation is done.
    bool finish(pa_operation* operation)
    {
        // The library returns a null operation when a request could not be issued, so callers can
        // pass the result of a pa_context_get_ call straight in.
        if (operation == nullptr)
            return false;
        while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
            if (pa_mainloop_iterate(m_loop, 1, nullptr) < 0)
                break;
        }
        // An operation may also end cancelled, for instance when the connection drops, and that
        // counts as failure. The state must be read before the reference is given up.
        const bool done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
        pa_operation_unref(operation);
        return done;
    }

private:
    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    bool m_ready = false;
};

// Carries the caller's visitor and its context through the single user-data pointer of a
// PulseAudio callback.
struct Visit {
    SoundBackend::DeviceVisitor visit;
    void* context;
};

// Sinks and sources have separate info types with the same field names, so one template serves
// both. It runs inside Query::finish, on the thread that called listDevices.
template <typename Info>
void visitDevice(pa_context*, const Info* info, int end, void* visit)
{
    // The library calls once per device with end at 0, then a last time with a nonzero end and no
    // device. The visitor gets the readable description first, or the name if there is none, and
    // then the name, which is what openStream takes as its device.
    if (end == 0 && info != nullptr) {
        const auto* v = static_cast<const Visit*>(visit);
        v->visit(v->context, info->description != nullptr ? info->description : info->name, info->name);
    }
}

int listDevices(int direction, SoundBackend::DeviceVisitor visit, void* context)
{
    Query query;
    if (!query.ready())
        return SoundNoServer;
    // This can live on the stack because finish runs the callbacks before the function returns.
    Visit v{visit, context};
    pa_operation* operation = direction == SoundPlayback
                                  ? pa_context_get_sink_info_list(query.context(), &visitDevice<pa_sink_info>, &v)
                                  : pa_context_get_source_info_list(query.context(), &visitDevice<pa_source_info>, &v);
    return query.finish(operation) ? SoundOk : SoundNoServer;
}

int defaultDevice(int direction, char* descriptor, std::size_t size)
{
    Query query;
    // A size of 0 must be refused here, since size - 1 below would wrap round to a huge count.
    if (!query.ready() || size == 0)
        return SoundNoServer;
    std::pair<std::string, std::string> names;
    // The lambda captures nothing so that it converts to a C function pointer; the result goes out
    // through the user data. The names are copied into strings because the info belongs to the
    // library and lasts only for the callback.
    const auto collect = [](pa_context*, const pa_server_info* info, void* pair) {
        auto* p = static_cast<std::pair<std::string, std::string>*>(pair);
        p->first = info->default_sink_name != nullptr ? info->default_sink_name : "";
        p->second = info->default_source_name != nullptr ? info->default_source_name : "";
    };
    if (!query.finish(pa_context_get_server_info(query.context(), collect, &names)))
        return SoundNoServer;
    const std::string& name = direction == SoundPlayback ? names.first : names.second;
    // strncpy writes no terminator when the name fills the space, hence the explicit one: with a
    // size of 4, "abcdef" becomes "abc". If the server names no default the descriptor is empty,
    // which openStream takes as the default device.
    std::strncpy(descriptor, name.c_str(), size - 1);
    descriptor[size - 1] = '\0';
    return SoundOk;
}

/// Watches the server's devices on a threaded main loop.
struct Monitor {
    pa_threaded_mainloop* loop = nullptr;
    pa_context* context = nullptr;
    SoundBackend::ChangeListener listener = nullptr;
    void* listenerContext = nullptr;
};

// Runs on the monitor's loop thread, so the listener must not call stopMonitor, which waits for
// that very thread to end.
void subscribed(pa_context*, pa_subscription_event_type_t type, uint32_t, void* monitor)
{
    const auto* m = static_cast<const Monitor*>(monitor);
    const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
    // Change events report altered properties of a device that stays, such as its volume. Only
    // devices that appear or vanish reach the listener.
    if ((type & PA_SUBSCRIPTION_EVENT_TYPE_MASK) == PA_SUBSCRIPTION_EVENT_CHANGE)
        return;
    if (facility == PA_SUBSCRIPTION_EVENT_SINK)
        m->listener(m->listenerContext, SoundPlayback);
    else if (facility == PA_SUBSCRIPTION_EVENT_SOURCE)
        m->listener(m->listenerContext, SoundCapture);
}

void monitorState(pa_context* context, void* monitor)
{
    // Subscribing needs an established connection, so the other states on the way there are passed
    // over.
    if (pa_context_get_state(context) != PA_CONTEXT_READY)
        return;
    // The callback is set before the subscription is requested, so that no event arrives without a
    // receiver.
    pa_context_set_subscribe_callback(context, &subscribed, monitor);
    pa_operation* operation = pa_context_subscribe(
        context, static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE), nullptr,
        nullptr);
    if (operation != nullptr)
        pa_operation_unref(operation);
}

// Returns without waiting for the connection, which completes on the loop thread and continues in
// monitorState. A handle therefore doesn't prove that a server answered. The handle is released by
// stopMonitor.
void* startMonitor(SoundBackend::ChangeListener listener, void* context)
{
    auto* monitor = new Monitor{pa_threaded_mainloop_new(), nullptr, listener, context};
    monitor->context = pa_context_new(pa_threaded_mainloop_get_api(monitor->loop), kApplication);
    pa_context_set_state_callback(monitor->context, &monitorState, monitor);
    // Connecting comes before the thread starts, so nothing else touches the context yet and no
    // lock is needed, neither here nor in the clean-up.
    if (pa_context_connect(monitor->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(monitor->loop) < 0) {
        pa_context_unref(monitor->context);
        pa_threaded_mainloop_free(monitor->loop);
        delete monitor;
        return nullptr;
    }
    return monitor;
}

void stopMonitor(void* handle)
{
    auto* monitor = static_cast<Monitor*>(handle);
    if (monitor == nullptr)
        return;
    // The loop thread is running, so the context may be touched only under the lock. Clearing the
    // callbacks first keeps the disconnect from calling back into the monitor.
    pa_threaded_mainloop_lock(monitor->loop);
    pa_context_set_state_callback(monitor->context, nullptr, nullptr);
    pa_context_set_subscribe_callback(monitor->context, nullptr, nullptr);
    pa_context_disconnect(monitor->context);
    // The lock must be released before the stop, which joins the loop thread; that thread needs
    // the lock to finish. Once it has ended, the rest can be freed without locking.
    pa_threaded_mainloop_unlock(monitor->loop);
    pa_threaded_mainloop_stop(monitor->loop);
    pa_context_unref(monitor->context);
    pa_threaded_mainloop_free(monitor->loop);
    delete monitor;
}

void* openStream(int direction, const char* device, int* result)
{
    const bool capture = direction == SoundCapture;
    const pa_sample_spec spec{PA_SAMPLE_S16LE, 48000, 1};
    pa_buffer_attr attributes{};
    // The value -1, as the largest unsigned number, leaves a field to the server. Only tlength
    // matters for playback and only fragsize for capture, so each direction sets its own: 3840
    // bytes (40 ms) ahead, or pieces of 960 bytes (10 ms).
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = static_cast<std::uint32_t>(-1);
    attributes.tlength = capture ? static_cast<std::uint32_t>(-1) : kPlaybackAhead;
    attributes.fragsize = capture ? kCapturePiece : static_cast<std::uint32_t>(-1);
    int error = 0;
    pa_simple* stream = pa_simple_new(nullptr, kApplication, capture ? PA_STREAM_RECORD : PA_STREAM_PLAYBACK,
                                      device != nullptr && *device != '\0' ? device : nullptr,
                                      capture ? "microphone" : "voices", &spec, nullptr, &attributes, &error);
    if (stream == nullptr)
        *result =
            error == PA_ERR_CONNECTIONREFUSED || error == PA_ERR_INVALIDSERVER ? SoundNoServer : SoundDeviceFailed;
    else
        *result = SoundOk;
    return stream;
}

// Blocks until all the bytes have been captured; the result is 0, or negative on failure.
int readStream(void* stream, void* data, std::size_t bytes)
{
    return pa_simple_read(static_cast<pa_simple*>(stream), data, bytes, nullptr);
}

// Returns once the data is handed over, which may be before it is heard.
int writeStream(void* stream, const void* data, std::size_t bytes)
{
    return pa_simple_write(static_cast<pa_simple*>(stream), data, bytes, nullptr);
}

// Waits until everything written has been played. Call it before closeStream when the tail
// matters, because closing drops what is still buffered.
int drainStream(void* stream)
{
    return pa_simple_drain(static_cast<pa_simple*>(stream), nullptr);
}

void closeStream(void* stream)
{
    pa_simple_free(static_cast<pa_simple*>(stream));
}

// The entries are matched by position, so their order must follow the members of SoundBackend.
const SoundBackend kBackend{"PulseAudio", &listDevices, &defaultDevice, &startMonitor, &stopMonitor,
                            &openStream,  &readStream,  &writeStream,   &drainStream,  &closeStream};

} // namespace

// C linkage keeps the symbol name unmangled and the attribute exports it even when the build hides
// symbols by default, so it can be looked up by name. The table is static, and the caller must not
// free it.
extern "C" __attribute__((visibility("default"))) const SoundBackend* nevaroSoundBackend()
{
    return &kBackend;
}
