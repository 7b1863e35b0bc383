#include "session/codec/IDecoderListener.h"

namespace session::view::decoder {

IDecoderListener::~IDecoderListener() = default;

} // namespace session::view::decoder
