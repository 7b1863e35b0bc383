#pragma once

#include "session/viewer/StretchFactors.h"
#include "session/viewer/ViewerScreen.h"
#include "session/wire/RemoteControlEvents.h"

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

class QMenu;

namespace session::communicator {
class ViewerCommunicator;
}

namespace session::view {

class FullScreenHeader;

/// The viewer window: the presenter's screen fitted to the window or in actual size with scroll bars, or full screen
/// with a header that hides itself. It draws the presenter's pointer and the pause cover over the picture, and while
/// the presenter grants remote control it sends the mouse and keyboard to the presenter instead.
///
/// The window keeps no picture of its own: it paints straight from the received screen, within a reading of it, so
/// it never shows a frame half decoded. Only what changed is painted: the received screen reports the changed
/// rectangles, which are repainted alone before the next frame is written. GUI thread only.
class ViewerDlg : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// What a window laid over the viewer window (the whiteboard's drawing layer) follows.
    class IWindowEventsListener {
    public:
        virtual ~IWindowEventsListener() = default;
        virtual void onSizeChanged(int width, int height) = 0;
        virtual void onPosChanged(int x, int y) = 0;
        virtual void onHide() = 0;
        virtual void onShow() = 0;
    };

    /// Milliseconds of stillness before the fitted picture is reduced smoothly.
    static constexpr int kRefitDelay = 250;
    /// The reduction from which a picture is reduced by averaging. Down to 80 %, plain filtering still reads every
    /// pixel and keeps lines a pixel wide; the averaged copy would cost a screen's worth of memory for nothing.
    static constexpr double kAveragedReduction = 1.25;

    explicit ViewerDlg(QWidget* parent = nullptr);
    ~ViewerDlg() override;

    /// The viewer side whose screen the window shows and to which it sends; not owned, must outlive the window.
    void setCommunicator(communicator::ViewerCommunicator* communicator);
    ViewerScreen* getViewerScreen() const { return m_screen; }

    /// Fit to the window (true) or actual size scrolled so that (x, y) stays in view, -1 for the centre. Takes effect
    /// only once a picture exists; the first call also makes the fitted picture keep its aspect ratio.
    void zoom(bool fit, int x, int y);
    bool isFitToWindow() const { return m_fitToWindow; }
    void setFitToWindow(bool fit) { m_fitToWindow = fit; }
    bool isKeepAspect() const { return m_keepAspect; }

    /// The picture's scroll position in actual size, or minus the centring margin where it is smaller than the window.
    QPoint calcDrawOffset() const;
    /// The factors of the fitted picture in the window as it is now.
    StretchFactors calcStretchFactors() const;
    /// A copy of the current picture, the received screen.
    QPixmap getScreenPixmap() const;

    void setWindowEventsListener(IWindowEventsListener* listener) { m_windowListener = listener; }
    IWindowEventsListener* getWindowEventsListener() const { return m_windowListener; }

    /// Whether the presenter's pointer is drawn over the picture.
    void enableDisplayRemoteMouse(bool enable);
    /// Whether a click outside remote control shows the presenter where this viewer clicked.
    void enableClickNotices(bool enable) { m_clickNotices = enable; }
    bool isRemoteControl() const { return m_remoteControl; }

    void setFullScreen(bool fullScreen);
    void retranslate();

signals:
    void zoomChanged(bool fit);
    void sendFileToPresenter();
    void togglePanel();
    void sendAltF4ToPresenter();

public slots:
    /// Copies what changed in the received screen into the picture and repaints that.
    void onUpdateBitmap();
    void onRemoteControlStarted();
    void onRemoteControlStopped();
    /// Makes room for the video application's window below: `minHeight` pixels of the screen stay free.
    void onCustomAutoResize(int minHeight);
    /// Clears the picture to the background colour. Not while painting.
    void clearPicture();
    /// Keeps the last picture, dimmed, under `text`: the picture no longer follows the presenter's screen, and says
    /// why. The next change of the picture, or an empty text, ends it.
    void showStill(const QString& text);

public:
    /// What the window says over a still picture; empty while the picture is live.
    const QString& stillText() const { return m_stillText; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void onScreenDimension(int width, int height);
    void onPointerChanged();
    void updateScrollBars();
    /// Gives a window in fitted display the shape of the picture.
    void fitWindowToPicture();
    /// The window frame's margins; before the window manager has framed the window, an estimate of its title bar.
    QMargins frameMarginsOrEstimate() const;
    /// Moves the window, frame included, into the available area of its screen where it runs past an edge.
    void keepInsideScreen();
    /// Fits and places the window again by its real frame, once, after a fit that had to estimate the frame.
    void checkFrameOnce();
    void applyCursor();
    /// Where the picture lies in the viewport.
    QRect pictureRect() const;
    /// A rectangle of the screen as the viewport rectangle that shows it.
    QRect toViewport(const QRect& screenRect) const;
    /// A viewport point as a pixel of the presenter's screen, clamped into it.
    QPoint toScreen(QPoint viewportPoint) const;
    QRect pointerRect() const;
    void paintPicture(QPainter& painter, const QImage& image, const QRect& exposed, const QRect& picture);
    /// The fitted picture is out of date; a smooth copy follows once the picture has been still for a moment.
    void invalidateFitted();
    void refit();
    void paintPointer(QPainter& painter);
    void paintPause(QPainter& painter);
    /// Dims the picture's part of the window and writes `text` over it, below the pause sign when `pauseBars`.
    void paintVeil(QPainter& painter, const QString& text, bool pauseBars);
    void sendMouse(bool press, const QMouseEvent& event);
    void sendMove(const QMouseEvent& event);
    void sendKey(communicator::channel::RemoteControlEvents::Kind kind, const QKeyEvent& event);
    void sendEvent(const communicator::channel::RemoteControlEvents::Event& event);
    void applyPendingAutoResize();

    communicator::ViewerCommunicator* m_communicator = nullptr;
    ViewerScreen* m_screen = nullptr;
    /// The size of the received screen as last taken; empty before the first picture.
    QSize m_pictureSize;
    /// The reading in which the window takes and repaints a frame's changes; paints within it read through it.
    ViewerScreen::Reading* m_reading = nullptr;
    QString m_stillText;
    /// The picture reduced to the fitted size by averaging, which keeps small text legible; painted while valid.
    /// Changes are painted by plain filtering until the picture has been still for `kRefitDelay`.
    QPixmap m_fitted;
    bool m_fittedValid = false;
    QTimer m_refitTimer;
    bool m_fitToWindow = true;
    bool m_keepAspect = false;
    /// The window took the first picture's shape; until then every picture, and the showing, try again.
    bool m_windowFitted = false;
    /// The size the last fit gave the window. While the window keeps it, a picture of another shape (another
    /// presenter's screen) fits the window again; a size the user chose stays.
    QSize m_fittedWindowSize;
    /// The last fit went by an estimate of the frame: once the window manager has framed the window, it is checked.
    bool m_frameEstimated = false;
    bool m_displayRemoteMouse = true;
    bool m_clickNotices = true;
    bool m_remoteControl = false;
    /// Full screen ended and the window has not been active since.
    bool m_leftFullScreen = false;
    int m_pendingMinHeight = 0;
    /// The room the video application last asked for below the window; fitting the window to the picture keeps it.
    int m_videoRoom = 0;
    QRect m_lastPointerRect;
    IWindowEventsListener* m_windowListener = nullptr;
    FullScreenHeader* m_header;
};

} // namespace session::view
