#include "settings/ApplicationSelectionPreferences.h"

namespace session::settings::preferences {

ApplicationSelectionPreferences::ApplicationSelectionPreferences(QObject* parent)
    : QObject(parent)
{
}

ApplicationSelectionPreferences::ApplicationSelectionPreferences(const ApplicationSelectionPreferences& other)
    : QObject(nullptr)
    , m_switches(other.m_switches)
{
}

ApplicationSelectionPreferences&
ApplicationSelectionPreferences::operator=(const ApplicationSelectionPreferences& other)
{
    m_switches = other.m_switches;
    return *this;
}

XMLItem ApplicationSelectionPreferences::asXmlItem() const
{
    XMLItem element(kElementName);
    m_switches.write(element, kNames);
    return element;
}

void ApplicationSelectionPreferences::load(const XMLItem& element)
{
    if (element.m_name == kElementName)
        m_switches.read(element, kNames);
}

} // namespace session::settings::preferences
