/*
 * Defines the interface's destructor out of line, which anchors its vtable here.
 */
#include "whiteboard/TextLayer.h"

TextLayer::~TextLayer() = default;
