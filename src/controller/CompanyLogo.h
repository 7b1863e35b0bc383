#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <optional>

namespace controller {

/// The organizer's logo as it travels to the participants: a 16-byte header with the width and the height as
/// 32-bit big-endian numbers (bytes 8 to 15 zero), then the pixels row by row, each a 32-bit little-endian ARGB word.
struct CompanyLogo {
    static constexpr int kHeaderSize = 16;
    /// Larger pictures are refused: the organizer sends its logo scaled to the logo strip.
    static constexpr int kMaxSide = 2048;
    /// The logo strip the organizer scales its picture to.
    static constexpr int kStripWidth = 250;
    static constexpr int kStripHeight = 61;

    QImage image;

    QByteArray toBytes() const;
    /// Empty when the header is cut, a side is 0 or above `kMaxSide`, or the pixels are fewer than announced.
    static std::optional<CompanyLogo> fromBytes(QByteArrayView payload);
    /// The picture of `fileName` scaled to fit the strip, keeping its proportions; empty when it cannot be read.
    static std::optional<CompanyLogo> fromFile(const QString& fileName);
};

} // namespace controller
