#pragma once

#include "controller/IControllerService.h"
#include "session/presenter/OverlayImage.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QPoint>

class Orv;

namespace controller {

class ControllerEvent;

/// The whiteboard's part of the controller: the four whiteboard module messages, checked against the sender's role,
/// and the two pictures the presenter blends into the shared screen, the whiteboard and the annotation highlighter.
///
/// Drawing rights are granted (71), withdrawn (72) and acknowledged (74) only by the current presenter; a viewer's
/// record (73) reaches the whiteboard only on the presenter's side, with its real sender, and the whiteboard decides
/// whether that sender holds the right. GUI thread.
class WhiteboardService : public QObject, public IControllerService {
    Q_OBJECT

public:
    /// The opacity at which the whiteboard shows over the shared screen.
    static constexpr double kWhiteboardOpacity = 0.85;

    explicit WhiteboardService(Orv& orv);
    ~WhiteboardService() override;

    void addRoutes(EventRoutes& routes) override;
    /// Drops both pictures, so that nothing drawn shows in the next meeting, and tells the whiteboard.
    void resetSessionState() override;

    /// The whiteboard's drawing over the whole virtual desktop, from its top-left corner; null for none.
    void setWhiteboardImage(const QImage& image);
    const QImage& whiteboardImage() const { return m_whiteboard; }
    void setAnnotationImage(const session::view::overlay::Image& image);
    const session::view::overlay::Image& annotationImage() const { return m_annotation; }
    /// Whether the drawings reach the viewers through the capture itself: a capture of the desktop holds the
    /// overlay windows, a capture of one window does not.
    void setOverlaysCaptured(bool captured);

    /// Where the shared area's top-left corner lies from the virtual desktop's: what a viewer's record, made in
    /// picture coordinates, is moved by.
    QPoint captureOffset() const;
    /// The local user agreed to present: a right to draw as a viewer ends here, and the whiteboard closes.
    void dropViewerRight() { emit drawingRevoked(); }
    /// Starts the highlighter's drawing mode (the session tool bar's button).
    void startAnnotationToolDrawing() { emit annotationRequested(); }
    /// The tool bar's button pressed again while the highlighter draws.
    void stopAnnotationToolDrawing() { emit annotationEndRequested(); }

    /// The percentage to which the presenter scales the shared screen; 100 unscaled.
    int presenterZoomPercent() const;

signals:
    /// The presenter granted the local viewer the right to draw.
    void drawingGranted();
    /// The right to draw is gone: revoked by the presenter, or given up to present.
    void drawingRevoked();
    /// A viewer's record arrived at the local presenter.
    void objectReceived(int sender, const QByteArray& record);
    /// The presenter drew the local viewer's last pointer record.
    void pointerAcknowledged();
    /// The session is over: the whiteboard forgets what was drawn and who may draw.
    void sessionCleared();
    /// The presenter asked for the annotation highlighter.
    void annotationRequested();
    /// The presenter asked to stop drawing with the highlighter.
    void annotationEndRequested();
    /// The highlighter took or released the mouse.
    void annotationStateChanged(bool drawing);

private:
    bool fromPresenter(const ControllerEvent& event) const;
    /// Hands the pictures to the presenter's frame code; an empty list still marks a change, so a still desktop
    /// produces the update that shows a change or a fade.
    void pushOverlays();

    Orv& m_orv;
    QImage m_whiteboard;
    session::view::overlay::Image m_annotation;
    bool m_overlaysCaptured = true;
};

} // namespace controller
