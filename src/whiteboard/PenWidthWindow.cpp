#include "whiteboard/PenWidthWindow.h"

#include "whiteboard/PickerWindowFlags.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

/// Almost opaque, so that the window stays translucent where a compositor runs.
constexpr qreal kBackgroundOpacity = 0.99;
/// The bar's ends keep this distance from the sample's sides.
constexpr int kBarMargin = 3;
constexpr QColor kSeparatorColor(0xD0, 0xD0, 0xD0);

} // namespace

PenWidthWindow::PenWidthWindow(QWidget* parent)
    : QFrame(parent, kPickerWindowFlags)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kStepHeight, kSteps * kStepHeight);
    hide();
}

PenWidthWindow::~PenWidthWindow() = default;

int PenWidthWindow::stepOfWidth(int width)
{
    return std::clamp(width / kWidthPerStep, 0, kSteps - 1);
}

QPixmap PenWidthWindow::sample(int step)
{
    QPixmap pixmap(kSampleSize, kSampleSize);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    const int width = widthOfStep(std::clamp(step, 0, kSteps - 1));
    // A stroke with round ends on whole pixel rows, centred: odd widths lie symmetrically around the middle row.
    const int top = (kSampleSize - width) / 2;
    const qreal radius = width / 2.0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(kBarMargin, top, kSampleSize - 2 * kBarMargin, width), radius, radius);
    return pixmap;
}

void PenWidthWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    if (!rect().contains(position)) {
        hide();
        QFrame::mousePressEvent(event);
        return;
    }
    emit newChosenWidth(widthOfStep(std::min(position.y() / kStepHeight, kSteps - 1)));
    hide();
}

void PenWidthWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QFrame::keyPressEvent(event);
}

void PenWidthWindow::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setOpacity(kBackgroundOpacity);
    painter.fillRect(rect(), Qt::white);
    painter.setOpacity(1.0);
    for (int step = 0; step < kSteps; ++step)
        painter.drawPixmap(0, step * kStepHeight, sample(step));
    // The one-pixel gaps between samples part them.
    painter.setPen(kSeparatorColor);
    for (int step = 1; step < kSteps; ++step)
        painter.drawLine(0, step * kStepHeight - 1, width() - 1, step * kStepHeight - 1);
    // Over a white desktop the frame keeps the picker's edge visible.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PenWidthWindow::changeEvent(QEvent* event)
{
    // The owner activates the picker when it shows it; another window taking over closes it.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        hide();
    QFrame::changeEvent(event);
}
