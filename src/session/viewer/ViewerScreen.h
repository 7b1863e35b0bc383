#pragma once

#include "session/codec/IDecoderListener.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace session::view {

/// The presenter's screen as the viewer received it: the decoded picture, what changed in it since the viewer window
/// last looked, the presenter's pointer and the pause state.
///
/// The picture is the only copy of the screen on the viewer's side: the window paints straight from it. So that no
/// reader ever sees a frame half decoded, the picture is written a frame at a time: a write lasts from the decoder's
/// first box to the end of the chunk or pass (`onDecodePassCompleted`, `onDecodeCompleted`, `onChunkDecoded`), and
/// readers (`Reading`, `takeChanges`, `readPicture`) wait for the frame being written to be complete, which takes
/// no longer than decoding one chunk. A write waits for the readers inside, and new readers wait for it. While
/// the picture is watched (`setWatched`), a write also waits, for at most `kMostPacingWait`, until the window has
/// taken the frame before it, so that the window shows every frame instead of those the next one did not overtake.
///
/// Threads: the decoder's results arrive on the viewer's screen thread, the pointer on its control thread; the viewer
/// window reads on the GUI thread. Readings may nest on one thread; a thread that reads must not write (`fill`). The
/// signals are emitted on the writing threads and meant for queued connections; `updated()` is not repeated until
/// the window has taken the changes, so a slow window never piles up events.
class ViewerScreen : public decoder::IDecoderListener {
    Q_OBJECT

public:
    /// The longest a frame waits for the window to take the one before it.
    static constexpr std::chrono::milliseconds kMostPacingWait{20};

    /// Read access to the picture between frames: while it lives, nothing is written, and it begins once the frame
    /// being written is complete.
    class Reading {
    public:
        explicit Reading(ViewerScreen& screen);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

        /// `QImage::Format_RGB32`; null before the first header.
        const QImage& picture() const { return m_screen.m_picture; }
        /// The rectangles changed since they were last taken, which are then forgotten; once the reading ends, the
        /// frame counts as shown.
        std::vector<QRect> takeChanges();

    private:
        ViewerScreen& m_screen;
        bool m_took = false;
    };

    explicit ViewerScreen(QObject* parent = nullptr);
    ~ViewerScreen() override;

    /// Whether a window shows the picture and takes its changes as `updated()` reports them: then each frame waits
    /// for the window to have taken the one before it.
    void setWatched(bool watched);

    /// The width and height of the received screen; 0 before the first header.
    void getScreenDimension(int& width, int& height) const;
    QSize screenSize() const;

    /// Calls `reader` within a `Reading` with the picture and the rectangles changed since the last call, which are
    /// then forgotten.
    void takeChanges(const std::function<void(const QImage& picture, const std::vector<QRect>& changed)>& reader);
    /// Calls `reader` with the picture within a reading, changing nothing.
    void readPicture(const std::function<void(const QImage& picture)>& reader) const;

    /// Paints the whole picture in one colour, as when the connection is gone. Not within a reading.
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
    /// The screen thread has decoded a chunk: whatever it wrote is a complete frame or pass.
    void onChunkDecoded();

signals:
    /// Parts of the picture changed: call `takeChanges`.
    void updated();
    /// The picture took another size, that of the header before the stream just written.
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

    void beginRead() const;
    void endRead(bool tookChanges) const;
    /// `paced`: wait, while watched, for the window to take the last frame. Writing thread.
    void beginWrite(bool paced);
    /// Ends the write in progress, if any, and reports its changes.
    void endWrite();
    void markChanged(const QRect& rectangle);
    /// Within a reading or a write.
    std::vector<QRect> takeChangedRectangles();

    /// Guards the gate's counts and flags below, and the picture's size.
    mutable std::mutex m_gateMutex;
    mutable std::condition_variable m_gateChanged;
    /// Readers inside, and writers waiting for them to leave.
    mutable int m_readers = 0;
    int m_writersWaiting = 0;
    bool m_writing = false;
    bool m_watched = false;
    /// A frame with changes is complete and the window has not taken them yet.
    mutable bool m_unshown = false;
    QSize m_size;

    /// Begins the decoder's write, and gives the picture the size of the last header. Screen thread.
    void beginDecoderWrite();

    // Screen thread only.
    bool m_decoderWriting = false;
    /// The size of a header whose stream has not been written yet.
    std::optional<QSize> m_pendingSize;
    bool m_resized = false;
    // Written only within a write, read only within a reading.
    QImage m_picture;
    /// The picture's pixels and row length during the decoder's write. Screen thread.
    uchar* m_bits = nullptr;
    qsizetype m_stride = 0;
    std::vector<RowSpan> m_changedRows;
    bool m_hasChanges = false;

    std::atomic<bool> m_updatePending = false;

    /// Guards the pause text and the pointer.
    mutable std::mutex m_stateMutex;
    QString m_pauseText;
    QPoint m_pointer;
    std::atomic<quint32> m_cursorId = 0;
    std::atomic<int> m_zoom = 100;
    std::atomic<bool> m_paused = false;
};

} // namespace session::view
