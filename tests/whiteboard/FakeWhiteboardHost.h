/*
 * Plays the session for whiteboard tests: outgoing messages and shared images are recorded, and
 * questions about ids, zoom, offset and the viewer window are answered from public fields that a
 * test can set.
 */
#pragma once

#include "whiteboard/WhiteboardHost.h"

#include <QByteArray>
#include <QImage>

#include <vector>

namespace test {

struct Sent {
    unsigned char type = 0;
    int to = 0;
    QByteArray bytes;
};

/// The session as the drawing layer sees it: what it sends and shares is kept for the test to read.
class FakeHost : public WhiteboardHost {
public:
    void sendModuleMessage(unsigned char type, int recipient, QByteArrayView bytes) override
    {
        // The view does not own its bytes, so they are copied; the record stays valid after the
        // caller's buffer is gone.
        sent.push_back({type, recipient, bytes.toByteArray()});
    }
    void setWhiteboardImage(const QImage& image) override
    {
        shared = image;
        ++sharedCount;
    }
    int presenterId() const override { return presenter; }
    int participantId() const override { return self; }
    bool isResetPending() const override { return resetPending; }
    int presenterZoomPercent() const override { return zoom; }
    QPoint captureOffset() const override { return offset; }
    session::view::ViewerDlg* viewerWindow() const override { return viewer; }
    int receivedZoomPercent() const override { return receivedZoom; }

    std::vector<Sent> sent;
    QImage shared;
    int sharedCount = 0;
    // Differs from `self`, so by default the participant is not the presenter.
    int presenter = 7;
    int self = 3;
    int zoom = 100;
    QPoint offset;
    session::view::ViewerDlg* viewer = nullptr;
    int receivedZoom = 100;
    bool resetPending = false;
};

} // namespace test
