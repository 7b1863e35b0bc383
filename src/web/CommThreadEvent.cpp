#include "web/CommThreadEvent.h"

#include "web/CommThread.h"

#include <utility>

CommThreadEvent::CommThreadEvent(QSharedPointer<QObject> request, int code, CommThread* worker)
    : m_request(std::move(request))
    , m_code(code)
    , m_worker(worker)
{
}

void CommThreadEvent::executeEvent()
{
    if (m_worker)
        m_worker->onGUIEvent(m_request, m_code);
}
