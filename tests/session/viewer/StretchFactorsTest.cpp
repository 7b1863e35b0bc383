#include "session/viewer/StretchFactors.h"

#include <gmock/gmock.h>

namespace {

using session::view::calcStretchFactors;

struct FitCase {
    QSize client;
    QSize screen;
    bool keepAspect;
    bool fullScreen;
    double fx;
    double fy;
    int ox;
    int oy;
};

TEST(StretchFactorsTest, FitsByWholeThousandthsAndCentresOnlyInFullScreen)
{
    const FitCase cases[] = {
        // Stretched without aspect: each side on its own, truncated to thousandths.
        {{1280, 720}, {1920, 1080}, false, false, 1.5, 1.5, 0, 0},
        {{1000, 700}, {1920, 1080}, false, false, 1.92, 1.542, 0, 0},
        // Keeping the aspect takes the larger factor; in a window the picture stays at the top left.
        {{1000, 700}, {1920, 1080}, true, false, 1.92, 1.92, 0, 0},
        // Full screen centres what is left over: 1080 / 1.92 = 562 of 700 rows.
        {{1000, 700}, {1920, 1080}, true, true, 1.92, 1.92, 0, 69},
        // A small picture is enlarged.
        {{1600, 1200}, {800, 500}, true, true, 0.5, 0.5, 0, 100},
        // Nothing to fit.
        {{0, 0}, {1920, 1080}, true, true, 1.0, 1.0, 0, 0},
        {{800, 600}, {0, 0}, true, true, 1.0, 1.0, 0, 0},
    };
    for (const FitCase& fit : cases) {
        SCOPED_TRACE(testing::Message() << fit.client.width() << "x" << fit.client.height() << " " << fit.screen.width()
                                        << "x" << fit.screen.height());
        const auto factors = calcStretchFactors(fit.client, fit.screen, fit.keepAspect, fit.fullScreen);
        EXPECT_DOUBLE_EQ(factors.fx, fit.fx);
        EXPECT_DOUBLE_EQ(factors.fy, fit.fy);
        EXPECT_EQ(factors.ox, fit.ox);
        EXPECT_EQ(factors.oy, fit.oy);
    }
}

TEST(StretchFactorsTest, MapsWindowPointsAndScreenRectanglesConsistently)
{
    const auto factors = calcStretchFactors({1000, 700}, {1920, 1080}, true, true);
    EXPECT_EQ(factors.drawnRect({1920, 1080}), QRect(0, 69, 1000, 562));
    EXPECT_EQ(factors.toScreen({0, 69}), QPoint(0, 0));
    // (500 - 0) x 1.92 = 960, (350 - 69) x 1.92 = 539.52, rounded as the whiteboard rounds.
    EXPECT_EQ(factors.toScreen({500, 350}), QPoint(960, 540));
    // A box maps to window pixels that cover it and its blended neighbours.
    const QRect box(960, 528, 16, 16);
    const QRect shown = factors.toWindow(box);
    EXPECT_TRUE(shown.contains(QRect(500, 69 + 275, 8, 8)));
    EXPECT_LE(shown.width(), 12);
}

} // namespace
