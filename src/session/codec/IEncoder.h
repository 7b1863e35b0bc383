#pragma once

#include <QObject>

class VideoFrame;

namespace session::view::encoder {

/// Turns captured screen frames into the screen stream. Used on one thread, the presenter's screen thread; its
/// signals are meant for direct connections on that thread.
///
/// The data signals point into the encoder's own buffer, which it reuses as soon as the signal returns: receivers
/// copy the bytes before they return.
class IEncoder : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    ~IEncoder() override;

    virtual int getID() const { return 0; }
    /// The size of the screen that the following streams describe.
    virtual void setScreenDimension(int width, int height)
    {
        Q_UNUSED(width);
        Q_UNUSED(height);
    }
    /// Whether a frame of this size fits the screen size set.
    virtual bool checkDimension(int width, int height) const
    {
        Q_UNUSED(width);
        Q_UNUSED(height);
        return true;
    }
    /// Codes the area of the frame and emits the stream.
    virtual void encode(const VideoFrame& frame, int x, int y, int width, int height) = 0;
    /// True while no stream can be coded yet.
    virtual bool isFirstPass() const { return true; }
    /// Forgets the screen size.
    virtual void reset() {}

signals:
    /// An encode call begins.
    void encodingStart();
    /// The last or only chunk of a stream.
    void encodingEnd(const unsigned char* data, int length);
    /// A chunk of a stream in build-up mode, with more to come.
    void dataEncoded(const unsigned char* data, int length);
};

} // namespace session::view::encoder
