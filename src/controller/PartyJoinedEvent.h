#pragma once

#include "base/PolimorfEvent.h"

#include <QSharedPointer>

namespace session::settings::participant {
class ParticipantInfo;
}

namespace controller {

/// A participant the server announced, carried whole to the GUI thread, where the participant service takes them
/// into the list.
class PartyJoinedEvent : public PolimorfEvent {
public:
    PartyJoinedEvent(bool notify, QSharedPointer<session::settings::participant::ParticipantInfo> participant);
    ~PartyJoinedEvent() override;

    void executeEvent() override;

private:
    bool m_notify;
    QSharedPointer<session::settings::participant::ParticipantInfo> m_participant;
};

} // namespace controller
