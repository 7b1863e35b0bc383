#pragma once

#include "whiteboard/GFrame.h"
#include "whiteboard/GObject.h"
#include "whiteboard/TextSettings.h"

#include <QPointer>
#include <QSize>

#include <optional>

class QTextCharFormat;
class QTextEdit;
class TextLayer;
class TextToolBar;

/// The presenter's text box: a borderless rich-text editor on the drawing layer inside a dashed frame with handles.
/// When the presenter is done the text is painted into the layer's image like a shape; it is never sent.
///
/// The layer owns the object and routes the mouse to it; the editor is a child of the layer's widget and goes with
/// the object. GUI thread only.
class GText : public GObject {
public:
    /// Boxes dragged smaller than this in both directions take this size.
    static constexpr QSize kMinimumBox{200, 50};
    /// The editor's padding, which the final paint matches.
    static constexpr int kPadding = 4;
    /// Text typed in the erasing colour shows in this colour until it is painted.
    static QColor erasingStandIn() { return QColor(161, 178, 193); }

    explicit GText(TextLayer& layer);
    ~GText() override;

    /// Live, the frame (the editor shows the text); final, the text itself, clipped to the box.
    void draw(QPainter& painter, bool live) override;
    QRect getEnclosingRect(bool whole) const override;
    void setStartPoint(const QPoint& point) override;
    void setEndPoint(const QPoint& point) override;

    /// Loads the layer's last settings, or the defaults, as the format of what is typed next.
    void setTextProperties();
    static QString getDefaultFontFamily();
    /// Applies a partial format to all of the box's text and to what is typed next.
    void mergeFormat(const QTextCharFormat& format);
    void positionOverRect(const QPoint& point);
    /// Puts the smaller coordinates into the start point.
    void normalizeCoord();
    /// Gives a box dragged smaller than the minimum the minimum size, kept on the layer; true when it did.
    bool verifyInitialSize();
    /// Places the editor on the box and shows it.
    void resizeTextBox();
    /// Shows the font bar above the box, or below it near the desktop's top, kept on the desktop.
    void showToolbar();
    void getFocus();
    /// Empties and hides the editor for a new box.
    void initilizeTextBox();

    void onBtnBoldToggled(bool on);
    void onBtnItalicToggled(bool on);
    void onBtnUnderlineToggled(bool on);
    void onFontFamilyChanged(const QString& family);
    void onFontSizeChanged(const QString& size);
    void onTextChanged();

    QTextEdit* editor() const { return m_editor; }
    TextToolBar* toolBar() const { return m_toolBar; }
    const TextSettings& settings() const { return m_settings; }
    GFrame::Hit hitResult() const { return m_hitResult; }
    int handle() const { return m_handle; }
    bool isNewBox() const { return m_newBox; }
    void setNewBox(bool newBox) { m_newBox = newBox; }
    QPoint lastMousePosition() const { return m_lastMousePosition; }
    void setLastMousePosition(const QPoint& position) { m_lastMousePosition = position; }

private:
    void storeSettings();

    TextLayer& m_layer;
    QPointer<QTextEdit> m_editor;
    QPointer<TextToolBar> m_toolBar;
    GFrame m_frame;
    /// The text's size at the last final paint.
    std::optional<QSize> m_renderedSize;
    QPoint m_lastMousePosition;
    int m_handle = -1;
    GFrame::Hit m_hitResult = GFrame::Hit::Frame;
    bool m_newBox = true;
    TextSettings m_settings = TextSettings::defaults();
};
