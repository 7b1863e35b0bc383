#include "settings/ConfigurationPreferences.h"

#include "settings/ConfigurationManager.h"
#include "settings/Profile.h"
#include "settings/StoreFiles.h"

#include <gmock/gmock.h>

namespace {

TEST(ConfigurationPreferences, StartsWithTheSessionDefaults)
{
    const ConfigurationPreferences preferences;
    EXPECT_FALSE(preferences.isDisableAero());
    EXPECT_TRUE(preferences.isPanelAlwaysOnTop());
    EXPECT_TRUE(preferences.isStartProgramAtStartupEnabled());
    EXPECT_TRUE(preferences.isShowBaloonTooltipEnabled());
    EXPECT_FALSE(preferences.canCreateConnectionLog());
    EXPECT_FALSE(preferences.isInstantScreenBuildupEnabled());
    EXPECT_EQ(preferences.getPictureQuality(), 3);
    EXPECT_EQ(preferences.getZoomPercent(), 100);
    EXPECT_EQ(preferences.getWelcomeScreenTimeToShow(), 0);
    EXPECT_TRUE(preferences.getWelcomeScreenFileName().isEmpty());
}

TEST(ConfigurationPreferences, LoadsTheFileAndTheSelectedProfileButNeverWritesBack)
{
    test::StoreFiles::nameTheOrganisation();
    test::StoreFiles::writeConfig("[APPLICATION_SETTINGS]\nPANEL_ALWAYS_ONTOP=false\nCREATE_CONN_LOG=true\n"
                                  "USE_SECURED_CAPTURING=true\nWELCOME_SCREEN_IMAGE_FILE=welcomescreen.bin\n"
                                  "WELCOME_SCREEN_TIME_TO_SHOW=7\n");
    ConfigurationManager store;
    ProfileStore& profiles = store.getProfileStore();
    const auto selected = profiles.createNewProfile("fast", false);
    selected->setID(5);
    selected->setPictureQuality(1);
    selected->getProfileConfigurationPreferences()->setInstantScreenBuildupEnabled(true);
    profiles.createNewProfile("other", false)->setID(6);
    profiles.setSelectedProfile(5);
    ConfigurationPreferences preferences;

    preferences.load(store, true);
    EXPECT_TRUE(preferences.isDisableAero());
    EXPECT_FALSE(preferences.isPanelAlwaysOnTop());
    EXPECT_TRUE(preferences.canCreateConnectionLog());
    EXPECT_FALSE(preferences.canUseSecuredCapturing()) << "not offered on this platform";
    EXPECT_EQ(preferences.getWelcomeScreenFileName(), "welcomescreen.bin");
    EXPECT_EQ(preferences.getWelcomeScreenTimeToShow(), 7);
    EXPECT_EQ(preferences.getZoomPercent(), 100);
    EXPECT_TRUE(preferences.isInstantScreenBuildupEnabled());
    EXPECT_EQ(preferences.getPictureQuality(), 1);

    const QByteArray file = test::StoreFiles::readConfig();
    preferences.setPanelAlwaysOnTop(true);
    preferences.setZoomPercent(50);
    EXPECT_EQ(test::StoreFiles::readConfig(), file);

    profiles.setSelectedProfile(99);
    preferences.load(store, false);
    EXPECT_FALSE(preferences.isPanelAlwaysOnTop()) << "the stored value is back";
    EXPECT_EQ(preferences.getZoomPercent(), 100);
    EXPECT_TRUE(preferences.isInstantScreenBuildupEnabled()) << "no selected profile keeps the profile's values";
    EXPECT_EQ(preferences.getPictureQuality(), 1);

    profiles.setSelectedProfile(6);
    preferences.load(store, false);
    EXPECT_FALSE(preferences.isInstantScreenBuildupEnabled());
    EXPECT_EQ(preferences.getPictureQuality(), 3);
}

} // namespace
