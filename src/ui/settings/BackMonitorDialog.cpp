#include "ui/settings/BackMonitorDialog.h"

#include "controller/Orv.h"
#include "controller/SharingSelection.h"
#include "session/presenter/MultipleWindowSelector.h"
#include "session/presenter/SingleWindowSelector.h"
#include "session/viewer/SnappingWidget.h"
#include "ui/settings/SharingPreviewWidget.h"
#include "ui/shell/DPI.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QUrl>

#include <algorithm>

namespace {

/// The new width is this share of the picture's width, in hundredths: five thirty-seconds.
constexpr int kWidthDivisor = 640;
/// The box line on each side, and the least room for a picture inside it.
constexpr int kLine = 1;
constexpr int kMinSide = 2 * kLine + 1;

QRect availableArea(const QWidget& widget)
{
    const QScreen* screen = widget.screen() ? widget.screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

} // namespace

BackMonitorDialog::BackMonitorDialog(Orv& orv, FileSink sink, QWidget* parent)
    : QFrame(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_orv(orv)
    , m_sharing(&orv.sharing())
    , m_sink(std::move(sink))
{
    setObjectName(QStringLiteral("BackMonitorDialog"));
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Plain);
    setLineWidth(kLine);
    setWindowOpacity(kOpacity);
    setMouseTracking(true);
    setAcceptDrops(true);
    resize(tools::DPI::scaled(kInitialSize));

    const QScreen* primary = QGuiApplication::primaryScreen();
    const QRect full = primary ? primary->geometry() : QRect(QPoint(), kInitialSize);
    const QRect available = primary ? primary->availableGeometry() : full;
    int w = 0;
    int h = 0;
    checkDimension(full.width(), full.height(), w, h);
    move(available.x() + available.width() - w - 1, available.y() + available.height() - h - 1);

    // Only a presenter has something to watch; a cleared session takes the window away too.
    connect(&orv, &Orv::stateChangedPresenter, this, [this](bool presenter) {
        if (!presenter)
            hide();
    });
    connect(&orv, &Orv::clearSessionPanels, this, [this] { hide(); });
    connect(&orv, &Orv::pauseChanged, this, [this](bool paused) {
        if (paused)
            onPauseResponseSent();
    });
    // The stream changed between the whole screen and one application: follow its selector.
    connect(m_sharing.data(), &controller::SharingSelection::modeChanged, this, [this] {
        if (isVisible())
            registerWithSelector();
    });
}

BackMonitorDialog::~BackMonitorDialog()
{
    // A selector must never keep a destroyed listener.
    if (m_sharing != nullptr)
        m_sharing->removeListener(this);
}

void BackMonitorDialog::toggle()
{
    if (isVisible()) {
        hide();
        return;
    }
    show();
    raise();
}

session::view::selector::IWindowSelector& BackMonitorDialog::activeSelector()
{
    if (m_sharing->singleApplication())
        return m_sharing->singleSelector();
    return m_sharing->screenSelector();
}

void BackMonitorDialog::registerWithSelector()
{
    if (m_sharing == nullptr)
        return;
    session::view::selector::IWindowSelector& selector = activeSelector();
    if (m_selector == &selector)
        return;
    unregister();
    m_selector = &selector;
    selector.addEventListener(this);
}

void BackMonitorDialog::unregister()
{
    if (m_selector != nullptr && m_sharing != nullptr)
        m_selector->removeEventListener(this);
    m_selector = nullptr;
}

void BackMonitorDialog::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    registerWithSelector();
    emit shownChanged(true);
}

void BackMonitorDialog::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    unregister();
    m_dragging = false;
    setWindowOpacity(kOpacity);
    emit shownChanged(false);
}

void BackMonitorDialog::checkDimension(int width, int height, int& w, int& h)
{
    w = this->width();
    h = this->height();
    if (width <= 0 || height <= 0 || h <= 0)
        return;
    const int pictureAspect = width * 100 / height;
    if (pictureAspect == w * 100 / h)
        return;
    // A picture much taller than wide has no aspect value, a very narrow one no width to show: keep the size.
    const int newWidth = width * 100 / kWidthDivisor;
    if (pictureAspect <= 0 || newWidth < kMinSide)
        return;
    const int newHeight = std::max(kMinSide, newWidth * 100 / pictureAspect);
    if (newWidth == w && newHeight == h)
        return;

    // Inside the available area of the screen the window is on, its origin included.
    const QRect area = availableArea(*this);
    QPoint position = frameGeometry().topLeft();
    if (area.isValid()) {
        if (position.x() + newWidth >= area.x() + area.width())
            position.setX(std::max(area.x(), area.x() + area.width() - newWidth - 1));
        if (position.y() + newHeight >= area.y() + area.height())
            position.setY(std::max(area.y(), area.y() + area.height() - newHeight - 1));
    }
    if (position != frameGeometry().topLeft())
        move(position);
    resize(newWidth, newHeight);
    w = newWidth;
    h = newHeight;
}

void BackMonitorDialog::onPreviewUpdated(VideoFrame* frame)
{
    if (frame == nullptr || frame->width() == 0 || frame->height() == 0)
        return;
    int w = 0;
    int h = 0;
    checkDimension(frame->width(), frame->height(), w, h);
    const QSize target(std::max(1, w - 2 * kLine), std::max(1, h - 2 * kLine));
    m_picture = QPixmap::fromImage(SharingPreviewWidget::reduce(*frame, target, m_working));
    const bool paused = m_sharing != nullptr && m_sharing->isPaused();
    if (paused)
        SharingPreviewWidget::paintCover(m_picture);
    m_covered = paused;
    update();
}

void BackMonitorDialog::onPauseResponseSent()
{
    if (m_covered)
        return;
    if (!m_picture.isNull())
        SharingPreviewWidget::paintCover(m_picture);
    m_covered = true;
    update();
}

void BackMonitorDialog::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(kLine, kLine, m_picture);
}

void BackMonitorDialog::mousePressEvent(QMouseEvent* event)
{
    setWindowOpacity(kDragOpacity);
    m_dragging = true;
    SnappingWidget::OnSnapEnterSizeMove(this, event->globalPosition().toPoint());
    event->accept();
}

void BackMonitorDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return QFrame::mouseMoveEvent(event);
    QRect frame = frameGeometry();
    SnappingWidget::OnSnapMoving(frame, event->globalPosition().toPoint());
    move(frame.topLeft());
    event->accept();
}

void BackMonitorDialog::mouseReleaseEvent(QMouseEvent* event)
{
    setWindowOpacity(kOpacity);
    m_dragging = false;
    QFrame::mouseReleaseEvent(event);
}

QStringList BackMonitorDialog::localFiles(const QList<QUrl>& urls)
{
    QStringList paths;
    for (const QUrl& url : urls) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo file(url.toLocalFile());
        if (file.isFile())
            paths << file.absoluteFilePath();
    }
    return paths;
}

void BackMonitorDialog::dragEnterEvent(QDragEnterEvent* event)
{
    if (!localFiles(event->mimeData()->urls()).isEmpty()) {
        event->setDropAction(event->proposedAction());
        event->accept();
    } else {
        event->ignore();
    }
}

void BackMonitorDialog::dragMoveEvent(QDragMoveEvent* event)
{
    if (!localFiles(event->mimeData()->urls()).isEmpty()) {
        event->setDropAction(event->proposedAction());
        event->accept();
    } else {
        event->ignore();
    }
}

void BackMonitorDialog::dragLeaveEvent(QDragLeaveEvent* event)
{
    event->accept();
}

void BackMonitorDialog::dropEvent(QDropEvent* event)
{
    const QStringList paths = localFiles(event->mimeData()->urls());
    if (paths.isEmpty() || !m_sink || !m_sink(paths)) {
        event->ignore();
        return;
    }
    event->setDropAction(event->proposedAction());
    event->accept();
}
