/*
 * Turns a tool type into a new heap object of the matching shape class and passes sole ownership
 * to the caller. One switch makes the choice and keeps no state between calls. It has no default
 * branch, so a compiler that warns about unhandled enumerators points here when a type is added.
 */
#include "whiteboard/Shapes.h"

#include "whiteboard/GEllipse.h"
#include "whiteboard/GFLeftArrow.h"
#include "whiteboard/GFRightArrow.h"
#include "whiteboard/GFilledEllipse.h"
#include "whiteboard/GFilledRectangle.h"
#include "whiteboard/GFreeHand.h"
#include "whiteboard/GLeftArrow.h"
#include "whiteboard/GLine.h"
#include "whiteboard/GRectangle.h"
#include "whiteboard/GRightArrow.h"

std::unique_ptr<GObject> makeShape(GObjectType type)
{
    switch (type) {
    case GObjectType::Line:
        return std::make_unique<GLine>();
    case GObjectType::FreeHand:
        return std::make_unique<GFreeHand>();
    case GObjectType::Rectangle:
        return std::make_unique<GRectangle>();
    case GObjectType::FilledRectangle:
        return std::make_unique<GFilledRectangle>();
    case GObjectType::Ellipse:
        return std::make_unique<GEllipse>();
    case GObjectType::FilledEllipse:
        return std::make_unique<GFilledEllipse>();
    case GObjectType::RightArrow:
        return std::make_unique<GRightArrow>();
    case GObjectType::LeftArrow:
        return std::make_unique<GLeftArrow>();
    case GObjectType::FilledRightArrow:
        return std::make_unique<GFRightArrow>();
    case GObjectType::FilledLeftArrow:
        return std::make_unique<GFLeftArrow>();
    // These types produce no shape, so they leave the switch and share the null result, which a
    // caller has to test for.
    case GObjectType::None:
    case GObjectType::Pointer:
    case GObjectType::Eraser:
    case GObjectType::EraseAll:
    case GObjectType::Text:
    case GObjectType::TextViewer:
    case GObjectType::RemovePointer:
        break;
    }
    // A value that matches no case, such as one cast from an integer, also ends here.
    return nullptr;
}
