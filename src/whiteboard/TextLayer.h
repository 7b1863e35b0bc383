#pragma once

#include "whiteboard/TextSettings.h"

#include <QColor>

class QPixmap;
class QWidget;

/// What a text box needs of the drawing layer that holds it. The layer outlives its text boxes.
class TextLayer {
public:
    virtual ~TextLayer();

    /// The layer's widget: the editor's parent, the box's coordinate space and the tool bar's parent.
    virtual QWidget* layerWidget() = 0;
    /// The settings of the last text box, which the next one starts with; an empty family when there was none.
    virtual TextSettings readFontInfo() const = 0;
    virtual void writeFontInfo(const TextSettings& settings) = 0;
    /// The colour the layer draws in now.
    virtual QColor currentColor() const = 0;
    /// Hands a viewer's rendered text to the layer, which lets the user place it.
    virtual void setTextCursor(const QPixmap& text) = 0;
};
