#include "controller/VoiceService.h"

#include "base/Log.h"
#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/ModuleText.h"
#include "controller/Orv.h"
#include "session/communicator/SessionCommunicator.h"

namespace controller {

VoiceService::VoiceService(Orv& orv)
    : m_orv(orv)
{
}

VoiceService::~VoiceService() = default;

void VoiceService::addRoutes(EventRoutes& routes)
{
    routes.add(EVENT_AUDIO_COMMAND, [this](const ControllerEvent& event) { onAudioCommand(event); });
}

void VoiceService::resetSessionState()
{
    const bool wasMaster = m_state.master;
    m_state = State{};
    if (wasMaster)
        emit m_orv.audioSessionMaster(false);
}

void VoiceService::setMaster(bool master)
{
    if (m_state.master == master)
        return;
    m_state.master = master;
    emit m_orv.audioSessionMaster(master);
}

void VoiceService::setJoined(bool joined)
{
    m_state.joined = joined;
}

void VoiceService::leave()
{
    if (!m_state.joined)
        return;
    logInfo("-------- LEAVE AUDIO SESSION: %1", m_orv.sessionCommunicator().getSessionKey());
    m_state.joined = false;
    emit m_orv.audioSessionLeft();
}

void VoiceService::onAudioCommand(const ControllerEvent& event)
{
    // "recipient;command;flag", from the presenter, or the local participant itself.
    const int sender = event.sender();
    if (sender != m_orv.sessionCommunicator().getPresenterId() && sender != m_orv.getParticipantID())
        return;
    const QStringList fields = ModuleText::read(event.payload()).split(QLatin1Char(';'));
    if (fields.size() < 2)
        return;
    bool ok = false;
    const int command = fields[1].toInt(&ok);
    if (ok)
        emit m_orv.audioMicrofoneCommand(command);
}

} // namespace controller
