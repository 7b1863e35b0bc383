#pragma once

#include "base/Exception.h"

inline constexpr QLatin1StringView excSecureWebClientSender{"SecureWebClientException"};

/// The web service handed out a random key of the wrong length, or answered with bytes that are neither a plain XML
/// text nor an envelope under the exchange key (empty, shorter than the header, not whole blocks, a length field
/// that the blocks do not hold).
NEVARO_DECLARE_EXCEPTION(SecureWebClientException, Exception, excSecureWebClientSender);
