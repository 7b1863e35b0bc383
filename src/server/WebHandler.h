#pragma once

#include "server/WebAnswer.h"
#include "server/WebRequest.h"

#include <functional>
#include <optional>

/// What the web port's connections hand their requests to.
class WebHandler {
public:
    /// Sends the answer to a request. Safe to call after the connection has ended: the answer is then dropped.
    /// Call it once.
    using Responder = std::function<void(const WebAnswer&)>;

    virtual ~WebHandler() = default;

    /// What a head may be followed by, decided before its body is read.
    struct HeadVerdict {
        /// The largest body, in bytes; a longer one ends the connection before its body is read.
        int bodyLimit = 0;
        /// When set, the request gets this answer once its body has been read, and is not handled.
        std::optional<WebAnswer> answer;
    };
    /// Looks at a request whose head has come; the head carries everything but the body. May take into the request
    /// what the head names (a waiting key), so that it serves this request alone.
    virtual HeadVerdict admitHead(WebRequest& head) = 0;
    /// Called on the server's thread once the body has arrived; answers at once or later. The connection reads no
    /// further request until the answer is sent.
    virtual void handle(WebRequest request, Responder respond) = 0;
};
