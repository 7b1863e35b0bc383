#include "settings/SessionSettings.h"

#include "settings/Profile.h"
#include "settings/SwitchProperties.h"
#include "support/ChildProcess.h"

#include <gmock/gmock.h>

using session::settings::Profile;
using session::settings::SessionSettings;
using Rules = session::settings::preferences::ApplicationFilteringRules;
using Rule = Rules::FilteringRule;
using test::setAlternating;
using testing::HasSubstr;

namespace {

XMLItem parsed(const char* text)
{
    XMLItem item;
    EXPECT_TRUE(item.parse(text)) << text;
    return item;
}

String indented(const SessionSettings& settings)
{
    return settings.asXmlItem().generate(XMLItem::kIndentedForm, true);
}

/// A profile whose every group differs from a new one's.
Profile unusualProfile()
{
    Profile profile;
    profile.setPictureQuality(1);
    profile.getApplicationFilteringPreferences()->rules()->assign(
        Rules::FB_BLACK_LIST, {Rules::Rule::create(Rule{Rule::RT_TEXT, "<&> 'quoted' \"tax\""}),
                               Rules::Rule::create(Rule{Rule::RT_TEXT, "bank"}),
                               Rules::Rule::create(Rule{Rule::RT_REGEX, QString::fromUtf8("b\u00fcro.*")})});
    setAlternating(*profile.getApplicationSelectionPreferences(), false);
    setAlternating(*profile.getProfileConfigurationPreferences(), true);
    setAlternating(*profile.getPresenterFeatures(), false);
    setAlternating(*profile.getViewerFeatures(), false);
    return profile;
}

/// The organizer's settings for a session from the profile, with the services of an account.
void fillAsOrganizer(SessionSettings& settings, const Profile& profile)
{
    settings.setProfile(profile);
    settings.prepareNewSession("video=on;host=v.example", "audio=on;pin=\"12&3\"");
    auto* user = settings.getUserFeatures();
    setAlternating(*user, false);
    user->setVideoKey("K<3>Y");
}

} // namespace

TEST(SessionSettings, ASecondProcessReceivesEveryGroupInTheCompactForm)
{
    SessionSettings organizer;
    fillAsOrganizer(organizer, unusualProfile());
    const QByteArray compact = organizer.asMessageText();
    ASSERT_NE(indented(organizer), indented(SessionSettings())) << "the test must change every group";
    EXPECT_EQ(compact.count('\n'), 0) << "one line";
    EXPECT_TRUE(compact.endsWith('\0'));

    test::ChildProcess peer(test::builtProgram("settings_session_peer"),
                            {"Online bank - TAX", "B\u00fcro Plan", "Holiday photos"});
    peer.write(compact.constData(), compact.size());
    peer.closeWriteChannel();
    ASSERT_TRUE(peer.waitForFinished());
    EXPECT_EQ(peer.exitCode(), 0);
    const QByteArray output = peer.readAll();

    const QByteArray expected = QByteArray(indented(organizer).c_str()) + "Online bank - TAX\thidden\n" +
                                QString::fromUtf8("B\u00fcro Plan\thidden\n").toUtf8() + "Holiday photos\tshown\n";
    EXPECT_EQ(output.toStdString(), expected.toStdString());
    // 6 presenter, 6 viewer and 18 user switches, 3 configuration and 5 selection switches.
    EXPECT_EQ(output.count(">yes<") + output.count(">no<"), 6 + 6 + 18 + 3 + 5);
    EXPECT_THAT(output.toStdString(), HasSubstr("<VideoSecretKey>K&lt;3&gt;Y</VideoSecretKey>"));
}

TEST(SessionSettings, TheProfileFillsAllButTheUserFeatures)
{
    SessionSettings settings;
    settings.getUserFeatures()->setPauseEnabled(true);
    settings.getUserFeatures()->setVideoKey("kept");
    settings.setSettingsReceived(true);
    const Profile profile = unusualProfile();
    settings.setProfile(profile);

    SessionSettings expected;
    expected.getUserFeatures()->setPauseEnabled(true);
    expected.getUserFeatures()->setVideoKey("kept");
    *expected.getPresenterFeatures() = *profile.getPresenterFeatures();
    *expected.getViewerFeatures() = *profile.getViewerFeatures();
    *expected.getProfileConfigurationPreferences() = *profile.getProfileConfigurationPreferences();
    *expected.getApplicationSelectionPreferences() = *profile.getApplicationSelectionPreferences();
    *expected.getApplicationFilteringPreferences() = *profile.getApplicationFilteringPreferences()->rules();
    expected.setPictureQualityValue(1);
    EXPECT_EQ(indented(settings), indented(expected));
    EXPECT_TRUE(settings.isSettingsReceived());
}

TEST(SessionSettings, AnOrganizersSessionTurnsOnAnnotationAndRemoteKeys)
{
    Profile profile;
    profile.getPresenterFeatures()->setAnnotationToolAllowed(false);
    profile.getViewerFeatures()->setRemoteKeysIsAllowed(false);
    SessionSettings settings;
    settings.setProfile(profile);
    settings.prepareNewSession("video", "");
    EXPECT_TRUE(settings.getPresenterFeatures()->isAnnotationToolAllowed());
    EXPECT_TRUE(settings.getViewerFeatures()->isRemoteKeysAllowed());
    EXPECT_TRUE(settings.getUserFeatures()->isVoipEnabled());
    EXPECT_FALSE(settings.getUserFeatures()->isAudioServiceEnabled());
}

TEST(SessionSettings, OnlyADocumentOfTheExactNameIsRead)
{
    for (const char* name : {"sessionsettings", "SESSIONSETTINGS", ""}) {
        SessionSettings settings;
        XMLItem document(name);
        document.addSubItem(XMLItem("PresenterFeatures"));
        document.addSubItem(XMLItem("picture_quality", "0"));
        settings.load(document);
        EXPECT_EQ(indented(settings), indented(SessionSettings())) << name;
    }
}

TEST(SessionSettings, AbsentGroupsKeepTheirValuesAndPresentOnesSetEverySwitch)
{
    SessionSettings settings;
    settings.getApplicationFilteringPreferences()->assign(Rules::FB_WHITE_LIST,
                                                          {Rules::Rule::create(Rule{Rule::RT_TEXT, "kept"})});
    settings.getUserFeatures()->setVideoKey("kept");
    settings.load(parsed("<SessionSettings><ViewerFeatures Pointer='yes'/><presenterfeatures Chat='no'/>"
                         "<ProfileConfigurationPreferences instantscreenbuildup='Yes'/><Unknown/>"
                         "<ViewerFeatures Recording='1'/></SessionSettings>"));
    const auto* presenter = settings.getPresenterFeatures();
    EXPECT_TRUE(presenter->isChatAllowed() && presenter->isWhiteboardAllowed());
    const auto* viewer = settings.getViewerFeatures();
    EXPECT_TRUE(viewer->isRecordingAllowed()) << "the later group wins";
    EXPECT_FALSE(viewer->isPointerAllowed());
    EXPECT_FALSE(viewer->isFileTransferAllowed());
    EXPECT_TRUE(settings.getProfileConfigurationPreferences()->isInstantScreenBuildupEnabled());
    EXPECT_EQ(settings.getApplicationFilteringPreferences()->getApplicationFilteringRules().size(), 1);
    EXPECT_EQ(settings.getUserFeatures()->videoKey(), "kept");
    EXPECT_TRUE(settings.getApplicationSelectionPreferences()->isDesktopVisible());
}

TEST(SessionSettings, PictureQualityOutsideTheLevelsIsIgnored)
{
    const struct {
        const char* text;
        int level;
    } cases[] = {{"5", 2}, {"-1", 2}, {"letters", 0}, {"", 0}, {" 3a", 3}, {"4", 4}, {"0", 0}};
    for (const auto& [text, level] : cases) {
        SessionSettings settings;
        settings.setPictureQualityValue(2);
        XMLItem document("SessionSettings");
        document.addSubItem(XMLItem("picture_quality", text));
        settings.load(document);
        EXPECT_EQ(settings.getPictureQualityValue(), level) << text;
    }
    SessionSettings settings;
    settings.setPictureQualityValue(2);
    settings.load(parsed("<SessionSettings><Picture_Quality>4</Picture_Quality></SessionSettings>"));
    EXPECT_EQ(settings.getPictureQualityValue(), 2);
}

TEST(SessionSettings, ADocumentOfAnotherObjectReproducesItButNotTheReceivedFlag)
{
    SessionSettings organizer;
    fillAsOrganizer(organizer, unusualProfile());
    organizer.setSettingsReceived(true);
    SessionSettings viewer;
    int blinks = 0;
    QObject::connect(viewer.getPresenterFeatures(), &session::settings::features::PresenterFeatures::chatPanelBtnBlink,
                     [&blinks] { ++blinks; });
    viewer.load(organizer.asXmlItem());
    EXPECT_EQ(indented(viewer), indented(organizer));
    EXPECT_FALSE(viewer.isSettingsReceived());
    EXPECT_EQ(blinks, organizer.getPresenterFeatures()->isChatAllowed() ? 0 : 1);
}
