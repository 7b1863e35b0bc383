#include "controller/RecordingNoticeEvent.h"

#include "controller/Orv.h"
#include "controller/RecordingService.h"

namespace controller {

RecordingNoticeEvent::RecordingNoticeEvent(int sender, bool started)
    : m_sender(sender)
    , m_started(started)
{
}

RecordingNoticeEvent::~RecordingNoticeEvent() = default;

void RecordingNoticeEvent::executeEvent()
{
    if (const QSharedPointer<Orv> orv = Orv::Instance())
        orv->recording().onRecordingNotice(m_sender, m_started);
}

} // namespace controller
