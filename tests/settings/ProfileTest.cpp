#include "settings/Profile.h"

#include "session/wire/Text.h"

#include <gmock/gmock.h>

using session::settings::Profile;
using Rule = session::settings::preferences::ApplicationFilteringRules::FilteringRule;
using Rules = session::settings::preferences::ApplicationFilteringRules;

namespace {

QSharedPointer<Profile> profileNamed(const QString& name, bool standard = false)
{
    auto profile = QSharedPointer<Profile>::create();
    profile->setName(name);
    profile->setIsStandard(standard);
    return profile;
}

QStringList namesOf(const QList<QSharedPointer<Profile>>& profiles)
{
    QStringList names;
    for (const auto& profile : profiles)
        names << profile->getName();
    return names;
}

/// A profile whose every value differs from a new one's.
Profile unusualProfile()
{
    Profile profile;
    profile.setID(17);
    profile.setName(QString::fromUtf8("Kund\u00e9n <&> \u4e2d"));
    profile.setPictureQuality(1);
    profile.setInitialViewingDirection(2);
    profile.getApplicationFilteringPreferences()->rules()->assign(
        Rules::FB_WHITE_LIST, {Rules::Rule::create(Rule{Rule::RT_REGEX, "mail.*"})});
    profile.getApplicationSelectionPreferences()->setWallpaperIsVisible(false);
    profile.getProfileConfigurationPreferences()->setSessionPasswordIsEnabled(true);
    profile.getPresenterFeatures()->setWhiteboardIsAllowed(false);
    profile.getViewerFeatures()->setPointerIsAllowed(false);
    return profile;
}

} // namespace

TEST(Profile, NewProfilesAreUnsavedStandardNamedDefaults)
{
    const Profile profile;
    EXPECT_EQ(profile.getID(), Profile::getStandardID());
    EXPECT_EQ(profile.getName(), "Standard Profile");
    EXPECT_EQ(Profile::getStandardName(), "Standard Profile");
    EXPECT_FALSE(profile.isStandard());
    EXPECT_EQ(profile.getPictureQuality(), 3);
    EXPECT_EQ(profile.getInitialViewingDirection(), 0);
    EXPECT_TRUE(profile.getApplicationFilteringPreferences()->isBehaviorNotSet());
    EXPECT_TRUE(profile.getPresenterFeatures()->isChatAllowed());
    EXPECT_FALSE(profile.getProfileConfigurationPreferences()->isSessionPasswordEnabled());
}

TEST(Profile, RecordHoldsEncodedNameStandardFlagAndIndentedOptions)
{
    const Profile profile = unusualProfile();
    const XMLItem record = profile.asXmlItem();
    EXPECT_EQ(record.m_name, "xml");
    ASSERT_EQ(record.subItemCount(), 3);
    EXPECT_EQ(record.subItem(0).m_name, "name");
    EXPECT_EQ(record.subItem(0).m_value, tools::Text::encode(profile.getName()).toLatin1().constData());
    EXPECT_EQ(record.subItem(1).m_name, "standard");
    EXPECT_EQ(record.subItem(1).m_value, "no");
    EXPECT_EQ(record.subItem(2).m_name, "options");
    EXPECT_EQ(record.subItem(2).m_value, profile.optionsAsXmlItem().generate(XMLItem::kIndentedForm, true));

    const XMLItem options = profile.optionsAsXmlItem();
    QStringList groups;
    for (int index = 0; index < options.subItemCount(); ++index)
        groups << options.subItem(index).m_name.c_str();
    EXPECT_EQ(groups, QStringList({"picture_quality", "initial_viewing_direction", "applicationfiltering",
                                   "ApplicationSelectionPreferences", "ProfileConfigurationPreferences",
                                   "PresenterFeatures", "ViewerFeatures"}));
}

TEST(Profile, ALoadedRecordReproducesEveryValue)
{
    const Profile original = unusualProfile();
    // As a reply carries it: the record travels as indented text, with the id the web service added.
    XMLItem record = original.asXmlItem();
    record.addSubItem(XMLItem("ID", "17"));
    XMLItem received;
    ASSERT_TRUE(received.parse(record.generate(XMLItem::kIndentedForm, true).c_str()));

    Profile loaded;
    loaded.load(received);
    EXPECT_EQ(loaded.getID(), 17);
    EXPECT_EQ(loaded.getName(), original.getName());
    EXPECT_FALSE(loaded.isStandard());
    EXPECT_EQ(loaded.optionsAsXmlItem().generate(XMLItem::kIndentedForm, true),
              original.optionsAsXmlItem().generate(XMLItem::kIndentedForm, true));
}

TEST(Profile, OptionsThatAreMissingOrBrokenChangeNoGroup)
{
    const Profile defaults;
    const String expected = unusualProfile().optionsAsXmlItem().generate(XMLItem::kIndentedForm, true);
    for (const char* options : {"", "<options><picture_quality>0</picture_quality><PresenterFeatures", "<options"}) {
        Profile profile = unusualProfile();
        XMLItem record;
        record.addSubItem(XMLItem("standard", "YES"));
        record.addSubItem(XMLItem("options", options));
        profile.load(record);
        EXPECT_EQ(profile.getID(), 0) << "a record without id has id 0";
        EXPECT_TRUE(profile.getName().isEmpty());
        EXPECT_TRUE(profile.isStandard());
        EXPECT_EQ(profile.optionsAsXmlItem().generate(XMLItem::kIndentedForm, true), expected) << options;
    }
}

TEST(Profile, OptionsWithoutAGroupKeepThatGroup)
{
    Profile profile = unusualProfile();
    XMLItem record;
    record.addSubItem(XMLItem("options", "<options><picture_quality>4</picture_quality><ViewerFeatures/></options>"));
    profile.load(record);
    EXPECT_EQ(profile.getPictureQuality(), 4);
    EXPECT_EQ(profile.getInitialViewingDirection(), 2);
    EXPECT_FALSE(profile.getPresenterFeatures()->isWhiteboardAllowed());
    EXPECT_FALSE(profile.getViewerFeatures()->isRecordingAllowed()) << "a present group turns missing switches off";
}

TEST(Profile, CopiesHoldEveryGroup)
{
    QObject parent;
    Profile original(&parent);
    original = unusualProfile();
    original.setIsStandard(true);
    const Profile copy(original);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_EQ(copy.getID(), 17);
    EXPECT_TRUE(copy.isStandard());
    EXPECT_EQ(copy.asXmlItem().generate(XMLItem::kIndentedForm, true),
              original.asXmlItem().generate(XMLItem::kIndentedForm, true));
}

TEST(Profile, SortingKeepsAStandardProfileFirst)
{
    const struct {
        QList<QSharedPointer<Profile>> profiles;
        bool ascending;
        QStringList sorted;
    } cases[] = {
        {{profileNamed("Standard", true), profileNamed("b"), profileNamed("a")}, true, {"Standard", "a", "b"}},
        {{profileNamed("x"), profileNamed("B"), profileNamed("a"), profileNamed("C")}, true, {"a", "B", "C", "x"}},
        {{profileNamed("Ab"), profileNamed("aB"), profileNamed("AB")}, true, {"Ab", "aB", "AB"}},
        {{profileNamed("Zed", true), profileNamed("b"), profileNamed("a")}, true, {"Zed", "a", "b"}},
        {{profileNamed("a"), profileNamed("C"), profileNamed("b")}, false, {"C", "b", "a"}},
        {{}, true, {}},
        {{profileNamed("only")}, false, {"only"}},
    };
    for (auto [profiles, ascending, sorted] : cases) {
        Profile::sortProfiles(profiles, ascending);
        EXPECT_EQ(namesOf(profiles), sorted);
    }
}
