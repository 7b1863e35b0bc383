#include "settings/InitialViewingDirection.h"

#include "base/Convert.h"

namespace session::settings {

XMLItem InitialViewingDirection::asXmlItem(int value)
{
    return XMLItem(kElementName, Convert::int2str(value).c_str());
}

bool InitialViewingDirection::load(const XMLItem& element, int& value)
{
    if (element.m_name != kElementName)
        return false;
    value = Convert::str2int(element.m_value);
    return true;
}

} // namespace session::settings
