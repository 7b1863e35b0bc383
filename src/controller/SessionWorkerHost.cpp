#include "controller/SessionWorkerHost.h"

#include "base/Log.h"
#include "controller/AccountState.h"
#include "controller/Orv.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "settings/ProxyInfo.h"
#include "ui/shell/Tools.h"
#include "web/ProxyManager.h"

namespace controller {

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

} // namespace

SessionWorkerHost::SessionWorkerHost(Orv& orv)
    : m_orv(orv)
{
}

std::shared_ptr<void> SessionWorkerHost::showBusy(const QString& text, const QString& sender)
{
    Orv* orv = &m_orv;
    emit orv->busy(true, text, sender);
    // The overlay stands until the last copy of the guard goes, or another request of the worker keeps it.
    return std::shared_ptr<void>(nullptr, [orv, sender](void*) { emit orv->busy(false, {}, sender); });
}

void SessionWorkerHost::showNotification(const QString& text)
{
    m_orv.notify(text);
}

QString SessionWorkerHost::fallbackScreenName()
{
    QString name = Tools::getOSLogonName();
    if (name.isEmpty())
        name = QStringLiteral("User");
    // The user goes by it for the rest of the run.
    m_orv.account().setScreenName(name);
    return name;
}

void SessionWorkerHost::updateAccountScreenname()
{
    // A name typed into the account panel counts even when the user chose not to store it.
    if (m_orv.account().screenName().isEmpty())
        m_orv.configuration().setAccountDisplayName(fallbackScreenName());
}

bool SessionWorkerHost::canCreateSession() const
{
    return !m_orv.account().authInfo().login().isEmpty() && !m_orv.account().screenName().isEmpty();
}

bool SessionWorkerHost::checkProxyConnectionAvailability()
{
    // A start or join is the user's fresh attempt: every configuration passed over before gets another chance.
    m_orv.emitClearProxyBlacklists();
    int error = -1;
    ConfigurationManager& settings = m_orv.configuration();
    return ProxyManager::Instance()->checkConnectionConfiguration(QSharedPointer<ProxyInfo>::create(),
                                                                  settings.getAddressOfWebDb(), settings, error);
}

bool SessionWorkerHost::isSessionIdle() const
{
    return m_orv.sessionCommunicator().getState() == session::communicator::SessionCommunicator::CS_IDLE;
}

void SessionWorkerHost::getSessionArguments(QString& key, QString& password, QString& screenName)
{
    const ConfigurationManager& settings = m_orv.configuration();
    if (key.isEmpty() && settings.getAppSettingBool(Keys::ITEM_USE_PREFERRED_SESSION_KEY, false))
        key = settings.getAppSettingString(Keys::ITEM_PREFERRED_SESSION_KEY, {});
    if (settings.getAppSettingBool(Keys::ITEM_USE_SESSION_PASSWORD, false))
        password = settings.getAppSettingString(Keys::ITEM_SESSION_PASSWORD, {});
    screenName = m_orv.account().screenName();
    if (screenName.isEmpty())
        screenName = fallbackScreenName();
}

void SessionWorkerHost::prepareFreeAccount()
{
    // Requests are signed with the shared account while the user has none of their own; the stored account is
    // left as it is.
    logInfo("Orv::prepareFreeAccount");
    m_orv.configuration().getProfileStore().loadProfiles();
}

ProfileStore& SessionWorkerHost::profileStore()
{
    return m_orv.configuration().getProfileStore();
}

} // namespace controller
