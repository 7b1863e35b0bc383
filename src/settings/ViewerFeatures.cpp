/*
 * Turns the viewers' switches into an XML element and back, and copies them between groups.
 * Writing and loading look names up in kNames by Switch value, so the table and the enum must keep
 * the same order.
 */
#include "settings/ViewerFeatures.h"

namespace session::settings::features {

ViewerFeatures::ViewerFeatures(QObject* parent)
    : QObject(parent)
{
}

// A QObject cannot be copied, so the copy starts with no parent and no connections and takes over
// only the switches.
ViewerFeatures::ViewerFeatures(const ViewerFeatures& other)
    : QObject(nullptr)
    , m_switches(other.m_switches)
{
}

ViewerFeatures& ViewerFeatures::operator=(const ViewerFeatures& other)
{
    m_switches = other.m_switches;
    return *this;
}

XMLItem ViewerFeatures::asXmlItem() const
{
    XMLItem element(kElementName);
    m_switches.write(element, kNames);
    return element;
}

void ViewerFeatures::load(const XMLItem& element)
{
    if (element.m_name != kElementName)
        return;
    const bool fileTransfer = SwitchSet<Count>::readSwitch(element, kNames[FileTransfer]);
    if (fileTransfer != isFileTransferAllowed())
        emit fileTransferPanelBtnBlink(fileTransfer);
    const bool participantList = SwitchSet<Count>::readSwitch(element, kNames[ParticipantList]);
    if (participantList != isParticipantListAllowed())
        emit sessionInformationPanelBtnBlink(participantList);
    // A slot that runs directly during the emits above still reads the old values from this
    // object; the new value is in the signal's argument.
    m_switches.set(FileTransfer, fileTransfer);
    m_switches.set(ParticipantList, participantList);
    for (const Switch quiet : {Recording, Notifications, Pointer, RemoteKeys})
        m_switches.set(quiet, SwitchSet<Count>::readSwitch(element, kNames[quiet]));
}

} // namespace session::settings::features
