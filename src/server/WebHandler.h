#pragma once

#include "server/WebAnswer.h"
#include "server/WebRequest.h"

#include <functional>

/// What the web port's connections hand their requests to.
class WebHandler {
public:
    /// Sends the answer to a request. Safe to call after the connection has ended: the answer is then dropped.
    /// Call it once.
    using Responder = std::function<void(const WebAnswer&)>;

    virtual ~WebHandler() = default;

    /// The largest body that a request with this head may carry, in bytes; a longer one ends the connection before
    /// its body is read. The head carries everything but the body.
    virtual int bodyLimit(const WebRequest& head) const = 0;
    /// Called on the server's thread once the body has arrived; answers at once or later. The connection reads no
    /// further request until the answer is sent.
    virtual void handle(WebRequest request, Responder respond) = 0;
};
