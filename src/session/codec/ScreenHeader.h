#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>
#include <optional>

/// The 6 bytes that announce the presenter's screen before box streams: width and height in pixels (16 bits each,
/// big-endian), the scale factor of every JPEG box that follows, and the presenter's zoom in percent, which is only
/// informative. The presenter sends one before its first stream, whenever the screen size changes, and before every
/// stream that carries the whole screen.
struct ScreenHeader {
    static constexpr int kSize = 6;
    /// The factor the presenter uses; its encoder calls it quality 90.
    static constexpr std::uint8_t kDefaultScaleFactor = 26;

    int width = 0;
    int height = 0;
    std::uint8_t scaleFactor = kDefaultScaleFactor;
    std::uint8_t zoomPercent = 100;

    /// Width and height are cut to 16 bits.
    QByteArray toBytes() const;
    /// Empty when fewer than 6 bytes are given; bytes after the sixth are ignored.
    static std::optional<ScreenHeader> fromBytes(QByteArrayView bytes);

    bool operator==(const ScreenHeader&) const = default;
};
