#pragma once

#include "base/Exception.h"

inline constexpr QLatin1StringView excVideoFrameSender{"VideoFrameException"};

/// The one error of the pixel frame: a copy whose rectangle ends up with a negative width, or a size whose pixel
/// count does not fit an int.
NEVARO_DECLARE_EXCEPTION(VideoFrameException, Exception, excVideoFrameSender);
