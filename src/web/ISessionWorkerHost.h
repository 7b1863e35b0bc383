#pragma once

#include <QString>

#include <memory>

class ProfileStore;

/// What the session worker needs of the session controller. Every operation is called on the worker's thread, while
/// the GUI thread may use the same state, so each must be safe to call from there.
class ISessionWorkerHost {
public:
    /// Asks for the busy overlay with `text` on behalf of `sender` (the overlay shows only when the request still
    /// stands a second later). The request stands until the last copy of the returned guard is released; a null
    /// guard is allowed.
    virtual std::shared_ptr<void> showBusy(const QString& text, const QString& sender) = 0;
    /// Shows a short notification to the user; displayed on the GUI thread.
    virtual void showNotification(const QString& text) = 0;

    /// Fills an empty account screen name with the system's logon name, or "User".
    virtual void updateAccountScreenname() = 0;
    /// Both the account login and the account screen name are set.
    virtual bool canCreateSession() const = 0;
    /// A connection configuration that reaches the web service is known or has been found. May take many seconds.
    virtual bool checkProxyConnectionAvailability() = 0;
    /// No session is being created, joined, run, reconnected or left.
    virtual bool isSessionIdle() const = 0;
    /// The key, password and screen name with which a session from the selected profile starts.
    virtual void getSessionArguments(QString& key, QString& password, QString& screenName) = 0;
    /// The account becomes the empty one and the profiles are loaded again.
    virtual void prepareFreeAccount() = 0;
    /// The account's profiles and the selection.
    virtual ProfileStore& profileStore() = 0;

protected:
    ~ISessionWorkerHost() = default;
};
