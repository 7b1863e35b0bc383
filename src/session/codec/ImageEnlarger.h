#pragma once

#include "session/codec/StepMaps.h"

class VideoFrame;

/// Nearest-neighbour enlargement: each source pixel covers a block of target pixels.
///
/// Keeps its maps from one call to the next and rebuilds them only when a size changes. Belongs to one thread at a
/// time.
class ImageEnlarger : public StepMaps {
public:
    ImageEnlarger()
        : StepMaps(&fillSteps)
    {
    }

    /// Builds the enlargement map of n positions over m into `steps`, grown to m entries.
    static void fillSteps(int n, int m, Array<int, int>& steps);

    /// Fills the target frame at its current size from the source frame; the target is not resized.
    void enlarge(const VideoFrame& source, VideoFrame& target);
    void enlarge(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target, int targetWidth,
                 int targetHeight)
    {
        apply(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight);
    }
};
