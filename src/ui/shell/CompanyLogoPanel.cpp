/*
 * Shows a logo strip in the main window, taken from a configured file or handed in through
 * `setOrganizerLogo`. The panel looks up the file, creates the widget on demand and asks the
 * window to show or hide it; the widget loads, fits and draws the pictures. The fitted local
 * picture is kept apart from the label, so `restoreOriginalLogo` can bring it back without reading
 * the file.
 */
#include "ui/shell/CompanyLogoPanel.h"

#include "settings/ConfigurationManager.h"
#include "ui/shell/DPI.h"
#include "ui/shell/MainWindow.h"

#include <QFileInfo>
#include <QLabel>

namespace {

constexpr int kLogoTopMargin = 3;
constexpr int kLogoBottomMargin = 2;

} // namespace

CompanyLogoWidget::CompanyLogoWidget(CompanyLogoPanel& panel, QWidget* parent)
    : IPanelWidget(parent)
    , m_panel(panel)
    , m_lblLogo(new QLabel(this))
    , m_lblDivider(new QLabel(this))
{
    setObjectName(QStringLiteral("CompanyLogoWidget"));
    m_lblLogo->setObjectName(QStringLiteral("m_lblLogo"));
    m_lblDivider->setObjectName(QStringLiteral("m_lblDivider"));
    // The label needs its size before the logo is loaded, since loading fits the picture to the
    // label.
    setupObjectsWithScaleFactorDPI();
    loadLocalLogo();
}

void CompanyLogoWidget::setupObjectsWithScaleFactorDPI()
{
    const QSize size = tools::DPI::scaled(kSize);
    setFixedSize(size);
    m_lblDivider->setGeometry(0, 0, size.width(), 1);
    m_lblDivider->setAlignment(Qt::AlignHCenter);
    m_lblDivider->setScaledContents(true);
    m_lblDivider->setPixmap(QPixmap(QStringLiteral(":/images/decoration/divider.svg")));
    // The top margin keeps the logo clear of the divider's one-pixel row.
    m_lblLogo->setGeometry(rect().adjusted(0, kLogoTopMargin, 0, -kLogoBottomMargin));
    m_lblLogo->setAlignment(Qt::AlignCenter);
    setOriginalHeight(height());
    setCurrentHeight(height());
    setLabelWidth(m_lblLogo->width());
    setLabelHeight(m_lblLogo->height());
}

QSize CompanyLogoWidget::bestFitSize(QSize picture, QSize area)
{
    const int w = picture.width();
    const int h = picture.height();
    // A picture smaller both ways is not enlarged; an empty one is returned before its sides are
    // divided.
    if ((w < area.width() && h < area.height()) || w <= 0 || h <= 0)
        return picture;
    // The side with the larger factor sets the scale. In an area of 200 by 50, a 400 by 50 picture
    // gives 2 and 1 and becomes 200 by 25, while 100 by 100 gives 0.5 and 2 and becomes 50 by 50.
    const double rw = double(w) / area.width();
    const double rh = double(h) / area.height();
    const double ratio = double(w) / h;
    if (rw > rh)
        return {area.width(), qRound(area.width() / ratio)};
    if (rw < rh)
        return {qRound(ratio * area.height()), area.height()};
    return area;
}

void CompanyLogoWidget::bestFitLogo(QPixmap& picture) const
{
    const QSize fitted = bestFitSize(picture.size(), logoArea());
    if (!picture.isNull() && fitted != picture.size())
        picture = picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize CompanyLogoWidget::logoArea() const
{
    return m_lblLogo->size();
}

QPixmap CompanyLogoWidget::shownLogo() const
{
    return m_lblLogo->pixmap();
}

void CompanyLogoWidget::setOrganizerLogo(const QPixmap& logo)
{
    QPixmap fitted = logo;
    bestFitLogo(fitted);
    m_lblLogo->setPixmap(fitted);
    m_panel.setOrganizerLogoFlag(true);
    if (!m_panel.isPanelVisible())
        m_panel.showPanel();
}

void CompanyLogoWidget::restoreOriginalLogo()
{
    // Cleared first, so that the panel is asked whether it can show with the flag already off.
    m_panel.setOrganizerLogoFlag(false);
    if (!m_panel.canShowInMainWindow()) {
        m_panel.hidePanel();
        return;
    }
    m_lblLogo->setPixmap(m_localLogo);
}

void CompanyLogoWidget::onCompanyLogoReady()
{
    const QString file = m_panel.logoFile();
    if (file.isEmpty() || !QFileInfo::exists(file)) {
        m_panel.setHasPicture(false);
        return;
    }
    loadLocalLogo();
    m_panel.setHasPicture(true);
    m_panel.showPanel();
}

void CompanyLogoWidget::loadLocalLogo()
{
    const QString file = m_panel.logoFile();
    // Without a file the earlier local picture and the label stay as they are.
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    // A file that is no picture leaves the strip empty.
    m_localLogo = QPixmap(file);
    bestFitLogo(m_localLogo);
    m_lblLogo->setPixmap(m_localLogo);
}

CompanyLogoPanel::CompanyLogoPanel(MainWindow& window, const ConfigurationManager& configuration)
    : Panel(window)
    , m_window(window)
    , m_configuration(configuration)
{
    makePictureCheck();
}

QString CompanyLogoPanel::getToolbarTooltip() const
{
    return tr("Company logo");
}

QString CompanyLogoPanel::logoFile() const
{
    return m_configuration.getAppSettingString(ConfigurationManager::ApplicationSettings::PFN_COMPANY_LOGO, {});
}

void CompanyLogoPanel::makePictureCheck()
{
    const QString file = logoFile();
    m_hasPicture = !file.isEmpty() && QFileInfo::exists(file);
}

IPanelWidget* CompanyLogoPanel::createWidget(QWidget* parent)
{
    // Later calls return the same widget and ignore `parent`.
    if (!m_widget)
        m_widget = new CompanyLogoWidget(*this, parent);
    return m_widget;
}

void CompanyLogoPanel::showPanel()
{
    // The file may have come or gone since the last check.
    makePictureCheck();
    if (!canShowInMainWindow())
        return;
    m_window.showWidget(createWidget(m_window.panelParent()), false);
    setPanelVisible(true);
}

void CompanyLogoPanel::hidePanel()
{
    m_window.hideWidget(m_widget, false);
    setPanelVisible(false);
}
