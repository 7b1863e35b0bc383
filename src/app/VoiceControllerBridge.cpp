/*
 * Answers the voice panels by forwarding each question to the session controller at the moment of
 * the call; the bridge itself caches nothing. The one method with steps of its own is the engine
 * start, which also loads and saves the audio identity.
 */
#include "app/VoiceControllerBridge.h"

#include "audio/engine/AUDIOClient.h"
#include "controller/Orv.h"
#include "controller/SessionLifecycle.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/ConfigurationManager.h"
#include "settings/FolderSettings.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"

namespace application {

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

} // namespace

VoiceControllerBridge::VoiceControllerBridge(Orv& orv, QObject* parent)
    : QObject(parent)
    , m_orv(orv)
{
}

ConfigurationManager& VoiceControllerBridge::configuration()
{
    return m_orv.configuration();
}

void VoiceControllerBridge::showNotificator(const QString& text)
{
    m_orv.notify(text);
}

bool VoiceControllerBridge::initializeAudioClientLib()
{
    audio::ts3sdk::AUDIOClient* engine = audio::ts3sdk::AUDIOClient::Instance();
    if (!engine)
        return false;
    // A repeated call ends here, without reading or writing the stored identity.
    if (engine->isInitialised())
        return true;
    ConfigurationManager& settings = m_orv.configuration();
    const QString group = Keys::GROUP_AUDIO_CONFIG_SETTINGS;
    const QString stored = settings.getAppSettingString(Keys::ITEM_AUDIO_CLIENT_IDENTITY, QString(), group);
    bool ok = false;
    const QString identity = engine->Initialise(stored, session::settings::FolderSettings(false).getAudioDir(), ok);
    // A newly created identity is saved for the next start; an adopted one equals the stored text
    // and needs no write.
    if (ok && identity != stored)
        settings.setAppSetting(Keys::ITEM_AUDIO_CLIENT_IDENTITY, identity, group);
    return ok;
}

// Has to exist because the interface declares it; a call has no effect.
void VoiceControllerBridge::rejectAudioFAQDialog() {}

bool VoiceControllerBridge::isPresenter() const
{
    // A static query: the answer does not depend on which `Orv` the bridge was given.
    return Orv::isPresenter();
}

QString VoiceControllerBridge::currentSessionKey() const
{
    return m_orv.lifecycle().state().sessionKey;
}

bool VoiceControllerBridge::isVoipEnabled() const
{
    return m_orv.sessionCommunicator().getSessionSettings().getUserFeatures()->isVoipEnabled();
}

bool VoiceControllerBridge::isTelcoEnabled() const
{
    return m_orv.sessionCommunicator().getSessionSettings().getUserFeatures()->isTelcoEnabled();
}

bool VoiceControllerBridge::isAudioServiceEnabled() const
{
    return m_orv.sessionCommunicator().getSessionSettings().getUserFeatures()->isAudioServiceEnabled();
}

} // namespace application
