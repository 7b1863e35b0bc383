#pragma once

#include "base/Exception.h"

namespace session::communicator {

inline constexpr QLatin1StringView excCancelConnectProcessSender{"CancelConnectProcessException"};
inline constexpr QLatin1StringView excDistributedServersSender{"DistributedServersException"};
inline constexpr QLatin1StringView excCancelJoinSender{"CancelJoinException"};
inline constexpr QLatin1StringView excServerUrlSender{"ServerUrlException"};

/// A create, join or reconnection is to stop: the user cancelled or declined, or no usable server was found.
NEVARO_DECLARE_EXCEPTION(CancelConnectProcessException, Exception, excCancelConnectProcessSender);
/// The session directory answered with an error code; the listener has been told of it.
NEVARO_DECLARE_EXCEPTION(DistributedServersException, Exception, excDistributedServersSender);
/// The session is reserved and its presenter has not started it yet; the join waits and asks again.
NEVARO_DECLARE_EXCEPTION(CancelJoinException, Exception, excCancelJoinSender);
/// Every directory address has been tried.
NEVARO_DECLARE_EXCEPTION(ServerUrlException, Exception, excServerUrlSender);

} // namespace session::communicator
