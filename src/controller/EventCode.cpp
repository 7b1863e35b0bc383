#include "controller/EventCode.h"

#include <algorithm>
#include <array>
#include <utility>

namespace controller {

namespace {

struct EventName {
    int code;
    QLatin1StringView name;
};

constexpr std::array kEventNames{
#define NEVARO_EVENT_NAME(name, value) EventName{value, QLatin1StringView(#name)},
    NEVARO_CONTROLLER_EVENTS(NEVARO_EVENT_NAME)
#undef NEVARO_EVENT_NAME
};

static_assert(std::ranges::is_sorted(kEventNames, {}, &EventName::code), "the list is kept in number order");

const EventName* find(int code)
{
    const auto* found = std::ranges::lower_bound(kEventNames, code, {}, &EventName::code);
    return found != kEventNames.end() && found->code == code ? found : nullptr;
}

} // namespace

bool isEventCode(int code)
{
    return find(code) != nullptr;
}

QLatin1StringView eventCodeName(int code)
{
    const EventName* found = find(code);
    return found ? found->name : QLatin1StringView();
}

} // namespace controller
