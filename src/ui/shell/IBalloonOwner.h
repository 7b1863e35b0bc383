#pragma once

#include <QString>

class QWidget;

/// What a help balloon needs of the panel widget it explains; panel widgets implement it.
class IBalloonOwner {
public:
    /// The widget itself: the balloon's parent, and what it points at.
    virtual QWidget* balloonOwnerWidget() = 0;
    /// The balloon's key in the settings group "BALLOON_TOOLTIPS"; empty for a widget whose balloon never shows.
    virtual QString getBalloonConfigItem() const = 0;
    /// The height of the title strip across the widget's top; the balloon points at its middle.
    virtual int getLabelHeight() const = 0;

protected:
    ~IBalloonOwner() = default;
};
