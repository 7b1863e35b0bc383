#pragma once

#include <QObject>

class VideoFrame;

namespace session::view::decoder {

/// What receives the decoder's results: the viewer's screen image. Called on the decoder's thread.
class IDecoderListener : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~IDecoderListener() override;

public slots:
    virtual void onScreenDimension(int width, int height) = 0;
    /// See `IDecoder::boxDecoded`. The box may lie partly outside a picture that has not taken the screen size yet:
    /// clip it.
    virtual void onBoxDecoded(const VideoFrame& box, int x, int y, int width, int height) = 0;
    virtual void onDecodePassCompleted() = 0;
    virtual void onDecodeCompleted() = 0;
};

} // namespace session::view::decoder
