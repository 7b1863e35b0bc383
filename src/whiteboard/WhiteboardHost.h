#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPoint>

class QWidget;

namespace session::view {
class ViewerDlg;
}

/// What the drawing layer needs of the running session: the controller in the program, a small fake in tests.
/// GUI thread.
class WhiteboardHost {
public:
    virtual ~WhiteboardHost();

    /// Sends one whiteboard module message; a negative recipient is dropped.
    virtual void sendModuleMessage(unsigned char type, int recipient, QByteArrayView bytes) = 0;
    /// Hands the drawing, over the whole virtual desktop, to the presenter's frame code; null withdraws it.
    virtual void setWhiteboardImage(const QImage& image) = 0;
    /// The presenter's participant id, or -1 while none is known.
    virtual int presenterId() const = 0;
    /// Viewer side: the whiteboard starts afresh at its next opening (a new right to draw).
    virtual bool isResetPending() const { return false; }
    virtual int participantId() const = 0;
    /// Presenter side: the zoom percent of the local screen sharing, which viewers' records are made in.
    virtual int presenterZoomPercent() const = 0;
    /// Presenter side: the shared area's top-left corner from the virtual desktop's.
    virtual QPoint captureOffset() const = 0;
    /// Viewer side: the viewer window the layer lies over; null without one.
    virtual session::view::ViewerDlg* viewerWindow() const = 0;
    /// Viewer side: the zoom percent of the received picture.
    virtual int receivedZoomPercent() const = 0;
};
