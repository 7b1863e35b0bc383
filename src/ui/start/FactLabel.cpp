/*
 * Paints a one-line text cut to the label's width; shownText() does the cutting, and painting and
 * tool tip both follow from comparing its result with the full text.
 */
#include "ui/start/FactLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

FactLabel::FactLabel(QWidget* parent)
    : QLabel(parent)
{
    // Markup would be measured and cut as raw characters.
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

QString FactLabel::shownText() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

bool FactLabel::isElided() const
{
    return shownText() != text();
}

void FactLabel::paintEvent(QPaintEvent* event)
{
    if (!isElided()) {
        QLabel::paintEvent(event);
        return;
    }
    // QLabel's own painting is bypassed here, so the frame must be drawn too.
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

bool FactLabel::event(QEvent* event)
{
    // Only a cut text explains itself; a whole one needs no tip.
    if (event->type() == QEvent::ToolTip) {
        if (isElided())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}
