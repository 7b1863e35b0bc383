#pragma once

#include "app/AutoJoinRequest.h"

namespace application::autojoin {

/// The part of the session controller that a link delivered while the program runs reaches. Called on the GUI thread.
class IAutoJoinController {
public:
    virtual ~IAutoJoinController() = default;

    /// True while no session is running or being joined: only then may a link change the key, the password or the
    /// screen name.
    virtual bool isIdle() const = 0;
    /// Keeps the request's key, password and (when not empty) screen name, and joins the session.
    virtual void joinFromAutoJoin(const AutoJoinRequest& request) = 0;
};

} // namespace application::autojoin
