#pragma once

#include "base/Exception.h"

inline constexpr QLatin1StringView excHttpSender{"HttpException"};

/// A malformed HTTP message: a start line or header line that cannot be read, a head or body that the peer cut
/// short, a "Content-Length" that is no length, or a message that cannot be written without changing its meaning.
NEVARO_DECLARE_EXCEPTION(HttpException, Exception, excHttpSender);
