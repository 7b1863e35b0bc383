#include "session/codec/IDecoder.h"

#include "session/codec/IDecoderListener.h"

namespace session::view::decoder {

IDecoder::~IDecoder() = default;

void IDecoder::connectListener(IDecoderListener* listener)
{
    connect(this, &IDecoder::screenDimension, listener, &IDecoderListener::onScreenDimension, Qt::DirectConnection);
    connect(this, &IDecoder::boxDecoded, listener, &IDecoderListener::onBoxDecoded, Qt::DirectConnection);
    connect(this, &IDecoder::decodePassCompleted, listener, &IDecoderListener::onDecodePassCompleted,
            Qt::DirectConnection);
    connect(this, &IDecoder::decodeCompleted, listener, &IDecoderListener::onDecodeCompleted, Qt::DirectConnection);
}

} // namespace session::view::decoder
