#include "session/codec/IDecoder.h"

#include "session/codec/IDecoderListener.h"

namespace session::view::decoder {

IDecoder::~IDecoder() = default;

void IDecoder::emitBox(const VideoFrame& box, int x, int y, int width, int height)
{
    if (IDecoderListener* listener = m_listener.data())
        listener->onBoxDecoded(box, x, y, width, height);
    emit boxDecoded(box, x, y, width, height);
}

void IDecoder::connectListener(IDecoderListener* listener)
{
    m_listener = listener;
    connect(this, &IDecoder::screenDimension, listener, &IDecoderListener::onScreenDimension, Qt::DirectConnection);
    connect(this, &IDecoder::decodePassCompleted, listener, &IDecoderListener::onDecodePassCompleted,
            Qt::DirectConnection);
    connect(this, &IDecoder::decodeCompleted, listener, &IDecoderListener::onDecodeCompleted, Qt::DirectConnection);
}

} // namespace session::view::decoder
