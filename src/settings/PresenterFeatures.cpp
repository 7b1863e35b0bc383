/*
 * Writes and reads the presenter's switches through one SwitchSet, which is all that copying and
 * assigning take over from the other group.
 */
#include "settings/PresenterFeatures.h"

namespace session::settings::features {

PresenterFeatures::PresenterFeatures(QObject* parent)
    : QObject(parent)
{
}

PresenterFeatures::PresenterFeatures(const PresenterFeatures& other)
    : QObject(nullptr)
    , m_switches(other.m_switches)
{
}

PresenterFeatures& PresenterFeatures::operator=(const PresenterFeatures& other)
{
    m_switches = other.m_switches;
    return *this;
}

XMLItem PresenterFeatures::asXmlItem() const
{
    XMLItem element(kElementName);
    m_switches.write(element, kNames);
    return element;
}

void PresenterFeatures::load(const XMLItem& element)
{
    if (element.m_name != kElementName)
        return;
    for (const Switch quiet : {FileTransfer, Whiteboard, Recording, Notifications, AnnotationTool})
        m_switches.set(quiet, SwitchSet<Count>::readSwitch(element, kNames[quiet]));
    // Chat comes last and apart: when the signal goes out, the other five switches already hold
    // their new values while isChatAllowed() still answers the old one.
    const bool chat = SwitchSet<Count>::readSwitch(element, kNames[Chat]);
    if (chat != isChatAllowed())
        emit chatPanelBtnBlink(chat);
    m_switches.set(Chat, chat);
}

} // namespace session::settings::features
