#pragma once

#include "base/PolimorfEvent.h"

namespace controller {

/// A participant's word that it records the session, or that the session is being recorded, carried to the GUI
/// thread for the recording service's notice.
class RecordingNoticeEvent : public PolimorfEvent {
public:
    RecordingNoticeEvent(int sender, bool started);
    ~RecordingNoticeEvent() override;

    void executeEvent() override;

private:
    int m_sender;
    bool m_started;
};

} // namespace controller
