#include "session/viewer/ViewerScreen.h"

#include "session/codec/VideoFrame.h"

#include <algorithm>
#include <utility>

namespace session::view {

namespace {

constexpr int kBoxSide = 16;
constexpr QRgb kOpaque = 0xFF000000U;

/// The screens that this thread is reading, so that a reading within another one never waits for a writer who
/// waits for the outer one.
thread_local std::vector<const ViewerScreen*> tReading;

/// One row of a box into the picture, opaque. The pointers never overlap, which lets the compiler copy a vector at a
/// time; a whole box row has a fixed length and takes a few moves.
[[gnu::always_inline]] inline void copyOpaque(QRgb* __restrict target, const unsigned int* __restrict source, int count)
{
    if (count == kBoxSide) {
        for (int i = 0; i < kBoxSide; ++i)
            target[i] = source[i] | kOpaque;
        return;
    }
    for (int i = 0; i < count; ++i)
        target[i] = source[i] | kOpaque;
}

} // namespace

ViewerScreen::Reading::Reading(ViewerScreen& screen)
    : m_screen(screen)
{
    m_screen.beginRead();
}

ViewerScreen::Reading::~Reading()
{
    m_screen.endRead(m_took);
}

std::vector<QRect> ViewerScreen::Reading::takeChanges()
{
    m_took = true;
    m_screen.m_updatePending = false;
    return m_screen.takeChangedRectangles();
}

ViewerScreen::ViewerScreen(QObject* parent)
    : IDecoderListener(parent)
{
}

ViewerScreen::~ViewerScreen() = default;

void ViewerScreen::setWatched(bool watched)
{
    std::lock_guard lock(m_gateMutex);
    m_watched = watched;
    m_gateChanged.notify_all();
}

void ViewerScreen::getScreenDimension(int& width, int& height) const
{
    const QSize size = screenSize();
    width = size.width();
    height = size.height();
}

QSize ViewerScreen::screenSize() const
{
    std::lock_guard lock(m_gateMutex);
    return m_size;
}

void ViewerScreen::beginRead() const
{
    const bool nested = std::find(tReading.begin(), tReading.end(), this) != tReading.end();
    tReading.push_back(this);
    std::unique_lock lock(m_gateMutex);
    // A writer waiting goes first, so that readings one after the other never keep the next frame out.
    if (!nested)
        m_gateChanged.wait(lock, [this] { return !m_writing && m_writersWaiting == 0; });
    ++m_readers;
}

void ViewerScreen::endRead(bool tookChanges) const
{
    tReading.erase(std::find(tReading.begin(), tReading.end(), this));
    std::lock_guard lock(m_gateMutex);
    --m_readers;
    if (tookChanges)
        m_unshown = false;
    m_gateChanged.notify_all();
}

void ViewerScreen::beginWrite(bool paced)
{
    std::unique_lock lock(m_gateMutex);
    if (paced)
        m_gateChanged.wait_for(lock, kMostPacingWait, [this] { return !m_watched || !m_unshown; });
    ++m_writersWaiting;
    m_gateChanged.wait(lock, [this] { return !m_writing && m_readers == 0; });
    --m_writersWaiting;
    m_writing = true;
}

void ViewerScreen::endWrite()
{
    {
        std::lock_guard lock(m_gateMutex);
        if (!m_writing)
            return;
        m_writing = false;
        m_size = m_picture.size();
        m_unshown = m_unshown || m_hasChanges;
        m_gateChanged.notify_all();
        if (!m_hasChanges)
            return;
    }
    if (!m_updatePending.exchange(true))
        emit updated();
}

std::vector<QRect> ViewerScreen::takeChangedRectangles()
{
    std::vector<QRect> changed;
    if (!m_hasChanges)
        return changed;
    const int rows = static_cast<int>(m_changedRows.size());
    for (int row = 0; row < rows; ++row) {
        RowSpan& span = m_changedRows[row];
        if (span.right < span.left)
            continue;
        const QRect rectangle(span.left, row * kBoxSide, span.right - span.left + 1, kBoxSide);
        // Rows changed over the same columns make one rectangle.
        if (!changed.empty() && changed.back().left() == rectangle.left() &&
            changed.back().right() == rectangle.right() && changed.back().bottom() + 1 == rectangle.top())
            changed.back().setBottom(rectangle.bottom());
        else
            changed.push_back(rectangle);
        span = RowSpan{};
    }
    m_hasChanges = false;
    for (QRect& rectangle : changed)
        rectangle &= m_picture.rect();
    return changed;
}

void ViewerScreen::takeChanges(const std::function<void(const QImage&, const std::vector<QRect>&)>& reader)
{
    Reading reading(*this);
    const std::vector<QRect> changed = reading.takeChanges();
    reader(reading.picture(), changed);
}

void ViewerScreen::readPicture(const std::function<void(const QImage&)>& reader) const
{
    beginRead();
    reader(m_picture);
    endRead(false);
}

void ViewerScreen::fill(QRgb colour)
{
    beginWrite(false);
    m_picture.fill(colour);
    markChanged(m_picture.rect());
    endWrite();
}

void ViewerScreen::setPaused(bool paused, const QString& text)
{
    {
        std::lock_guard lock(m_stateMutex);
        m_pauseText = paused ? text : QString();
    }
    if (m_paused.exchange(paused) != paused || paused)
        emit pausedChanged(paused);
}

QString ViewerScreen::pauseText() const
{
    std::lock_guard lock(m_stateMutex);
    return m_pauseText;
}

void ViewerScreen::setPointer(QPoint position, quint32 cursorId)
{
    {
        std::lock_guard lock(m_stateMutex);
        m_pointer = position;
    }
    m_cursorId = cursorId;
    emit pointerChanged();
}

QPoint ViewerScreen::pointerPosition() const
{
    std::lock_guard lock(m_stateMutex);
    return m_pointer;
}

void ViewerScreen::redraw()
{
    emit redrawRequested();
}

void ViewerScreen::onScreenDimension(int width, int height)
{
    // The new size comes with the stream that follows, in the same write, so no reading sees the picture blank.
    m_pendingSize = QSize(width, height);
}

void ViewerScreen::beginDecoderWrite()
{
    beginWrite(true);
    m_decoderWriting = true;
    if (m_pendingSize) {
        const QSize size = *std::exchange(m_pendingSize, std::nullopt);
        m_picture = QImage(size, QImage::Format_RGB32);
        m_picture.fill(kOpaque);
        m_changedRows.assign((size.height() + kBoxSide - 1) / kBoxSide, RowSpan{});
        markChanged(m_picture.rect());
        m_resized = true;
    }
    // Nothing copies the picture while the write lasts, so one look at its sharing serves every box of the write.
    m_bits = m_picture.bits();
    m_stride = m_picture.bytesPerLine();
}

void ViewerScreen::onBoxDecoded(const VideoFrame& box, int x, int y, int width, int height)
{
    if (!m_decoderWriting)
        beginDecoderWrite();
    // The decoder does not bound boxes by the screen, and the picture may not have the header's size yet.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + std::min(width, box.width()), m_picture.width());
    const int bottom = std::min(y + std::min(height, box.height()), m_picture.height());
    if (left >= right || top >= bottom)
        return;
    const int columns = right - left;
    for (int row = top; row < bottom; ++row) {
        const unsigned int* source = box.pixels() + (row - y) * box.width() + (left - x);
        copyOpaque(reinterpret_cast<QRgb*>(m_bits + row * m_stride) + left, source, columns);
    }
    markChanged(QRect(left, top, columns, bottom - top));
}

void ViewerScreen::onDecodePassCompleted()
{
    onChunkDecoded();
}

void ViewerScreen::onDecodeCompleted()
{
    onChunkDecoded();
}

void ViewerScreen::onChunkDecoded()
{
    // A chunk without boxes still gives the picture the header's size.
    if (!m_decoderWriting && m_pendingSize)
        beginDecoderWrite();
    if (!m_decoderWriting)
        return;
    m_decoderWriting = false;
    endWrite();
    if (std::exchange(m_resized, false))
        emit dimensionChanged(screenSize().width(), screenSize().height());
}

void ViewerScreen::markChanged(const QRect& rectangle)
{
    const int firstRow = rectangle.top() / kBoxSide;
    const int lastRow = std::min(rectangle.bottom() / kBoxSide, static_cast<int>(m_changedRows.size()) - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
        RowSpan& span = m_changedRows[row];
        if (span.right < span.left) {
            span = {rectangle.left(), rectangle.right()};
        } else {
            span.left = std::min(span.left, rectangle.left());
            span.right = std::max(span.right, rectangle.right());
        }
    }
    m_hasChanges = m_hasChanges || firstRow <= lastRow;
}

} // namespace session::view
