#pragma once

#include "base/XMLItem.h"

namespace session::settings {

/// The element "picture_quality": how far the presenter's frames are reduced before encoding, from 0 (16 grey
/// levels) through 1, 2 and 3 (9, 12 and 15 bits of colour) to 4 (no reduction).
class PictureQuality {
public:
    static constexpr char kElementName[] = "picture_quality";
    static constexpr int kLowest = 0;
    static constexpr int kHighest = 4;

    PictureQuality() = delete;

    /// The level in decimal.
    static XMLItem asXmlItem(int value);
    /// Stores the level of an element named exactly "picture_quality" and answers true. False, leaving `value` as
    /// it was, for any other element and for a level outside 0 to 4. A text without digits reads as 0.
    static bool load(const XMLItem& element, int& value);
};

} // namespace session::settings
