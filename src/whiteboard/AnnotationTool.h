#pragma once

#include "session/presenter/OverlayImage.h"
#include "whiteboard/Distance.h"

#include <QImage>
#include <QObject>
#include <QPen>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <optional>

class AnnotationTool;

namespace overlay {

/// The highlighter's window over the whole virtual desktop. While the tool draws it takes the mouse, except over the
/// program's own windows, which stay usable; otherwise its input region is empty, so clicks reach the desktop while
/// the strokes fade. Where no compositor blends it, it is cut to the strokes' pixels. GUI thread.
class Window : public QWidget {
public:
    Window(AnnotationTool& tool, const QRect& geometry);

    void setInputCatching(bool catching);
    bool isCatchingInput() const { return m_catching; }
    /// Where the window takes the mouse while drawing, in its own coordinates: all of it but the program's other
    /// visible windows.
    QRegion catchingRegion() const;
    /// Follows a change of the strokes with the window's shape where that is needed.
    void refreshShape();
    /// The strokes are gone: the next drawing reads the desktop afresh.
    void dropBackdrop();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    /// Follows the program's windows as they open, move and close while drawing.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AnnotationTool& m_tool;
    bool m_catching = false;
    bool m_compositor;
    QPixmap m_backdrop;
    /// The input region last given to the display while drawing.
    std::optional<QRegion> m_applied;
};

} // namespace overlay

/// The presenter's highlighter: a broad translucent yellow marker over the shared screen. Each stroke is drawn as
/// straight segments fitted to the mouse's path; 4 s after the last drawing step the strokes fade out over about 2 s.
/// The picture and its opacity reach the viewers through the presenter's frame code. GUI thread.
class AnnotationTool : public QObject {
    Q_OBJECT

public:
    static constexpr double kOpacity = 0.4;
    static constexpr int kIdleMs = 4000;
    static constexpr int kFadeTickMs = 66;
    static constexpr double kFadeStep = 1.0 / 75;

    /// How long the strokes stay before they fade, and how often the fade steps.
    struct Pace {
        int idleMs = kIdleMs;
        int fadeTickMs = kFadeTickMs;
    };

    AnnotationTool();
    explicit AnnotationTool(Pace pace);
    ~AnnotationTool() override;

    void activateDrawingMode();
    void deactivateDrawingMode();
    bool isDrawingMode() const;
    session::view::overlay::Image getImage() const { return {m_image, std::max(0.0, m_opacity)}; }
    /// Just below 0 on the last tick before the wipe.
    double opacity() const { return m_opacity; }
    WId getOverlayWindowId() const;
    overlay::Window& window() { return *m_window; }
    /// The marker's width in pixels; strokes run through the middle of its cursor.
    int penSize() const { return m_penSize; }

    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void keyPressed(QKeyEvent* event);
    /// `blended` where translucency shows; else the strokes are painted at full strength.
    void paint(QPainter& painter, const QRect& exposed, bool blended) const;

signals:
    void drawingModeStateChanged(bool drawing);
    /// The picture or its opacity changed.
    void imageChanged();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QPoint strokePoint(const QMouseEvent& event) const;
    void proceedDrawing();
    void restartTimers();
    void resetTimer(int& id);

    Pace m_pace;
    std::unique_ptr<overlay::Window> m_window;
    /// The strokes, as large as the desktop; null while there are none.
    QImage m_image;
    double m_opacity = kOpacity;
    int m_fadeTimer = 0;
    int m_idleTimer = 0;
    int m_penSize;
    QPen m_pen;
    QPoint m_segmentStart;
    QPoint m_lastPoint;
    Distance m_fit;
};
