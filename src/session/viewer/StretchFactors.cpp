#include "session/viewer/StretchFactors.h"

#include <algorithm>
#include <cmath>

namespace session::view {

namespace {

constexpr long long kScale = 1000;

int centringMargin(int screenSide, double factor, int clientSide)
{
    const int drawn = static_cast<int>(screenSide / factor);
    return drawn < clientSide ? (clientSide - drawn) / 2 : 0;
}

} // namespace

StretchFactors calcStretchFactors(QSize client, QSize screen, bool keepAspect, bool fullScreen)
{
    StretchFactors factors;
    if (client.isEmpty() || screen.isEmpty())
        return factors;
    long long kx = screen.width() * kScale / client.width();
    long long ky = screen.height() * kScale / client.height();
    if (keepAspect)
        kx = ky = std::max(kx, ky);
    // A picture thousands of times smaller than the window would give a factor of 0.
    kx = std::max(kx, 1LL);
    ky = std::max(ky, 1LL);
    factors.fx = static_cast<double>(kx) / kScale;
    factors.fy = static_cast<double>(ky) / kScale;
    if (fullScreen) {
        factors.ox = centringMargin(screen.width(), factors.fx, client.width());
        factors.oy = centringMargin(screen.height(), factors.fy, client.height());
    }
    return factors;
}

QRect StretchFactors::drawnRect(QSize screen) const
{
    return {ox, oy, static_cast<int>(screen.width() / fx), static_cast<int>(screen.height() / fy)};
}

QPoint StretchFactors::toScreen(QPoint window) const
{
    // As the whiteboard rounds its strokes: + 0.5, truncated toward zero.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): the peers round this way, negative points included
    return {static_cast<int>((window.x() - ox) * fx + 0.5), static_cast<int>((window.y() - oy) * fy + 0.5)};
}

QRect StretchFactors::toWindow(const QRect& screen) const
{
    const int left = static_cast<int>(std::floor(screen.left() / fx)) + ox;
    const int top = static_cast<int>(std::floor(screen.top() / fy)) + oy;
    const int right = static_cast<int>(std::ceil((screen.right() + 1) / fx)) + ox;
    const int bottom = static_cast<int>(std::ceil((screen.bottom() + 1) / fy)) + oy;
    // One more pixel on each side: smooth scaling blends a pixel into its neighbours.
    return QRect(QPoint(left, top), QPoint(right, bottom)).adjusted(-1, -1, 1, 1);
}

} // namespace session::view
