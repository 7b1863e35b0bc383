/*
 * Turns a viewer's wire events into calls on the platform's input injector. `replay` sorts events
 * by kind and hands mouse buttons to `button`, while `onRCKeyDown` and `onRCKeyUp` lead in through
 * `key`. One mutex guards the holder, the mask of held buttons and the injector. The mapping is
 * the caller's code and runs outside that mutex, so the grant is looked at once the lock is taken
 * afterwards.
 */
#include "session/presenter/RemoteControlInputEvent.h"

namespace session::communicator::remote {

namespace {

using channel::RemoteControlEvents;
using platform::InputInjector;

// The flags are independent bits, so Shift together with Control gives both modifiers; bits not
// tested here are dropped.
InputInjector::Modifiers modifiersOf(unsigned long flags)
{
    InputInjector::Modifiers modifiers;
    if (flags & RemoteControlEvents::kShift)
        modifiers |= InputInjector::Modifier::Shift;
    if (flags & RemoteControlEvents::kControl)
        modifiers |= InputInjector::Modifier::Control;
    if (flags & RemoteControlEvents::kAlt)
        modifiers |= InputInjector::Modifier::Alt;
    if (flags & RemoteControlEvents::kMeta)
        modifiers |= InputInjector::Modifier::Meta;
    return modifiers;
}

} // namespace

RemoteControlInputEvent::RemoteControlInputEvent(std::unique_ptr<platform::InputInjector> injector)
    : m_injector(std::move(injector))
{
}

RemoteControlInputEvent::~RemoteControlInputEvent()
{
    // The body runs before the members are destroyed, so the injector is still there to let go of
    // what is held.
    releaseAll();
}

void RemoteControlInputEvent::key(unsigned long flags, unsigned long keyCode, bool down)
{
    std::lock_guard lock(m_mutex);
    // Only the low byte names the key: 0x141 is injected as 0x41.
    m_injector->setKey(static_cast<platform::VirtualKey>(keyCode & 0xFF), down, modifiersOf(flags));
}

void RemoteControlInputEvent::onRCKeyDown(unsigned long flags, unsigned long keyCode)
{
    key(flags, keyCode, true);
}

void RemoteControlInputEvent::onRCKeyUp(unsigned long flags, unsigned long keyCode)
{
    key(flags, keyCode, false);
}

void RemoteControlInputEvent::button(InputInjector::Button button, bool down, const Event& event,
                                     const Mapping& mapping, int sender)
{
    // A release ends a drag: where a press would be refused, the button comes up where the pointer is.
    const std::optional<QPoint> at = mapping(QPoint(event.x, event.y), true);
    std::lock_guard lock(m_mutex);
    // A press needs the grant, looked at under the lock: control may have ended while the place was mapped.
    const bool granted = isGranted(sender);
    if (down && (!at || !granted))
        return;
    if (at && granted)
        m_injector->movePointer(*at);
    m_injector->setButton(button, down);
    // One bit for each button: an enumerator of 2 gives the mask 4. A repeated press sets the same
    // bit again, so a single release clears it.
    const unsigned bit = 1U << static_cast<unsigned>(button);
    m_held = down ? m_held | bit : m_held & ~bit;
}

void RemoteControlInputEvent::grant(int holder)
{
    std::lock_guard lock(m_mutex);
    // 0 stands for nobody: `isGranted` refuses a sender of 0 even while no one holds the grant.
    m_holder = holder;
}

void RemoteControlInputEvent::revoke()
{
    std::lock_guard lock(m_mutex);
    // The holder is cleared and everything released in one hold of the lock, so no replayed press
    // fits in between.
    m_holder = 0;
    m_held = 0;
    if (m_injector != nullptr)
        m_injector->releaseAll();
}

void RemoteControlInputEvent::replay(const Event& event, const Mapping& mapping, int sender)
{
    using Kind = RemoteControlEvents::Kind;
    switch (event.kind) {
    case Kind::MouseMove: {
        // The lock is held just for this read: the mapping runs without it, and the mutex, which
        // is not recursive, is taken again below.
        const bool dragging = [this] {
            std::lock_guard lock(m_mutex);
            return isDragging();
        }();
        const std::optional<QPoint> at = mapping(QPoint(event.x, event.y), dragging);
        std::lock_guard lock(m_mutex);
        if (at && isGranted(sender))
            m_injector->movePointer(*at);
        break;
    }
    case Kind::LeftDown:
    case Kind::LeftUp:
        button(InputInjector::Button::Left, event.kind == Kind::LeftDown, event, mapping, sender);
        break;
    case Kind::RightDown:
    case Kind::RightUp:
        button(InputInjector::Button::Right, event.kind == Kind::RightDown, event, mapping, sender);
        break;
    case Kind::MiddleDown:
    case Kind::MiddleUp:
        button(InputInjector::Button::Middle, event.kind == Kind::MiddleDown, event, mapping, sender);
        break;
    case Kind::Wheel: {
        const std::optional<QPoint> at = mapping(QPoint(event.x, event.y), true);
        std::lock_guard lock(m_mutex);
        if (!at || !isGranted(sender))
            break;
        m_injector->movePointer(*at);
        // The flag picks the axis: a value of 120 becomes scroll(0, 120) with it and scroll(120,
        // 0) without it.
        const bool sideways = (event.flags & RemoteControlEvents::kHorizontal) != 0;
        m_injector->scroll(sideways ? 0 : event.value, sideways ? event.value : 0);
        break;
    }
    case Kind::KeyDown:
    case Kind::KeyUp: {
        const bool down = event.kind == Kind::KeyDown;
        std::lock_guard lock(m_mutex);
        // A key going up passes without the grant, a key going down does not.
        if (!down || isGranted(sender))
            m_injector->setKey(static_cast<platform::VirtualKey>(event.value & 0xFF), down, modifiersOf(event.flags));
        break;
    }
    }
}

void RemoteControlInputEvent::releaseAll()
{
    std::lock_guard lock(m_mutex);
    // The holder stays as it is, so a granted viewer can press again afterwards; `revoke` also
    // ends the grant.
    m_held = 0;
    if (m_injector != nullptr)
        m_injector->releaseAll();
}

} // namespace session::communicator::remote
