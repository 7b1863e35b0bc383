#include "settings/ProfileStore.h"

#include "session/wire/Text.h"
#include "settings/ConfigurationManager.h"

#include <QSettings>

#include <gmock/gmock.h>

#include <atomic>
#include <optional>
#include <thread>

using session::settings::Profile;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

/// The "profiles" group of the settings file, in memory.
class MemorySelection : public IProfileSelection {
public:
    int readSelectedProfileId() const override { return selected.value_or(0); }
    void writeSelectedProfileId(int id) override { selected = id; }
    int readDefaultProfileId() const override { return defaultId.value_or(0); }
    void writeDefaultProfileId(int id) override { defaultId = id; }

    std::optional<int> selected;
    std::optional<int> defaultId;
};

struct ProfileEntry {
    int id;
    QString name;
    bool standard = false;
};

/// A reply to the load request as the web service sends it.
XMLItem loadReply(const char* errorCode, const QList<ProfileEntry>& profiles = {},
                  const QList<std::pair<const char*, const char*>>& features = {})
{
    XMLItem reply;
    if (errorCode)
        reply.addSubItem(XMLItem("err_code", errorCode));
    XMLItem& list = reply.addSubItem(XMLItem("profiles_list"));
    for (const auto& [id, name, standard] : profiles) {
        Profile profile;
        profile.setName(name);
        profile.setIsStandard(standard);
        profile.setPictureQuality(id % 5);
        XMLItem record = profile.asXmlItem();
        record.m_name = "profile";
        record.addSubItem(XMLItem("id", QByteArray::number(id).constData()));
        list.addSubItem(record);
    }
    if (!features.isEmpty()) {
        XMLItem& items = reply.addSubItem(XMLItem("features"));
        for (const auto& [name, data] : features) {
            XMLItem& item = items.addSubItem(XMLItem("item"));
            item.addSubItem(XMLItem("name", name));
            item.addSubItem(XMLItem("data", data));
        }
    }
    return reply;
}

XMLItem resultReply(const char* errorCode)
{
    XMLItem reply;
    reply.addSubItem(XMLItem("err_code", errorCode));
    return reply;
}

/// Everything the store asks of the worker, the panels and the user, in order.
class StoreEvents {
public:
    explicit StoreEvents(ProfileStore& store)
    {
        const auto record = [this](QString text) { entries << text; };
        QObject::connect(&store, &ProfileStore::requestLoadProfiles, [=] { record("load"); });
        QObject::connect(&store, &ProfileStore::requestSaveProfile,
                         [=](int id) { record(QString("save %1").arg(id)); });
        QObject::connect(&store, &ProfileStore::requestDeleteProfile,
                         [=](int id) { record(QString("delete %1").arg(id)); });
        QObject::connect(&store, &ProfileStore::updateActionButtons, [=] { record("buttons"); });
        QObject::connect(&store, &ProfileStore::profileListChanged, [=] { record("changed"); });
        QObject::connect(&store, &ProfileStore::showErrorCallbackPanel, [=](const ProfileStore::PanelPointer& panel) {
            record("error panel " + panel->objectName());
        });
        QObject::connect(&store, &ProfileStore::showCallbackPanel,
                         [=](const ProfileStore::PanelPointer& panel) { record("panel " + panel->objectName()); });
        QObject::connect(&store, &ProfileStore::profilesRead, [=] { record("read"); });
        QObject::connect(&store, &ProfileStore::saveFailed, [=](int id) { record(QString("save failed %1").arg(id)); });
        QObject::connect(&store, &ProfileStore::profileSaved, [=](int id, bool announce) {
            record(QString("saved %1%2").arg(id).arg(announce ? " announced" : ""));
        });
        QObject::connect(&store, &ProfileStore::deleteFailed,
                         [=](int id) { record(QString("delete failed %1").arg(id)); });
        QObject::connect(&store, &ProfileStore::profileDeleted, [=](int id) { record(QString("deleted %1").arg(id)); });
        QObject::connect(&store, &ProfileStore::requestFailed,
                         [=](int code, int error) { record(QString("failed %1 %2").arg(code).arg(error)); });
    }

    /// The entries so far, which are then forgotten.
    QStringList take() { return std::exchange(entries, {}); }

    QStringList entries;
};

ProfileStore::PanelPointer panelNamed(const QString& name)
{
    auto panel = ProfileStore::PanelPointer::create();
    panel->setObjectName(name);
    return panel;
}

QStringList describe(const ProfileStore::Profiles& profiles)
{
    QStringList described;
    for (const auto& profile : profiles)
        described
            << QString("%1 %2%3").arg(profile->getID()).arg(profile->getName(), profile->isStandard() ? " *" : "");
    return described;
}

class ProfileStoreTest : public testing::Test {
protected:
    MemorySelection selection;
    ProfileStore store{selection};
    StoreEvents events{store};
};

} // namespace

TEST_F(ProfileStoreTest, AFreshAccountGetsItsStandardProfileSavedSilently)
{
    EXPECT_FALSE(store.isProfileLoaded());
    store.loadProfiles();
    store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply("-1"), 0);
    EXPECT_THAT(describe(store.profiles()), ElementsAre("0 Standard Profile *"));
    EXPECT_EQ(selection.selected, 0);
    EXPECT_EQ(store.getSelectedProfileID(), 0);
    EXPECT_TRUE(store.isProfileLoaded());
    EXPECT_THAT(events.take(), ElementsAre("load", "save 0", "buttons", "changed", "read"));

    XMLItem saved = resultReply("-1");
    saved.addSubItem(XMLItem("profile")).addSubItem(XMLItem("id", "42"));
    store.onCommThreadResponse(ProfileStore::RC_SAVE_PROFILE, saved, 0);
    EXPECT_THAT(describe(store.profiles()), ElementsAre("42 Standard Profile *"));
    EXPECT_EQ(selection.selected, 42);
    EXPECT_THAT(events.take(), ElementsAre("saved 42", "changed"));
}

TEST_F(ProfileStoreTest, AFailedLoadCreatesTheStandardProfileButSavesNothing)
{
    for (const char* code : std::initializer_list<const char*>{"0", "1", "", "-2", "x-1", nullptr}) {
        store.setErrorCallbackPanel(panelNamed("account"));
        store.setCallbackPanel(panelNamed("start"));
        store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply(code), 0);
        EXPECT_THAT(describe(store.profiles()), ElementsAre("0 Standard Profile *"));
        EXPECT_FALSE(store.isProfileLoaded());
        EXPECT_TRUE(store.hasLoadAnswerArrived());
        EXPECT_FALSE(store.isAccountDataPending());
        EXPECT_THAT(events.take(), ElementsAre("changed", "buttons", "error panel account", "buttons", "changed",
                                               "read", "panel start"))
            << (code ? code : "no code");
    }
    store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply("0"), 0);
    EXPECT_THAT(events.take(), ElementsAre("changed", "buttons", "buttons", "changed", "read"))
        << "each remembered panel is used once";
}

TEST_F(ProfileStoreTest, ASuccessfulLoadForgetsThePanelForFailures)
{
    store.setErrorCallbackPanel(panelNamed("account"));
    store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply("-1", {{3, "Mine", true}}), 0);
    store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply("0", {{3, "Mine", true}}), 0);
    EXPECT_THAT(events.take(),
                ElementsAre("buttons", "changed", "read", "changed", "buttons", "buttons", "changed", "read"));
}

TEST_F(ProfileStoreTest, TheStandardProfileComesFirstUnderItsOwnName)
{
    const XMLItem reply =
        loadReply("-1", {{8, "Zulu"}, {3, "Alpha"}, {5, "Named by the server", true}, {9, "Beta", false}});
    store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, reply, 0);
    EXPECT_THAT(describe(store.profiles()), ElementsAre("5 Standard Profile *", "8 Zulu", "3 Alpha", "9 Beta"));
    EXPECT_EQ(store.findProfile(3)->getPictureQuality(), 3) << "the options are read";
    EXPECT_THAT(events.take(), ElementsAre("buttons", "changed", "read")) << "nothing is saved";
}

TEST_F(ProfileStoreTest, ALoadSelectsTheDefaultProfileWhenItIsListed)
{
    const struct {
        std::optional<int> defaultId;
        int selected;
    } cases[] = {{std::nullopt, 5}, {8, 8}, {4, 5}, {5, 5}};
    for (const auto& [defaultId, selected] : cases) {
        selection.defaultId = defaultId;
        selection.selected = 9;
        store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply("-1", {{8, "b"}, {5, "s", true}}), 0);
        EXPECT_EQ(selection.selected, selected) << defaultId.value_or(-100);
        EXPECT_EQ(store.getSelectedProfile(), store.findProfile(selected));
    }
    selection.defaultId = 8;
    EXPECT_EQ(store.getDefaultProfile()->getName(), "b");
    store.setDefaultProfile(5);
    EXPECT_EQ(selection.defaultId, 5);
}

TEST_F(ProfileStoreTest, ANoughtSelectionStandsForTheStandardProfile)
{
    EXPECT_EQ(store.getSelectedProfileID(), ProfileStore::kNoProfileID);
    store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply("-1", {{4, "b"}, {17, "s", true}}), 0);
    for (const std::optional<int> stored : {std::optional<int>(), std::optional<int>(0)}) {
        selection.selected = stored;
        EXPECT_EQ(store.getSelectedProfileID(), 17);
    }
    store.setSelectedProfile(4);
    EXPECT_EQ(store.getSelectedProfileID(), 4);
    store.deleteProfileSettings(17);
    selection.selected = 0;
    EXPECT_EQ(store.getSelectedProfileID(), ProfileStore::kNoProfileID);
    EXPECT_FALSE(store.hasStandardProfile());
    EXPECT_EQ(store.getSelectedProfile(), nullptr);
}

TEST_F(ProfileStoreTest, SaveRepliesNameNewProfilesAndReportFailures)
{
    store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply("-1", {{7, "seven"}, {1, "s", true}}), 0);
    store.createNewProfile("new", false);
    events.take();

    XMLItem named = resultReply("-1");
    named.addSubItem(XMLItem("Profile")).addSubItem(XMLItem("ID", "43"));
    store.onCommThreadResponse(ProfileStore::RC_SAVE_PROFILE, named, 0);
    EXPECT_EQ(store.findProfile(43)->getName(), "new");
    EXPECT_EQ(selection.selected, 43);
    store.onCommThreadResponse(ProfileStore::RC_SAVE_PROFILE, named, 0);
    store.onCommThreadResponse(ProfileStore::RC_SAVE_PROFILE, resultReply("-1"), 7);
    EXPECT_EQ(selection.selected, 7);
    store.onCommThreadResponse(ProfileStore::RC_SAVE_PROFILE, resultReply("0"), 7);
    EXPECT_THAT(events.take(),
                ElementsAre("saved 43 announced", "changed", "saved 7 announced", "changed", "save failed 7"))
        << "without a profile of id 0 a reply for a new one does nothing";
    EXPECT_THAT(store.profiles(), SizeIs(3)) << "the user decides what a failure does";
}

TEST_F(ProfileStoreTest, ASaveReplyNamesTheNewProfileItWasAskedFor)
{
    // A standard profile that the service never stored, and two new ones, all without an id of their own.
    const auto standard = store.createNewProfile("Standard Profile", true);
    const auto first = store.createNewProfile("first", false);
    const auto second = store.createNewProfile("second", false);
    store.saveProfile(second);
    store.saveProfile(first);
    XMLItem named = resultReply("-1");
    named.addSubItem(XMLItem("Profile")).addSubItem(XMLItem("ID", "51"));
    store.onCommThreadResponse(ProfileStore::RC_SAVE_PROFILE, named, 0);
    EXPECT_EQ(second->getID(), 51);
    EXPECT_EQ(standard->getID(), 0);
    EXPECT_EQ(first->getID(), 0);

    // The next reply fails; a retry by id means that profile, and its reply names it.
    store.onCommThreadResponse(ProfileStore::RC_SAVE_PROFILE, resultReply("1"), 0);
    events.take();
    store.saveProfile(0);
    EXPECT_THAT(events.take(), ElementsAre("save 0"));
    XMLItem renamed = resultReply("-1");
    renamed.addSubItem(XMLItem("Profile")).addSubItem(XMLItem("ID", "52"));
    store.onCommThreadResponse(ProfileStore::RC_SAVE_PROFILE, renamed, 0);
    EXPECT_EQ(first->getID(), 52);
    EXPECT_EQ(standard->getID(), 0);
}

TEST_F(ProfileStoreTest, OnlyLoadedProfilesAreSavedButAnyMayBeDeleted)
{
    store.createNewProfile("here", false)->setID(2);
    store.saveProfile(3);
    store.saveProfile(2);
    store.deleteProfile(3);
    EXPECT_THAT(events.take(), ElementsAre("save 2", "delete 3"));
}

TEST_F(ProfileStoreTest, DeleteRepliesRemoveTheProfileOnlyOnSuccess)
{
    store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply("-1", {{7, "a"}, {1, "s", true}, {7, "b"}}),
                               0);
    events.take();
    store.onCommThreadResponse(ProfileStore::RC_DELETE_PROFILE, resultReply("2"), 7);
    EXPECT_THAT(store.profiles(), SizeIs(3));
    store.onCommThreadResponse(ProfileStore::RC_DELETE_PROFILE, resultReply("-1"), 7);
    EXPECT_THAT(describe(store.profiles()), ElementsAre("1 Standard Profile *"));
    store.onCommThreadResponse(40, resultReply("-1"), 1);
    EXPECT_THAT(events.take(), ElementsAre("delete failed 7", "deleted 7", "changed"));
}

TEST_F(ProfileStoreTest, AccountDataComesFromTheFeaturesOfEachLoadReply)
{
    const auto none = QStringList(7, QString());
    const struct {
        QList<std::pair<const char*, const char*>> features;
        /// Video and audio service data, company logo, welcome screen, waiting lounge, session login, holder.
        QStringList expected;
    } cases[] = {
        {{{"video", "Host=V;AUDIO=ON"}}, {"host=v;audio=on", "host=v;audio=on", "", "", "", "", ""}},
        {{{"video", "pstn=on"}, {"hybrid_audio", "Hybrid"}}, {"pstn=on", "hybrid", "", "", "", "", ""}},
        {{{"hybrid_audio", "Hybrid"}, {"video", "x=1"}}, {"x=1", "hybrid", "", "", "", "", ""}},
        {{{"Video", "x=1"}, {"", "ignored"}, {"video", "y=2"}, {"other", "z"}}, {"y=2", "", "", "", "", "", ""}},
        {{{"allow_company_logo_customization", "http://h/Logo.png"},
          {"allow_welcome_screen_customization", "http://h/w.png?t:5"},
          {"allow_waiting_lounge_image", "http://h/wl.png"},
          {"allow_session_login_url_customization", "http://h/Login"},
          {"account_holder", "0041006C0069006300650020004D00FC006C006C00650072"}},
         {"", "", "http://h/Logo.png", "http://h/w.png?t:5", "http://h/wl.png", "http://h/Login",
          QString::fromUtf8("Alice M\u00fcller")}},
        {{}, none},
    };
    EXPECT_TRUE(store.isAccountDataPending());
    EXPECT_EQ(store.getCompanyLogoUrl(), QString());
    for (const auto& [features, expected] : cases) {
        store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply("-1", {}, features), 0);
        const QStringList actual{store.getVideoServiceData(), store.getAudioServiceData(), store.getCompanyLogoUrl(),
                                 store.getWelcomeScreenUrl(), store.getWaitingLoungeUrl(), store.getSessionLoginUrl(),
                                 store.getAccountHolder()};
        EXPECT_EQ(actual, expected);
    }
    EXPECT_FALSE(store.isAccountDataPending());
}

TEST_F(ProfileStoreTest, AWorkerFailureEndsTheWaitButKeepsTheList)
{
    store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply("-1", {{2, "s", true}}), 0);
    MemorySelection otherSelection;
    ProfileStore fresh(otherSelection);
    StoreEvents freshEvents(fresh);
    for (ProfileStore* each : {&store, &fresh}) {
        each->onCommThreadError(ProfileStore::RC_SAVE_PROFILE, XMLItem(), 1);
        each->onCommThreadError(40, XMLItem(), 1);
        each->onCommThreadError(ProfileStore::RC_LOAD_PROFILES, XMLItem(), 1);
    }
    EXPECT_TRUE(store.isProfileLoaded());
    EXPECT_THAT(store.profiles(), SizeIs(1));
    EXPECT_FALSE(fresh.isProfileLoaded());
    EXPECT_TRUE(fresh.hasLoadAnswerArrived());
    EXPECT_TRUE(fresh.isAccountDataPending());
    EXPECT_THAT(freshEvents.take(), ElementsAre("failed 11 1", "failed 10 1"));
}

TEST_F(ProfileStoreTest, EachLoadRequestAwaitsItsOwnAnswer)
{
    store.onCommThreadError(ProfileStore::RC_SAVE_PROFILE, XMLItem(), 2);
    store.onCommThreadResponse(ProfileStore::RC_DELETE_PROFILE, resultReply("-1"), 4);
    EXPECT_FALSE(store.hasLoadAnswerArrived()) << "only other replies came";

    store.onCommThreadError(ProfileStore::RC_LOAD_PROFILES, XMLItem(), 1);
    EXPECT_TRUE(store.hasLoadAnswerArrived());
    store.loadProfiles();
    EXPECT_FALSE(store.hasLoadAnswerArrived()) << "a new request is waited for, although the last one failed";
    store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply("-1"), 0);
    EXPECT_TRUE(store.hasLoadAnswerArrived());
    store.loadProfiles();
    EXPECT_FALSE(store.hasLoadAnswerArrived());
    EXPECT_TRUE(store.isProfileLoaded()) << "the list loaded before stays until the answer";
}

TEST_F(ProfileStoreTest, LocalChangesKeepStandardProfilesInFront)
{
    store.createNewProfile("first", false);
    store.createNewProfile("std", true);
    auto source = store.createNewProfile("source", false);
    source->setID(6);
    source->setPictureQuality(0);
    source->getPresenterFeatures()->setChatIsAllowed(false);
    store.createNewProfileFromCurrent("copy", 6);
    store.createNewProfileFromCurrent("from nothing", 99);
    Profile outside;
    outside.setID(6);
    outside.setName("outside");
    store.insertProfile(outside);
    EXPECT_THAT(describe(store.profiles()),
                ElementsAre("0 std *", "0 first", "6 source", "0 copy", "0 from nothing", "6 outside"));
    const auto copy = store.findProfileByNameAndId("copy", 0);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getPictureQuality(), 0);
    EXPECT_FALSE(copy->getPresenterFeatures()->isChatAllowed());
    EXPECT_EQ(store.findProfileByNameAndId("Copy", 0), nullptr);
    EXPECT_EQ(store.findProfileByNameAndId("copy", 6), nullptr);
    store.deleteProfileSettings(6);
    EXPECT_THAT(describe(store.profiles()), ElementsAre("0 std *", "0 first", "0 copy", "0 from nothing"));
    EXPECT_EQ(store.findProfile(0)->getName(), "std");
}

TEST_F(ProfileStoreTest, AnotherThreadNeverFindsTheListEmptyDuringAReply)
{
    const XMLItem reply = loadReply("-1", {{5, "s", true}, {6, "x"}}, {{"hybrid_audio", "AUDIO=ON"}});
    store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, reply, 0);
    std::atomic<bool> done = false;
    std::atomic<int> misses = 0;
    std::thread worker([&] {
        while (!done) {
            if (store.findStandardProfileID() != 5 || !store.findProfile(6) ||
                store.getAudioServiceData() != "audio=on")
                ++misses;
        }
    });
    for (int round = 0; round < 300; ++round)
        store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, reply, 0);
    done = true;
    worker.join();
    EXPECT_EQ(misses, 0);
}

TEST(ProfileStoreInConfiguration, KeepsTheSelectionInTheSettingsFileAndPassesOnTheButtonsSignal)
{
    ConfigurationManager configuration;
    int buttons = 0;
    QObject::connect(&configuration, &ConfigurationManager::updateActionButtons, [&buttons] { ++buttons; });
    ProfileStore& store = configuration.getProfileStore();
    store.onCommThreadResponse(ProfileStore::RC_LOAD_PROFILES, loadReply("0", {{17, "s", true}, {4, "d"}}), 0);
    EXPECT_EQ(buttons, 2);
    const auto stored = [&configuration](const char* key) {
        return QSettings(configuration.getUserConfigPathFName(), QSettings::IniFormat).value(key);
    };
    EXPECT_EQ(stored("profiles/selected_profile_Id").toInt(), 17);
    store.setDefaultProfile(4);
    store.setSelectedProfile(4);
    EXPECT_EQ(stored("profiles/default_profile_Id").toInt(), 4);
    EXPECT_EQ(ConfigurationManager().getProfileStore().getSelectedProfileID(), 4) << "another store reads the file";
}
