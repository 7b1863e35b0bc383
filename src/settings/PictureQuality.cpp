/*
 * Writes the picture quality level as one element and reads it back, checking name and range
 * before touching the caller's value; 5, for instance, is refused.
 */
#include "settings/PictureQuality.h"

#include "base/Convert.h"

namespace session::settings {

XMLItem PictureQuality::asXmlItem(int value)
{
    return XMLItem(kElementName, Convert::int2str(value).c_str());
}

bool PictureQuality::load(const XMLItem& element, int& value)
{
    if (element.m_name != kElementName)
        return false;
    const int level = Convert::str2int(element.m_value);
    if (level < kLowest || level > kHighest)
        return false;
    value = level;
    return true;
}

} // namespace session::settings
