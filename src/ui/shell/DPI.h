#pragma once

#include <QRect>
#include <QSize>

namespace tools {

/// The scaling of forms laid out at 96 DPI. Qt scales for high DPI itself, so the platform's backing scale factor is
/// 1 and the factors come out at 1; they stay in the code so that every form scales one way, and `factorsFor` tells
/// what another backing scale factor would give.
///
/// Each value is computed on its first use and never again, even when screens change. Any thread.
class DPI {
public:
    /// What one backing scale factor gives.
    struct Factors {
        /// 96 times the backing scale factor, truncated.
        int appliedDpi = 0;
        /// W: widths and x positions. 1 when it would be below 1.05.
        double width = 1;
        /// H: heights and y positions, W × 0.5 + 0.5. 1 when that would be below 1.05.
        double height = 1;
        /// The annotation pen: the applied DPI × 5 / 18.
        double penSize = 0;
        /// The annotation straightening threshold: the applied DPI / 96.
        double threshold = 1;
    };

    DPI() = delete;

    static Factors factorsFor(double backingScaleFactor);

    static double getWScaleFactorDPI();
    static double getHScaleFactorDPI();
    static int getLogicalDPI();
    static double kPenSize();
    static double kThreshold();

    /// (int(x × W), int(y × H), int(width × W), int(height × H)), each product truncated on its own.
    static QRect scaled(const QRect& rectangle);
    /// (int(width × W), int(height × H)).
    static QSize scaled(const QSize& size);
    /// int(length × W): widths, and both sides of square elements.
    static int scaledWidth(int length);
    /// int(length × H).
    static int scaledHeight(int length);

private:
    static const Factors& current();
};

} // namespace tools
