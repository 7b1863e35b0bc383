/*
 * Checks the tray's decision logic on plain values, without a window, an event loop or a clock. A
 * status goes in and an icon, a tooltip and a blink icon come out; the other cases turn a tick
 * into a notice or a start request, or an id and a flag into a status text. The look tests share
 * one presenting status and change only the fields they are about. The expiry and auto-start tests
 * feed one object a series of calls instead, because its answer depends on what it was told
 * before.
 */
#include "ui/shell/tray/TrayLook.h"

#include "ui/QtPrinters.h"
#include "ui/shell/tray/AutoSessionStarter.h"
#include "ui/shell/tray/ParticipantMenus.h"
#include "ui/shell/tray/SessionExpiryWatch.h"

#include <gmock/gmock.h>

namespace {

using namespace ui::tray;
using Role = TrayStatus::Role;

// Plain numbers that must stay equal to the ones TrayLook compares connectionState with. The
// tooltips expected below tie 2 to creating, 3 to joining and 4 to reconnecting.
constexpr int kRelaying = 1;
constexpr int kCreating = 2;
constexpr int kJoining = 3;
constexpr int kReconnecting = 4;

// A relaying presenter without password, pause, switch or remote control, so a test sets just the
// field it is about. The key is stored without dashes; the tooltips group it as 123-456-789.
TrayStatus presenting(int viewers)
{
    TrayStatus status;
    status.role = Role::Presenter;
    status.connectionState = kRelaying;
    status.sessionKey = QStringLiteral("123456789");
    status.viewersCount = viewers;
    return status;
}

TEST(TrayLook, FollowsConnectingViewingAndPresenting)
{
    TrayStatus viewer;
    viewer.role = Role::Viewer;
    viewer.connectionState = kRelaying;
    viewer.sessionKey = QStringLiteral("123456789");
    viewer.presenterName = QStringLiteral("Anna");
    viewer.screenName = QStringLiteral("Bob");
    TrayStatus joining = viewer;
    joining.connectionState = kJoining;
    TrayStatus creating = presenting(0);
    creating.connectionState = kCreating;
    // Has two viewers on purpose: while the link is being restored, the connecting icon must win
    // over the viewers icon.
    TrayStatus reconnecting = presenting(2);
    reconnecting.connectionState = kReconnecting;
    // A connection state alone must not make the tray look busy: without a role the look stays
    // idle.
    TrayStatus noRole;
    noRole.connectionState = kCreating;

    const struct {
        const char* name;
        TrayStatus status;
        TrayLook look;
    } cases[] = {
        {"idle", TrayStatus{}, {icons::kIdle, QStringLiteral("Nevaro"), {}}},
        {"starting without a role", noRole, {icons::kIdle, QStringLiteral("Nevaro"), {}}},
        {"joining", joining, {icons::kConnecting, QStringLiteral("Nevaro is joining a session."), icons::kConnecting}},
        {"creating",
         creating,
         {icons::kConnecting, QStringLiteral("Nevaro is creating a session."), icons::kConnecting}},
        {"reconnecting",
         reconnecting,
         {icons::kConnecting, QStringLiteral("Nevaro is reconnecting."), icons::kConnecting}},
        {"viewing",
         viewer,
         {icons::kViewer, QStringLiteral("Presenter Name: Anna\nYour Name: Bob\nSession ID: 123-456-789"), {}}},
        // Without a password the first line keeps the blank after the key: only the ends are trimmed.
        {"presenting alone",
         presenting(0),
         {icons::kActive, QStringLiteral("Session ID: 123-456-789 \nParticipants: 0"), {}}},
        {"presenting to viewers",
         presenting(3),
         {icons::kViewers, QStringLiteral("Session ID: 123-456-789 \nParticipants: 3"), {}}},
    };
    // EXPECT lets the remaining rows run after a mismatch, and the streamed name tells which row
    // failed.
    for (const auto& c : cases)
        EXPECT_EQ(TrayLook::of(c.status), c.look) << c.name;
}

TEST(TrayLook, RemoteControlSwitchAndPauseOverridePresenting)
{
    TrayStatus control = presenting(1);
    control.remoteControlHolder = 6;
    control.remoteControlHolderName = QStringLiteral("Bob");
    EXPECT_EQ(TrayLook::of(control),
              (TrayLook{icons::kRemoteControl,
                        QStringLiteral("Remote keyboard and mouse control by Bob.\nPress Ctrl + ESC to regain keyboard "
                                       "and mouse control."),
                        {}}));
    // A holder who is not in the list changes the icon only.
    control.remoteControlHolderName.clear();
    EXPECT_EQ(TrayLook::of(control).tooltip, QStringLiteral("Session ID: 123-456-789 \nParticipants: 1"));

    TrayStatus switching = presenting(1);
    switching.switchTarget = 6;
    switching.switchTargetName = QStringLiteral("Bob");
    // Paused and switching at once: the switch wins, so the blink icon is the switching one and
    // the tooltip names the target. The steady icon still follows the viewer count.
    switching.paused = true;
    EXPECT_EQ(TrayLook::of(switching),
              (TrayLook{icons::kViewers, QStringLiteral("Switching presenter to Bob."), icons::kSwitching}));

    TrayStatus paused = presenting(0);
    paused.paused = true;
    // With no viewers a pause blinks with the active icon; the same status without the pause has
    // an empty blink icon in the table above.
    EXPECT_EQ(TrayLook::of(paused).blinkIcon, QString::fromLatin1(icons::kActive));
}

TEST(TrayLook, TooltipMasksTheSessionPassword)
{
    TrayStatus status = presenting(1);
    status.hasPassword = true;
    // Only the flag is set and no password text, so the six stars cannot tell its length.
    const QString tooltip = TrayLook::of(status).tooltip;
    EXPECT_EQ(tooltip, QStringLiteral("Session ID: 123-456-789 Password: ******\nParticipants: 1"));
}

TEST(SessionExpiryWatch, WarnsOnceAsEachThresholdIsCrossedEvenWhenTicksSkipSeconds)
{
    const QString tenMinutes = QStringLiteral("Session will expire in\n10 minutes.");
    const QString fiveMinutes = QStringLiteral("Session will expire in\n5 minutes.");
    const QString oneMinute = QStringLiteral("Session will expire in\none minute.");
    const struct {
        const char* name;
        // Seconds left, in call order. A notice is due when a tick falls below 600, 300 or 60
        // after one above it. From 700 to 250 two limits are passed, and only the nearer one, five
        // minutes, is told. From 599 up to 900 the ten-minute notice is armed again. From 61 to -5
        // nothing is told, since the session is already over.
        std::vector<qint64> ticks;
        QStringList notices;
    } cases[] = {
        {"every second", {601, 600, 599, 301, 300, 299, 61, 60, 59, 1, 0}, {tenMinutes, fiveMinutes, oneMinute}},
        {"skipped seconds", {602, 598, 303, 297, 62, 58}, {tenMinutes, fiveMinutes, oneMinute}},
        {"jump past two thresholds", {700, 250, 100, 30}, {fiveMinutes, oneMinute}},
        {"first tick already below", {250, 249}, {}},
        {"expiry moved later", {601, 599, 900, 601, 599}, {tenMinutes, tenMinutes}},
        {"expired", {61, -5}, {}},
        {"no notice above", {7200, 3600, 601}, {}},
    };
    for (const auto& c : cases) {
        // A fresh watch for each row, because it remembers the previous tick.
        SessionExpiryWatch watch;
        QStringList notices;
        for (const qint64 remaining : c.ticks) {
            if (const auto notice = watch.onTick(remaining))
                notices << *notice;
        }
        EXPECT_EQ(notices, c.notices) << c.name;
    }
}

TEST(SessionExpiryWatch, ResetForgetsThePreviousTick)
{
    SessionExpiryWatch watch;
    watch.onTick(601);
    watch.reset();
    // 601 to 599 would cross ten minutes, but after the reset 599 counts as a first tick, and a
    // first tick has nothing to compare with.
    EXPECT_FALSE(watch.onTick(599));
}

TEST(AutoSessionStarter, StartsFirstAtOnceThenAfterTheIntervalAndOnlyWhileIdle)
{
    const AutoSessionStarter::Setting off;
    // The first field is the interval in seconds between starts, here 30.
    const AutoSessionStarter::Setting create{30, QStringLiteral("111222333"), QStringLiteral("pw"),
                                             QStringLiteral("Anna")};
    const AutoSessionStarter::Setting join{10, QStringLiteral("444555666"), {}, QStringLiteral("Bob")};
    // The time is passed in, so a fixed number will do; the checks depend only on the distance
    // from it.
    constexpr qint64 kNow = 1'800'000'000;

    AutoSessionStarter nothing;
    EXPECT_FALSE(nothing.onTick(true, true, off, off, kNow));

    AutoSessionStarter starter;
    EXPECT_FALSE(starter.onTick(true, false, create, join, kNow)) << "profiles not loaded";
    const auto first = starter.onTick(true, true, create, join, kNow);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, (AutoSessionStarter::Request{true, create.key, create.password, create.screenName}));
    EXPECT_FALSE(starter.onTick(true, true, create, join, kNow + 30)) << "the start wins; not yet due";
    // A start at kNow with an interval of 30 is not due at kNow + 30 but is at kNow + 31. The
    // refusal while in a session does not use up the turn: the next call, for the same second but
    // idle, starts.
    EXPECT_FALSE(starter.onTick(false, true, create, join, kNow + 31)) << "in a session";
    EXPECT_TRUE(starter.onTick(true, true, create, join, kNow + 31));

    // A new starter, because the first one already remembers a start. With creating off, the join
    // setting is taken.
    AutoSessionStarter joiner;
    const auto joined = joiner.onTick(true, true, off, join, kNow);
    ASSERT_TRUE(joined);
    EXPECT_FALSE(joined->create);
    EXPECT_EQ(joined->key, join.key);
}

TEST(ParticipantMenus, RemoteControlStatusKeepsTheTextOtherClientsRead)
{
    // The layout is the participant id, then start or stop, then m, separated by semicolons.
    // Stopping is sent here with id 0.
    EXPECT_EQ(ParticipantMenus::remoteControlStatusText(0, false), QStringLiteral("0;stop;m"));
    EXPECT_EQ(ParticipantMenus::remoteControlStatusText(6, true), QStringLiteral("6;start;m"));
}

} // namespace
