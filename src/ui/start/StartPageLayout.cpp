#include "ui/start/StartPageLayout.h"

#include "ui/shell/DPI.h"
#include "ui/shell/PanelTitle.h"

#include <QWidget>

namespace start_page {

void place(QWidget& widget, const QRect& rect)
{
    widget.setGeometry(tools::DPI::scaled(rect));
}

void fixPage(QWidget& page, PanelTitle& title, int height)
{
    page.setFixedSize(tools::DPI::scaledWidth(kWidth), tools::DPI::scaledHeight(height));
    title.setGeometry(QRect(title.pos(), tools::DPI::scaled(QSize(kWidth, kTitleHeight))));
}

} // namespace start_page
