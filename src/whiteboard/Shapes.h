#pragma once

#include "whiteboard/GObject.h"
#include "whiteboard/GObjectType.h"

#include <memory>

/// A new, empty shape of one of the drawing tools, from the line to the filled left arrow; nullptr for any other type.
std::unique_ptr<GObject> makeShape(GObjectType type);
