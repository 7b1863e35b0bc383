/*
 * Gives the interface's virtual destructor its single out-of-line definition.
 */
#include "whiteboard/WhiteboardHost.h"

WhiteboardHost::~WhiteboardHost() = default;
