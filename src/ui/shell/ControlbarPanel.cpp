/*
 * Builds the background strip with the tool bar on it and puts it into or takes it out of the main
 * window. The panel makes the widget at the first request and passes it to the window, which does
 * the showing and hiding. The widget lays itself out at 96 DPI and then scales those numbers in
 * place.
 */
#include "ui/shell/ControlbarPanel.h"

#include "ui/shell/DPI.h"
#include "ui/shell/MainWindow.h"

#include <QLabel>
#include <QPixmap>
#include <QToolBar>

namespace {

constexpr QSize kIconSize{24, 24};

} // namespace

ControlbarWidget::ControlbarWidget(QWidget* parent)
    : IPanelWidget(parent)
    , m_lblBackground(new QLabel(this))
    , m_toolbar(new QToolBar(m_lblBackground))
{
    setObjectName(QStringLiteral("ControlbarWidgetClass"));
    m_lblBackground->setObjectName(QStringLiteral("m_lblBackground"));
    m_lblBackground->setGeometry(QRect({0, 0}, kSize));
    m_toolbar->setObjectName(QStringLiteral("m_toolbar"));
    m_toolbar->setGeometry(QRect({0, 0}, kSize));
    m_toolbar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    m_toolbar->setIconSize(kIconSize);
    m_toolbar->setFloatable(false);
    m_toolbar->setMovable(false);
    setupObjectsWithScaleFactorDPI();
}

void ControlbarWidget::setupObjectsWithScaleFactorDPI()
{
    const QSize size = tools::DPI::scaled(kSize);
    setFixedSize(size);
    // Scales the rectangle the label has now, so the constructor must have set the 96 DPI one
    // before this runs.
    m_lblBackground->setGeometry(tools::DPI::scaled(m_lblBackground->geometry()));
    m_lblBackground->setScaledContents(true);
    m_lblBackground->setPixmap(QPixmap(QStringLiteral(":/images/decoration/main_toolbar_bg.svg")));
    m_toolbar->setGeometry(tools::DPI::scaled(m_toolbar->geometry()));
    setOriginalHeight(height());
    setCurrentHeight(height());
}

ControlbarPanel::ControlbarPanel(MainWindow& window)
    : Panel(window)
    , m_window(window)
{
}

QString ControlbarPanel::getToolbarTooltip() const
{
    return tr("Control Bar");
}

IPanelWidget* ControlbarPanel::createWidget(QWidget* parent)
{
    // The pointer clears itself when the widget is destroyed, and a new one is then made; while
    // one exists, `parent` is ignored.
    if (!m_widget)
        m_widget = new ControlbarWidget(parent);
    return m_widget;
}

void ControlbarPanel::showPanel()
{
    m_window.showWidget(createWidget(m_window.panelParent()), true);
}

void ControlbarPanel::hidePanel()
{
    m_window.hideWidget(m_widget, true);
}
