/*
 * Delivers an announced participant to the participant service: the constructor moves the shared
 * pointer in, and `executeEvent` passes it on with the notify flag, doing nothing when no `Orv`
 * exists or the pointer is null.
 */
#include "controller/PartyJoinedEvent.h"

#include "controller/Orv.h"
#include "controller/ParticipantService.h"
#include "settings/ParticipantInfo.h"

#include <utility>

namespace controller {

PartyJoinedEvent::PartyJoinedEvent(bool notify,
                                   QSharedPointer<session::settings::participant::ParticipantInfo> participant)
    : m_notify(notify)
    , m_participant(std::move(participant))
{
}

PartyJoinedEvent::~PartyJoinedEvent() = default;

void PartyJoinedEvent::executeEvent()
{
    if (const QSharedPointer<Orv> orv = Orv::Instance(); orv && m_participant)
        orv->participantService().onViewerJoined(m_notify, m_participant);
}

} // namespace controller
