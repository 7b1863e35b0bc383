#include "whiteboard/AnnotationTool.h"

#include "platform/WindowShape.h"
#include "whiteboard/CursorImage.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

#include <cmath>

namespace {

/// How far, in pixels, the path may stray from the straight line before a new segment begins.
double threshold()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? 1.0 : std::max(1.0, screen->devicePixelRatio());
}

int markerSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double ratio = screen == nullptr ? 1.0 : std::max(1.0, screen->devicePixelRatio());
    return static_cast<int>(96 * ratio * 5 / 18);
}

/// The marker's cursor, a translucent yellow disc of the pen's width. Its hot spot is its corner: the stroke, which
/// runs half a pen right of and below the mouse, runs through the disc's middle.
QCursor markerCursor(int size)
{
    return whiteboard::cursor::make(QStringLiteral(":/images/annotation_tool/cursor_annotation_tool.svg"),
                                    QSize(size, size));
}

/// The windows that cover the desktop as this one does: the whiteboard's layer and another highlighter. Leaving them
/// out would leave nothing to draw on.
bool isDesktopOverlay(const QWidget& window)
{
    return window.objectName() == QLatin1StringView("AnnotationOverlay") ||
           window.objectName() == QLatin1StringView("WhiteboardLayer");
}

QRect virtualDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? QRect(0, 0, 1, 1) : screen->virtualGeometry();
}

} // namespace

namespace overlay {

Window::Window(AnnotationTool& tool, const QRect& geometry)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_tool(tool)
    , m_compositor(platform::WindowShape::hasCompositor())
{
    setObjectName(QStringLiteral("AnnotationOverlay"));
    if (m_compositor)
        setAttribute(Qt::WA_TranslucentBackground);
    setGeometry(geometry);
}

void Window::setInputCatching(bool catching)
{
    if (!m_compositor && catching && !m_catching) {
        // Nothing blends the window here: while drawing it shows a snapshot of the desktop under the strokes, read
        // with the window cut away.
        if (isVisible()) {
            platform::WindowShape::setVisibleRegion(winId(), QRegion());
            QGuiApplication::sync();
        }
        if (QScreen* screen = QGuiApplication::primaryScreen())
            m_backdrop = screen->grabWindow(0, x(), y(), width(), height());
    }
    if (catching != m_catching) {
        if (catching)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }
    m_catching = catching;
    m_applied.reset();
    refreshShape();
}

QRegion Window::catchingRegion() const
{
    QRegion region(rect());
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window == this || !window->isVisible() || window->isMinimized() || isDesktopOverlay(*window))
            continue;
        region -= window->frameGeometry().translated(-geometry().topLeft());
    }
    return region;
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        if (watched != this && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            refreshShape();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Window::dropBackdrop()
{
    m_backdrop = QPixmap();
}

void Window::refreshShape()
{
    if (!isVisible())
        return;
    if (!m_catching) {
        m_applied.reset();
        platform::WindowShape::setInputPassThrough(winId(), true);
    } else {
        // Strokes call this on every move: the display hears only of a change.
        const QRegion catching = catchingRegion();
        if (m_applied && *m_applied == catching)
            return;
        m_applied = catching;
        platform::WindowShape::setInputRegion(winId(), catching);
        // The snapshot under the strokes would hide the program's windows as they were when drawing began.
        if (!m_compositor)
            platform::WindowShape::setVisibleRegion(winId(), catching);
        return;
    }
    if (m_compositor)
        return;
    const QImage strokes = m_tool.getImage().image;
    platform::WindowShape::setVisibleRegion(winId(), QRegion(QBitmap::fromImage(strokes.createAlphaMask())));
}

void Window::mousePressEvent(QMouseEvent* event)
{
    m_tool.mousePressed(event);
}

void Window::mouseMoveEvent(QMouseEvent* event)
{
    m_tool.mouseMoved(event);
}

void Window::keyPressEvent(QKeyEvent* event)
{
    m_tool.keyPressed(event);
}

void Window::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (m_backdrop.isNull())
        painter.fillRect(event->rect(), Qt::transparent);
    else
        painter.drawPixmap(event->rect(), m_backdrop, event->rect());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Without a compositor the strokes blend into the snapshot under them, which they keep until they are wiped.
    m_tool.paint(painter, event->rect(), m_compositor || !m_backdrop.isNull());
}

void Window::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_applied.reset();
    refreshShape();
}

} // namespace overlay

AnnotationTool::AnnotationTool()
    : AnnotationTool(Pace{})
{
}

AnnotationTool::AnnotationTool(Pace pace)
    : m_pace(pace)
    , m_penSize(markerSize())
    , m_pen(QBrush(QColor(255, 255, 0)), m_penSize, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)
{
    m_window = std::make_unique<overlay::Window>(*this, virtualDesktop());
}

AnnotationTool::~AnnotationTool() = default;

WId AnnotationTool::getOverlayWindowId() const
{
    return m_window->winId();
}

bool AnnotationTool::isDrawingMode() const
{
    return m_window->isCatchingInput();
}

void AnnotationTool::activateDrawingMode()
{
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    m_window->setFocus(Qt::OtherFocusReason);
    m_window->setInputCatching(true);
    m_window->update();
    m_window->setCursor(markerCursor(m_penSize));
    emit drawingModeStateChanged(true);
}

void AnnotationTool::deactivateDrawingMode()
{
    m_window->setInputCatching(false);
    m_window->update();
    m_window->setCursor(Qt::ArrowCursor);
    emit drawingModeStateChanged(false);
}

QPoint AnnotationTool::strokePoint(const QMouseEvent& event) const
{
    // The marker's cursor has its hot spot at its corner; the stroke runs through its middle.
    const int half = m_penSize / 2;
    return event.position().toPoint() + QPoint(half, half);
}

void AnnotationTool::mousePressed(QMouseEvent* event)
{
    if (!isDrawingMode())
        return;
    if (event->buttons() & Qt::RightButton) {
        deactivateDrawingMode();
        return;
    }
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = strokePoint(*event);
    m_segmentStart = point;
    m_lastPoint = point + QPoint(1, 0);
    m_fit.reset(point);
    proceedDrawing();
}

void AnnotationTool::mouseMoved(QMouseEvent* event)
{
    if (!isDrawingMode() || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint point = strokePoint(*event);
    const double distance = m_fit.rms(point);
    if (std::isfinite(distance) && distance <= threshold()) {
        m_fit.add(m_lastPoint);
    } else {
        m_segmentStart = m_lastPoint;
        m_fit.reset(m_lastPoint);
    }
    m_lastPoint = point;
    proceedDrawing();
}

void AnnotationTool::keyPressed(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        deactivateDrawingMode();
}

void AnnotationTool::proceedDrawing()
{
    restartTimers();
    // The picture is as large as the desktop: it exists only while there are strokes.
    if (m_image.isNull()) {
        m_image = QImage(m_window->size(), QImage::Format_ARGB32_Premultiplied);
        m_image.fill(Qt::transparent);
    }
    {
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(m_pen);
        painter.drawLine(m_segmentStart, m_lastPoint);
    }
    if (m_opacity < kOpacity) {
        m_opacity = kOpacity;
        m_window->update();
    } else {
        m_window->update(
            QRect(m_segmentStart, m_lastPoint).normalized().adjusted(-m_penSize, -m_penSize, m_penSize, m_penSize));
    }
    m_window->refreshShape();
    emit imageChanged();
}

void AnnotationTool::restartTimers()
{
    resetTimer(m_fadeTimer);
    resetTimer(m_idleTimer);
    m_idleTimer = startTimer(m_pace.idleMs);
}

void AnnotationTool::resetTimer(int& id)
{
    if (id != 0)
        killTimer(id);
    id = 0;
}

void AnnotationTool::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_idleTimer) {
        resetTimer(m_idleTimer);
        m_fadeTimer = startTimer(m_pace.fadeTickMs);
        return;
    }
    if (event->timerId() != m_fadeTimer)
        return;
    if (m_opacity <= 0) {
        m_segmentStart = m_lastPoint = QPoint();
        m_image = QImage();
        m_opacity = kOpacity;
        resetTimer(m_fadeTimer);
        if (!isDrawingMode())
            m_window->dropBackdrop();
        m_window->refreshShape();
    } else {
        // Thirty steps leave a rounding rest above 0, the 31st goes just below it, and the 32nd tick wipes.
        m_opacity -= kFadeStep;
    }
    m_window->update();
    emit imageChanged();
}

void AnnotationTool::paint(QPainter& painter, const QRect& exposed, bool blended) const
{
    // A window cut to the strokes shows them over nothing: the fade then shows as a fading to black would, so the
    // strokes keep their strength until they are wiped.
    painter.setOpacity(blended ? std::max(0.0, m_opacity) : 1.0);
    painter.drawImage(exposed, m_image, exposed);
}
