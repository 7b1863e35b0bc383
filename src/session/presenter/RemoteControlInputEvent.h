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
/// and refuses a place outside what is shared; presses and wheel turns are refused on a covered area as well, and so
/// are moves while a button is held, so that nothing is dragged onto a covered window: the pointer stays at the last
/// place allowed, and a release there. Releases always go through, so nothing stays pressed.
///
/// Only the participant granted remote control is replayed, and the grant is checked under the same lock as the
/// replay: input that was on its way when control ended (the stop hot key on the GUI thread, while the control thread
/// replays) cannot press anything after `revoke` released everything. Any thread; calls are serialised.
class RemoteControlInputEvent {
public:
    using Event = channel::RemoteControlEvents::Event;
    /// Root coordinates for a viewer's point, or nothing when the point must not be reached. `acts` tells input that
    /// acts on what lies there (a press, a wheel turn, a drag), which a covered area refuses too.
    using Mapping = std::function<std::optional<QPoint>(QPoint viewerPoint, bool acts)>;

    explicit RemoteControlInputEvent(std::unique_ptr<platform::InputInjector> injector);
    ~RemoteControlInputEvent();

    /// From now on `holder`'s input is replayed.
    void grant(int holder);
    /// Ends the grant and releases every key and button pressed through this object.
    void revoke();
    /// Replays one event of `sender`: presses, moves and wheel turns only while `sender` holds the grant.
    void replay(const Event& event, const Mapping& mapping, int sender);
    void onRCKeyDown(unsigned long flags, unsigned long keyCode);
    void onRCKeyUp(unsigned long flags, unsigned long keyCode);
    /// Releases every key and button pressed through this object.
    void releaseAll();

private:
    void key(unsigned long flags, unsigned long keyCode, bool down);
    void button(platform::InputInjector::Button button, bool down, const Event& event, const Mapping& mapping,
                int sender);
    /// Under the lock.
    bool isGranted(int sender) const { return sender != 0 && sender == m_holder; }

    /// Under the lock.
    bool isDragging() const { return m_held != 0; }

    std::mutex m_mutex;
    int m_holder = 0;
    /// The buttons held through this object, one bit each.
    unsigned m_held = 0;
    std::unique_ptr<platform::InputInjector> m_injector;
};

} // namespace session::communicator::remote
