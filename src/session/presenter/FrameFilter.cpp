/*
 * Turns a captured frame into the one viewers get: covers, overlays, click pointers and colour
 * reduction are laid over it, or a welcome picture with a countdown takes its place. Setters store
 * their value and may raise a change flag under `m_mutex`; `apply` copies that state, clears the
 * flags and draws. It restores captured pixels where anything changed or was drawn last time, then
 * adds the layers in a fixed order. With nothing to draw it returns the captured frame itself,
 * otherwise `m_output`. `prepare` adds the region covered at that moment, which the next frame
 * drawn without the welcome picture covers as well.
 */
#include "session/presenter/FrameFilter.h"

#include "session/presenter/CurtainManager.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace session::view {

namespace {

constexpr int kPointerRadius = 7;
constexpr int kFontSize = 1;
constexpr int kGlyphWidth = 8;
constexpr int kGlyphHeight = 9;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kDotColour = 0xC0C0C0;
constexpr int kDotRadius = 5;

/// `over` premultiplied by its own alpha, scaled by `opacity` (0 … 256), over `under`.
std::uint32_t blend(std::uint32_t under, std::uint32_t over, int opacity)
{
    // Opaque at full opacity gives 255 * 256 / 255 = 256, which leaves nothing of `under`. Alpha
    // 128 at opacity 128 gives 64, so `under` keeps 192 of 256 parts.
    const int alpha = static_cast<int>(over >> 24) * opacity / 255;
    const auto channel = [&](int shift) {
        const int u = static_cast<int>((under >> shift) & 0xFF);
        // The channel already contains its alpha, so only the opacity is applied here.
        const int o = static_cast<int>((over >> shift) & 0xFF) * opacity >> 8;
        return static_cast<std::uint32_t>(std::clamp(o + (u * (256 - alpha) >> 8), 0, 255)) << shift;
    };
    return channel(16) | channel(8) | channel(0);
}

} // namespace

FrameFilter::FrameFilter(curtain::CurtainManager* curtain)
    : m_curtain(curtain)
{
}

void FrameFilter::prepare()
{
    if (m_curtain == nullptr)
        return;
    if (m_refreshCurtain)
        m_curtain->refresh();
    // Added to, not replaced, until `apply` takes it: a hidden window that moves between this call
    // and `apply` is covered at both places.
    m_coversBefore += m_curtain->covered();
}

void FrameFilter::setPictureQuality(int level)
{
    std::lock_guard lock(m_mutex);
    level = std::clamp(level, 0, kBestQuality);
    // An earlier change stays marked when the level is set again before a frame is drawn, even if
    // it returns to the old value.
    m_qualityChanged = m_qualityChanged || level != m_quality;
    m_quality = level;
}

int FrameFilter::pictureQuality() const
{
    std::lock_guard lock(m_mutex);
    return m_quality;
}

void FrameFilter::setWelcomePicture(const QImage& picture, std::chrono::milliseconds duration)
{
    std::lock_guard lock(m_mutex);
    // `drawWelcome` reads the lines as 32-bit pixels, which this format guarantees.
    m_welcome = picture.convertToFormat(QImage::Format_RGB32);
    m_welcomeDuration = duration;
}

void FrameFilter::startWelcome()
{
    std::lock_guard lock(m_mutex);
    if (!m_welcome.isNull() && m_welcomeDuration.count() > 0)
        m_welcomeStart = Clock::now();
    else
        m_welcomeStart.reset();
}

void FrameFilter::setOverlays(const QList<overlay::Image>& overlays)
{
    std::lock_guard lock(m_mutex);
    m_overlays.clear();
    for (const overlay::Image& overlay : overlays) {
        // `blend` expects 32-bit pixels whose colours are already multiplied by their alpha.
        if (!overlay.isNull())
            m_overlays.append({overlay.image.convertToFormat(QImage::Format_ARGB32_Premultiplied), overlay.opacity});
    }
    m_overlaysChanged = true;
}

void FrameFilter::onViewerClick(int partyId, QPoint position)
{
    std::lock_guard lock(m_mutex);
    // Makes the entry when the party is new, so a click and a name may arrive in either order.
    Pointer& pointer = m_pointers[partyId];
    pointer.position = position;
    pointer.shownAt = Clock::now();
    pointer.visible = true;
    m_pointersChanged = true;
}

void FrameFilter::onViewerNameChanged(int partyId, const QString& name, std::uint32_t colour)
{
    std::lock_guard lock(m_mutex);
    Pointer& pointer = m_pointers[partyId];
    pointer.name = name;
    pointer.colour = colour & 0xFFFFFF;
    // A name for a pointer that is not on the screen needs no new frame; it is used at the next
    // click.
    m_pointersChanged = m_pointersChanged || pointer.visible;
}

// Tells only of changes made through the setters. A pointer that expires or a countdown that moves
// on raises no flag; `nextChange` says when those are due.
bool FrameFilter::hasChanges() const
{
    std::lock_guard lock(m_mutex);
    return m_overlaysChanged || m_pointersChanged || m_qualityChanged;
}

std::optional<FrameFilter::Clock::time_point> FrameFilter::nextChange() const
{
    std::lock_guard lock(m_mutex);
    std::optional<Clock::time_point> next;
    const auto consider = [&](Clock::time_point when) { next = next ? std::min(*next, when) : when; };
    for (const auto& [id, pointer] : m_pointers) {
        if (pointer.visible)
            consider(pointer.shownAt + kPointerLifetime);
    }
    if (m_welcomeStart) {
        const auto elapsed = Clock::now() - *m_welcomeStart;
        // After 2300 ms the next step is due at 3 s, or at the end of the welcome when that is
        // sooner.
        const auto second = std::chrono::duration_cast<std::chrono::seconds>(elapsed) + std::chrono::seconds(1);
        consider(*m_welcomeStart + std::min<Clock::duration>(second, m_welcomeDuration));
    }
    return next;
}

QRect FrameFilter::pointerRect(const Pointer& pointer)
{
    // Latin-1 has one byte for each character, so the byte count gives the label's width.
    const QByteArray name = pointer.name.toLatin1();
    const int textWidth = static_cast<int>(name.size()) * kGlyphWidth * kFontSize + 4;
    // Must enclose everything `drawPointer` paints, because `apply` restores just this rectangle
    // when the pointer goes. A four-letter name gives 17 + 36 = 53 pixels across and 17 down,
    // starting 8 left of and above the click.
    return QRect(pointer.position.x() - kPointerRadius - 1, pointer.position.y() - kPointerRadius - 1,
                 2 * kPointerRadius + 3 + (name.isEmpty() ? 0 : textWidth), 2 * kPointerRadius + 3);
}

void FrameFilter::drawPointer(const Pointer& pointer)
{
    drawPointer(m_output, pointer.position, pointer.name, pointer.colour);
}

void FrameFilter::drawPointer(VideoFrame& frame, QPoint at, const QString& text, std::uint32_t colour)
{
    unsigned int* pixels = frame.pixels();
    const int width = frame.width();
    const int height = frame.height();
    VideoFrame::circle(pixels, width, height, at.x(), at.y(), kPointerRadius, kWhite, true);
    // Two pixels smaller than the white disc below it, which leaves a white ring around the
    // colour.
    VideoFrame::circle(pixels, width, height, at.x(), at.y(), kPointerRadius - 2, colour, true);
    if (text.isEmpty())
        return;
    const QByteArray name = text.toLatin1();
    const int left = at.x() + kPointerRadius + 2;
    const int top = at.y() - kGlyphHeight / 2;
    const int right = left + static_cast<int>(name.size()) * kGlyphWidth * kFontSize + 1;
    // Cut to the frame, since a click near an edge puts part of the label outside.
    const QRect label = QRect(QPoint(left, top - 1), QPoint(right, top + kGlyphHeight)) & QRect(0, 0, width, height);
    if (!label.isEmpty())
        VideoFrame::bar(pixels, width, height, label.left(), label.top(), label.right(), label.bottom(), colour);
    VideoFrame::drawText(pixels, width, height, left + 1, top, name.constData(), kWhite, kFontSize);
}

QImage FrameFilter::pointerFace(const QString& name, std::uint32_t colour, QPoint& hotSpot)
{
    Pointer pointer;
    pointer.name = name;
    const QRect rect = pointerRect(pointer);
    // For a pointer at (0, 0) the rectangle starts at (-8, -8), so the click point is (8, 8)
    // within the image.
    hotSpot = -rect.topLeft();
    // Drawn on black and on white: what differs between the two is background.
    VideoFrame onBlack;
    VideoFrame onWhite;
    onBlack.setSize(rect.width(), rect.height());
    onWhite.setSize(rect.width(), rect.height());
    onBlack.clear(0x000000);
    onWhite.clear(kWhite);
    drawPointer(onBlack, hotSpot, name, colour & kWhite);
    drawPointer(onWhite, hotSpot, name, colour & kWhite);
    QImage face(rect.size(), QImage::Format_ARGB32);
    for (int y = 0; y < rect.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(face.scanLine(y));
        for (int x = 0; x < rect.width(); ++x) {
            const unsigned int black = onBlack.pixels()[y * rect.width() + x];
            // The ring and the label come out equal on both frames and become opaque; untouched
            // background is black on one and white on the other and becomes transparent.
            line[x] = black == onWhite.pixels()[y * rect.width() + x] ? (black | 0xFF000000U) : 0;
        }
    }
    return face;
}

void FrameFilter::drawOverlay(const overlay::Image& overlay, QPoint origin, const QRect& area)
{
    // Overlays are laid out in root coordinates: with the frame's origin at (1920, 0), frame
    // column 100 shows image column 2020. The cut to the image keeps `constScanLine` within its
    // rows.
    const QRect inImage = area.translated(origin) & overlay.image.rect();
    const int opacity = static_cast<int>(std::clamp(overlay.opacity, 0.0, 1.0) * 256);
    for (int y = inImage.top(); y <= inImage.bottom(); ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(overlay.image.constScanLine(y));
        unsigned int* target = m_output.pixels() + static_cast<std::ptrdiff_t>(y - origin.y()) * m_output.width();
        for (int x = inImage.left(); x <= inImage.right(); ++x) {
            const std::uint32_t over = source[x];
            if ((over >> 24) == 0)
                continue;
            unsigned int& pixel = target[x - origin.x()];
            pixel = blend(pixel, over, opacity);
        }
    }
}

// The caller holds `m_mutex`, and `m_welcomeStart` must be set.
void FrameFilter::drawWelcome(Clock::time_point now)
{
    m_output.clear(0);
    const QImage& picture = m_welcome;
    const int left = (m_output.width() - picture.width()) / 2;
    const int top = (m_output.height() - picture.height()) / 2;
    // The picture is centred and cropped when too large: 1000 rows in a frame of 600 give a `top`
    // of -200, so rows 200 to 799 are drawn.
    for (int y = std::max(0, -top); y < picture.height() && y + top < m_output.height(); ++y) {
        const auto* source = reinterpret_cast<const std::uint32_t*>(picture.constScanLine(y));
        unsigned int* target = m_output.pixels() + static_cast<std::ptrdiff_t>(y + top) * m_output.width();
        for (int x = std::max(0, -left); x < picture.width() && x + left < m_output.width(); ++x)
            target[x + left] = source[x] & 0xFFFFFF;
    }
    const auto remaining =
        m_welcomeDuration - std::chrono::duration_cast<std::chrono::milliseconds>(now - *m_welcomeStart);
    // Rounded up, so the last dot stays until the time is over: 2001 ms left show three dots, 2000
    // ms show two.
    const int dots = static_cast<int>((remaining.count() + 999) / 1000);
    m_welcomeDotsShown = dots;
    // One row of dots under the picture, as many rows as a long countdown needs, kept on the screen.
    constexpr int kDotPitch = 4 * kDotRadius;
    // A frame 1280 wide takes (1280 - 5) / 20 = 63 dots in a row, so 90 dots need two rows.
    const int perRow = std::max(1, (m_output.width() - kDotRadius) / kDotPitch);
    const int rows = (dots + perRow - 1) / perRow;
    // The lowest start at which the last row still fits: two rows in 720 lines may begin at 693 at
    // most. A tall picture thus has the dots drawn over it.
    const int lowest = m_output.height() - kDotRadius - 2 - (rows - 1) * kDotPitch;
    const int firstRow = std::max(kDotRadius, std::min(lowest, top + picture.height() + kDotPitch));
    for (int n = 0; n < dots; ++n) {
        const int row = n / perRow;
        const int inRow = std::min(perRow, dots - row * perRow);
        // Centres each row, a shorter last one too: three dots lie at -20, 0 and +20 from the
        // middle.
        const int x = m_output.width() / 2 + (2 * (n % perRow) - inRow + 1) * 2 * kDotRadius;
        VideoFrame::circle(m_output.pixels(), m_output.width(), m_output.height(), x, firstRow + row * kDotPitch,
                           kDotRadius, kDotColour, true);
    }
}

void FrameFilter::reduceColours(const QRect& area, int quality)
{
    using Reduce = void (*)(unsigned int*, int, int);
    // Indexed by the quality level, from the coarsest at 0 upwards; `kBestQuality` itself has no
    // entry and returns before the lookup.
    static constexpr Reduce kReductions[kBestQuality] = {&VideoFrame::makeGray16Levels, &VideoFrame::decreaseColors9bit,
                                                         &VideoFrame::decreaseColors12bit,
                                                         &VideoFrame::decreaseColors15bit};
    if (quality >= kBestQuality)
        return;
    const Reduce reduce = kReductions[std::max(quality, 0)];
    // Row by row, because the reductions take a width and a height but no stride; a whole
    // rectangle in one call would run on into pixels beside it.
    for (int y = area.top(); y <= area.bottom(); ++y)
        reduce(m_output.pixels() + static_cast<std::ptrdiff_t>(y) * m_output.width() + area.left(), area.width(), 1);
}

const VideoFrame& FrameFilter::apply(const VideoFrame& raw, QPoint origin, QList<QRect>& changed, bool full)
{
    const Clock::time_point now = Clock::now();
    QList<overlay::Image> overlays;
    QList<Pointer> pointers;
    bool welcome = false;
    // Taken once: the level may change on another thread while the frame is drawn.
    int quality = kBestQuality;
    {
        std::lock_guard lock(m_mutex);
        if (m_welcomeStart && now - *m_welcomeStart >= m_welcomeDuration)
            m_welcomeStart.reset();
        welcome = m_welcomeStart.has_value();
        // Quality and overlays can affect every pixel, while a pointer affects only its own
        // rectangle and so does not ask for a full frame.
        full = full || m_qualityChanged || m_overlaysChanged;
        quality = m_quality;
        overlays = m_overlays;
        for (auto& [id, pointer] : m_pointers) {
            // An expired pointer is left out of the copy; its rectangle in `m_lastPointers` still
            // gets the captured pixels back.
            if (pointer.visible && now - pointer.shownAt >= kPointerLifetime)
                pointer.visible = false;
            if (pointer.visible)
                pointers.append(pointer);
        }
        // Cleared under the same lock as the copies are made: a change that comes later raises its
        // flag again and is drawn in the next frame.
        m_overlaysChanged = m_pointersChanged = m_qualityChanged = false;
    }
    const QRect frameRect(0, 0, raw.width(), raw.height());
    // The filter's own frame, made when it has something to draw; a new one is drawn whole.
    const auto takeOutput = [&] {
        // Also true after `m_output` was given up below, so a frame that starts empty is not drawn
        // in part.
        if (m_output.width() != raw.width() || m_output.height() != raw.height()) {
            m_output.setSize(raw.width(), raw.height());
            full = true;
        }
    };
    if (welcome) {
        takeOutput();
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - *m_welcomeStart);
        const int dots = static_cast<int>((m_welcomeDuration - elapsed).count() + 999) / 1000;
        // Changes of the desktop do not matter while the welcome picture hides it; the list is
        // filled again only when the picture is repainted.
        changed.clear();
        if (full || !m_welcomeShown || dots != m_welcomeDotsShown) {
            std::lock_guard lock(m_mutex);
            drawWelcome(now);
            reduceColours(frameRect, quality);
            changed.append(frameRect);
        }
        m_welcomeShown = true;
        return m_output;
    }
    // After the welcome picture every pixel has to be replaced. Overlays redraw everything while
    // they are there, and once more after the last has gone.
    if (m_welcomeShown || !overlays.isEmpty() || m_hadOverlays)
        full = true;
    m_welcomeShown = false;
    m_hadOverlays = !overlays.isEmpty();

    QRegion covers;
    // Taken even when covering is off, so that old regions do not pile up and show when it is
    // turned on.
    const QRegion coveredBefore = std::exchange(m_coversBefore, QRegion());
    if (m_curtain != nullptr && m_coverHidden) {
        if (m_refreshCurtain)
            m_curtain->refresh();
        // The region from `prepare` and the current one are joined, then moved from root to frame
        // coordinates.
        covers = (m_curtain->covered() + coveredBefore).translated(-origin.x(), -origin.y()) & frameRect;
    }
    QList<QRect> pointerRects;
    for (const Pointer& pointer : pointers)
        pointerRects.append(pointerRect(pointer) & frameRect);

    if (covers.isEmpty() && overlays.isEmpty() && pointers.isEmpty() && quality >= kBestQuality) {
        // Nothing to draw: the capture is the output. Where the filter's own frame showed covers or pointers, the
        // viewers now get the capture's pixels.
        QRegion differs = full ? QRegion(frameRect) : QRegion();
        if (!full) {
            for (const QRect& rectangle : changed)
                differs += rectangle & frameRect;
            // What was under the previous covers and pointers may not have changed on the desktop,
            // yet viewers still hold the drawn pixels there.
            differs += m_lastCovers;
            for (const QRect& rectangle : m_lastPointers)
                differs += rectangle;
        }
        changed = QList<QRect>(differs.begin(), differs.end());
        m_lastCovers = QRegion();
        m_lastPointers.clear();
        // Releases the pixels; the empty size makes `takeOutput` ask for a full frame when drawing
        // starts again.
        m_output = VideoFrame();
        return raw;
    }
    takeOutput();

    QRegion redraw;
    if (full) {
        redraw = frameRect;
    } else {
        for (const QRect& rectangle : changed)
            redraw += rectangle & frameRect;
        // Old covers are included to bring back pixels that are no longer hidden, new ones to
        // report them as changed.
        redraw += m_lastCovers;
        redraw += covers;
        for (const QRect& rectangle : m_lastPointers + pointerRects)
            redraw += rectangle;
    }
    const int width = raw.width();
    // Each redrawn area starts from captured pixels, so blending and colour reduction do not build
    // up from frame to frame. The one offset fits both frames because their sizes are equal.
    for (const QRect& rectangle : redraw) {
        for (int y = rectangle.top(); y <= rectangle.bottom(); ++y) {
            const std::ptrdiff_t offset = static_cast<std::ptrdiff_t>(y) * width + rectangle.left();
            std::memcpy(m_output.pixels() + offset, raw.pixels() + offset,
                        static_cast<std::size_t>(rectangle.width()) * sizeof(unsigned int));
        }
    }
    const std::uint32_t colour = m_curtain == nullptr ? 0 : m_curtain->colour();
    // Drawn straight after the copy, which has just put the hidden windows' pixels into the
    // output; overlays and pointers then lie on top of the covers.
    for (const QRect& rectangle : covers)
        VideoFrame::bar(m_output.pixels(), width, raw.height(), rectangle.left(), rectangle.top(), rectangle.right(),
                        rectangle.bottom(), colour);
    for (const overlay::Image& overlay : overlays) {
        // The rectangles of a region do not overlap, so each pixel is blended once per overlay; a
        // second time would make it denser.
        for (const QRect& rectangle : redraw)
            drawOverlay(overlay, origin, rectangle);
    }
    for (const Pointer& pointer : pointers)
        drawPointer(pointer);
    // Last, so that covers, overlays and pointers are reduced along with the desktop.
    for (const QRect& rectangle : redraw)
        reduceColours(rectangle, quality);

    changed = QList<QRect>(redraw.begin(), redraw.end());
    // Kept for the next frame, which must restore these places even if the capture reports no
    // change there.
    m_lastCovers = covers;
    m_lastPointers = pointerRects;
    return m_output;
}

} // namespace session::view
