#pragma once

#include <QObject>
#include <QPointer>

class VideoFrame;

namespace session::view::decoder {

class IDecoderListener;

/// Rebuilds the presenter's screen from the screen header and the box streams. Used on one thread, the viewer's
/// screen thread; its signals are meant for direct connections to an `IDecoderListener` on that thread.
class IDecoder : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~IDecoder() override;

    /// Reads a screen header.
    virtual void decodeScreen(const unsigned char* data, int length) = 0;
    /// Decodes one chunk of a box stream, as it arrived.
    virtual void decode(const unsigned char* data, int length) = 0;

    /// Connects the listener: it receives every box by a plain call, then the signal goes out as well; the other
    /// three signals are connected to its slots, directly. A screen's worth of boxes comes many thousand times a
    /// second, and a call costs a fraction of a signal's dispatch.
    void connectListener(IDecoderListener* listener);

signals:
    /// The screen header announced a new size.
    void screenDimension(int width, int height);
    /// A box is ready: 16 × 16 pixels 0xFFRRGGBB (JPEG boxes: the top byte means nothing), to be placed with its
    /// top-left pixel at (x, y) of the screen, of which width × height are visible. The frame belongs to the decoder
    /// and changes with the next box: receivers copy what they need before they return.
    void boxDecoded(const VideoFrame& box, int x, int y, int width, int height);
    /// A chunk of a stream in build-up mode is decoded: a good moment to repaint.
    void decodePassCompleted();
    /// The last chunk of a stream is decoded. The decoder cannot tell which chunk is the last: the screen channel,
    /// which can, emits this.
    void decodeCompleted();

protected:
    /// Hands a box to the listener and emits `boxDecoded`.
    void emitBox(const VideoFrame& box, int x, int y, int width, int height);

private:
    QPointer<IDecoderListener> m_listener;
};

} // namespace session::view::decoder
