#pragma once

#include "base/XMLItem.h"

namespace session::settings {

/// The element "initial_viewing_direction" of a session profile: how its organizer starts a session.
class InitialViewingDirection {
public:
    static constexpr char kElementName[] = "initial_viewing_direction";

    enum Direction : int {
        /// The organizer shows his own screen: he starts as presenter.
        IVD_SHOW = 0,
        /// The organizer views another participant's screen.
        IVD_VIEW = 1,
        /// The organizer views and controls another participant's screen.
        IVD_VIEW_AND_CONTROL = 2,
        /// The direction is chosen when the session starts.
        IVD_ASK = 3,
    };

    InitialViewingDirection() = delete;

    static XMLItem asXmlItem(int value);
    /// Stores the number of an element named exactly "initial_viewing_direction", without a range check, and
    /// answers true; a text without digits reads as 0. False, leaving `value` as it was, for any other element.
    static bool load(const XMLItem& element, int& value);
};

} // namespace session::settings
