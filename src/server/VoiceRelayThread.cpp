#include "server/VoiceRelayThread.h"

VoiceRelayThread::~VoiceRelayThread()
{
    if (m_anchor == nullptr)
        return;
    QMetaObject::invokeMethod(
        m_anchor, [this] { delete m_relay; }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_anchor;
}

bool VoiceRelayThread::start(const VoiceRelay::Settings& settings, const QHostAddress& address, quint16 port,
                             QString* error)
{
    m_thread.setObjectName(QStringLiteral("voice relay"));
    m_thread.start();
    m_anchor = new QObject;
    m_anchor->moveToThread(&m_thread);
    bool listening = false;
    QString reason;
    QMetaObject::invokeMethod(
        m_anchor,
        [&] {
            m_relay = new VoiceRelay(settings);
            listening = m_relay->listen(address, port, &reason);
            m_port = m_relay->port();
        },
        Qt::BlockingQueuedConnection);
    if (!listening)
        *error = reason;
    return listening;
}
