#pragma once

#include <QEvent>

/// An event that carries work of its own to the thread of the object that receives it: how worker threads have code
/// run on the GUI thread.
///
/// A worker builds a subclass with `new` and posts it with `QCoreApplication::postEvent` to an object that lives on
/// the GUI thread; Qt deletes it after delivery. The receiver's `customEvent()` hands every event to `execute()`.
/// Every instance, of any subclass, has the one type `polimorfEventType()`.
class PolimorfEvent : public QEvent {
public:
    PolimorfEvent();

    /// The event type of every PolimorfEvent, registered with Qt by the first call from any thread.
    static QEvent::Type polimorfEventType();
    /// For a receiver's `customEvent()`: accepts and runs `event` when it is a PolimorfEvent; false for others.
    static bool execute(QEvent* event);

    /// The work, on the receiving object's thread.
    virtual void executeEvent() = 0;
};
