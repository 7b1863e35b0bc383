#pragma once

#include "platform/InputInjector.h"
#include "session/wire/RemoteControlEvents.h"

#include <QPoint>

#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace session::communicator::remote {

/// Replays the input of the viewer that holds remote control into the presenter's desktop.
///
/// Pointer positions pass through the caller's mapping, which turns the viewer's coordinates into root coordinates
/// and refuses a place outside what is shared; presses and wheel turns are refused on a covered area as well.
/// Releases always go through, so nothing stays pressed. Any thread; calls are serialised.
class RemoteControlInputEvent {
public:
    using Event = channel::RemoteControlEvents::Event;
    /// Root coordinates for a viewer's point, or nothing when the point must not be reached.
    using Mapping = std::function<std::optional<QPoint>(QPoint viewerPoint, bool press)>;

    explicit RemoteControlInputEvent(std::unique_ptr<platform::InputInjector> injector);
    ~RemoteControlInputEvent();

    void replay(const Event& event, const Mapping& mapping);
    void onRCKeyDown(unsigned long flags, unsigned long keyCode);
    void onRCKeyUp(unsigned long flags, unsigned long keyCode);
    /// Releases every key and button pressed through this object.
    void releaseAll();

private:
    void key(unsigned long flags, unsigned long keyCode, bool down);
    void button(platform::InputInjector::Button button, bool down, const Event& event, const Mapping& mapping);

    std::mutex m_mutex;
    std::unique_ptr<platform::InputInjector> m_injector;
};

} // namespace session::communicator::remote
