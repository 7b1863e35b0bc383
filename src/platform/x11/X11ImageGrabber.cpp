#include "platform/x11/X11ImageGrabber.h"

#include "platform/x11/X11ErrorTrap.h"

#include <QtDebug>

#include <algorithm>
#include <cstring>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace platform::x11 {
namespace {

constexpr int kBitsPerPixel = 32;
constexpr unsigned long kRedMask = 0xFF0000;
constexpr unsigned long kGreenMask = 0x00FF00;
constexpr unsigned long kBlueMask = 0x0000FF;
constexpr std::uint32_t kColourBits = 0x00FFFFFF;
// Segments grow in steps, so that damage of slowly growing size does not make a new one each time.
constexpr std::size_t kSegmentStep = std::size_t{1} << 20;

int bitsPerPixelOfDepth(Display* display, int depth)
{
    int count = 0;
    XPixmapFormatValues* formats = XListPixmapFormats(display, &count);
    int bits = 0;
    for (int i = 0; i < count; ++i)
        if (formats[i].depth == depth)
            bits = formats[i].bits_per_pixel;
    XFree(formats);
    return bits;
}

/// Eight pixels at a time: the build targets the processors' common base, where the compiler leaves a loop of
/// unknown length unvectorised, and a whole screen's copy is a few million words a frame.
typedef std::uint32_t PixelLanes __attribute__((vector_size(32)));
constexpr int kLanePixels = sizeof(PixelLanes) / sizeof(std::uint32_t);

// The display's words carry undefined bits, often all ones, above the colour.
void convertRows(const XImage& image, const PixelTarget& target, int width, int height)
{
    constexpr PixelLanes colourBits = {kColourBits, kColourBits, kColourBits, kColourBits,
                                       kColourBits, kColourBits, kColourBits, kColourBits};
    for (int y = 0; y < height; ++y) {
        const auto* source =
            reinterpret_cast<const std::uint32_t*>(image.data + std::ptrdiff_t{y} * image.bytes_per_line);
        std::uint32_t* row = target.row(y);
        int x = 0;
        for (; x + kLanePixels <= width; x += kLanePixels) {
            PixelLanes lanes;
            std::memcpy(&lanes, source + x, sizeof lanes);
            lanes &= colourBits;
            std::memcpy(row + x, &lanes, sizeof lanes);
        }
        for (; x < width; ++x)
            row[x] = source[x] & kColourBits;
    }
}

} // namespace

struct X11ImageGrabber::State {
    Visual* visual = nullptr;
    int depth = 0;
    int bitsPerPixel = 0;
    bool sharedMemory = false;
    XShmSegmentInfo segment{};
    std::size_t segmentBytes = 0;
    // The image header for the size grabbed last; its pixels are the segment's.
    XImage* sharedImage = nullptr;
};

X11ImageGrabber::X11ImageGrabber(X11Connection& connection, XId formatWindow, bool sharedMemory)
    : m_connection(connection)
    , m_state(std::make_unique<State>())
{
    Display* display = connection.display();
    XWindowAttributes attributes{};
    X11ErrorTrap trap(connection);
    if (XGetWindowAttributes(display, formatWindow, &attributes) && trap.succeededSoFar()) {
        m_state->visual = attributes.visual;
        m_state->depth = attributes.depth;
    } else {
        m_state->visual = DefaultVisual(display, connection.screen());
        m_state->depth = DefaultDepth(display, connection.screen());
    }
    m_state->bitsPerPixel = bitsPerPixelOfDepth(display, m_state->depth);
    m_state->sharedMemory = sharedMemory && XShmQueryExtension(display);
    m_state->segment.shmid = -1;
}

X11ImageGrabber::~X11ImageGrabber()
{
    releaseSegment();
}

bool X11ImageGrabber::isSupportedFormat(QString* reason) const
{
    const Visual& visual = *m_state->visual;
    const bool supported = m_state->bitsPerPixel == kBitsPerPixel && visual.red_mask == kRedMask &&
                           visual.green_mask == kGreenMask && visual.blue_mask == kBlueMask &&
                           ImageByteOrder(m_connection.display()) == LSBFirst;
    if (!supported && reason != nullptr)
        *reason = QStringLiteral("depth %1, %2 bits a pixel, masks %3 %4 %5")
                      .arg(m_state->depth)
                      .arg(m_state->bitsPerPixel)
                      .arg(visual.red_mask, 0, 16)
                      .arg(visual.green_mask, 0, 16)
                      .arg(visual.blue_mask, 0, 16);
    return supported;
}

bool X11ImageGrabber::usesSharedMemory() const
{
    return m_state->sharedMemory;
}

bool X11ImageGrabber::grab(XId drawable, const QRect& area, const QRect& limits, const PixelTarget& target,
                           QPoint targetOrigin)
{
    if (target.isEmpty())
        return true;
    const QRect part = area & limits & QRect(targetOrigin, QSize(target.width, target.height));
    if (part.isEmpty())
        return true;
    const QPoint offset = part.topLeft() - targetOrigin;
    const PixelTarget partTarget{target.row(offset.y()) + offset.x(), part.width(), part.height(), target.stride};
    if (m_state->sharedMemory && grabShared(drawable, part, partTarget))
        return true;
    return grabThroughConnection(drawable, part, partTarget);
}

bool X11ImageGrabber::grabShared(XId drawable, const QRect& area, const PixelTarget& target)
{
    const std::size_t bytes = std::size_t(area.width()) * area.height() * sizeof(std::uint32_t);
    if (!reserveSegment(bytes))
        return false;
    XImage*& image = m_state->sharedImage;
    if (image == nullptr || image->width != area.width() || image->height != area.height()) {
        if (image != nullptr) {
            image->data = nullptr; // the segment's, not the header's
            XDestroyImage(image);
        }
        image = XShmCreateImage(m_connection.display(), m_state->visual, m_state->depth, ZPixmap,
                                m_state->segment.shmaddr, &m_state->segment, area.width(), area.height());
        if (image == nullptr)
            return false;
    }
    X11ErrorTrap trap(m_connection);
    if (!XShmGetImage(m_connection.display(), drawable, image, area.x(), area.y(), AllPlanes) || !trap.succeededSoFar())
        return false;
    convertRows(*image, target, area.width(), area.height());
    return true;
}

bool X11ImageGrabber::grabThroughConnection(XId drawable, const QRect& area, const PixelTarget& target)
{
    X11ErrorTrap trap(m_connection);
    XImage* image = XGetImage(m_connection.display(), drawable, area.x(), area.y(), area.width(), area.height(),
                              AllPlanes, ZPixmap);
    if (image == nullptr || !trap.succeededSoFar()) {
        if (image != nullptr)
            XDestroyImage(image);
        return false;
    }
    convertRows(*image, target, area.width(), area.height());
    XDestroyImage(image);
    return true;
}

bool X11ImageGrabber::reserveSegment(std::size_t bytes)
{
    if (bytes <= m_state->segmentBytes)
        return true;
    releaseSegment();
    const std::size_t size = (bytes + kSegmentStep - 1) / kSegmentStep * kSegmentStep;
    // Only this user may read the screen's copy.
    const int id = shmget(IPC_PRIVATE, size, IPC_CREAT | 0600);
    if (id < 0) {
        qWarning("No shared memory for screen capture: %s", std::strerror(errno));
        m_state->sharedMemory = false;
        return false;
    }
    void* address = shmat(id, nullptr, 0);
    XShmSegmentInfo& segment = m_state->segment;
    segment.shmid = id;
    segment.shmaddr = static_cast<char*>(address);
    segment.readOnly = False;
    bool attached = false;
    if (address != reinterpret_cast<void*>(-1)) {
        X11ErrorTrap trap(m_connection);
        attached = XShmAttach(m_connection.display(), &segment) && trap.succeeded();
    }
    // Gone once both sides let go of it, also when the process dies.
    shmctl(id, IPC_RMID, nullptr);
    if (!attached) {
        qWarning("The X display refuses shared memory; capture goes through the connection");
        if (address != reinterpret_cast<void*>(-1))
            shmdt(address);
        segment.shmid = -1;
        segment.shmaddr = nullptr;
        m_state->sharedMemory = false;
        return false;
    }
    m_state->segmentBytes = size;
    return true;
}

void X11ImageGrabber::releaseSegment()
{
    if (m_state->sharedImage != nullptr) {
        m_state->sharedImage->data = nullptr;
        XDestroyImage(m_state->sharedImage);
        m_state->sharedImage = nullptr;
    }
    XShmSegmentInfo& segment = m_state->segment;
    if (segment.shmid < 0)
        return;
    XShmDetach(m_connection.display(), &segment);
    XSync(m_connection.display(), False);
    shmdt(segment.shmaddr);
    segment.shmid = -1;
    segment.shmaddr = nullptr;
    m_state->segmentBytes = 0;
}

} // namespace platform::x11
