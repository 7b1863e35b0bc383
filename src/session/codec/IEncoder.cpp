#include "session/codec/IEncoder.h"

namespace session::view::encoder {

IEncoder::~IEncoder() = default;

} // namespace session::view::encoder
