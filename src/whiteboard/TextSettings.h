#pragma once

#include <QString>

/// The five settings of a text box's characters; the colour comes from the drawing layer.
struct TextSettings {
    static constexpr double kDefaultPointSize = 14.0;

    QString family;
    double pointSize = kDefaultPointSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    /// The application's default font at 14 points.
    static TextSettings defaults();

    bool operator==(const TextSettings&) const = default;
};
