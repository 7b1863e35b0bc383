/*
 * Scales 96 DPI rectangles for the start forms' controls and sets bold captions, changing only the
 * weight of a label's font.
 */
#include "ui/start/FormGeometry.h"

#include "ui/shell/DPI.h"

#include <QLabel>

namespace start::form {

void place(QWidget& widget, const QRect& rectangle)
{
    widget.setGeometry(tools::DPI::scaled(rectangle));
}

void setBoldText(QLabel& label, const QString& text)
{
    QFont font = label.font();
    font.setBold(true);
    label.setFont(font);
    label.setTextFormat(Qt::PlainText);
    label.setText(text);
}

} // namespace start::form
