#include "session/viewer/ViewerDlg.h"

#include "base/Array.h"
#include "session/viewer/FullScreenHeader.h"
#include "session/viewer/IViewerEventListener.h"
#include "session/viewer/RemoteKeys.h"
#include "session/viewer/ViewerCommunicator.h"
#include "session/viewer/ViewerScreen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace session::view {

namespace {

const QColor kBackground(0x1E, 0x22, 0x28);
/// The band at the top edge of the screen that brings the full-screen header back.
constexpr int kHeaderTouchBand = 3;
constexpr int kScrollStep = 32;
constexpr int kWheelStep = 120;
constexpr int kSmallestAutoHeight = 240;

using Events = communicator::channel::RemoteControlEvents;

/// The kind of a press or release of the button; none for buttons the presenter has no use for.
std::optional<Events::Kind> buttonKind(Qt::MouseButton button, bool press)
{
    switch (button) {
    case Qt::LeftButton:
        return press ? Events::LeftDown : Events::LeftUp;
    case Qt::RightButton:
        return press ? Events::RightDown : Events::RightUp;
    case Qt::MiddleButton:
        return press ? Events::MiddleDown : Events::MiddleUp;
    default:
        return std::nullopt;
    }
}

QStringList localFiles(const QMimeData* data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

ViewerDlg::ViewerDlg(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_header(new FullScreenHeader(viewport()))
{
    setObjectName(QStringLiteral("viewerDlg"));
    setWindowFlag(Qt::Window);
    setFrameShape(QFrame::NoFrame);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 240);
    resize(1024, 640);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAutoFillBackground(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setSingleStep(kScrollStep);
    verticalScrollBar()->setSingleStep(kScrollStep);

    m_refitTimer.setSingleShot(true);
    m_refitTimer.setInterval(kRefitDelay);
    connect(&m_refitTimer, &QTimer::timeout, this, &ViewerDlg::refit);
    connect(m_header, &FullScreenHeader::zoomClicked, this, [this] { zoom(!m_fitToWindow, -1, -1); });
    connect(m_header, &FullScreenHeader::exitFullScreenClicked, this, [this] { setFullScreen(false); });
    retranslate();
}

ViewerDlg::~ViewerDlg()
{
    if (m_screen)
        m_screen->setWatched(false);
}

void ViewerDlg::setCommunicator(communicator::ViewerCommunicator* communicator)
{
    if (m_communicator) {
        disconnect(m_communicator, nullptr, this, nullptr);
        disconnect(m_screen, nullptr, this, nullptr);
        m_screen->setWatched(false);
    }
    m_communicator = communicator;
    m_screen = communicator ? &communicator->screen() : nullptr;
    if (!communicator)
        return;
    m_screen->setWatched(true);
    // The screen reports from the channel threads.
    connect(m_screen, &ViewerScreen::updated, this, &ViewerDlg::onUpdateBitmap, Qt::QueuedConnection);
    connect(m_screen, &ViewerScreen::dimensionChanged, this, &ViewerDlg::onScreenDimension, Qt::QueuedConnection);
    connect(m_screen, &ViewerScreen::pausedChanged, viewport(), qOverload<>(&QWidget::update), Qt::QueuedConnection);
    connect(m_screen, &ViewerScreen::redrawRequested, viewport(), qOverload<>(&QWidget::update), Qt::QueuedConnection);
    connect(m_screen, &ViewerScreen::pointerChanged, this, &ViewerDlg::onPointerChanged, Qt::QueuedConnection);
    connect(communicator, &communicator::ViewerCommunicator::cursorShapeReceived, this, &ViewerDlg::onPointerChanged,
            Qt::QueuedConnection);
    // The last picture stays, marked as no longer live, until the screen comes again.
    connect(
        communicator, &communicator::ViewerCommunicator::connectionLost, this,
        [this] { showStill(tr("The connection with the server has been lost.\nTrying to restore it.")); },
        Qt::QueuedConnection);
    connect(
        communicator, &communicator::ViewerCommunicator::remoteControlChanged, this,
        [this](bool active) { active ? onRemoteControlStarted() : onRemoteControlStopped(); }, Qt::QueuedConnection);
    onUpdateBitmap();
}

void ViewerDlg::retranslate()
{
    setWindowTitle(tr("Nevaro - Presenter's screen"));
    m_header->setTitle(tr("Presenter's screen"));
    m_header->retranslate();
}

// The picture.

void ViewerDlg::onUpdateBitmap()
{
    if (!m_screen)
        return;
    const bool first = m_pictureSize.isEmpty();
    bool resized = false;
    {
        // The frame's changes are taken and painted before the screen thread writes the next frame.
        ViewerScreen::Reading reading(*m_screen);
        const std::vector<QRect> changed = reading.takeChanges();
        const QSize size = reading.picture().size();
        if (size.isEmpty())
            return;
        resized = size != m_pictureSize;
        m_pictureSize = size;
        if (!resized && !changed.empty()) {
            showStill({});
            invalidateFitted();
            QRegion region;
            for (const QRect& rectangle : changed)
                region += toViewport(rectangle);
            m_reading = &reading;
            viewport()->repaint(region);
            m_reading = nullptr;
        }
    }
    if (!resized)
        return;
    showStill({});
    invalidateFitted();
    // The first picture settles the zoom, unless the user or the controller chose it before.
    if (!m_keepAspect)
        zoom(m_fitToWindow, -1, -1);
    if (first || !m_windowFitted || size() == m_fittedWindowSize)
        fitWindowToPicture();
    updateScrollBars();
    viewport()->update();
    applyPendingAutoResize();
}

QPixmap ViewerDlg::getScreenPixmap() const
{
    if (!m_screen)
        return {};
    QPixmap copy;
    m_screen->readPicture([&](const QImage& picture) { copy = QPixmap::fromImage(picture.copy()); });
    return copy;
}

void ViewerDlg::invalidateFitted()
{
    m_fittedValid = false;
    const StretchFactors factors = calcStretchFactors();
    // Enlarging and slight reductions lose nothing to plain filtering.
    if (m_fitToWindow && !m_pictureSize.isEmpty() &&
        (factors.fx > kAveragedReduction || factors.fy > kAveragedReduction))
        m_refitTimer.start();
    else
        m_fitted = QPixmap();
}

void ViewerDlg::refit()
{
    if (!m_fitToWindow || m_pictureSize.isEmpty())
        return;
    const QRect drawn = calcStretchFactors().drawnRect(m_pictureSize);
    if (drawn.isEmpty() || !m_screen)
        return;
    m_screen->readPicture([&](const QImage& picture) {
        m_fitted = QPixmap::fromImage(picture.scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    });
    m_fittedValid = true;
    viewport()->update(drawn);
}

void ViewerDlg::fitWindowToPicture()
{
    if (!m_fitToWindow || !isVisible() || isFullScreen() || isMaximized() || isMinimized() || m_pictureSize.isEmpty())
        return;
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    m_windowFitted = true;
    // The window takes the picture's shape, so that no band stays empty beside the fitted picture.
    const QMargins frame = frameMarginsOrEstimate();
    const QSize chrome =
        size() - viewport()->size() + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    QSize room = display->availableGeometry().size() - chrome;
    // The video application's window keeps its room below.
    if (m_videoRoom > 0)
        room.setHeight(std::max(kSmallestAutoHeight, room.height() - m_videoRoom));
    // The window keeps its width where the screen has the height for it, and is otherwise reduced to the room.
    QSize client = m_pictureSize.scaled(viewport()->width(), room.height(), Qt::KeepAspectRatio);
    if (client.width() > room.width())
        client = client.scaled(room, Qt::KeepAspectRatio);
    resize(size() - viewport()->size() + client);
    m_fittedWindowSize = size();
    m_frameEstimated = windowHandle() == nullptr || windowHandle()->frameMargins().isNull();
    keepInsideScreen();
}

void ViewerDlg::checkFrameOnce()
{
    if (!m_frameEstimated || !windowHandle() || windowHandle()->frameMargins().isNull())
        return;
    m_frameEstimated = false;
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize outer = geometry().marginsAdded(windowHandle()->frameMargins()).size();
    const bool tooLarge = display && (outer.height() > display->availableGeometry().height() ||
                                      outer.width() > display->availableGeometry().width());
    if (tooLarge && size() == m_fittedWindowSize)
        fitWindowToPicture();
    keepInsideScreen();
}

QMargins ViewerDlg::frameMarginsOrEstimate() const
{
    if (const QWindow* handle = windowHandle(); handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    // The window manager frames every window of the program alike.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        const QWindow* handle = other->windowHandle();
        if (other != this && other->isVisible() && handle && !handle->frameMargins().isNull())
            return handle->frameMargins();
    }
    constexpr int kBorder = 4;
    const int title =
        std::max(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this), fontMetrics().height() + 2 * kBorder);
    return {kBorder, title, kBorder, kBorder};
}

void ViewerDlg::keepInsideScreen()
{
    if (!isVisible() || isFullScreen() || isMaximized() || isMinimized())
        return;
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    const QRect area = display->availableGeometry();
    const QRect before = geometry().marginsAdded(frameMarginsOrEstimate());
    QRect outer = before;
    if (outer.right() > area.right())
        outer.moveRight(area.right());
    if (outer.bottom() > area.bottom())
        outer.moveBottom(area.bottom());
    outer.moveLeft(std::max(outer.left(), area.left()));
    outer.moveTop(std::max(outer.top(), area.top()));
    if (outer.topLeft() != before.topLeft())
        move(outer.topLeft());
}

void ViewerDlg::clearPicture()
{
    if (m_screen && !m_pictureSize.isEmpty())
        m_screen->fill(kBackground.rgb());
    invalidateFitted();
    viewport()->update();
}

void ViewerDlg::showStill(const QString& text)
{
    if (m_stillText == text)
        return;
    m_stillText = text;
    viewport()->update();
}

void ViewerDlg::onScreenDimension(int, int)
{
    onUpdateBitmap();
}

StretchFactors ViewerDlg::calcStretchFactors() const
{
    return session::view::calcStretchFactors(viewport()->size(), m_pictureSize, m_keepAspect, isFullScreen());
}

QPoint ViewerDlg::calcDrawOffset() const
{
    const QSize area = viewport()->size();
    const QSize picture = m_pictureSize;
    const int x =
        picture.width() < area.width() ? -(area.width() - picture.width()) / 2 : horizontalScrollBar()->value();
    const int y =
        picture.height() < area.height() ? -(area.height() - picture.height()) / 2 : verticalScrollBar()->value();
    return {x, y};
}

QRect ViewerDlg::pictureRect() const
{
    if (m_pictureSize.isEmpty())
        return {};
    if (m_fitToWindow)
        return calcStretchFactors().drawnRect(m_pictureSize);
    return QRect(-calcDrawOffset(), m_pictureSize);
}

QRect ViewerDlg::toViewport(const QRect& screenRect) const
{
    if (m_fitToWindow)
        return calcStretchFactors().toWindow(screenRect);
    return screenRect.translated(-calcDrawOffset());
}

QPoint ViewerDlg::toScreen(QPoint viewportPoint) const
{
    const QPoint point =
        m_fitToWindow ? calcStretchFactors().toScreen(viewportPoint) : viewportPoint + calcDrawOffset();
    return {std::clamp(point.x(), 0, std::max(0, m_pictureSize.width() - 1)),
            std::clamp(point.y(), 0, std::max(0, m_pictureSize.height() - 1))};
}

void ViewerDlg::updateScrollBars()
{
    const bool scroll = !m_fitToWindow && !m_pictureSize.isEmpty();
    const Qt::ScrollBarPolicy policy = scroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    setHorizontalScrollBarPolicy(policy);
    setVerticalScrollBarPolicy(policy);
    const QSize area = viewport()->size();
    horizontalScrollBar()->setRange(0, scroll ? std::max(0, m_pictureSize.width() - area.width()) : 0);
    verticalScrollBar()->setRange(0, scroll ? std::max(0, m_pictureSize.height() - area.height()) : 0);
    horizontalScrollBar()->setPageStep(area.width());
    verticalScrollBar()->setPageStep(area.height());
}

void ViewerDlg::zoom(bool fit, int x, int y)
{
    if (!m_pictureSize.isEmpty()) {
        m_fitToWindow = fit;
        m_keepAspect = true;
    }
    updateScrollBars();
    if (!m_fitToWindow) {
        const QSize area = viewport()->size();
        horizontalScrollBar()->setValue(x < 0 ? (m_pictureSize.width() - area.width()) / 2 : x - area.width() / 2);
        verticalScrollBar()->setValue(y < 0 ? (m_pictureSize.height() - area.height()) / 2 : y - area.height() / 2);
    }
    m_header->setFitToWindow(m_fitToWindow);
    invalidateFitted();
    viewport()->update();
    emit zoomChanged(m_fitToWindow);
}

void ViewerDlg::scrollContentsBy(int, int)
{
    viewport()->update();
}

void ViewerDlg::paintEvent(QPaintEvent* event)
{
    // Many small changes far apart are painted one by one, not as the large rectangle that holds them all.
    constexpr int kMostRectangles = 64;
    QPainter painter(viewport());
    const QRect picture = pictureRect();
    const QRegion& region = event->region();
    // Within the window's own reading while it repaints a frame's changes, else within one of this paint's own.
    std::optional<ViewerScreen::Reading> ownReading;
    if (!m_reading && m_screen)
        ownReading.emplace(*m_screen);
    const ViewerScreen::Reading* reading = m_reading ? m_reading : ownReading ? &*ownReading : nullptr;
    // A picture of a size not yet taken is painted once its changes are.
    static const QImage kNoPicture;
    const QImage& image = reading && reading->picture().size() == m_pictureSize ? reading->picture() : kNoPicture;
    if (region.rectCount() <= kMostRectangles) {
        for (const QRect& rectangle : region)
            paintPicture(painter, image, rectangle, picture);
    } else {
        paintPicture(painter, image, region.boundingRect(), picture);
    }
    ownReading.reset();
    paintPointer(painter);
    if (!m_stillText.isEmpty())
        paintVeil(painter, m_stillText, false);
    else if (m_screen && m_screen->isPaused())
        paintPause(painter);
}

void ViewerDlg::paintPicture(QPainter& painter, const QImage& image, const QRect& exposed, const QRect& picture)
{
    for (const QRect& rectangle : QRegion(exposed) - QRegion(picture))
        painter.fillRect(rectangle, kBackground);
    const QRect shown = exposed & picture;
    if (shown.isEmpty())
        return;
    if (image.isNull()) {
        painter.fillRect(shown, kBackground);
        return;
    }
    if (m_fitToWindow && m_fittedValid && m_fitted.size() == picture.size()) {
        painter.drawPixmap(shown.topLeft(), m_fitted, shown.translated(-picture.topLeft()));
    } else if (m_fitToWindow) {
        const StretchFactors factors = calcStretchFactors();
        const QRectF source((shown.x() - factors.ox) * factors.fx, (shown.y() - factors.oy) * factors.fy,
                            shown.width() * factors.fx, shown.height() * factors.fy);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(shown), image, source);
    } else {
        painter.drawImage(shown.topLeft(), image, shown.translated(calcDrawOffset()));
    }
}

QRect ViewerDlg::pointerRect() const
{
    if (!m_screen || !m_communicator || m_pictureSize.isEmpty())
        return {};
    const auto shape = m_communicator->cursors().find(m_screen->pointerCursorId());
    if (!shape)
        return {};
    const QPoint position = m_screen->pointerPosition();
    // While one window is shared the presenter's pointer may lie beside it: then it is in no part of the picture.
    if (!QRect(QPoint(), m_pictureSize).contains(position))
        return {};
    QPoint place;
    if (m_fitToWindow) {
        const StretchFactors factors = calcStretchFactors();
        place = {static_cast<int>(position.x() / factors.fx) + factors.ox,
                 static_cast<int>(position.y() / factors.fy) + factors.oy};
    } else {
        place = position - calcDrawOffset();
    }
    return {place - shape->hotSpot, shape->image.size()};
}

void ViewerDlg::paintPointer(QPainter& painter)
{
    if (!m_displayRemoteMouse || m_remoteControl || !m_communicator || !m_screen)
        return;
    const auto shape = m_communicator->cursors().find(m_screen->pointerCursorId());
    const QRect place = pointerRect();
    if (shape && !place.isEmpty())
        painter.drawImage(place.topLeft(), shape->image);
}

void ViewerDlg::paintPause(QPainter& painter)
{
    QString text = tr("The presenter has paused the screen sharing.");
    if (const QString reason = m_screen->pauseText(); !reason.isEmpty())
        text += QLatin1Char('\n') + reason;
    paintVeil(painter, text, true);
}

void ViewerDlg::paintVeil(QPainter& painter, const QString& text, bool pauseBars)
{
    const QRect area = m_pictureSize.isEmpty() ? viewport()->rect() : pictureRect() & viewport()->rect();
    const int width = area.width();
    const int height = area.height();
    painter.save();
    painter.translate(area.topLeft());
    painter.setOpacity(0.5);
    painter.fillRect(QRect(0, 0, width, height), Qt::black);
    const int barWidth = height / 20;
    const int barHeight = height / 5;
    const int top = height / 2 - height / 10;
    if (pauseBars) {
        painter.fillRect(QRect(width / 2 - height / 10, top, barWidth, barHeight), Qt::white);
        painter.fillRect(QRect(width / 2 + height / 10 - barWidth, top, barWidth, barHeight), Qt::white);
    }
    painter.setOpacity(1.0);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(std::max(14, height / 30));
    font.setBold(true);
    painter.setFont(font);
    const int textTop = pauseBars ? top + barHeight + height / 30 : top;
    painter.drawText(QRect(0, textTop, width, height - textTop), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     text);
    painter.restore();
}

void ViewerDlg::onPointerChanged()
{
    if (m_remoteControl) {
        applyCursor();
        return;
    }
    if (!m_displayRemoteMouse)
        return;
    const QRect now = pointerRect();
    viewport()->update(m_lastPointerRect);
    viewport()->update(now);
    m_lastPointerRect = now;
}

void ViewerDlg::enableDisplayRemoteMouse(bool enable)
{
    m_displayRemoteMouse = enable;
    viewport()->update(m_lastPointerRect);
}

void ViewerDlg::applyCursor()
{
    if (m_remoteControl && m_communicator && m_screen) {
        if (const auto shape = m_communicator->cursors().find(m_screen->pointerCursorId())) {
            viewport()->setCursor(QCursor(QPixmap::fromImage(shape->image), shape->hotSpot.x(), shape->hotSpot.y()));
            return;
        }
    }
    viewport()->setCursor(Qt::ArrowCursor);
}

void ViewerDlg::onRemoteControlStarted()
{
    m_remoteControl = true;
    applyCursor();
    viewport()->update(m_lastPointerRect);
    setFocus(Qt::OtherFocusReason);
}

void ViewerDlg::onRemoteControlStopped()
{
    m_remoteControl = false;
    applyCursor();
    onPointerChanged();
}

// Window state.

void ViewerDlg::setFullScreen(bool fullScreen)
{
    if (fullScreen) {
        showFullScreen();
        m_header->reveal();
    } else {
        m_header->hide();
        showNormal();
    }
}

void ViewerDlg::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    checkFrameOnce();
    updateScrollBars();
    invalidateFitted();
    m_header->place();
    viewport()->update();
    if (m_windowListener)
        m_windowListener->onSizeChanged(viewport()->width(), viewport()->height());
}

void ViewerDlg::moveEvent(QMoveEvent* event)
{
    QAbstractScrollArea::moveEvent(event);
    checkFrameOnce();
    if (m_windowListener)
        m_windowListener->onPosChanged(x(), y());
}

void ViewerDlg::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // The first picture may come before the window shows.
    if (!m_windowFitted)
        fitWindowToPicture();
    applyPendingAutoResize();
    if (m_windowListener)
        m_windowListener->onShow();
}

void ViewerDlg::changeEvent(QEvent* event)
{
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
        const bool wasMinimized = before.testFlag(Qt::WindowMinimized);
        if (m_windowListener && isMinimized() && !wasMinimized)
            m_windowListener->onHide();
        else if (m_windowListener && !isMinimized() && wasMinimized)
            m_windowListener->onShow();
        if (before.testFlag(Qt::WindowFullScreen) && !isFullScreen())
            m_leftFullScreen = true;
        if (!isFullScreen())
            m_header->hide();
        updateScrollBars();
    } else if (event->type() == QEvent::ActivationChange && isActiveWindow() && m_leftFullScreen) {
        // After full screen the window manager puts the window back where it was.
        m_leftFullScreen = false;
        if (m_windowListener)
            m_windowListener->onPosChanged(x(), y());
    }
    if (event->type() == QEvent::ActivationChange)
        checkFrameOnce();
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void ViewerDlg::closeEvent(QCloseEvent* event)
{
    // In control, Alt+F4 is meant for the presenter's window, though the window manager took it for this one.
    if (m_remoteControl && event->spontaneous() && (QGuiApplication::queryKeyboardModifiers() & Qt::AltModifier)) {
        event->ignore();
        emit sendAltF4ToPresenter();
        return;
    }
    // The controller decides whether closing the window leaves the session.
    if (auto* listener = m_communicator ? m_communicator->getEventListener() : nullptr) {
        event->ignore();
        listener->onConfirmCloseViewer();
        return;
    }
    QAbstractScrollArea::closeEvent(event);
}

void ViewerDlg::onCustomAutoResize(int minHeight)
{
    m_pendingMinHeight = minHeight;
    m_videoRoom = std::max(0, minHeight);
    applyPendingAutoResize();
}

void ViewerDlg::applyPendingAutoResize()
{
    if (m_pendingMinHeight <= 0 || !isVisible() || isMaximized() || isMinimized() || isFullScreen())
        return;
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    const QRect area = display->availableGeometry();
    const int frameExtra = frameGeometry().height() - geometry().height();
    const int height = std::max(kSmallestAutoHeight, area.height() - m_pendingMinHeight - frameExtra);
    move(x(), area.top());
    resize(width(), height);
    m_pendingMinHeight = 0;
}

// Input.

bool ViewerDlg::event(QEvent* event)
{
    // While in control every key belongs to the presenter, shortcuts included.
    if (m_remoteControl && event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    return QAbstractScrollArea::event(event);
}

bool ViewerDlg::focusNextPrevChild(bool next)
{
    if (m_remoteControl)
        return false; // Tab goes to the presenter
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void ViewerDlg::sendEvent(const Events::Event& event)
{
    if (m_communicator && !m_pictureSize.isEmpty())
        m_communicator->sendRemoteInput({event});
}

void ViewerDlg::sendMouse(bool press, const QMouseEvent& event)
{
    const auto kind = buttonKind(event.button(), press);
    if (!kind)
        return;
    const QPoint position = toScreen(event.position().toPoint());
    // The presenter's pointer goes to the place first, so the button acts there.
    sendEvent({Events::MouseMove, modifierFlags(event.modifiers()), position.x(), position.y(), 0});
    sendEvent({*kind, modifierFlags(event.modifiers()), position.x(), position.y(), 0});
}

void ViewerDlg::sendMove(const QMouseEvent& event)
{
    const QPoint position = toScreen(event.position().toPoint());
    sendEvent({Events::MouseMove, modifierFlags(event.modifiers()), position.x(), position.y(), 0});
}

void ViewerDlg::sendKey(Events::Kind kind, const QKeyEvent& event)
{
    const int key = virtualKeyOf(event);
    if (key != 0 && m_communicator)
        m_communicator->sendRemoteInput({{kind, modifierFlags(event.modifiers()), 0, 0, key}});
}

void ViewerDlg::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    if (m_remoteControl) {
        sendMouse(true, *event);
        return;
    }
    if (event->button() == Qt::LeftButton && m_clickNotices && m_communicator &&
        pictureRect().contains(event->position().toPoint()))
        m_communicator->sendViewerClick(toScreen(event->position().toPoint()));
    QAbstractScrollArea::mousePressEvent(event);
}

void ViewerDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_remoteControl) {
        sendMouse(true, *event);
        return;
    }
    QAbstractScrollArea::mouseDoubleClickEvent(event);
}

void ViewerDlg::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_remoteControl) {
        sendMouse(false, *event);
        return;
    }
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void ViewerDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (isFullScreen() && event->position().y() < kHeaderTouchBand)
        m_header->reveal();
    if (m_remoteControl) {
        sendMove(*event);
        return;
    }
    QAbstractScrollArea::mouseMoveEvent(event);
}

void ViewerDlg::wheelEvent(QWheelEvent* event)
{
    if (!m_remoteControl) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const QPoint delta = event->angleDelta();
    const bool sideways = delta.y() == 0;
    // Qt counts sideways turns to the left as positive; the wire counts them to the right.
    const int steps = (sideways ? -delta.x() : delta.y()) / kWheelStep;
    if (steps == 0)
        return;
    const QPoint position = toScreen(event->position().toPoint());
    const unsigned char flags = modifierFlags(event->modifiers()) | (sideways ? Events::kHorizontal : 0);
    sendEvent({Events::Wheel, flags, position.x(), position.y(), steps});
    event->accept();
}

void ViewerDlg::keyPressEvent(QKeyEvent* event)
{
    if (m_remoteControl) {
        sendKey(Events::KeyDown, *event);
        return;
    }
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        setFullScreen(false);
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void ViewerDlg::keyReleaseEvent(QKeyEvent* event)
{
    if (m_remoteControl) {
        if (!event->isAutoRepeat())
            sendKey(Events::KeyUp, *event);
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

void ViewerDlg::contextMenuEvent(QContextMenuEvent* event)
{
    if (m_remoteControl)
        return; // the right button went to the presenter
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("viewerMenu"));
    QAction* fit = menu.addAction(tr("Fit to window"));
    fit->setCheckable(true);
    fit->setChecked(m_fitToWindow);
    connect(fit, &QAction::triggered, this, [this](bool on) { zoom(on, -1, -1); });
    QAction* full = menu.addAction(tr("Full screen"));
    full->setCheckable(true);
    full->setChecked(isFullScreen());
    connect(full, &QAction::triggered, this, [this](bool on) { setFullScreen(on); });
    menu.addSeparator();
    connect(menu.addAction(tr("Send files to the presenter...")), &QAction::triggered, this,
            &ViewerDlg::sendFileToPresenter);
    connect(menu.addAction(tr("Show the session panel")), &QAction::triggered, this, &ViewerDlg::togglePanel);
    menu.exec(event->globalPos());
}

void ViewerDlg::dragEnterEvent(QDragEnterEvent* event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ViewerDlg::dragMoveEvent(QDragMoveEvent* event)
{
    if (!localFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void ViewerDlg::dropEvent(QDropEvent* event)
{
    const QStringList files = localFiles(event->mimeData());
    auto* listener = m_communicator ? m_communicator->getEventListener() : nullptr;
    if (files.isEmpty() || !listener)
        return;
    Array<QString, int> paths;
    for (const QString& file : files)
        paths.append(file);
    event->acceptProposedAction();
    listener->onFilesDropped(paths);
}

} // namespace session::view
