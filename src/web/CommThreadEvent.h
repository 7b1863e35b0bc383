#pragma once

#include "base/PolimorfEvent.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class CommThread;

/// The end of a web request, carried from the worker to the GUI thread: the finished `SessionRequest` and the
/// result code (`WebRequestResult`). Run there, it hands both to `CommThread::onGUIEvent`; nothing happens when the
/// worker is gone.
class CommThreadEvent : public PolimorfEvent {
public:
    CommThreadEvent(QSharedPointer<QObject> request, int code, CommThread* worker);

    void executeEvent() override;

    const QSharedPointer<QObject>& request() const { return m_request; }
    int code() const { return m_code; }

private:
    QSharedPointer<QObject> m_request;
    int m_code;
    QPointer<CommThread> m_worker;
};
