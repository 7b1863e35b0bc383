#pragma once

#include "session/codec/IDecoderListener.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace session::view {

/// The presenter's screen as the viewer received it: the decoded picture, what changed in it since the viewer window
/// last looked, the presenter's pointer and the pause state.
///
/// Threads: the decoder's results arrive on the viewer's screen thread, the pointer on its control thread; the viewer
/// window reads on the GUI thread. Everything is guarded by the frame mutex. The signals are emitted on the writing
/// threads and meant for queued connections; `updated()` is not repeated until the window has taken the changes, so
/// a slow window never piles up events.
class ViewerScreen : public decoder::IDecoderListener {
    Q_OBJECT

public:
    explicit ViewerScreen(QObject* parent = nullptr);
    ~ViewerScreen() override;

    /// The width and height of the received screen; 0 before the first header.
    void getScreenDimension(int& width, int& height) const;
    QSize screenSize() const;

    /// Calls `reader` under the frame mutex with the picture and the rectangles changed since the last call, which
    /// are then forgotten. The picture is `QImage::Format_RGB32`.
    void takeChanges(const std::function<void(const QImage& picture, const std::vector<QRect>& changed)>& reader);
    /// Calls `reader` with the picture under the frame mutex, changing nothing.
    void readPicture(const std::function<void(const QImage& picture)>& reader) const;

    /// Paints the whole picture in one colour, as when the connection is gone.
    void fill(QRgb colour);

    /// The presenter's zoom in percent from the last screen header; 100 before any.
    int zoomPercent() const { return m_zoom; }
    void setZoomPercent(int percent) { m_zoom = percent; }

    /// The presenter paused the screen; `text` is what the presenter said about it, if anything.
    void setPaused(bool paused, const QString& text = {});
    bool isPaused() const { return m_paused; }
    QString pauseText() const;

    /// The presenter's pointer, in screen pixels, with the id of its shape.
    void setPointer(QPoint position, quint32 cursorId);
    QPoint pointerPosition() const;
    quint32 pointerCursorId() const { return m_cursorId; }

    /// Asks the viewer window to repaint everything.
    void redraw();

    // IDecoderListener (screen thread).
    void onScreenDimension(int width, int height) override;
    void onBoxDecoded(const VideoFrame& box, int x, int y, int width, int height) override;
    void onDecodePassCompleted() override;
    void onDecodeCompleted() override;

signals:
    /// Parts of the picture changed: call `takeChanges`.
    void updated();
    /// The picture took another size.
    void dimensionChanged(int width, int height);
    void pausedChanged(bool paused);
    void pointerChanged();
    /// The whole window should be painted again.
    void redrawRequested();

private:
    /// Box rows of the picture with the span of columns changed in each; the changed area is kept as at most one
    /// rectangle a row of boxes, which is cheap to keep and to paint.
    struct RowSpan {
        int left = 0;
        int right = -1;
    };

    void markChanged(const QRect& rectangle);
    void notifyChanges();

    mutable std::mutex m_frameMutex;
    QImage m_picture;
    std::vector<RowSpan> m_changedRows;
    bool m_hasChanges = false;
    std::atomic<bool> m_updatePending = false;

    QString m_pauseText;
    QPoint m_pointer;
    std::atomic<quint32> m_cursorId = 0;
    std::atomic<int> m_zoom = 100;
    std::atomic<bool> m_paused = false;
};

} // namespace session::view
