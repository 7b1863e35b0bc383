#pragma once

#include "session/codec/StepMaps.h"

class VideoFrame;

/// Nearest-neighbour reduction: each target pixel is the first source pixel of the block it stands for.
///
/// Keeps its maps from one call to the next and rebuilds them only when a size changes. Belongs to one thread at a
/// time.
class ImageShrinker : public StepMaps {
public:
    ImageShrinker()
        : StepMaps(&fillSteps)
    {
    }

    /// Builds the reduction map of n positions over m into `steps`, grown to m entries.
    static void fillSteps(int n, int m, Array<int, int>& steps);

    /// Fills the target frame at its current size from the source frame; the target is not resized.
    void shrink(const VideoFrame& source, VideoFrame& target);
    void shrink(const unsigned int* source, int sourceWidth, int sourceHeight, unsigned int* target, int targetWidth,
                int targetHeight)
    {
        apply(source, sourceWidth, sourceHeight, target, targetWidth, targetHeight);
    }
};
