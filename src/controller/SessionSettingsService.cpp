/*
 * Loads the user's preferences and spreads changes to the places that use them: the session's
 * settings, the presenter's side, the panels and the other participants. Loading first works out a
 * default for the composition effects, which outside a session may mean waiting for the account's
 * profiles in a nested event loop. The setters store a value in the preferences as well as
 * applying it, because the presenter's side reads some of them again when it starts or when
 * settings arrive.
 */
#include "controller/SessionSettingsService.h"

#include "base/Log.h"
#include "base/LogGlobals.h"
#include "controller/Orv.h"
#include "controller/ParticipantService.h"
#include "controller/SessionRoles.h"
#include "controller/WebServiceHost.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/wire/MessageIds.h"
#include "settings/ConfigurationManager.h"
#include "settings/ParticipantsManager.h"
#include "settings/ProfileStore.h"
#include "settings/SessionSettings.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

namespace controller {

using session::communicator::SessionCommunicator;

SessionSettingsService::SessionSettingsService(Orv& orv)
    : m_orv(orv)
{
}

bool SessionSettingsService::disableAeroEffect() const
{
    // While a session runs, composition effects stay on where single applications may be shared.
    SessionCommunicator& communicator = m_orv.sessionCommunicator();
    const bool running = communicator.getState() != SessionCommunicator::CS_IDLE;
    if (!running)
        waitForProfiles();
    // The fallback is true only in a running session whose user features rule out sharing single
    // applications; when idle it is false. It is handed over as the default for the configured
    // setting.
    const bool fallback =
        running && !communicator.getSessionSettings().getUserFeatures()->isSpecificApplicationSharingEnabled();
    return m_orv.configuration().getAppSettingBool(ConfigurationManager::ApplicationSettings::ITEM_DISABLE_AERO_EFFECT,
                                                   fallback);
}

// Returns at once when no answer is pending, the application is exiting, or the caller is on
// another thread than the controller. Otherwise it blocks its caller but not the thread: other
// events are handled meanwhile, so session state read before the call may be out of date after it.
void SessionSettingsService::waitForProfiles() const
{
    ProfileStore& profiles = m_orv.configuration().getProfileStore();
    if (!profiles.isLoadAnswerPending() || m_orv.webServiceHost().isExiting() ||
        QThread::currentThread() != m_orv.thread())
        return;
    // The store answers on this thread: the loop ends with the answer, whether it brings profiles or an error.
    QEventLoop waiting;
    QTimer limit;
    limit.setSingleShot(true);
    connect(&limit, &QTimer::timeout, &waiting, &QEventLoop::quit);
    connect(&profiles, &ProfileStore::profilesRead, &waiting, &QEventLoop::quit);
    // A failure of some other request to the store must not end the wait, so the code is compared
    // first.
    connect(&profiles, &ProfileStore::requestFailed, &waiting, [&waiting](int code, int) {
        if (code == ProfileStore::RC_LOAD_PROFILES)
            waiting.quit();
    });
    QElapsedTimer waited;
    waited.start();
    // Bounds the wait, so a store that never answers cannot hold the caller here for good.
    limit.start(kProfilesWait);
    waiting.exec();
    if (profiles.hasLoadAnswerArrived())
        logDevel("SessionSettingsService::waitForProfiles: the profiles answered after %1 ms, loaded: %2",
                 waited.elapsed(), profiles.isProfileLoaded() ? 1 : 0);
    else
        logDevel("SessionSettingsService::waitForProfiles: no profiles answer after %1 ms; going on without",
                 waited.elapsed());
}

// Can take as long as the wait for the profiles, since the argument is worked out before the load
// begins.
void SessionSettingsService::loadPreferences()
{
    m_preferences.load(m_orv.configuration(), disableAeroEffect());
}

// Returns how many participants were sent the settings: with ids 1, 2 and 3 and own id 2, two
// messages go out and the result is 2. The local side is updated first, as it gets no message.
int SessionSettingsService::applyFeatureSwitches()
{
    m_orv.roles().applySessionSettings();
    emit m_orv.updateAllowedPanels();
    emit m_orv.updateActionButtons();
    emit m_orv.trayStateChanged();

    // One document, the same bytes to everybody.
    const QByteArray text = m_orv.sessionCommunicator().getSessionSettings().asMessageText();
    const int ownId = m_orv.getParticipantID();
    int sent = 0;
    for (const int id : m_orv.participants().idKeys()) {
        if (id == ownId)
            continue;
        m_orv.sendModuleMessage(session::communicator::channel::modules::MM_CHANGE_SESSION_SETTINGS, id, text);
        ++sent;
    }
    // Only the session's creator waits for confirmations, and only if somebody was sent the
    // settings.
    if (sent > 0 && m_orv.sessionCommunicator().isCreator())
        m_orv.participantService().awaitSettingsConfirmations();
    return sent;
}

void SessionSettingsService::setPictureQuality(int level)
{
    m_preferences.setPictureQuality(level);
    m_orv.sessionCommunicator().getSessionSettings().setPictureQualityValue(level);
    m_orv.roles().presenter().frameFilter().setPictureQuality(level);
}

// Zero and negative values are ignored and leave the current scale in place.
void SessionSettingsService::setPresenterScale(int percent)
{
    if (percent <= 0)
        return;
    // Kept for the session, so that settings applied later keep it too.
    m_preferences.setZoomPercent(percent);
    m_orv.roles().presenter().setZoomPercent(percent);
}

// Set in three places: the preferences, the session's settings, from which `applySessionSettings`
// reads it again, and the presenter's side, for immediate effect.
void SessionSettingsService::setInstantScreenBuildup(bool on)
{
    m_preferences.setInstantScreenBuildupEnabled(on);
    m_orv.sessionCommunicator()
        .getSessionSettings()
        .getProfileConfigurationPreferences()
        ->setInstantScreenBuildupEnabled(on);
    m_orv.roles().presenter().setUseBuildupScreen(on);
}

void SessionSettingsService::setConnectionLog(bool on)
{
    m_preferences.setCreateConnectionLog(on);
    logglobals::setConnectionLog(on, m_orv.configuration().getFolderSettings().getLogDir());
}

} // namespace controller
