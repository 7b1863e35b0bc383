#pragma once

#include "whiteboard/WhiteboardHost.h"

#include <QObject>
#include <QPointer>
#include <QWindow>

#include <memory>

class HighlightToolbar;
class LayeredWindow;
class Orv;
class QWidget;

/// The whiteboard of one role: the drawing layer and the tool bar that drives it, with the controller as the layer's
/// host. Rebuilt when the local role changes. GUI thread.
class WhiteboardWidget : public QObject, public WhiteboardHost {
    Q_OBJECT

public:
    WhiteboardWidget(Orv& orv, bool presenter, QWidget* toolbarParent);
    ~WhiteboardWidget() override;

    bool isPresenter() const { return m_presenter; }
    LayeredWindow& layer() { return *m_layer; }
    HighlightToolbar* toolbar() const { return m_toolbar; }
    bool isOpen() const { return m_open; }

    void open();
    /// Hides the layer; the presenter withdraws the drawing from the shared screen and every right to draw.
    void close();
    /// Erases everything drawn and shares nothing more.
    void clearWhiteboard();
    /// Presenter side: a viewer's record, drawn only while the whiteboard is open and the sender holds the right.
    void processViewerData(int sender, const QByteArray& record);
    void processPointerNew();
    /// The next opening starts from nothing drawn, with free hand.
    void setResetOnOpen() { m_resetOnOpen = true; }

private:
    void startInitialState();

    void sendModuleMessage(unsigned char type, int recipient, QByteArrayView bytes) override;
    void setWhiteboardImage(const QImage& image) override;
    int presenterId() const override;
    bool isResetPending() const override { return m_resetOnOpen; }
    int participantId() const override;
    int presenterZoomPercent() const override;
    QPoint captureOffset() const override;
    session::view::ViewerDlg* viewerWindow() const override;
    int receivedZoomPercent() const override;

    Orv& m_orv;
    bool m_presenter;
    bool m_open = false;
    bool m_resetOnOpen = false;
    std::unique_ptr<LayeredWindow> m_layer;
    WId m_layerWindow = 0;
    QPointer<HighlightToolbar> m_toolbar;
};
