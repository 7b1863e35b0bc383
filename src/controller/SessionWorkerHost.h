#pragma once

#include "web/ISessionWorkerHost.h"

class Orv;

namespace controller {

/// What the session worker asks of the controller before it hands a start or join on: the busy overlay, notices,
/// the account, the connection check, whether the session is idle, and the arguments of a start. Every call comes
/// on the worker's thread, so each reads only what may be read from there (settings, atomics) and hands GUI work on
/// as signals.
class SessionWorkerHost final : public ISessionWorkerHost {
public:
    explicit SessionWorkerHost(Orv& orv);
    ~SessionWorkerHost() = default;

    std::shared_ptr<void> showBusy(const QString& text, const QString& sender) override;
    void showNotification(const QString& text) override;
    void updateAccountScreenname() override;
    bool canCreateSession() const override;
    bool checkProxyConnectionAvailability() override;
    bool isSessionIdle() const override;
    /// The preferred key only when none was handed over and the setting asks for it; the stored password when the
    /// setting asks for it; the screen name always (account name, else the logon name, else "User").
    void getSessionArguments(QString& key, QString& password, QString& screenName) override;
    void prepareFreeAccount() override;
    ProfileStore& profileStore() override;

private:
    /// The operating system's logon name, else "User"; the account goes by it from now on.
    QString fallbackScreenName();

    Orv& m_orv;
};

} // namespace controller
