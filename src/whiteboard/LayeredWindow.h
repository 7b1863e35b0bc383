#pragma once

#include "session/viewer/ViewerDlg.h"
#include "whiteboard/GObjectType.h"
#include "whiteboard/TextLayer.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class GObject;
class GPointer;
class GText;
class GTextViewer;
class ViewerTextEdit;
class WhiteboardHost;

/// The surface the whiteboard is drawn on.
///
/// On the presenter it is a frameless window over the whole virtual desktop: every finished object, and every
/// record a viewer sends, is painted into the main image, which the presenter's frame code shares. On a viewer it
/// lies over the viewer window's picture and shows only the stroke in progress; the finished object travels to the
/// presenter as a record in picture coordinates and comes back inside the shared screen.
///
/// X11 gives no window click-through for transparent pixels, so the layer sets an input region: the whole window
/// while a tool is chosen, none while it is passive (after right click or Esc). Where no compositor blends translucent
/// windows, the layer shows a snapshot of the desktop under the drawing while a tool is chosen and, when passive, is
/// cut to the drawing's own pixels.
///
/// GUI thread only.
class LayeredWindow : public QWidget, public TextLayer, public session::view::ViewerDlg::IWindowEventsListener {
    Q_OBJECT

public:
    static constexpr int kDefaultPenWidth = 11;
    /// The opacity of the drawing on the layer.
    static constexpr double kDrawingOpacity = 0.85;
    /// Pointer positions go out at most this often, however fast the presenter acknowledges them.
    static constexpr int kPointerIntervalMs = 40;
    /// Without a compositor: how long the windows beneath get to repaint before the desktop under the layer is read.
    static constexpr int kSnapshotDelayMs = 150;
    /// Without a compositor a viewer's layer repaints the picture beneath it this often.
    static constexpr int kLiveBackdropMs = 100;
    /// A viewer shows the erasing colour in this colour, which the palette lacks.
    static QColor viewerPreviewColor() { return QColor(161, 178, 193); }

    /// `host` must outlive the layer. A viewer's layer covers the host's viewer window.
    LayeredWindow(bool presenter, WhiteboardHost& host, const QColor& color, QWidget* parent = nullptr);
    ~LayeredWindow() override;

    bool isPresenterMode() const { return m_presenter; }
    int usedToolId() const { return m_tool; }
    /// The tool last chosen, as the tool bar offers it: the eraser while erasing (which draws as free hand).
    int chosenToolId() const;
    QColor currentColorValue() const { return m_color; }
    int penWidth() const { return m_penWidth; }
    bool isDrawing() const { return m_drawing; }
    bool isCatchingInput() const { return m_catching; }
    /// Takes the mouse, or lets it through to the desktop, and follows with the fallback shape.
    void setInputCatching(bool catching);
    const QImage& mainImage() const { return m_main; }
    /// What the layer shows and shares now: the pointer composite while a viewer points, else the drawing.
    QImage sharedImage() const;

    /// Selects a tool (1 to 12, 14) or runs erase all (13).
    void setUsedTool(int tool);
    void showLayeredWindow();
    /// Hides the layer and the viewer's text editor.
    void prehide();
    /// Clears the drawing and everything in progress, without telling anyone: a new meeting or role starts empty.
    void resetDrawing();
    void updatePresenterId();

    /// Presenter side: a viewer's record. `sender` is the message's real sender.
    void onViewerGObjectReceived(int sender, const QByteArray& record);
    /// Presenter side: a viewer left or lost the right to draw; its pointer goes.
    void onViewerGone(int participant);
    /// Viewer side: the presenter drew the last pointer record.
    void onPointerNew();

    // TextLayer.
    QWidget* layerWidget() override { return this; }
    TextSettings readFontInfo() const override { return m_fontInfo; }
    void writeFontInfo(const TextSettings& settings) override { m_fontInfo = settings; }
    QColor currentColor() const override { return m_color; }
    void setTextCursor(const QPixmap& text) override;

    // The viewer window's notifications.
    void onSizeChanged(int width, int height) override;
    void onPosChanged(int x, int y) override;
    void onShow() override;
    void onHide() override;

    /// Viewer side: whether `onShow` may bring the layer back; cleared when the viewer dismissed it.
    bool mayReshow() const { return m_reshow; }
    /// A callback asked before the viewer's layer shows again: whether the whiteboard is open.
    void setOpenCheck(std::function<bool()> check) { m_isOpen = std::move(check); }
    /// A window the presenter's layer leaves uncovered and usable while it takes the mouse: the main window with
    /// the whiteboard's tool bar. The layer follows its moves.
    void setKeepClear(QWidget* window);

public slots:
    void onColorChanged(const QColor& color);
    void onPenWidthChanged(int width);

signals:
    void usedTool(int tool);
    void colorChanged(const QColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void initCursors();
    /// The cursor of a tool of the tool table; the arrow for the others.
    QCursor toolCursor(GObjectType tool) const;
    void createGObject();
    void deleteCurrentObject();
    void onRightClickOrEscKey();
    void applyWindowShape();
    void takeSnapshot();
    void followViewerWindow();
    /// The part of the layer that takes the mouse while a tool is chosen.
    QRegion catchingRegion() const;
    /// The drawing changed: the presenter shares it.
    void publish();
    void clearImage(QImage& image);
    void commitText();

    void pressShape(const QPoint& position);
    void moveShape(const QPoint& position);
    void releaseShape();
    void pressText(const QPoint& position);
    void moveText(const QPoint& position);
    void releaseText();
    /// Moves the edges of the text box's grabbed handle by the mouse; the position to keep as the last one.
    QPoint resizeBox(GText& text, const QPoint& position);
    void setCursorOverTextFrame(const QPoint& position);

    /// Viewer side: maps an object from layer to picture coordinates.
    void toPictureCoordinates(GObject& object) const;
    int previewPenWidth() const;
    void processViewerObject();
    void sendToPresenter(const QByteArray& record);
    void setPointerCursor(bool on);
    void setGPointerCoord(const QPoint& position);
    void sendPointer();
    /// Ends the viewer's pointer exchange: one remove-pointer record, now or with the next acknowledgement.
    void endViewerPointer();
    void clearPointerComposite();
    void drawReceived(GObject& object);

    bool m_presenter;
    WhiteboardHost& m_host;
    std::unique_ptr<GObject> m_object;
    QImage m_main;
    QImage m_backup;
    TextSettings m_fontInfo;
    QColor m_color;
    int m_penWidth = kDefaultPenWidth;
    int m_tool = 0;
    bool m_drawing = false;
    bool m_cancelStroke = true;
    bool m_catching = false;
    bool m_eraserChosen = false;
    bool m_compositor = true;
    /// The desktop under the layer, shown where no compositor blends it.
    QPixmap m_backdrop;
    QTimer m_snapshot;
    QTimer m_liveBackdrop;
    bool m_reshow = true;
    std::function<bool()> m_isOpen;
    QPointer<QWidget> m_keepClear;
    int m_presenterId = -1;

    // Viewer text.
    QPointer<ViewerTextEdit> m_textEdit;
    std::unique_ptr<GTextViewer> m_textImage;

    // Laser pointer: the presenter's composite with one viewer's pointer, and the viewer's own pointer.
    QImage m_pointerComposite;
    int m_pointerOwner = 0;
    QPoint m_lastPointerPosition;
    std::unique_ptr<GPointer> m_viewerPointer;
    bool m_pointerInFlight = false;
    bool m_pointerMoved = false;
    QElapsedTimer m_pointerSent;
    QTimer m_pointerPace;

    std::map<int, QCursor> m_cursors;
};
