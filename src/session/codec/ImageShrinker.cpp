#include "session/codec/ImageShrinker.h"

#include "session/codec/VideoFrame.h"

#include <algorithm>

void ImageShrinker::fillSteps(int n, int m, Array<int, int>& steps)
{
    steps.setCount(std::max(m, 0));
    if (m <= 0)
        return;
    // A Bresenham walk over the source positions: each target position records the first one that reaches it.
    int j = 0;
    int reached = -1;
    long long error = 2LL * m - n - 2;
    for (int i = 0; i < n && j < m; ++i) {
        if (j > reached) {
            steps[j] = i;
            reached = j;
        }
        if (error >= 0) {
            ++j;
            error += 2 - 2LL * n;
        }
        error += 2LL * m - 2;
    }
    // More target than source positions: the ones never reached repeat the last source position.
    for (int k = reached + 1; k < m; ++k)
        steps[k] = reached >= 0 ? steps[reached] : 0;
}

void ImageShrinker::shrink(const VideoFrame& source, VideoFrame& target)
{
    shrink(source.pixels(), source.width(), source.height(), target.pixels(), target.width(), target.height());
}
