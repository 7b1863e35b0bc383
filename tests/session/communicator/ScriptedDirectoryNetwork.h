#pragma once

#include "base/XMLItem.h"
#include "session/communicator/IDirectoryNetwork.h"
#include "settings/ProxyInfo.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>

namespace test {

/// A directory network whose posts are answered by a script, one step per post, and which writes down every
/// request. The remembered configurations are a list of the test's; the choice of a configuration succeeds unless
/// told otherwise. Any thread; the script runs on the poster's.
class ScriptedDirectoryNetwork : public session::communicator::IDirectoryNetwork {
public:
    /// Answers one post: fills the reply or throws.
    using Step = std::function<void(XMLItem& reply)>;

    /// A reply that names a session server.
    static Step serverReply(const QString& host = QStringLiteral("127.0.0.1"), int port = 4000, int sessionId = 7);
    /// A reply with only an error code.
    static Step errorReply(int code);
    template <typename Failure>
    static Step failure()
    {
        return [](XMLItem&) { throw Failure(); };
    }

    void script(QList<Step> steps);
    /// The step for every post after the script has run out; by default a server reply.
    void setDefault(Step step);
    /// Whether a configuration can be chosen, per address; addresses not named succeed.
    void refuseConfigurationFor(const QString& url);
    /// Runs when a configuration is chosen, such as a cancel of the test's.
    std::function<void()> onChoose;
    QList<QSharedPointer<ProxyInfo>> remembered;

    /// One line per post: "<cmd> <url> <proxy type>".
    QStringList posts() const;
    QList<XMLItem> requests() const;
    QStringList chosen() const;
    int saved() const;

    void setSessionAccountInfo(const QString& login, const QString& password) override;
    bool chooseConfiguration(const QSharedPointer<ProxyInfo>& configuration, const QString& url) override;
    void saveConfiguration(const QSharedPointer<ProxyInfo>& configuration) override;
    void goFirst() override;
    bool hasMore() override;
    QSharedPointer<ProxyInfo> next() override;
    void post(const QString& url, const QString& login, const QString& password,
              const QSharedPointer<ProxyInfo>& configuration, const XMLItem& request, XMLItem& reply) override;

private:
    mutable std::mutex m_mutex;
    QList<Step> m_steps;
    Step m_default = serverReply();
    QStringList m_refused;
    QStringList m_posts;
    QList<XMLItem> m_requests;
    QStringList m_chosen;
    int m_saved = 0;
    int m_position = 0;
};

} // namespace test
