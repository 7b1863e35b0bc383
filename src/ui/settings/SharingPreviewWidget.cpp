/*
 * Lays out the shared base of the monitor-sharing pages and keeps its height in step with the
 * picture and the check boxes. The concrete page's constructor calls finishSetup() once, and
 * showing or hiding the page then adds or removes it as a listener. Frames enter at
 * onPreviewUpdated(), are fitted and reduced, and go to the controller as images; finished
 * pictures come back through updateSelectionPreview(). Both that method and
 * updateMonitorCheckboxes() record the new height first and then let relayout() decide whether the
 * page resizes and who is told.
 */
#include "ui/settings/SharingPreviewWidget.h"

#include "controller/SharingSelection.h"
#include "session/presenter/DesktopMonitor.h"
#include "settings/ConfigurationKeys.h"
#include "ui/shell/ApplicationSettings.h"
#include "ui/shell/DPI.h"
#include "ui/shell/IPanelHost.h"
#include "ui/shell/Panel.h"
#include "ui/shell/PanelTitle.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// Box n takes column n % 2 and row n / 2, so the third box (n = 2) sits at x = 20, one box height
// below the first row.
constexpr int kBoxColumns[] = {20, 140};
constexpr QSize kBoxSize{110, 20};
constexpr int kBoxFontPoints = 9;
/// One translation key per box, as the form names them.
constexpr const char* kMonitorTexts[] = {"Monitor 1", "Monitor 2", "Monitor 3", "Monitor 4"};
/// The first control under the title strip; the same gap is left under the lowest control.
constexpr int kFirstRowTop = 29;

} // namespace

SharingPreviewWidget::SharingPreviewWidget(PanelID id, IPanelHost& host, controller::SharingSelection& sharing,
                                           int previewTop, int boxesTop, QWidget* parent)
    : IPanelWidget(parent)
    , m_id(id)
    , m_host(host)
    , m_sharing(&sharing)
    , m_previewTop(previewTop)
    , m_boxesTop(boxesTop)
    , m_title(new PanelTitle(this))
    , m_body(new QFrame(this))
    , m_preview(new QLabel(m_body))
{
    m_title->setObjectName(QStringLiteral("m_frTitle"));
    m_body->setObjectName(QStringLiteral("m_frameAppSelection"));
    m_body->setFrameShape(QFrame::StyledPanel);
    // The body starts at y = 0 and so lies under the title strip too; lowering it keeps the strip
    // visible and clickable.
    m_body->lower();
    m_preview->setObjectName(QStringLiteral("m_grPreview"));
    m_preview->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_preview->setMargin(0);
    m_preview->setScaledContents(false);
    static constexpr const char* names[] = {"m_chkbPrimary", "m_chkbSecondary", "m_chkbThird", "m_chkbFourth"};
    for (int n = 0; n < kMaxMonitorBoxes; ++n) {
        auto* box = new QCheckBox(m_body);
        box->setObjectName(QString::fromLatin1(names[n]));
        QFont font = box->font();
        font.setPointSize(kBoxFontPoints);
        box->setFont(font);
        box->hide();
        m_monitors[n] = box;
        // The box shows its own new state; the capture flag flips with it.
        connect(box, &QCheckBox::clicked, this, [n] {
            // Monitors are numbered from 1 here, while captureStruct() is indexed from 0. Without
            // a desktop instance the click changes only the box.
            if (const auto desktop = session::view::DesktopMonitor::Instance(false))
                desktop->onCapturingChanged(n + 1);
        });
    }
    connect(m_title, &PanelTitle::btnClosePanel, this, [this] { m_host.hidePanel(m_id); });
    if (const QSharedPointer<Panel> panel = m_host.getPanel(m_id))
        connect(m_title, &PanelTitle::btnRollPanel, panel.data(), &Panel::onBtnRollPanel);
}

// The pointer is null when the controller was destroyed first; there is then nothing left to
// deregister from.
SharingPreviewWidget::~SharingPreviewWidget()
{
    // A selector must never keep a destroyed page as listener, whether or not it was hidden first.
    if (m_sharing != nullptr)
        m_sharing->removeListener(this);
}

// Cannot run in this class's own constructor: retranslate() calls formContext(), which is pure
// virtual here and needs the concrete page.
void SharingPreviewWidget::finishSetup()
{
    setFixedWidth(tools::DPI::scaledWidth(kWidth));
    m_title->setGeometry(scaled(0, 0, kWidth, kTitleHeight));
    m_body->setGeometry(0, 0, width(), 0);
    m_preview->setGeometry(scaled(kMargin, m_previewTop, kPreviewSize.width(), kPreviewSize.height()));
    for (int n = 0; n < kMaxMonitorBoxes; ++n)
        m_monitors[n]->setGeometry(
            scaled(kBoxColumns[n % 2], m_boxesTop + (n / 2) * kBoxSize.height(), kBoxSize.width(), kBoxSize.height()));
    setLabelHeight(m_title->height());
    setLabelWidth(width());
    const QSharedPointer<application::settings::ApplicationSettings> application =
        application::settings::ApplicationSettings::Instance();
    m_rememberedOptions = {application->m_selectionOption1, application->m_selectionOption2,
                           application->m_selectionOption3};
    // QRect::bottom() is the last row inside the rectangle, so at 96 DPI the gap is 29 - 22 = 7.
    // Adding 7 to another control's bottom() gives a height that leaves 6 free rows, the same as
    // between the strip (23 high) and y = 29.
    m_titleGap = tools::DPI::scaledHeight(kFirstRowTop) - m_title->geometry().bottom();
    // This rectangle keeps the full preview area for fitting later frames, while m_previewHeight
    // follows the picture currently shown.
    m_previewRect = m_preview->geometry();
    m_previewHeight = m_previewRect.height();
    retranslate();
    updateMonitorCheckboxes();
    // The starting height covers the preview alone. The boxes return, and the height with them,
    // when showEvent() runs updateMonitorCheckboxes() again.
    for (QCheckBox* box : m_monitors)
        box->hide();
    const int height = m_preview->geometry().bottom() + m_titleGap;
    setOriginalHeight(height);
    setCurrentHeight(height);
    m_body->setFixedHeight(height);
    setFixedHeight(height);
}

QRect SharingPreviewWidget::scaled(int x, int y, int width, int height)
{
    return tools::DPI::scaled(QRect(x, y, width, height));
}

QString SharingPreviewWidget::getBalloonConfigItem() const
{
    return ConfigurationKeys::BalloonTooltips::ITEM_SHOW_APPLICATION_SELECTION;
}

void SharingPreviewWidget::retranslate()
{
    m_title->setTitle(tr("Back Monitor"));
    for (int n = 0; n < kMaxMonitorBoxes; ++n)
        m_monitors[n]->setText(QCoreApplication::translate(formContext(), kMonitorTexts[n]));
}

void SharingPreviewWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    IPanelWidget::changeEvent(event);
}

void SharingPreviewWidget::showEvent(QShowEvent* event)
{
    IPanelWidget::showEvent(event);
    m_visible = true;
    // The controller's monitor refresh may have run before this page existed.
    updateMonitorCheckboxes();
    // Show events can repeat without a hide in between; the flag keeps the page from being added
    // twice.
    if (!m_registered) {
        m_registered = true;
        selector().addEventListener(this);
    }
}

void SharingPreviewWidget::hideEvent(QHideEvent* event)
{
    IPanelWidget::hideEvent(event);
    m_visible = false;
    unregister();
}

void SharingPreviewWidget::unregister()
{
    if (!m_registered)
        return;
    m_registered = false;
    if (m_sharing != nullptr)
        m_sharing->removeListener(this);
}

// Example: a 1920 x 1080 frame in 230 x 170 has ratio 1.78 against 1.35, so the width stays 230
// and the height becomes 230 / 1.78, rounded to 129. A 1080 x 1920 frame keeps height 170 and gets
// width 96. An empty area or frame returns the area unchanged.
QSize SharingPreviewWidget::fitSize(QSize area, int width, int height)
{
    if (width <= 0 || height <= 0 || area.isEmpty())
        return area;
    const double ratio = static_cast<double>(width) / height;
    const double areaRatio = static_cast<double>(area.width()) / area.height();
    QSize size = area;
    if (ratio > areaRatio)
        size.setHeight(static_cast<int>(std::nearbyint(area.width() / ratio)));
    else if (ratio < areaRatio)
        size.setWidth(static_cast<int>(std::nearbyint(ratio * area.height())));
    // A very flat or narrow frame can round to 0 on one side, which would give an empty image.
    return size.expandedTo({1, 1});
}

// Example: 1920 x 1080 to 230 x 129 is halved to 960 x 540, 480 x 270 and 240 x 135. Another half
// would be 120 x 67, no longer above the target on either side, so the last step resamples 240 x
// 135 to 230 x 129.
QImage SharingPreviewWidget::reduce(const VideoFrame& frame, QSize target, VideoFrame& working)
{
    const auto halves = [&](int width, int height) {
        return width >= 2 && height >= 2 && (width / 2 > target.width() || height / 2 > target.height());
    };
    // The first halving reads the frame itself, so no copy of a whole screen is made or kept.
    if (halves(frame.width(), frame.height())) {
        working.setSize(frame.width() / 2, frame.height() / 2);
        VideoFrame::shrinkHalf(working.pixels(), frame.pixels(), frame.width(), frame.height());
        while (halves(working.width(), working.height()))
            working.shrinkHalf();
        if (working.width() != target.width() || working.height() != target.height())
            working.stretchPixels(target.width(), target.height());
    } else {
        working.setSize(target.width(), target.height());
        working.stretchPixels(frame.pixels(), frame.width(), frame.height());
    }
    // At four bytes per pixel the scan lines need no padding, so bits() is one continuous run of
    // width x height values.
    QImage image(target, QImage::Format_RGB32);
    working.exportRgb32(reinterpret_cast<unsigned int*>(image.bits()));
    return image;
}

void SharingPreviewWidget::onPreviewUpdated(VideoFrame* frame)
{
    if (frame == nullptr || frame->width() == 0 || frame->height() == 0)
        return;
    // Fitting uses the full area, not the label's present height; otherwise a wide frame that
    // shortened the label would also limit the taller frames after it.
    const QSize target = fitSize(m_previewRect.size(), frame->width(), frame->height());
    m_sharing->postPreview(reduce(*frame, target, m_working));
}

void SharingPreviewWidget::paintCover(QPixmap& picture)
{
    QPainter painter(&picture);
    controller::SharingSelection::coverPause(painter, picture.width(), picture.height());
}

void SharingPreviewWidget::updateSelectionPreview(QPixmap* picture)
{
    if (picture == nullptr || picture->isNull())
        return;
    // Example: after a 170 high preview, a 129 high picture gives delta -41, so the boxes move up
    // by 41 and the page gets 41 shorter. Hidden boxes move too, because updateMonitorCheckboxes()
    // later reads their positions.
    if (picture->height() != m_previewHeight) {
        m_preview->resize(m_previewRect.width(), picture->height());
        const int delta = picture->height() - m_previewHeight;
        const int oldHeight = getOriginalHeight();
        for (QCheckBox* box : m_monitors)
            box->move(box->x(), box->y() + delta);
        m_previewHeight = picture->height();
        setOriginalHeight(oldHeight + delta);
        relayout(oldHeight, oldHeight + delta, true);
    }
    const bool paused = m_sharing->isPaused();
    // The cover is painted into the caller's own pixmap, before the label takes it, so an
    // uncovered picture never appears during a pause.
    if (paused)
        paintCover(*picture);
    m_pauseCovered = paused;
    m_preview->setPixmap(*picture);
}

void SharingPreviewWidget::resetSelectionPreview()
{
    m_preview->clear();
}

void SharingPreviewWidget::clearSelectionPreview(const QString& text)
{
    // With the current preview height the blank picture causes no relayout, and passing it on
    // below still gives it the cover during a pause.
    QPixmap blank(m_previewRect.width(), m_previewHeight);
    blank.fill(QColor::fromRgb(m_sharing->curtainColour()));
    if (!text.isEmpty()) {
        QPainter painter(&blank);
        painter.setPen(QColor(0xE8, 0xEC, 0xF1));
        painter.drawText(blank.rect().adjusted(kMargin, 0, -kMargin, 0), Qt::AlignCenter | Qt::TextWordWrap, text);
    }
    updateSelectionPreview(&blank);
}

void SharingPreviewWidget::onPauseResponseSent()
{
    if (m_pauseCovered || m_preview->pixmap().isNull())
        return;
    // The label's pixmap cannot be painted in place, so a copy is covered and set back. The flag
    // stops a second cover from being laid over the first.
    QPixmap copy = m_preview->pixmap();
    paintCover(copy);
    m_preview->setPixmap(copy);
    m_pauseCovered = true;
    update();
}

void SharingPreviewWidget::updateMonitorCheckboxes()
{
    const int oldHeight = getOriginalHeight();
    for (QCheckBox* box : m_monitors)
        box->hide();
    int height = m_preview->geometry().bottom() + m_titleGap;
    const auto desktop = session::view::DesktopMonitor::Instance(false);
    const int count = desktop == nullptr ? 0 : desktop->captureStruct().count();
    if (count >= 2) {
        for (int n = 0; n < std::min(count, kMaxMonitorBoxes); ++n) {
            // setChecked() does not emit clicked(), so loading the state here does not flip the
            // capture flag.
            m_monitors[n]->setChecked(desktop->captureStruct().isEnabled(n));
            m_monitors[n]->show();
        }
        // Boxes in one row share a bottom edge: box index 2 stands for the second row, index 0 for
        // the first. A single monitor shows no boxes, and the height ends below the preview.
        const int lowest = count >= 3 ? 2 : 0;
        height = m_monitors[lowest]->geometry().bottom() + m_titleGap;
    }
    setOriginalHeight(height);
    relayout(oldHeight, height, false);
    m_firstLayout = false;
}

// Callers have already stored newHeight as the original height. The page takes it at once when
// embedded elsewhere; in the main window it does so only while its panel is visible, not
// processing and not rolled up, and otherwise only the body is resized.
void SharingPreviewWidget::relayout(int oldHeight, int newHeight, bool reportFirstLayout)
{
    if (parentWidget() != nullptr && parentWidget() != m_host.panelParent()) {
        // Embedded elsewhere (the switch-presenter dialog): the page follows its content and its holder is told.
        m_body->setFixedHeight(newHeight);
        setFixedHeight(newHeight);
        setCurrentHeight(newHeight);
        if (oldHeight != newHeight)
            emit heightChanged(oldHeight, newHeight);
        return;
    }
    const QSharedPointer<Panel> panel = m_host.getPanel(m_id);
    if (panel == nullptr)
        return;
    m_body->setFixedHeight(newHeight);
    const bool shown = panel->isPanelVisible() && !panel->isProcessing() && !panel->isRolledUp();
    if (shown) {
        setFixedHeight(newHeight);
        setCurrentHeight(newHeight);
    }
    // The page has its new size before the host is told. A page without a parent gets this far but
    // is not reported.
    if (parentWidget() == m_host.panelParent() && shown && (reportFirstLayout || !m_firstLayout) &&
        oldHeight != newHeight)
        m_host.onPanelHeightChanged(m_id, oldHeight, newHeight);
}

// Qt hides a widget when its parent changes, so a visible page stops listening here and registers
// again when it is next shown. Hiding the title strip does not move the controls below it.
void SharingPreviewWidget::setNewParent(QWidget* parent, bool showTitle)
{
    setParent(parent);
    m_title->setVisible(showTitle);
}
