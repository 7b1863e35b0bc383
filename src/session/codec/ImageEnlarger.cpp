#include "session/codec/ImageEnlarger.h"

#include "session/codec/VideoFrame.h"

#include <algorithm>

void ImageEnlarger::fillSteps(int n, int m, Array<int, int>& steps)
{
    steps.setCount(std::max(m, 0));
    // A Bresenham walk over the target positions, each recording the source position it has reached.
    int i = 0;
    long long error = 2LL * n - m - 2;
    for (int k = 0; k < m; ++k) {
        steps[k] = std::clamp(i, 0, std::max(n - 1, 0));
        if (error >= 0) {
            ++i;
            error += 2 - 2LL * m;
        }
        error += 2LL * n - 2;
    }
}

void ImageEnlarger::enlarge(const VideoFrame& source, VideoFrame& target)
{
    enlarge(source.pixels(), source.width(), source.height(), target.pixels(), target.width(), target.height());
}
