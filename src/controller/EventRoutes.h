#pragma once

#include "controller/EventCode.h"

#include <functional>
#include <map>

namespace controller {

class ControllerEvent;

/// Which handler each event code reaches. Every service of the controller adds the handlers of its own events, so
/// that the dispatcher knows no service's insides. GUI thread.
class EventRoutes {
public:
    using Handler = std::function<void(const ControllerEvent&)>;

    /// Adds the handler of `code`; a code is routed once, and a second route for it is a programming error.
    void add(EventCode code, Handler handler);
    /// Runs the handler of the event's code; false when the code has none, which is no error.
    bool dispatch(const ControllerEvent& event) const;
    bool has(int code) const { return m_handlers.contains(code); }

private:
    std::map<int, Handler> m_handlers;
};

} // namespace controller
