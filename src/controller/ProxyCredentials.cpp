#include "controller/ProxyCredentials.h"

#include "base/Log.h"
#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/Orv.h"
#include "controller/WebServiceHost.h"

#include <QCoreApplication>
#include <QThread>

#include <utility>

namespace controller {

struct ProxyCredentials::Pending {
    Question question;
    Credentials answer;
    bool done = false;
};

ProxyCredentials::ProxyCredentials(Orv& orv)
    : m_orv(orv)
{
}

ProxyCredentials::~ProxyCredentials()
{
    shutDown();
}

void ProxyCredentials::setPrompt(Prompt prompt)
{
    m_prompt = std::move(prompt);
}

void ProxyCredentials::addRoutes(EventRoutes& routes)
{
    routes.add(EVENT_PROXY_CREDENTIALS_REQUIRED,
               [this](const ControllerEvent& event) { onProxyAuthenticationRequired(event); });
}

IProxyCredentialsProvider::Credentials ProxyCredentials::ask(const Question& question)
{
    if (!m_prompt)
        return {};
    // A prompt now would hold the quit up until somebody answers it; the asking worker is stopping anyway.
    if (m_orv.webServiceHost().isExiting()) {
        logDebug("ProxyCredentials: no prompt for %1:%2 while the program quits", question.host, question.port);
        return {};
    }
    std::optional<Credentials> answer = m_prompt(question);
    // Cancel: empty texts, whatever the fields held.
    return answer ? *answer : Credentials{};
}

IProxyCredentialsProvider::Credentials ProxyCredentials::askProxyAuthenticationInfo(const QString& host, quint16 port,
                                                                                    ProxyInfo::ProxyType type,
                                                                                    bool withDomain)
{
    const Question question{host, port, type, withDomain};
    if (QThread::currentThread() == m_orv.thread())
        return ask(question);

    const std::lock_guard serial(m_serial);
    std::unique_lock lock(m_lock);
    if (m_shutDown)
        return {};
    auto pending = std::make_shared<Pending>();
    pending->question = question;
    m_pending = pending;
    m_orv.postEvent(EVENT_PROXY_CREDENTIALS_REQUIRED);
    m_answered.wait(lock, [&] { return pending->done; });
    m_pending.reset();
    return pending->answer;
}

void ProxyCredentials::onProxyAuthenticationRequired(const ControllerEvent&)
{
    std::shared_ptr<Pending> pending;
    {
        const std::lock_guard lock(m_lock);
        pending = m_pending;
    }
    if (!pending || pending->done)
        return;
    // The prompt is modal: the waiting thread is released once it is answered.
    Credentials answer = ask(pending->question);
    const std::lock_guard lock(m_lock);
    pending->answer = std::move(answer);
    pending->done = true;
    m_answered.notify_all();
}

void ProxyCredentials::proxyAuthenticationFailed()
{
    logWarning("Orv::proxyAuthenticationFailed");
    m_orv.notify(QCoreApplication::translate("Orv", "Proxy authentication failed: Username or password is incorrect."));
}

void ProxyCredentials::shutDown()
{
    const std::lock_guard lock(m_lock);
    m_shutDown = true;
    if (m_pending)
        m_pending->done = true;
    m_answered.notify_all();
}

void ProxyCredentials::copyToBuffer(const QString& text, char* buffer, int size)
{
    if (!buffer || size < 1)
        return;
    const QByteArray bytes = text.toUtf8();
    qsizetype length = std::min<qsizetype>(bytes.size(), size - 1);
    // Back up to the start of a character: a continuation byte is 10xxxxxx.
    while (length > 0 && length < bytes.size() && (static_cast<unsigned char>(bytes[length]) & 0xC0) == 0x80)
        --length;
    std::copy_n(bytes.constData(), length, buffer);
    buffer[length] = '\0';
}

} // namespace controller
