#pragma once

#include "base/Exception.h"
#include "base/Log.h"

#include <QString>

#include <exception>

/// Runs `handle`, the work on bytes that came from a peer, so that whatever those bytes make it throw ends only the
/// handling of that input: an exception that reached an event loop or the end of a thread would end the whole
/// program, and with a server every meeting on it. Answers false, with the exception logged, when `handle` threw;
/// the caller then drops the input, or closes the connection it came on when the stream cannot go on after it.
///
/// `where` names the handler in the log line and `peer` who sent the bytes. A thread's cancellation, which is no
/// exception of ours, passes through.
template <typename Handle>
bool handlePeerInput(const char* where, const QString& peer, Handle&& handle)
{
    try {
        handle();
        return true;
    } catch (const Exception& error) {
        logError("%1: refused the input of %2: %3", where, peer, error.getErrorSender());
    } catch (const std::exception& error) {
        logError("%1: refused the input of %2: %3", where, peer, QString::fromLocal8Bit(error.what()));
    }
    return false;
}
