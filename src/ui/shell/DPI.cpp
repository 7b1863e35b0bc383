/*
 * Turns a backing scale factor into the factors for forms, and applies these to lengths, sizes and
 * rectangles. The scaling methods go through one set of factors that is computed once, while
 * `factorsFor` works out any other without touching it.
 */
#include "ui/shell/DPI.h"

namespace tools {

namespace {

constexpr double kBaseDpi = 96.0;
/// Factors closer to 1 than this are taken as 1, so a display a little off 96 DPI keeps the forms' pixels.
constexpr double kSmallestScaling = 1.05;
constexpr double kPenSizePerDpi = 5.0 / 18.0;
/// The platform's backing scale factor: Qt 6 hands the program device-independent pixels.
constexpr double kPlatformScaleFactor = 1.0;

double atLeastNoticeable(double factor)
{
    return factor < kSmallestScaling ? 1.0 : factor;
}

} // namespace

DPI::Factors DPI::factorsFor(double backingScaleFactor)
{
    Factors factors;
    factors.appliedDpi = static_cast<int>(backingScaleFactor * kBaseDpi);
    factors.width = atLeastNoticeable(factors.appliedDpi / kBaseDpi);
    // Heights grow half as much as widths: a backing factor of 1.5 gives 144 DPI, W 1.5, H 1.25, a
    // pen of 40 and a threshold of 1.5.
    factors.height = atLeastNoticeable(factors.width * 0.5 + 0.5);
    factors.penSize = factors.appliedDpi * kPenSizePerDpi;
    factors.threshold = factors.appliedDpi / kBaseDpi;
    return factors;
}

const DPI::Factors& DPI::current()
{
    // The language runs this initialisation once even when several threads arrive together, which
    // is what lets callers on any thread share the result.
    static const Factors factors = factorsFor(kPlatformScaleFactor);
    return factors;
}

double DPI::getWScaleFactorDPI()
{
    return current().width;
}

double DPI::getHScaleFactorDPI()
{
    return current().height;
}

int DPI::getLogicalDPI()
{
    return current().appliedDpi;
}

double DPI::kPenSize()
{
    return current().penSize;
}

double DPI::kThreshold()
{
    return current().threshold;
}

int DPI::scaledWidth(int length)
{
    return static_cast<int>(length * getWScaleFactorDPI());
}

int DPI::scaledHeight(int length)
{
    return static_cast<int>(length * getHScaleFactorDPI());
}

QRect DPI::scaled(const QRect& rectangle)
{
    return {scaledWidth(rectangle.x()), scaledHeight(rectangle.y()), scaledWidth(rectangle.width()),
            scaledHeight(rectangle.height())};
}

QSize DPI::scaled(const QSize& size)
{
    return {scaledWidth(size.width()), scaledHeight(size.height())};
}

} // namespace tools
