/*
 * Lays a frameless drawing layer over the presenter's virtual desktop or over the picture in the
 * viewer window. setUsedTool() makes the object to draw with, and the mouse handlers feed it
 * points. On the presenter's side a finished stroke is painted into m_main and handed to the host
 * by publish(). A viewer's stroke is serialized, sent to the presenter and wiped here, so that its
 * lasting form is the one in the shared picture. Records from viewers enter through
 * onViewerGObjectReceived() and are painted into the same m_main. m_backup holds strokes in
 * progress that are built up step by step, with m_main kept as the state to return to.
 */
#include "whiteboard/LayeredWindow.h"

#include "platform/WindowShape.h"
#include "session/viewer/StretchFactors.h"
#include "session/wire/MessageIds.h"
#include "ui/shell/DPI.h"
#include "whiteboard/CursorImage.h"
#include "whiteboard/GFreeHand.h"
#include "whiteboard/GPointer.h"
#include "whiteboard/GText.h"
#include "whiteboard/GTextViewer.h"
#include "whiteboard/Shapes.h"
#include "whiteboard/TextToolBar.h"
#include "whiteboard/ViewerTextEdit.h"
#include "whiteboard/WhiteboardHost.h"
#include "whiteboard/WhiteboardRecord.h"

#include <QBitmap>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextEdit>

#include <cmath>

namespace {

using namespace session::communicator::channel::modules;

// The zoom at which previews keep their size: the formulas below take away (100 - zoom) percent,
// which is nothing at 100.
constexpr int kUnscaledPercent = 100;

// Copies the bytes, so the result stays valid after a temporary ByteArray, such as the one
// eraseAll() returns, is gone.
QByteArray bytesOf(const ByteArray& bytes)
{
    return QByteArray(reinterpret_cast<const char*>(bytes.items()), bytes.count());
}

int toolId(GObjectType type)
{
    return static_cast<int>(type);
}

// Without a screen the 1 by 1 rectangle still gives the layer a size from which valid images can
// be made.
QRect virtualDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen == nullptr ? QRect(0, 0, 1, 1) : screen->virtualGeometry();
}

/// Each tool's cursor picture; the tools without one keep the arrow.
struct ToolCursor {
    GObjectType tool;
    const char* picture;
};

// The pointer has no entry because its picture depends on the pressed state and, for a viewer, on
// the zoom; setPointerCursor() builds it at each use.
constexpr ToolCursor kToolCursors[] = {
    {GObjectType::Line, "cursor_line.svg"},
    {GObjectType::FreeHand, "cursor_pencil.svg"},
    {GObjectType::Rectangle, "cursor_line.svg"},
    {GObjectType::FilledRectangle, "cursor_rect.svg"},
    {GObjectType::Ellipse, "cursor_ellipse.svg"},
    {GObjectType::FilledEllipse, "cursor_ellipseFill.svg"},
    {GObjectType::RightArrow, "cursor_rightarrow.svg"},
    {GObjectType::LeftArrow, "cursor_leftarrow.svg"},
    {GObjectType::FilledRightArrow, "cursor_rightarrowFill.svg"},
    {GObjectType::FilledLeftArrow, "cursor_leftarrowFill.svg"},
    {GObjectType::Eraser, "cursor_eraser.svg"},
    {GObjectType::Text, "cursor_text.svg"},
};

/// The eraser's rubbing corner; every other cursor points with its top-left corner.
constexpr QPoint kEraserHotSpot(9, 19);
// Side in pixels before DPI scaling.
constexpr int kCursorSize = 30;

// The pressed pointer's dot serves twice: as the cursor, and as the picture the presenter's side
// paints for a viewer's pointer.
const QString kPointerOn = QStringLiteral("cursor_pointer_on.svg");
const QString kPointerOff = QStringLiteral("cursor_pointer_off.svg");

} // namespace

LayeredWindow::LayeredWindow(bool presenter, WhiteboardHost& host, const QColor& color, QWidget* parent)
    : QWidget(parent)
    , m_presenter(presenter)
    , m_host(host)
    , m_color(color.isValid() ? color : QColor(Qt::red))
    , m_compositor(platform::WindowShape::hasCompositor())
{
    setObjectName(QStringLiteral("WhiteboardLayer"));
    setWindowTitle(QStringLiteral("WhiteBoard LayeredWindow"));
    setFocusPolicy(Qt::WheelFocus);
    setAttribute(Qt::WA_Hover);
    // Without a compositor a window cannot be blended with what lies beneath. The layer then
    // paints a backdrop of its own while it catches input, and is cut to the drawing's pixels
    // while it does not.
    if (m_compositor)
        setAttribute(Qt::WA_TranslucentBackground);
    // The presenter's layer stays above other windows. A viewer's layer is instead tied to the
    // viewer window in followViewerWindow(), so it need not cover unrelated programs.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | (presenter ? Qt::WindowStaysOnTopHint : Qt::WindowFlags()));
    if (presenter) {
        setGeometry(virtualDesktop());
    } else {
        m_presenterId = m_host.presenterId();
        followViewerWindow();
    }
    // Made after the geometry is set, since the images take the widget's size. m_main and m_backup
    // must stay equal in size, because rectangles are copied from one to the other at the same
    // place.
    m_main = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    clearImage(m_main);
    m_backup = m_main;
    m_snapshot.setSingleShot(true);
    m_snapshot.setInterval(kSnapshotDelayMs);
    connect(&m_snapshot, &QTimer::timeout, this, &LayeredWindow::takeSnapshot);
    m_liveBackdrop.setInterval(kLiveBackdropMs);
    connect(&m_liveBackdrop, &QTimer::timeout, this, [this] { update(); });
    initCursors();
    m_pointerPace.setSingleShot(true);
    connect(&m_pointerPace, &QTimer::timeout, this, &LayeredWindow::sendPointer);
    installEventFilter(this);
}

// The viewer window's listener is cleared only while it is still this layer, so that a listener
// registered later is left in place. Deleting the text window is harmless if it was not opened,
// since deleting null does nothing.
LayeredWindow::~LayeredWindow()
{
    if (!m_presenter)
        if (session::view::ViewerDlg* viewer = m_host.viewerWindow();
            viewer != nullptr && viewer->getWindowEventsListener() == this)
            viewer->setWindowEventsListener(nullptr);
    delete m_textEdit.data();
}

// While a viewer's pointer shows, the composite already holds the drawing with the dot on it and
// stands in for m_main. The dot is kept out of m_main, so dropping the composite is enough to
// remove it.
QImage LayeredWindow::sharedImage() const
{
    return m_pointerComposite.isNull() ? m_main : m_pointerComposite;
}

void LayeredWindow::clearImage(QImage& image)
{
    image.fill(Qt::transparent);
}

// To be called once m_main or the pointer composite has changed. The shape is renewed too, because
// without a compositor a passive layer is cut to the drawing, and new pixels outside the old cut
// would not show.
void LayeredWindow::publish()
{
    if (m_presenter)
        m_host.setWhiteboardImage(sharedImage());
    applyWindowShape();
}

// Showing and taking input ------------------------------------------------------------------------------------------

void LayeredWindow::showLayeredWindow()
{
    // A viewer's layer has nothing to lie over when the viewer window is absent or minimized, so
    // it is not shown then. The first followViewerWindow() puts it in place before it appears.
    const session::view::ViewerDlg* viewer = m_presenter ? nullptr : m_host.viewerWindow();
    if (!m_presenter && (viewer == nullptr || viewer->isMinimized()))
        return;
    if (!m_presenter)
        followViewerWindow();
    show();
    // Followed a second time because show() creates the native window if there was none, and the
    // tie to the viewer window needs its handle.
    if (!m_presenter)
        followViewerWindow();
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    applyWindowShape();
}

// Closes the layer but keeps the drawing and m_tool. An open text box is painted into the drawing
// first. The timers are stopped and the backdrop dropped, so that no old picture of the desktop
// turns up at the next opening.
void LayeredWindow::prehide()
{
    if (m_textEdit)
        m_textEdit->hide();
    commitText();
    m_catching = false;
    m_snapshot.stop();
    m_liveBackdrop.stop();
    m_backdrop = QPixmap();
    hide();
}

// A catching layer takes the mouse; a passive one lets clicks through to the windows beneath.
void LayeredWindow::setInputCatching(bool catching)
{
    // True only on the change from passive to catching, so that picking another tool while the
    // layer already catches does not take a new snapshot.
    const bool starting = catching && !m_catching;
    m_catching = catching;
    if (!catching) {
        m_snapshot.stop();
        m_liveBackdrop.stop();
        m_backdrop = QPixmap();
    }
    if (starting && !m_compositor && isVisible()) {
        // The snapshot must hold neither the layer nor a pop-up that just closed: the layer is cut away, and the
        // desktop is read once the windows beneath have had a moment to repaint.
        m_backdrop = QPixmap();
        platform::WindowShape::setVisibleRegion(winId(), QRegion());
        m_snapshot.start();
        // Shape and repaint are left to takeSnapshot(), which runs when the delay ends.
        return;
    }
    applyWindowShape();
    update();
}

// Ends the delay begun in setInputCatching() or eventFilter(), during which the layer was cut
// away. The single-shot timer is no longer active here, so applyWindowShape() gives the layer its
// visible region back.
void LayeredWindow::takeSnapshot()
{
    if (!m_catching)
        return;
    if (!m_presenter) {
        // The viewer's backdrop is the viewer window's own picture, painted live: the stroke must be seen coming
        // back in the shared screen.
        m_liveBackdrop.start();
        applyWindowShape();
        update();
        return;
    }
    // Lets the window system catch up with requests already sent, the cut of the layer among them,
    // before the desktop is read.
    QGuiApplication::sync();
    // The picture is taken at the layer's own origin and size because paintEvent() copies the
    // exposed rectangle from the same place in it.
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        m_backdrop = screen->grabWindow(0, origin.x(), origin.y(), width(), height());
    applyWindowShape();
    update();
}

// Moves the event filter from the former window to the new one; null leaves no window clear.
// Through the filter the layer learns when the window moves, resizes, shows or hides, and also
// receives Esc pressed there.
void LayeredWindow::setKeepClear(QWidget* window)
{
    if (m_keepClear)
        m_keepClear->removeEventFilter(this);
    m_keepClear = window;
    if (window != nullptr)
        window->installEventFilter(this);
}

// The region in the layer's own coordinates. The clear window's frame is in desktop coordinates
// and is shifted by the layer's origin: with the layer at x = -1920, a window at x = 100 lies at
// 2020 in the layer.
QRegion LayeredWindow::catchingRegion() const
{
    QRegion region(rect());
    if (m_presenter && m_keepClear && m_keepClear->isVisible() && !m_keepClear->isMinimized())
        region -= m_keepClear->frameGeometry().translated(-geometry().topLeft());
    return region;
}

// Sets where the layer takes input and, without a compositor, where it can be seen. A hidden layer
// is skipped; showLayeredWindow() calls this again after show().
void LayeredWindow::applyWindowShape()
{
    if (!isVisible())
        return;
    const QRegion catching = catchingRegion();
    platform::WindowShape::setInputRegion(winId(), m_catching ? catching : QRegion());
    if (m_compositor)
        return;
    if (m_catching) {
        // During the snapshot delay the layer must stay invisible. Otherwise a call from
        // elsewhere, such as publish() for a received stroke, would bring it back and the layer
        // would end up in its own backdrop.
        platform::WindowShape::setVisibleRegion(winId(), m_snapshot.isActive() ? QRegion() : catching);
        return;
    }
    // Passive without a compositor: only the drawing's own pixels show.
    const QImage shown = sharedImage();
    platform::WindowShape::setVisibleRegion(winId(), QRegion(QBitmap::fromImage(shown.createAlphaMask())));
}

// Tools -------------------------------------------------------------------------------------------------------------

void LayeredWindow::deleteCurrentObject()
{
    m_object.reset();
    // A drawing flag without its object would let the next paint or move use a null object.
    m_drawing = false;
    // Back to the state in which Esc cancels a stroke; releaseText() clears the flag once a text
    // box stands.
    m_cancelStroke = true;
    setMouseTracking(false);
}

// Puts down the tool in hand and takes up the new one. The order matters: the open text is
// committed while its object still exists, then the object goes, and input is switched last, when
// the new object and cursor are ready. Colour and width changes also come through here, so that
// the object is rebuilt with the new values.
void LayeredWindow::setUsedTool(int tool)
{
    const auto type = static_cast<GObjectType>(tool);
    // Erasing the whole drawing is an action and not a tool: it returns before m_tool changes, so
    // the tool in hand stays chosen.
    if (type == GObjectType::EraseAll) {
        // A viewer whose whiteboard starts afresh at its next opening has nothing of the presenter's to erase:
        // only its own layer is cleared.
        if (m_presenter || m_host.isResetPending()) {
            clearImage(m_main);
            clearImage(m_backup);
            clearPointerComposite();
            m_host.setWhiteboardImage(QImage());
            applyWindowShape();
            update();
        } else {
            // The viewer's own layer need not come back for this, so onShow() will leave it
            // hidden.
            m_reshow = false;
            sendToPresenter(bytesOf(WhiteboardRecord::eraseAll()));
        }
        return;
    }
    if (!m_presenter)
        m_reshow = true;
    showLayeredWindow();
    // A text box still open is kept: it is painted before its object goes.
    commitText();
    deleteCurrentObject();
    m_tool = tool;
    m_eraserChosen = type == GObjectType::Eraser;
    switch (type) {
    case GObjectType::Pointer:
        setPointerCursor(false);
        break;
    case GObjectType::Eraser: {
        // The eraser is a free-hand stroke in a special colour. The presenter uses transparent; a
        // viewer, whose own layer holds no drawing to rub out, sees a preview colour that
        // processViewerObject() turns into transparent for sending. m_tool takes the free-hand id
        // so that the mouse and paint code need no case of its own, and m_eraserChosen remembers
        // the difference.
        auto eraser = std::make_unique<GFreeHand>();
        eraser->setColor(m_presenter ? QColor(Qt::transparent) : viewerPreviewColor());
        eraser->setPenWidth(m_penWidth);
        m_object = std::move(eraser);
        m_tool = toolId(GObjectType::FreeHand);
        setCursor(toolCursor(GObjectType::Eraser));
        break;
    }
    case GObjectType::Text:
        if (m_presenter) {
            auto text = std::make_unique<GText>(*this);
            text->setColor(m_color);
            text->setPenWidth(m_penWidth);
            m_object = std::move(text);
            setCursor(toolCursor(GObjectType::Text));
        } else {
            // A viewer's text takes two steps: it is typed in a separate window, kept for later
            // use, and then comes back through setTextCursor() as a picture that hangs on the
            // mouse until a press places it.
            if (!m_textEdit) {
                m_textEdit = new ViewerTextEdit(*this);
                connect(this, &LayeredWindow::colorChanged, m_textEdit.data(), &ViewerTextEdit::onColorChanged);
            }
            setCursor(Qt::ArrowCursor);
            emit usedTool(0);
            m_textEdit->show();
            m_textEdit->raise();
            m_textEdit->activateWindow();
            setInputCatching(true);
            return;
        }
        break;
    default:
        createGObject();
        break;
    }
    // Tool 0 stands for no tool, as after Esc on the pointer, and makes the layer passive.
    setInputCatching(m_tool != 0);
}

// Gives the eraser its own id back, since m_tool says free-hand while it is in hand. The flag
// alone would not do: setTextCursor() changes m_tool without clearing it.
int LayeredWindow::chosenToolId() const
{
    return m_eraserChosen && m_tool == toolId(GObjectType::FreeHand) ? toolId(GObjectType::Eraser) : m_tool;
}

void LayeredWindow::createGObject()
{
    m_object = makeShape(static_cast<GObjectType>(m_tool));
    if (!m_object)
        return;
    // With an erasing colour chosen, a viewer draws in the preview colour, because erasing on its
    // own empty layer would leave nothing to see.
    const bool erasing = GObject::isErasing(m_color);
    m_object->setColor(!m_presenter && erasing ? viewerPreviewColor() : m_color);
    m_object->setPenWidth(m_penWidth);
    setCursor(toolCursor(static_cast<GObjectType>(m_tool)));
}

void LayeredWindow::initCursors()
{
    // The cast drops the fraction: at a DPI factor of 1.25 the side is 37.5 and becomes 37.
    const int side = static_cast<int>(kCursorSize * tools::DPI::getWScaleFactorDPI());
    const QSize size(side, side);
    for (const ToolCursor& entry : kToolCursors)
        m_cursors[toolId(entry.tool)] = whiteboard::cursor::make(
            QLatin1StringView(entry.picture), size, entry.tool == GObjectType::Eraser ? kEraserHotSpot : QPoint());
}

QCursor LayeredWindow::toolCursor(GObjectType tool) const
{
    const auto found = m_cursors.find(toolId(tool));
    return found == m_cursors.end() ? QCursor(Qt::ArrowCursor) : found->second;
}

// Paints the presenter's open text box into the drawing and publishes it. Any other object, or
// none, gives a null cast, so callers need not check the tool. With m_drawing cleared a second
// call does nothing. The object itself stays, and the next press can open a new box with it.
void LayeredWindow::commitText()
{
    auto* text = dynamic_cast<GText*>(m_object.get());
    if (text == nullptr || !m_drawing)
        return;
    m_drawing = false;
    {
        // The block ends the painter before publish() hands the image on.
        QPainter painter(&m_main);
        text->draw(painter, false);
    }
    update(text->getEnclosingRect(false));
    setMouseTracking(false);
    publish();
}

// m_color is set first because setUsedTool() builds the new object from it. With the eraser in
// hand m_tool holds the free-hand id, so choosing a colour trades the eraser for the free-hand
// tool; the signal then names that tool.
void LayeredWindow::onColorChanged(const QColor& color)
{
    m_color = color;
    // Without a tool (after Esc or a right click on the pointer) the new colour waits for the next tool.
    setUsedTool(m_tool);
    emit usedTool(m_tool);
    emit colorChanged(color);
}

void LayeredWindow::onPenWidthChanged(int width)
{
    // Keeps the width at 1 or more, so 0 becomes 1, and at most kMaxPenWidth.
    m_penWidth = std::clamp(width, 1, GObject::kMaxPenWidth);
    setUsedTool(m_tool);
    emit usedTool(m_tool);
}

void LayeredWindow::updatePresenterId()
{
    m_presenterId = m_host.presenterId();
}

// Empties the whiteboard on this side: nothing is sent to the presenter or given to the host here.
void LayeredWindow::resetDrawing()
{
    deleteCurrentObject();
    m_textImage.reset();
    m_viewerPointer.reset();
    m_pointerPace.stop();
    // A flag left set would make sendPointer() wait for the acknowledgement of an exchange that is
    // over.
    m_pointerInFlight = false;
    clearImage(m_main);
    clearImage(m_backup);
    m_pointerComposite = QImage();
    m_pointerOwner = 0;
    update();
}

// Mouse and keys ----------------------------------------------------------------------------------------------------

bool LayeredWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_keepClear && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                                   event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        // The snapshot shows the window where it was: read the desktop again.
        if (!m_compositor && m_catching && isVisible()) {
            // Starting a running timer begins its delay anew, so while a window is being dragged
            // the desktop is read after the last move and not at each one.
            m_backdrop = QPixmap();
            platform::WindowShape::setVisibleRegion(winId(), QRegion());
            m_snapshot.start();
        }
        applyWindowShape();
    }
    // Esc on the layer itself is left to keyPressEvent(); handled here as well, one press would
    // count twice, first cancelling the stroke and then putting down the tool.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && watched != this)
        onRightClickOrEscKey();
    return QWidget::eventFilter(watched, event);
}

void LayeredWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        onRightClickOrEscKey();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LayeredWindow::mousePressEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // Tested before the buttons, because a press of whichever button uses up the text on the
    // mouse: the left one sends it, another one drops it. In both cases the layer hides
    // afterwards.
    if (!m_presenter && m_tool == toolId(GObjectType::Text) && m_textImage) {
        m_textImage->setStartPoint(position);
        toPictureCoordinates(*m_textImage);
        m_textImage->setColor(m_color);
        ByteArray bytes;
        m_textImage->serialize(bytes);
        if (event->button() == Qt::LeftButton)
            sendToPresenter(bytesOf(bytes));
        m_textImage.reset();
        setMouseTracking(false);
        clearImage(m_main);
        update();
        m_reshow = false;
        hide();
        return;
    }
    if (event->button() == Qt::RightButton) {
        onRightClickOrEscKey();
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (m_tool == toolId(GObjectType::Pointer)) {
        setPointerCursor(true);
        if (!m_presenter) {
            m_viewerPointer = std::make_unique<GPointer>();
            m_viewerPointer->setSenderId(m_host.participantId());
            // A press starts a new exchange: its first position goes out at once, and only once.
            m_pointerInFlight = false;
            m_pointerPace.stop();
            setGPointerCoord(position);
            // setGPointerCoord() has normally sent the position already and set the flag, and this
            // call is then skipped.
            if (!m_pointerInFlight)
                sendPointer();
        }
        return;
    }
    if (m_tool == toolId(GObjectType::Text) && m_presenter) {
        pressText(position);
        return;
    }
    pressShape(position);
}

void LayeredWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint position = event->position().toPoint();
    // An active viewer pointer comes first and needs no button test: it exists from the press to
    // the release or to Esc.
    if (m_viewerPointer) {
        setGPointerCoord(position);
        return;
    }
    if (!m_presenter && m_tool == toolId(GObjectType::Text) && m_textImage) {
        // The old place is taken before the text moves, so that the update covers both and no
        // trace is left behind.
        const QRect before = m_textImage->getEnclosingRect(false);
        m_textImage->setStartPoint(position);
        update(before | m_textImage->getEnclosingRect(false));
        return;
    }
    if (m_presenter && m_tool == toolId(GObjectType::Text)) {
        if (event->buttons() & Qt::LeftButton)
            moveText(position);
        else
            setCursorOverTextFrame(position);
        return;
    }
    if ((event->buttons() & Qt::LeftButton) && m_drawing)
        moveShape(position);
}

void LayeredWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_tool == toolId(GObjectType::Pointer)) {
        setPointerCursor(false);
        // Without effect on the presenter's side, where no m_viewerPointer is made.
        endViewerPointer();
        return;
    }
    if (m_tool == toolId(GObjectType::Text) && m_presenter) {
        releaseText();
        return;
    }
    if (m_drawing)
        releaseShape();
}

// The width at which a viewer's stroke looks as it will in the shared picture. Width 10 at zoom 50
// gives 10 - 50 * 10 / 100 = 5; with the picture fitted to the window at a factor of 1.25 that
// becomes 5 / 1.25 = 4. The result is at least 1, and a zoom or factor of zero or less is ignored.
int LayeredWindow::previewPenWidth() const
{
    int width = m_penWidth;
    const int zoom = m_host.receivedZoomPercent();
    if (zoom > 0 && zoom != kUnscaledPercent)
        width = qRound(width - (kUnscaledPercent - zoom) * width / 100.0);
    const session::view::ViewerDlg* viewer = m_host.viewerWindow();
    if (viewer != nullptr && viewer->isFitToWindow()) {
        const double fx = viewer->calcStretchFactors().fx;
        if (fx > 0)
            width = qRound(width / fx);
    }
    return std::max(width, 1);
}

void LayeredWindow::pressShape(const QPoint& position)
{
    if (!m_object)
        return;
    // For the preview alone; processViewerObject() puts the chosen width back before the stroke is
    // sent.
    if (!m_presenter)
        m_object->setPenWidth(previewPenWidth());
    m_drawing = true;
    m_object->setStartPoint(position);
    m_object->setEndPoint(position);
    const bool erasing = GObject::isErasing(m_object->color());
    // Free-hand and erasing strokes grow in m_backup while m_main keeps the state before the
    // stroke, which Esc restores. Other shapes need no copy: paintEvent() draws them afresh over
    // m_main.
    if (m_tool == toolId(GObjectType::FreeHand) || erasing) {
        m_backup = m_main;
        QPainter painter(&m_backup);
        m_object->draw(painter, true);
    }
    update(m_object->getEnclosingRect(false));
}

void LayeredWindow::moveShape(const QPoint& position)
{
    if (!m_object)
        return;
    const QRect before = m_object->getEnclosingRect(false);
    m_object->setEndPoint(position);
    const QRect after = m_object->getEnclosingRect(false);
    // A free-hand stroke only adds to what m_backup already shows, so nothing has to be restored
    // between moves.
    if (m_tool == toolId(GObjectType::FreeHand)) {
        QPainter painter(&m_backup);
        m_object->draw(painter, true);
        update(after);
        return;
    }
    // An erasing shape changes its outline with each move. The area of its last form is therefore
    // restored from m_main before the new form is drawn. Source mode is needed because it also
    // copies transparent pixels, which the default mode would leave without effect.
    if (GObject::isErasing(m_object->color())) {
        QPainter painter(&m_backup);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(before, m_main, before);
        m_object->draw(painter, true);
    }
    update(before | after);
}

// Paints the finished stroke into m_main, with m_drawing cleared first so that the next paint
// shows m_main and not the preview. The object stays for the next stroke.
void LayeredWindow::releaseShape()
{
    m_drawing = false;
    if (!m_object)
        return;
    {
        QPainter painter(&m_main);
        m_object->draw(painter, false);
    }
    update(m_object->getEnclosingRect(true));
    if (m_presenter) {
        publish();
        return;
    }
    // A viewer keeps no copy of the stroke, or it would show twice once it comes back in the
    // shared picture. m_backup is cleared too, since it may hold the free-hand preview.
    processViewerObject();
    clearImage(m_main);
    clearImage(m_backup);
    update();
}

// Has three outcomes: the pointer is ended and its tool put down; a stroke in progress is
// cancelled and the tool kept; otherwise the object or the text on the mouse is dropped and the
// layer turns passive, or hides on the viewer's side.
void LayeredWindow::onRightClickOrEscKey()
{
    if (m_tool == toolId(GObjectType::Pointer)) {
        setCursor(Qt::ArrowCursor);
        if (m_presenter) {
            setInputCatching(false);
        } else {
            m_reshow = false;
            hide();
        }
        endViewerPointer();
        m_tool = 0;
        emit usedTool(0);
        return;
    }
    if (!m_object && !m_textImage)
        return;
    // A text box that has been placed has m_cancelStroke cleared, so it skips this branch and is
    // dropped below without being painted into the drawing.
    if (m_object && m_drawing && m_cancelStroke) {
        m_drawing = false;
        const QRect whole = m_object->getEnclosingRect(true);
        if (m_tool == toolId(GObjectType::FreeHand) || GObject::isErasing(m_object->color())) {
            QPainter painter(&m_backup);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(whole, m_main, whole);
        }
        update(whole);
        return;
    }
    const QRect area = m_object ? m_object->getEnclosingRect(true) : rect();
    deleteCurrentObject();
    m_textImage.reset();
    update(area);
    setCursor(Qt::ArrowCursor);
    if (m_presenter) {
        setInputCatching(false);
    } else {
        m_reshow = false;
        hide();
    }
    emit usedTool(0);
}

// The presenter's text box ------------------------------------------------------------------------------------------

void LayeredWindow::pressText(const QPoint& position)
{
    auto* text = dynamic_cast<GText*>(m_object.get());
    if (text == nullptr)
        return;
    // The first press opens a box and turns on mouse tracking, so that moves without a button can
    // change the cursor over the frame. A later press inside grabs the frame or a handle; one
    // outside commits the text.
    if (!m_drawing) {
        m_drawing = true;
        setMouseTracking(true);
        text->initilizeTextBox();
        text->setStartPoint(position);
        text->setEndPoint(position);
        return;
    }
    if (text->getEnclosingRect(false).contains(position)) {
        text->setLastMousePosition(position);
        text->positionOverRect(position);
        return;
    }
    commitText();
}

void LayeredWindow::moveText(const QPoint& position)
{
    auto* text = dynamic_cast<GText*>(m_object.get());
    if (text == nullptr || !m_drawing)
        return;
    const QRect before = text->getEnclosingRect(false);
    if (text->isNewBox()) {
        text->setEndPoint(position);
    } else if (text->hitResult() == GFrame::Hit::Frame) {
        // The step since the last move, not since the press. The last position must therefore be
        // advanced below, or the same distance would be added again at the next move.
        const QPoint delta = position - text->lastMousePosition();
        text->setStartPoint(text->startPoint() + delta);
        text->setEndPoint(text->endPoint() + delta);
        text->resizeTextBox();
        text->setLastMousePosition(position);
    } else {
        text->setLastMousePosition(resizeBox(*text, position));
    }
    update(before | text->getEnclosingRect(false));
}

QPoint LayeredWindow::resizeBox(GText& text, const QPoint& position)
{
    // The handle's edges follow the mouse, never past the opposite edge. An edge stopped there keeps the mouse's
    // last position on it, so that the edge moves again only once the mouse comes back to it.
    const QPoint delta = position - text.lastMousePosition();
    QRect box(text.startPoint(), text.endPoint());
    QPoint anchor = position;
    bool clamped = false;
    // Moves one edge and stops it at the opposite one. Left edge 100, right edge 200, mouse from
    // 100 to 250: 250 lies past 200, so the edge and the remembered mouse position both become
    // 200. A further move to 220 is stopped again, while a move to 190 is a step of -10 and brings
    // the edge to 190.
    const auto follow = [&clamped](int edge, int step, int opposite, bool lowEdge, int& anchorCoordinate) {
        const int moved = edge + step;
        if (lowEdge ? moved <= opposite : moved >= opposite)
            return moved;
        clamped = true;
        anchorCoordinate = opposite;
        return opposite;
    };
    // Handles count from the top left, row by row: 0 to 2 along the top, 3 left, 4 right, 5 to 7
    // along the bottom. A corner thus matches one test for its column and one for its row.
    const int handle = text.handle();
    if (handle == 0 || handle == 3 || handle == 5)
        box.setLeft(follow(box.left(), delta.x(), box.right(), true, anchor.rx()));
    if (handle == 2 || handle == 4 || handle == 7)
        box.setRight(follow(box.right(), delta.x(), box.left(), false, anchor.rx()));
    if (handle == 0 || handle == 1 || handle == 2)
        box.setTop(follow(box.top(), delta.y(), box.bottom(), true, anchor.ry()));
    if (handle == 5 || handle == 6 || handle == 7)
        box.setBottom(follow(box.bottom(), delta.y(), box.top(), false, anchor.ry()));
    // A corner stopped in either direction stands for the mouse as a whole.
    if (clamped && handle == 0)
        anchor = box.topLeft();
    if (clamped && handle == 7)
        anchor = box.bottomRight();
    text.setStartPoint(box.topLeft());
    text.setEndPoint(box.bottomRight());
    text.resizeTextBox();
    return anchor;
}

void LayeredWindow::releaseText()
{
    auto* text = dynamic_cast<GText*>(m_object.get());
    if (text == nullptr || !m_drawing)
        return;
    // Done once, at the end of the drag that drew the box. With the flag cleared, later drags move
    // or resize the box instead of drawing it.
    if (text->isNewBox()) {
        text->normalizeCoord();
        text->verifyInitialSize();
        text->showToolbar();
        text->setNewBox(false);
    }
    text->resizeTextBox();
    update(text->getEnclosingRect(true));
    // From here on Esc or a right click drops the whole box instead of just stopping a stroke.
    m_cancelStroke = false;
    text->getFocus();
}

void LayeredWindow::setCursorOverTextFrame(const QPoint& position)
{
    auto* text = dynamic_cast<GText*>(m_object.get());
    if (text == nullptr || !m_drawing)
        return;
    if (!text->getEnclosingRect(false).contains(position)) {
        setCursor(toolCursor(GObjectType::Text));
        return;
    }
    text->positionOverRect(position);
    if (text->hitResult() == GFrame::Hit::Frame) {
        setCursor(Qt::SizeAllCursor);
        return;
    }
    // Indexed by the handle numbers of resizeBox(). Opposite handles share a cursor: 0 and 7 one
    // diagonal, 2 and 5 the other.
    static constexpr Qt::CursorShape kHandleCursors[] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor,  Qt::SizeBDiagCursor,
                                                         Qt::SizeHorCursor,   Qt::SizeHorCursor,  Qt::SizeBDiagCursor,
                                                         Qt::SizeVerCursor,   Qt::SizeFDiagCursor};
    // A number outside the table leaves the cursor as it is.
    if (text->handle() >= 0 && text->handle() < 8)
        setCursor(kHandleCursors[text->handle()]);
}

// The viewer's side -------------------------------------------------------------------------------------------------

void LayeredWindow::toPictureCoordinates(GObject& object) const
{
    // Converts the object in place, from the layer's coordinates to those of the picture. Callers
    // set fresh points beforehand, since a second conversion of the same points would shift them
    // again. Without a viewer window they stay unchanged.
    const session::view::ViewerDlg* viewer = m_host.viewerWindow();
    if (viewer == nullptr)
        return;
    if (viewer->isFitToWindow()) {
        const session::view::StretchFactors factors = viewer->calcStretchFactors();
        object.stretchCoords(factors.fx, factors.fy, factors.ox, factors.oy);
    } else {
        object.offsetCoords(viewer->calcDrawOffset());
    }
}

// Sends the finished stroke in the presenter's terms: the true erasing colour, picture coordinates
// and the chosen width instead of the preview's. m_object must not be null; releaseShape() checks
// it.
void LayeredWindow::processViewerObject()
{
    if (m_object->color() == viewerPreviewColor())
        m_object->setColor(Qt::transparent);
    toPictureCoordinates(*m_object);
    m_object->setPenWidth(m_penWidth);
    ByteArray bytes;
    m_object->serialize(bytes);
    sendToPresenter(bytesOf(bytes));
    // The object is reused for the next stroke, in the colour the viewer sees.
    if (GObject::isErasing(m_object->color()))
        m_object->setColor(viewerPreviewColor());
}

void LayeredWindow::sendToPresenter(const QByteArray& record)
{
    // A negative id means the presenter is not known yet. It is asked for once more, and if it is
    // still unknown the record is dropped.
    if (m_presenterId < 0)
        updatePresenterId();
    if (m_presenterId < 0)
        return;
    m_host.sendModuleMessage(MM_WHITEBOARD_GOBJECT_SEND, m_presenterId, record);
}

// Hangs the typed text on the mouse as a picture. From here on m_textImage together with the text
// tool makes mouseMoveEvent() drag it along and the next press place it.
void LayeredWindow::setTextCursor(const QPixmap& text)
{
    m_textImage = std::make_unique<GTextViewer>();
    m_textImage->setTextPixmap(text);
    if (const session::view::ViewerDlg* viewer = m_host.viewerWindow()) {
        const session::view::StretchFactors factors =
            viewer->isFitToWindow() ? viewer->calcStretchFactors() : session::view::StretchFactors{};
        m_textImage->setFactors(factors.fx, factors.fy, m_host.receivedZoomPercent());
    }
    m_tool = toolId(GObjectType::Text);
    m_reshow = true;
    showLayeredWindow();
    // Lets the text follow the mouse without a button held down.
    setMouseTracking(true);
    setCursor(Qt::ArrowCursor);
}

void LayeredWindow::setPointerCursor(bool on)
{
    QImage picture = whiteboard::cursor::image(on ? kPointerOn : kPointerOff);
    if (picture.isNull()) {
        setCursor(Qt::CrossCursor);
        return;
    }
    if (!m_presenter) {
        // The dot shows at the size it will have in the presenter's picture, as the viewer sees that picture.
        const int zoom = m_host.receivedZoomPercent();
        // A dot 32 wide at zoom 50 becomes 16, and with a fit factor of 2 it becomes 8. The size
        // is kept at 1 by 1 or more, so that the scaled picture is not empty.
        QSize size = picture.size();
        const bool zoomed = zoom > 0 && zoom != kUnscaledPercent;
        if (zoomed)
            size = QSize(qRound(size.width() - size.width() * (kUnscaledPercent - zoom) / 100.0),
                         qRound(size.height() - size.height() * (kUnscaledPercent - zoom) / 100.0));
        const session::view::ViewerDlg* viewer = m_host.viewerWindow();
        if (viewer != nullptr && viewer->isFitToWindow()) {
            const auto factors = viewer->calcStretchFactors();
            if (factors.fx > 0 && factors.fy > 0)
                size = QSize(static_cast<int>(size.width() / factors.fx), static_cast<int>(size.height() / factors.fy));
            picture = picture.scaled(size.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        } else if (zoomed) {
            picture = picture.scaled(size.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        }
    }
    // The hot spot of a picture 16 wide is 9. onViewerGObjectReceived() subtracts the same half
    // plus one, so the painted dot lies about the pointed spot as the cursor does.
    setCursor(QCursor(QPixmap::fromImage(picture), picture.width() / 2 + 1, picture.height() / 2 + 1));
}

// Positions outside the layer are ignored. While a position is in flight or the pace timer runs,
// the new one just replaces the old, so the next send carries the latest place and skips those in
// between.
void LayeredWindow::setGPointerCoord(const QPoint& position)
{
    if (!m_viewerPointer || !rect().contains(position))
        return;
    m_viewerPointer->setStartPoint(position);
    toPictureCoordinates(*m_viewerPointer);
    m_pointerMoved = true;
    if (!m_pointerInFlight && !m_pointerPace.isActive())
        sendPointer();
}

void LayeredWindow::onPointerNew()
{
    m_pointerInFlight = false;
    // The pointer was released while a position was in flight; its removal has waited for this
    // answer and goes out now.
    if (!m_viewerPointer) {
        sendPointer();
        return;
    }
    // At most one position per interval, and only a new one: a still pointer waits for its next move.
    if (!m_pointerMoved)
        return;
    // If the interval were 50 ms and 30 ms had passed since the last send, the timer would run for
    // 20. A late answer gives 0, and so does a clock that has not been started.
    const qint64 elapsed = m_pointerSent.isValid() ? m_pointerSent.elapsed() : kPointerIntervalMs;
    m_pointerPace.start(static_cast<int>(std::max<qint64>(0, kPointerIntervalMs - elapsed)));
}

void LayeredWindow::endViewerPointer()
{
    if (!m_viewerPointer)
        return;
    // Must come before sendPointer(), which takes a missing pointer as the order to send the
    // removal.
    m_viewerPointer.reset();
    // A position waiting for its interval is dropped, or it would go out as a second release.
    m_pointerPace.stop();
    // Nothing in flight: the release goes out at once, else with the next acknowledgement.
    if (!m_pointerInFlight)
        sendPointer();
}

// Sends the current position, or the removal once the pointer is gone. Only a position is marked
// as in flight; no answer is awaited for a removal.
void LayeredWindow::sendPointer()
{
    if (m_pointerInFlight)
        return;
    ByteArray bytes;
    if (m_viewerPointer) {
        m_viewerPointer->serialize(bytes);
        m_pointerInFlight = true;
        m_pointerMoved = false;
    } else {
        bytes = WhiteboardRecord::removePointer();
    }
    m_pointerSent.start();
    sendToPresenter(bytesOf(bytes));
}

// The presenter's side ----------------------------------------------------------------------------------------------

void LayeredWindow::drawReceived(GObject& object)
{
    // Scaled first and shifted second, so that the capture offset is added unscaled.
    object.correctPresenterScale(m_host.presenterZoomPercent());
    object.offsetCoords(m_host.captureOffset());
    {
        QPainter painter(&m_main);
        object.draw(painter, false);
    }
    // The received object goes into each image that may be on show. During a free-hand stroke
    // paintEvent() shows m_backup, and while a pointer is up the composite stands in for m_main;
    // left out of them, the object would be missing until the stroke or the pointer ends.
    if (m_drawing) {
        QPainter painter(&m_backup);
        object.draw(painter, false);
    }
    if (!m_pointerComposite.isNull()) {
        QPainter painter(&m_pointerComposite);
        object.draw(painter, false);
    }
    update(object.getEnclosingRect(true));
    publish();
}

// Does not publish: the callers do that or hand the host an image themselves.
void LayeredWindow::clearPointerComposite()
{
    if (m_pointerComposite.isNull())
        return;
    m_pointerComposite = QImage();
    m_pointerOwner = 0;
    update();
}

// Takes away the dot of a viewer who has left. Another viewer's dot stays.
void LayeredWindow::onViewerGone(int participant)
{
    if (participant != m_pointerOwner)
        return;
    clearPointerComposite();
    publish();
}

void LayeredWindow::onViewerGObjectReceived(int sender, const QByteArray& record)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(record.constData());
    // The record functions take an int, so a size beyond its range is capped instead of wrapping
    // round.
    const int length = static_cast<int>(std::min<qsizetype>(record.size(), std::numeric_limits<int>::max()));
    const GObjectType type = WhiteboardRecord::typeOf(bytes, length);
    switch (type) {
    case GObjectType::EraseAll:
        // An erase record of another length than 4 is ignored.
        if (length != 4)
            return;
        clearImage(m_main);
        // During a free-hand or erasing stroke m_backup is what shows, so the old drawing has to
        // go from there as well.
        if (m_drawing)
            clearImage(m_backup);
        m_pointerComposite = QImage();
        m_pointerOwner = 0;
        m_host.setWhiteboardImage(QImage());
        applyWindowShape();
        update();
        return;
    case GObjectType::RemovePointer:
        // Only the viewer whose dot is showing can remove it; a late removal from an earlier owner
        // has no effect.
        if (sender == m_pointerOwner) {
            clearPointerComposite();
            publish();
        }
        return;
    case GObjectType::Pointer: {
        std::unique_ptr<GObject> object = WhiteboardRecord::read(bytes, length, false);
        if (!object)
            return;
        object->correctPresenterScale(m_host.presenterZoomPercent());
        object->offsetCoords(m_host.captureOffset());
        const QImage picture = whiteboard::cursor::image(kPointerOn);
        if (picture.isNull())
            return;
        const QPoint topLeft = object->startPoint() - QPoint(picture.width() / 2 + 1, picture.height() / 2 + 1);
        // Based on m_backup during a free-hand stroke, so that the presenter's unfinished line
        // stays visible under the dot.
        m_pointerComposite = (m_tool == toolId(GObjectType::FreeHand) && m_drawing) ? m_backup : m_main;
        m_pointerComposite.detach();
        {
            QPainter painter(&m_pointerComposite);
            painter.drawImage(topLeft, picture);
        }
        // Repaints the dot's old and new places, so it must come before the last position is
        // overwritten.
        update(QRect(m_lastPointerPosition, picture.size()) | QRect(topLeft, picture.size()));
        m_lastPointerPosition = topLeft;
        // There is one dot at a time: the latest sender takes it over.
        m_pointerOwner = sender;
        publish();
        // The answer goes to whoever sent the record, whatever id the record names.
        m_host.sendModuleMessage(MM_WHITEBOARD_POINTER_NEW, sender, {});
        return;
    }
    case GObjectType::Line:
    case GObjectType::FreeHand:
    case GObjectType::Rectangle:
    case GObjectType::FilledRectangle:
    case GObjectType::Ellipse:
    case GObjectType::FilledEllipse:
    case GObjectType::RightArrow:
    case GObjectType::LeftArrow:
    case GObjectType::FilledRightArrow:
    case GObjectType::FilledLeftArrow:
    case GObjectType::TextViewer:
        if (std::unique_ptr<GObject> object = WhiteboardRecord::read(bytes, length, false))
            drawReceived(*object);
        return;
    default:
        return;
    }
}

// Following the viewer window ---------------------------------------------------------------------------------------

void LayeredWindow::followViewerWindow()
{
    // Brings the layer's place, size and images in line with the viewer window's picture. It runs
    // at each move, resize and show, so it changes only what differs.
    session::view::ViewerDlg* viewer = m_host.viewerWindow();
    if (viewer == nullptr)
        return;
    // Each meeting has a viewer window of its own.
    if (viewer->getWindowEventsListener() != this)
        viewer->setWindowEventsListener(this);
    // The transient parent keeps the layer above the viewer window. Both native windows must exist
    // for it, which is not yet so when the constructor calls this.
    if (QWindow* window = windowHandle(); window != nullptr && viewer->windowHandle() != nullptr)
        window->setTransientParent(viewer->windowHandle());
    const QWidget* picture = viewer->viewport();
    const QRect area(picture->mapToGlobal(QPoint(0, 0)), picture->size());
    if (geometry() != area)
        setGeometry(area);
    // A drawing already there is stretched to the new size, and m_backup follows to stay equal in
    // size.
    if (m_main.size() != area.size()) {
        m_main = m_main.isNull() ? QImage(area.size(), QImage::Format_ARGB32_Premultiplied)
                                 : m_main.scaled(area.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
        if (m_main.isNull())
            return;
        m_backup = m_main;
    }
}

void LayeredWindow::onSizeChanged(int, int)
{
    followViewerWindow();
    // A text still on the mouse is shown at the picture's scale, which has just changed.
    if (m_textImage)
        if (const session::view::ViewerDlg* viewer = m_host.viewerWindow()) {
            const auto factors = viewer->calcStretchFactors();
            m_textImage->setFactors(factors.fx, factors.fy, m_host.receivedZoomPercent());
        }
}

void LayeredWindow::onPosChanged(int, int)
{
    followViewerWindow();
}

void LayeredWindow::onShow()
{
    followViewerWindow();
    // Comes back only if a tool was in hand when the viewer window went and the callback reports
    // the whiteboard as open. m_isOpen may be unset and is tested before the call.
    if (m_reshow && m_isOpen && m_isOpen())
        showLayeredWindow();
}

void LayeredWindow::onHide()
{
    // m_reshow is left alone, so that onShow() can bring the layer back.
    hide();
}

// Painting ----------------------------------------------------------------------------------------------------------

void LayeredWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect exposed = event->rect();
    // Source mode replaces the pixels, so that the transparent fill really clears; the default
    // mode would leave the last picture in place.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (m_liveBackdrop.isActive()) {
        // The layer covers the viewport exactly, so the same rectangle fits both without
        // conversion.
        if (QWidget* picture = m_host.viewerWindow() != nullptr ? m_host.viewerWindow()->viewport() : nullptr)
            painter.drawPixmap(exposed.topLeft(), picture->grab(exposed));
    } else if (!m_backdrop.isNull())
        painter.drawPixmap(exposed, m_backdrop, exposed);
    else
        painter.fillRect(exposed, Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Without a compositor the passive layer is cut to the drawing, which then shows at full strength.
    painter.setOpacity(m_compositor || m_catching ? kDrawingOpacity : 1.0);
    // The composite already contains the drawing, so nothing else is painted over it.
    if (!m_pointerComposite.isNull()) {
        painter.drawImage(exposed, m_pointerComposite, exposed);
        return;
    }
    // m_backup already holds the stroke so far, so the object itself is not drawn again here.
    if (m_tool == toolId(GObjectType::FreeHand) || (m_object && GObject::isErasing(m_object->color()))) {
        painter.drawImage(exposed, m_drawing ? m_backup : m_main, exposed);
        return;
    }
    painter.drawImage(exposed, m_main, exposed);
    // The text is shown only while the mouse is over the layer, since it hangs on it.
    if (m_textImage && underMouse()) {
        const session::view::ViewerDlg* viewer = m_host.viewerWindow();
        const bool scaled =
            (viewer != nullptr && viewer->isFitToWindow()) || m_host.receivedZoomPercent() != kUnscaledPercent;
        m_textImage->draw(painter, scaled);
        return;
    }
    // Lines, rectangles and the like, and the open text box, are drawn live over the untouched
    // m_main until they are finished.
    if (m_drawing && m_object)
        m_object->draw(painter, true);
}
