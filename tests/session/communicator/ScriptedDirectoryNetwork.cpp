/*
 * Answers directory posts from a list of steps and records what the caller did. A post takes the
 * front step, or the default once the list is empty, and runs it on the poster's thread to fill
 * the reply or throw. Remembered configurations are walked separately through goFirst(), hasMore()
 * and next(). One mutex guards the private lists and counters; onChoose and remembered are public
 * and not guarded against writers, so set them before another thread uses the object.
 */
#include "ScriptedDirectoryNetwork.h"

namespace test {

namespace {

void add(XMLItem& item, const char* name, const QString& value)
{
    item.addSubItem(XMLItem(name, value.toLatin1().constData()));
}

} // namespace

ScriptedDirectoryNetwork::Step ScriptedDirectoryNetwork::serverReply(const QString& host, int port, int sessionId)
{
    // Captured by copy, because the step runs after the arguments of this call are gone.
    return [=](XMLItem& reply) {
        add(reply, "err_code", QStringLiteral("-1"));
        add(reply, "session_id", QString::number(sessionId));
        add(reply, "session_key", QStringLiteral("123456789"));
        XMLItem& server = reply.addSubItem(XMLItem("server_info"));
        add(server, "host", host);
        add(server, "port", QString::number(port));
        add(reply, "max_reconnect_time", QStringLiteral("30"));
        add(reply, "password_protected", QStringLiteral("no"));
    };
}

ScriptedDirectoryNetwork::Step ScriptedDirectoryNetwork::errorReply(int code)
{
    return [code](XMLItem& reply) {
        add(reply, "err_code", QString::number(code));
        add(reply, "reason", QStringLiteral("because"));
    };
}

void ScriptedDirectoryNetwork::script(QList<Step> steps)
{
    const std::lock_guard lock(m_mutex);
    m_steps = std::move(steps);
    // The position indexes the remembered configurations, not the steps, so a new script also
    // restarts the walk that next() makes.
    m_position = 0;
}

void ScriptedDirectoryNetwork::setDefault(Step step)
{
    const std::lock_guard lock(m_mutex);
    m_default = std::move(step);
}

void ScriptedDirectoryNetwork::refuseConfigurationFor(const QString& url)
{
    const std::lock_guard lock(m_mutex);
    m_refused.append(url);
}

QStringList ScriptedDirectoryNetwork::posts() const
{
    const std::lock_guard lock(m_mutex);
    return m_posts;
}

QList<XMLItem> ScriptedDirectoryNetwork::requests() const
{
    const std::lock_guard lock(m_mutex);
    return m_requests;
}

QStringList ScriptedDirectoryNetwork::chosen() const
{
    const std::lock_guard lock(m_mutex);
    return m_chosen;
}

int ScriptedDirectoryNetwork::saved() const
{
    const std::lock_guard lock(m_mutex);
    return m_saved;
}

void ScriptedDirectoryNetwork::setSessionAccountInfo(const QString&, const QString&) {}

bool ScriptedDirectoryNetwork::chooseConfiguration(const QSharedPointer<ProxyInfo>&, const QString& url)
{
    // Runs before the lock is taken: the mutex is not recursive, so a hook that called chosen() or
    // posts() under it would deadlock.
    if (onChoose)
        onChoose();
    const std::lock_guard lock(m_mutex);
    // A refused address is recorded as well.
    m_chosen.append(url);
    return !m_refused.contains(url);
}

void ScriptedDirectoryNetwork::saveConfiguration(const QSharedPointer<ProxyInfo>&)
{
    const std::lock_guard lock(m_mutex);
    ++m_saved;
}

void ScriptedDirectoryNetwork::goFirst()
{
    const std::lock_guard lock(m_mutex);
    m_position = 0;
}

bool ScriptedDirectoryNetwork::hasMore()
{
    const std::lock_guard lock(m_mutex);
    return m_position < remembered.size();
}

QSharedPointer<ProxyInfo> ScriptedDirectoryNetwork::next()
{
    const std::lock_guard lock(m_mutex);
    if (m_position >= remembered.size())
        return {};
    // Hands out a fresh copy, so the caller can change it without altering the list.
    return QSharedPointer<ProxyInfo>::create(*remembered.at(m_position++));
}

void ScriptedDirectoryNetwork::post(const QString& url, const QString&, const QString&,
                                    const QSharedPointer<ProxyInfo>& configuration, const XMLItem& request,
                                    XMLItem& reply)
{
    Step step;
    {
        // The step is taken under the lock but run after it, so a step may block or call posts().
        // The request is recorded first and stays visible even when the step throws.
        const std::lock_guard lock(m_mutex);
        m_posts.append(QStringLiteral("%1 %2 %3")
                           .arg(QString::fromLatin1(request["cmd"].m_value.data()), url)
                           .arg(configuration->type()));
        m_requests.append(request);
        step = m_steps.isEmpty() ? m_default : m_steps.takeFirst();
    }
    step(reply);
}

} // namespace test
