/*
 * Shows a short-lived window on the presenter's screen where a viewer pointed. Calls to `show` and
 * `setName` are carried to this object's thread, where `place` finds the viewer's entry, makes its
 * window at the first click and reuses it for later ones. The curtain and the listener learn of a
 * new window before it is first shown, and `remove` tells both once it is destroyed.
 */
#include "session/presenter/ViewerClickPointers.h"

#include "session/presenter/CurtainManager.h"
#include "session/presenter/FrameFilter.h"
#include "session/presenter/IProviderEventListener.h"

#include <QApplication>
#include <QBitmap>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace session::view::cursor {

/// One viewer's pointer: a frameless window in the shape of its face, gone after the pointer's lifetime.
class PointerWindow : public QWidget {
public:
    PointerWindow()
        : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                               Qt::X11BypassWindowManagerHint | Qt::WindowTransparentForInput |
                               Qt::WindowDoesNotAcceptFocus)
    {
        setAttribute(Qt::WA_ShowWithoutActivating);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(QStringLiteral("viewerClickPointer"));
        m_timer.setSingleShot(true);
        connect(&m_timer, &QTimer::timeout, this, &QWidget::hide);
    }

    void showFace(const QImage& face, QPoint topLeft)
    {
        // Size and mask are set again only for a changed face; a repeated click just moves the
        // window.
        if (face.size() != m_face.size() || face != m_face) {
            m_face = face;
            setFixedSize(face.size());
            // Shaped, so that no compositor is needed for the space around the dot to stay see-through.
            setMask(QBitmap::fromImage(face.createAlphaMask()));
        }
        move(topLeft);
        show();
        raise();
        update();
        // Starting a running timer restarts it, so a second click gets the full lifetime instead
        // of vanishing with the first.
        m_timer.start(FrameFilter::kPointerLifetime);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(0, 0, m_face);
    }

private:
    QImage m_face;
    QTimer m_timer;
};

ViewerClickPointers::ViewerClickPointers(curtain::CurtainManager& curtain, QObject* parent)
    : QObject(parent)
    , m_curtain(curtain)
{
}

ViewerClickPointers::~ViewerClickPointers()
{
    // This still calls the curtain and the listener for each open window, so both must be alive
    // here.
    clear();
}

void ViewerClickPointers::show(int partyId, QPoint root)
{
    // Runs at once on this object's thread and is queued from any other; the arguments are
    // captured by value to outlive the call.
    QMetaObject::invokeMethod(
        this, [this, partyId, root] { place(partyId, root); }, Qt::AutoConnection);
}

void ViewerClickPointers::setName(int partyId, const QString& name, std::uint32_t colour)
{
    QMetaObject::invokeMethod(
        this,
        [this, partyId, name, colour] {
            // Makes the entry if there is none, so a name may arrive before the first click. A
            // pointer already on the screen keeps its old face until the next one.
            Viewer& viewer = m_viewers[partyId];
            viewer.name = name;
            viewer.colour = colour;
        },
        Qt::AutoConnection);
}

void ViewerClickPointers::clear()
{
    // Only the windows go: names and colours stay for the viewer's next click.
    for (auto& [id, viewer] : m_viewers)
        remove(viewer);
}

void ViewerClickPointers::place(int partyId, QPoint root)
{
    // Windows need a program with windows; without one, the pointers show only in the viewers' picture.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    Viewer& viewer = m_viewers[partyId];
    if (viewer.window == nullptr) {
        viewer.window = std::make_unique<PointerWindow>();
        // `winId` forces the native window into being, so its id can be announced before it is
        // shown.
        const WId window = viewer.window->winId();
        m_curtain.ignoreWindow(window);
        if (m_listener != nullptr)
            m_listener->onViewerClickPointerCreated(window);
    }
    QPoint hotSpot;
    const QImage face = FrameFilter::pointerFace(viewer.name, viewer.colour, hotSpot);
    // The hot spot, not the corner, lands on the point: root (500, 300) with hot spot (8, 8) puts
    // the corner at (492, 292).
    viewer.window->showFace(face, root - hotSpot);
}

void ViewerClickPointers::remove(Viewer& viewer)
{
    if (viewer.window == nullptr)
        return;
    // Read first, since the id cannot be asked for after the reset.
    const WId window = viewer.window->winId();
    viewer.window.reset();
    m_curtain.unregisterViewerClickPointer(window);
    if (m_listener != nullptr)
        m_listener->onViewerClickPointerDeleted(window);
}

} // namespace session::view::cursor
