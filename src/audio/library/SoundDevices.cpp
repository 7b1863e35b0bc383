#include "audio/library/SoundDevices.h"

#include <cstring>

#include <pulse/pulseaudio.h>

namespace voicelib {
namespace sound {
namespace {

/// A connection to the sound server for one question, run to its end on the caller's thread.
class Query {
public:
    Query()
    {
        m_loop = pa_mainloop_new();
        m_context = pa_context_new(pa_mainloop_get_api(m_loop), applicationName());
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            return;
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
        if (operation == nullptr)
            return false;
        while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
            if (pa_mainloop_iterate(m_loop, 1, nullptr) < 0)
                break;
        }
        const bool done = pa_operation_get_state(operation) == PA_OPERATION_DONE;
        pa_operation_unref(operation);
        return done;
    }

private:
    pa_mainloop* m_loop = nullptr;
    pa_context* m_context = nullptr;
    bool m_ready = false;
};

template <typename Info>
void collect(pa_context*, const Info* info, int end, void* devices)
{
    if (end == 0 && info != nullptr) {
        static_cast<std::vector<Device>*>(devices)->push_back(
            {info->description != nullptr ? info->description : info->name, info->name});
    }
}

void defaults(pa_context*, const pa_server_info* info, void* names)
{
    auto* pair = static_cast<std::pair<std::string, std::string>*>(names);
    if (info->default_sink_name != nullptr)
        pair->first = info->default_sink_name;
    if (info->default_source_name != nullptr)
        pair->second = info->default_source_name;
}

} // namespace

const char* applicationName()
{
    return "Nevaro voice";
}

bool isMode(const char* mode)
{
    return mode == nullptr || *mode == '\0' || std::strcmp(mode, kMode) == 0;
}

std::optional<std::vector<Device>> list(Direction direction)
{
    Query query;
    if (!query.ready())
        return std::nullopt;
    std::vector<Device> devices;
    pa_operation* operation =
        direction == Direction::Playback
            ? pa_context_get_sink_info_list(query.context(), &collect<pa_sink_info>, &devices)
            : pa_context_get_source_info_list(query.context(), &collect<pa_source_info>, &devices);
    if (!query.finish(operation))
        return std::nullopt;
    return devices;
}

std::optional<Device> defaultDevice(Direction direction)
{
    const auto devices = list(direction);
    if (!devices || devices->empty())
        return std::nullopt;
    Query query;
    std::pair<std::string, std::string> names;
    if (!query.ready() || !query.finish(pa_context_get_server_info(query.context(), &defaults, &names)))
        return std::nullopt;
    const std::string& wanted = direction == Direction::Playback ? names.first : names.second;
    for (const Device& device : *devices) {
        if (device.descriptor == wanted)
            return device;
    }
    return devices->front();
}

} // namespace sound

DeviceMonitor::DeviceMonitor(Listener listener)
    : m_listener(std::move(listener))
{
    m_loop = pa_threaded_mainloop_new();
    m_context = pa_context_new(pa_threaded_mainloop_get_api(m_loop), sound::applicationName());
    pa_context_set_state_callback(m_context, &DeviceMonitor::stateChanged, this);
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        pa_threaded_mainloop_start(m_loop) < 0) {
        pa_context_unref(m_context);
        m_context = nullptr;
    }
}

DeviceMonitor::~DeviceMonitor()
{
    if (m_context != nullptr) {
        pa_threaded_mainloop_lock(m_loop);
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop);
        pa_context_unref(m_context);
    }
    pa_threaded_mainloop_free(m_loop);
}

void DeviceMonitor::stateChanged(pa_context* context, void* self)
{
    if (pa_context_get_state(context) != PA_CONTEXT_READY)
        return;
    pa_context_set_subscribe_callback(
        context,
        [](pa_context*, pa_subscription_event_type_t type, uint32_t, void* monitor) {
            const auto facility = type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK;
            const auto kind = type & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
            if (kind == PA_SUBSCRIPTION_EVENT_CHANGE)
                return;
            if (facility == PA_SUBSCRIPTION_EVENT_SINK)
                static_cast<DeviceMonitor*>(monitor)->m_listener(sound::Direction::Playback);
            else if (facility == PA_SUBSCRIPTION_EVENT_SOURCE)
                static_cast<DeviceMonitor*>(monitor)->m_listener(sound::Direction::Capture);
        },
        self);
    pa_operation* operation = pa_context_subscribe(
        context, static_cast<pa_subscription_mask_t>(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE), nullptr,
        nullptr);
    if (operation != nullptr)
        pa_operation_unref(operation);
}

} // namespace voicelib
