/*
 * Keeps the three configuration switches in one SwitchSet and writes or reads them under a single
 * element.
 */
#include "settings/ProfileConfigurationPreferences.h"

namespace session::settings::preferences {

ProfileConfigurationPreferences::ProfileConfigurationPreferences(QObject* parent)
    : QObject(parent)
{
}

// Only the switches are copied; the new object has no parent, so whoever makes the copy owns it.
ProfileConfigurationPreferences::ProfileConfigurationPreferences(const ProfileConfigurationPreferences& other)
    : QObject(nullptr)
    , m_switches(other.m_switches)
{
}

ProfileConfigurationPreferences&
ProfileConfigurationPreferences::operator=(const ProfileConfigurationPreferences& other)
{
    m_switches = other.m_switches;
    return *this;
}

XMLItem ProfileConfigurationPreferences::asXmlItem() const
{
    XMLItem element(kElementName);
    m_switches.write(element, kNames);
    return element;
}

void ProfileConfigurationPreferences::load(const XMLItem& element)
{
    if (element.m_name == kElementName)
        m_switches.read(element, kNames);
}

} // namespace session::settings::preferences
