#pragma once

#include "net/IProxyCredentialsProvider.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ProxyInfo.h"

#include <QSharedPointer>
#include <QString>

class ConfigurationManager;

/// What the web-service worker needs of the session controller: the account and the names that requests carry,
/// the connection search, the busy overlay, the connection-failure dialog and the proxy credential prompts (the
/// inherited `IProxyCredentialsProvider`). The controller implements it; the worker never knows the controller.
///
/// The host must outlive the worker's thread. Each operation says on which thread the worker calls it.
class ICommThreadHost : public IProxyCredentialsProvider {
public:
    ~ICommThreadHost() override = default;

    /// The store of the settings: web-service and update addresses, profiles. Any thread.
    virtual ConfigurationManager& configurationManager() = 0;

    /// The account that signs the user's own requests. Any thread: return a copy made under the host's own lock.
    virtual AccountAuthInfo accountAuthInfo() const = 0;
    /// The shared account that signs requests of users without an account of their own, read from the settings.
    /// Any thread.
    virtual AccountAuthInfo sharedAccountAuthInfo() const = 0;
    /// Whether requests are signed with the shared account: the stored account is invalid, or is the shared one.
    /// Any thread.
    virtual bool mustUseFreeAccount() const = 0;
    /// The name shown for the user in the session. GUI thread.
    virtual QString screenName() const = 0;
    /// The key of the session being started, joined or run, or of an automatic join; empty when there is none.
    /// GUI thread.
    virtual QString sessionKey() const = 0;

    /// The connection search for `address`: true with `configuration` filled (its type may still be `PT_NONE`:
    /// found but not tested), false when nothing reaches the address. Worker thread; may take many seconds.
    virtual bool getLastWorkingConnectionConfiguration(QSharedPointer<ProxyInfo> configuration,
                                                       const QString& address) = 0;
    /// The user is quitting: no request is sent and no dialog offered. Any thread.
    virtual bool isExiting() const = 0;

    /// The busy overlay over the main window for `sender`; it shows only when the request still stands a moment
    /// later. Worker thread.
    virtual void showWaitingDialog(const QString& text, const QString& sender) = 0;
    virtual void hideWaitingDialog(const QString& sender) = 0;

    /// Whether the main window is visible, so that a dialog may be offered. GUI thread.
    virtual bool isMainWindowVisible() const = 0;
    /// The modal connection-failure dialog, in which the user may change the connection settings: 1 when the user
    /// accepted (retry), 0 otherwise. GUI thread.
    virtual int showConnectionFailureDialog() = 0;

protected:
    ICommThreadHost() = default;
    ICommThreadHost(const ICommThreadHost&) = default;
    ICommThreadHost& operator=(const ICommThreadHost&) = default;
};
