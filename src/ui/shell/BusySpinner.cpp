/*
 * Paints a ring of strokes fading behind a leading one, which a timer moves on. Starting and
 * stopping set a wish that outlasts hiding; the timer follows it only while the widget is visible,
 * so the show event resumes what the hide event paused.
 */
#include "ui/shell/BusySpinner.h"

#include "ui/shell/DPI.h"

#include <QPainter>

namespace {

constexpr int kStrokeCount = 12;
constexpr int kStepMilliseconds = 80;
constexpr int kSide = 24;
constexpr QColor kStrokeColor{80, 105, 138};
/// The faintest stroke keeps this share of the colour's opacity.
constexpr double kFaintestOpacity = 0.15;

} // namespace

BusySpinner::BusySpinner(QWidget* parent)
    : QWidget(parent)
{
    setFixedSize(sizeHint());
    m_timer.setInterval(kStepMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        // Twelve steps of 80 ms make a full turn in 960 ms.
        m_leadingStroke = (m_leadingStroke + 1) % kStrokeCount;
        update();
    });
}

QSize BusySpinner::sizeHint() const
{
    return {tools::DPI::scaledWidth(kSide), tools::DPI::scaledWidth(kSide)};
}

void BusySpinner::start()
{
    m_spinning = true;
    if (isVisible() && !m_timer.isActive())
        m_timer.start();
}

void BusySpinner::stop()
{
    // No repaint is asked for, so the ring stays painted at its last step.
    m_spinning = false;
    m_timer.stop();
}

void BusySpinner::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_spinning && !m_timer.isActive())
        m_timer.start();
}

void BusySpinner::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_timer.stop();
}

void BusySpinner::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A side of 24 gives strokes from radius 5.5 to 11 and a pen 2.4 wide.
    const double side = std::min(width(), height());
    const double outer = side / 2 - 1;
    const double inner = outer * 0.5;
    QPen pen(kStrokeColor, std::max(2.0, side / 10), Qt::SolidLine, Qt::RoundCap);
    painter.translate(width() / 2.0, height() / 2.0);
    for (int stroke = 0; stroke < kStrokeCount; ++stroke) {
        // The leading stroke is opaque; those behind it fade out around the ring.
        const int behind = (m_leadingStroke - stroke + kStrokeCount) % kStrokeCount;
        // The leading stroke gets 1.0, and the one 11 behind gets 0.15.
        const double opacity = 1.0 - (1.0 - kFaintestOpacity) * behind / (kStrokeCount - 1);
        QColor color = kStrokeColor;
        color.setAlphaF(static_cast<float>(opacity));
        pen.setColor(color);
        painter.setPen(pen);
        painter.save();
        painter.rotate(360.0 * stroke / kStrokeCount);
        // The round cap reaches half a pen width past the end, so the line stops that much
        // earlier.
        painter.drawLine(QPointF(0, -inner), QPointF(0, -outer + pen.widthF() / 2));
        painter.restore();
    }
}
