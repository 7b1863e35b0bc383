#include "settings/ConfigurationPreferences.h"

#include "settings/ConfigurationManager.h"
#include "settings/Profile.h"

void ConfigurationPreferences::load(const ConfigurationManager& store, bool disableAero)
{
    loadFromProfile(store.getProfileStore().getSelectedProfile());
    loadFromConfig(store, disableAero);
}

void ConfigurationPreferences::loadFromProfile(const QSharedPointer<session::settings::Profile>& profile)
{
    if (!profile)
        return;
    m_instantScreenBuildup = profile->getProfileConfigurationPreferences()->isInstantScreenBuildupEnabled();
    m_pictureQuality = profile->getPictureQuality();
}

void ConfigurationPreferences::loadFromConfig(const ConfigurationManager& store, bool disableAero)
{
    using Keys = ConfigurationManager::ApplicationSettings;
    m_disableAero = disableAero;
    m_panelAlwaysOnTop = store.getAppSettingBool(Keys::ITEM_PANELALWAYSONTOP, true);
    m_startProgramAtStartup = store.getAppSettingBool(Keys::ITEM_STARTONPCSTARTUP, true);
    m_showBaloonTooltip = store.getAppSettingBool(Keys::ITEM_SHOWBALLOONHELP, true);
    m_createConnectionLog = store.getAppSettingBool(Keys::ITEM_CREATECONNLOG, false);
    m_useSecuredCapturing = store.getAppSettingBool(Keys::ITEM_USE_SECURED_CAPTURING, false);
    m_welcomeScreenFileName = store.getAppSettingString(Keys::PFN_WELCOME_SCREEN, {});
    m_welcomeScreenTimeToShow = store.getAppSettingInt(Keys::TTS_WELCOME_SCREEN, 0);
    m_zoomPercent = store.getAppSettingInt(Keys::PRESENTER_SCALE, kDefaultZoomPercent);
}
