#pragma once

namespace controller {

class EventRoutes;

/// One service of the controller: the state it keeps for the running session and the events it handles.
///
/// A service keeps everything a session leaves behind in one value of its own state type, so that forgetting a
/// session is assigning a fresh value. GUI thread.
class IControllerService {
public:
    virtual ~IControllerService() = default;

    /// Adds the handlers of the service's events; once, when the controller is made.
    virtual void addRoutes(EventRoutes& routes) = 0;
    /// Forgets the session: the state becomes its fresh value. May run several times for one session.
    virtual void resetSessionState() = 0;
};

} // namespace controller
