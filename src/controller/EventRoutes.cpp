#include "controller/EventRoutes.h"

#include "controller/ControllerEvent.h"

#include <utility>

namespace controller {

void EventRoutes::add(EventCode code, Handler handler)
{
    const bool added = m_handlers.emplace(code, std::move(handler)).second;
    Q_ASSERT_X(added, "EventRoutes::add", "an event code is routed once");
    Q_UNUSED(added);
}

bool EventRoutes::dispatch(const ControllerEvent& event) const
{
    const auto found = m_handlers.find(event.code());
    if (found == m_handlers.end())
        return false;
    found->second(event);
    return true;
}

} // namespace controller
