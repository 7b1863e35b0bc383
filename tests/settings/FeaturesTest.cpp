#include "settings/PresenterFeatures.h"
#include "settings/SwitchProperties.h"
#include "settings/UserFeatures.h"
#include "settings/ViewerFeatures.h"

#include <QStringList>

#include <gmock/gmock.h>

using session::settings::features::PresenterFeatures;
using session::settings::features::UserFeatures;
using session::settings::features::ViewerFeatures;
using test::setAlternating;
using test::switchesOf;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

XMLItem element(const char* name, std::initializer_list<std::pair<const char*, const char*>> children = {})
{
    XMLItem item(name);
    for (const auto& [child, value] : children)
        item.addSubItem(XMLItem(child, value));
    return item;
}

/// The signals a group emitted, as "name(value)", in order.
struct BlinkLog {
    QStringList entries;

    void watch(PresenterFeatures& group)
    {
        QObject::connect(&group, &PresenterFeatures::chatPanelBtnBlink,
                         [this](bool on) { entries << QString("chat(%1)").arg(on); });
    }
    void watch(ViewerFeatures& group)
    {
        QObject::connect(&group, &ViewerFeatures::fileTransferPanelBtnBlink,
                         [this](bool on) { entries << QString("fileTransfer(%1)").arg(on); });
        QObject::connect(&group, &ViewerFeatures::sessionInformationPanelBtnBlink,
                         [this](bool on) { entries << QString("participantList(%1)").arg(on); });
    }
};

} // namespace

TEST(Features, NewGroupsAllowEverythingAndOfferNothing)
{
    const PresenterFeatures presenter;
    const ViewerFeatures viewer;
    const UserFeatures user;
    EXPECT_EQ(switchesOf(presenter).size(), 6);
    EXPECT_EQ(switchesOf(viewer).size(), 6);
    EXPECT_EQ(switchesOf(user).size(), 18);
    for (const QObject* group : std::initializer_list<const QObject*>{&presenter, &viewer})
        for (const bool on : switchesOf(*group))
            EXPECT_TRUE(on);
    for (const bool on : switchesOf(user))
        EXPECT_FALSE(on);
    EXPECT_TRUE(user.getVideoServiceData().isEmpty());
    EXPECT_TRUE(user.getAudioServiceData().isEmpty());
    EXPECT_TRUE(user.videoKey().isEmpty());
}

TEST(Features, ElementsCarryEverySwitchInTableOrder)
{
    PresenterFeatures presenter;
    presenter.setChatIsAllowed(false);
    EXPECT_EQ(presenter.asXmlItem().generate(XMLItem::kCompactForm, true),
              R"(<PresenterFeatures FileTransfer="yes" Whiteboard="yes" Recording="yes" Notifications="yes" )"
              R"(Chat="no" AnnotationTool="yes"/>)");
    ViewerFeatures viewer;
    viewer.setPointerIsAllowed(false);
    EXPECT_EQ(viewer.asXmlItem().generate(XMLItem::kCompactForm, true),
              R"(<ViewerFeatures FileTransfer="yes" ParticipantList="yes" Recording="yes" Notifications="yes" )"
              R"(Pointer="no" RemoteKeys="yes"/>)");
    UserFeatures user;
    user.setAudioServiceEnabled(true);
    user.setVideoKey("k&y");
    EXPECT_EQ(user.asXmlItem().generate(XMLItem::kCompactForm, true),
              R"(<UserFeatures RemoteControlEnabled="no" SwitchPresenterEnabled="no" PauseEnabled="no" )"
              R"(LockSessionEnabled="no" URLPush="no" StatusSignals="no" FileTransfer="no" Whiteboard="no" )"
              R"(Recording="no" Chat="no" Pointer="no" ApplicationSelection="no" SpecificApplicationSharing="no" )"
              R"(SessionLoginData="no" VoipConference="no" TelephoneConference="no" VideoConference="no" )"
              R"(AudioConference="yes" VideoConferenceData="" AudioConferenceData="" VideoSecretKey="k&amp;y"/>)");
}

TEST(Features, EachGroupSurvivesItsOwnElement)
{
    for (const bool first : {true, false}) {
        PresenterFeatures presenter;
        ViewerFeatures viewer;
        UserFeatures user;
        setAlternating(presenter, first);
        setAlternating(viewer, first);
        setAlternating(user, first);
        user.setVideoServiceData("server=v;port=1");
        user.setAudioServiceData("audio=on");
        user.setVideoKey("K3Y");

        PresenterFeatures presenterCopy;
        ViewerFeatures viewerCopy;
        UserFeatures userCopy;
        presenterCopy.load(presenter.asXmlItem());
        viewerCopy.load(viewer.asXmlItem());
        userCopy.load(user.asXmlItem());
        EXPECT_EQ(switchesOf(presenterCopy), switchesOf(presenter));
        EXPECT_EQ(switchesOf(viewerCopy), switchesOf(viewer));
        EXPECT_EQ(switchesOf(userCopy), switchesOf(user));
        EXPECT_EQ(userCopy.getVideoServiceData(), "server=v;port=1");
        EXPECT_EQ(userCopy.getAudioServiceData(), "audio=on");
        EXPECT_EQ(userCopy.videoKey(), "K3Y");
    }
}

TEST(Features, SwitchTextsReadAsTrueOnlyForYesTrueAndOne)
{
    const struct {
        const char* text;
        bool on;
    } cases[] = {{"yes", true}, {"YeS", true}, {"true", true}, {"TRUE", true}, {"1", true},
                 {"on", false}, {"y", false},  {"2", false},   {"", false},    {" yes", false}};
    for (const auto& [text, on] : cases) {
        PresenterFeatures group;
        group.load(element("PresenterFeatures", {{"Whiteboard", text}}));
        EXPECT_EQ(group.isWhiteboardAllowed(), on) << text;
    }
}

TEST(Features, GroupNamesAreExactButSwitchNamesIgnoreCase)
{
    PresenterFeatures presenter;
    BlinkLog log;
    log.watch(presenter);
    presenter.load(element("presenterfeatures"));
    presenter.load(element("PresenterFeatures ", {{"Chat", "no"}}));
    EXPECT_TRUE(presenter.isChatAllowed());
    EXPECT_THAT(log.entries, IsEmpty());

    presenter.load(element("PresenterFeatures", {{"chat", "yes"}, {"CHAT", "no"}}));
    EXPECT_TRUE(presenter.isChatAllowed()) << "the first match counts";
    EXPECT_FALSE(presenter.isFileTransferAllowed()) << "a present group turns its missing switches off";

    UserFeatures user;
    user.setVideoKey("old");
    user.load(element("userFeatures", {{"VideoSecretKey", "new"}}));
    EXPECT_EQ(user.videoKey(), "old");
}

TEST(Features, PresenterChatBlinksOnlyWhenItChanges)
{
    PresenterFeatures group;
    BlinkLog log;
    log.watch(group);
    group.load(element("PresenterFeatures"));
    EXPECT_THAT(log.entries, ElementsAre("chat(0)"));
    for (bool on : switchesOf(group))
        EXPECT_FALSE(on);
    group.load(element("PresenterFeatures", {{"Whiteboard", "yes"}}));
    EXPECT_THAT(log.entries, ElementsAre("chat(0)"));
    group.load(element("PresenterFeatures", {{"Chat", "yes"}}));
    EXPECT_THAT(log.entries, ElementsAre("chat(0)", "chat(1)"));
    group.load(group.asXmlItem());
    EXPECT_EQ(log.entries.size(), 2);
}

TEST(Features, ViewerBlinksForFileTransferThenParticipantList)
{
    ViewerFeatures group;
    group.setFileTransferIsAllowed(false);
    BlinkLog log;
    log.watch(group);
    group.load(group.asXmlItem());
    EXPECT_THAT(log.entries, IsEmpty());

    const XMLItem change = element("ViewerFeatures", {{"FileTransfer", "yes"}, {"ParticipantList", "no"}});
    group.load(change);
    EXPECT_THAT(log.entries, ElementsAre("fileTransfer(1)", "participantList(0)"));
    group.load(change);
    EXPECT_EQ(log.entries.size(), 2);
}

TEST(Features, BlinkReceiversStillSeeTheOldValue)
{
    PresenterFeatures presenter;
    ViewerFeatures viewer;
    QList<bool> seen;
    QObject::connect(&presenter, &PresenterFeatures::chatPanelBtnBlink,
                     [&](bool) { seen << presenter.isChatAllowed(); });
    QObject::connect(&viewer, &ViewerFeatures::sessionInformationPanelBtnBlink,
                     [&](bool) { seen << viewer.isParticipantListAllowed() << viewer.isFileTransferAllowed(); });
    presenter.load(element("PresenterFeatures"));
    viewer.load(element("ViewerFeatures"));
    EXPECT_THAT(seen, ElementsAre(true, true, true));
}

TEST(Features, CopiesHoldTheSwitchesAndNoParent)
{
    QObject parent;
    PresenterFeatures presenter(&parent);
    presenter.setRecordingIsAllowed(false);
    const PresenterFeatures copy(presenter);
    EXPECT_EQ(copy.parent(), nullptr);
    EXPECT_FALSE(copy.isRecordingAllowed());
    ViewerFeatures viewer;
    viewer.setRemoteKeysIsAllowed(false);
    ViewerFeatures assigned;
    assigned = viewer;
    EXPECT_FALSE(assigned.isRemoteKeysAllowed());
    EXPECT_TRUE(assigned.isPointerAllowed());
}

TEST(Features, UserTextsAreLatin1UpToTheFirstNulAndMissingOnesEmpty)
{
    UserFeatures user;
    user.setVideoServiceData(QString::fromUtf8("caf\u00e9"));
    user.setAudioServiceData(QString("before") + QChar(0) + "after");
    user.setVideoKey("key");
    const XMLItem written = user.asXmlItem();
    EXPECT_EQ(written["VideoConferenceData"].m_value, "caf\xe9");
    EXPECT_EQ(written["AudioConferenceData"].m_value, "before");

    UserFeatures copy;
    copy.setVideoKey("stale");
    XMLItem withoutKey = written;
    withoutKey.removeSubItem(withoutKey.getSubItem("VideoSecretKey"));
    copy.load(withoutKey);
    EXPECT_EQ(copy.getVideoServiceData(), QString::fromUtf8("caf\u00e9"));
    EXPECT_TRUE(copy.videoKey().isEmpty());
}

TEST(Features, AnOrganizersSessionOffersAudioOnlyWithAudioServiceData)
{
    for (const QString& audio : {QString(), QString("audio=on;server=a")}) {
        UserFeatures user;
        user.setVideoKey("kept");
        user.offerServices("video=on", audio);
        QMap<QString, bool> expected = switchesOf(user);
        for (auto& on : expected)
            on = true;
        expected["isSessionLoginDataEnabled"] = false;
        expected["isAudioServiceEnabled"] = !audio.isEmpty();
        EXPECT_EQ(switchesOf(user), expected) << audio.toStdString();
        EXPECT_EQ(user.getVideoServiceData(), "video=on");
        EXPECT_EQ(user.getAudioServiceData(), audio);
        EXPECT_EQ(user.videoKey(), "kept");
    }
}
