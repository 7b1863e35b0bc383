/*
 * Holds only the listener interface's destructor, defaulted out of line.
 */
#include "session/viewer/IViewerEventListener.h"

namespace session::communicator {

IViewerEventListener::~IViewerEventListener() = default;

} // namespace session::communicator
