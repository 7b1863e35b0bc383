#pragma once

/// The whiteboard's type ids. They are at the same time the tool bar's tool ids and the first field of every record
/// that a viewer sends, so the numbers never change.
enum class GObjectType : int {
    None = 0,
    Line = 1,
    FreeHand = 2,
    Rectangle = 3,
    FilledRectangle = 4,
    Ellipse = 5,
    FilledEllipse = 6,
    RightArrow = 7,
    LeftArrow = 8,
    FilledRightArrow = 9,
    FilledLeftArrow = 10,
    Pointer = 11,
    /// A tool only: the eraser draws a free-hand stroke in the transparent colour and sends it as type 2.
    Eraser = 12,
    /// A record of the type id alone; no object stands behind it.
    EraseAll = 13,
    /// The presenter's own text box; never sent.
    Text = 14,
    TextViewer = 15,
    /// A pointer record whose other fields are 0: the viewer released the laser pointer.
    RemovePointer = 16,
};
