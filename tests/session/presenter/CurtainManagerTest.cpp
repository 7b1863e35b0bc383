/*
 * Checks which parts of a made-up desktop the curtain covers, given the presenter's switches, the
 * session's switches, the filter rules and the cover-all setting. Each case sets up a new
 * CurtainManager, hands it the same window list through refresh() and probes one fixed point for
 * each part of the screen. The list is ordered from the bottom up, and where windows overlap the
 * expected flags follow the upper one.
 */
#include "session/presenter/CurtainManager.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

namespace presentertest {
namespace {

using platform::WindowInfo;
using platform::WindowType;
using session::view::curtain::CurtainManager;
using Rules = session::settings::preferences::ApplicationFilteringRules;

// Differs from the ids 1 to 5 of the other windows, so that setOwnWindows() singles out just one
// of them.
constexpr WId kOwnById = 77;

// The default process id marks a window as another program's; the windows that are ours pass their
// own value. Inner and frame geometry are the same, so no case depends on decorations.
WindowInfo window(WId id, WindowType type, const QString& title, QRect frame, qint64 process = 4242)
{
    WindowInfo info;
    info.id = id;
    info.type = type;
    info.title = title;
    info.processId = process;
    info.geometry = info.frameGeometry = frame;
    info.viewable = true;
    return info;
}

/// Bottom first: the desktop, a taskbar, two programs' windows, one of ours known by its process and one known
/// only by its id.
QList<WindowInfo> desktopWindows()
{
    // Rectangles are x, y, width, height. The desktop spans y 40 to 439 and the taskbar y 0 to 29,
    // so (900, 900) lies in no window and tests the wallpaper. The last window has process 0,
    // which leaves its id as the only sign that it is ours.
    return {window(1, WindowType::Desktop, {}, {0, 40, 1000, 400}),
            window(2, WindowType::Dock, {}, {0, 0, 1000, 30}),
            window(3, WindowType::Normal, QStringLiteral("Secret plan"), {100, 100, 100, 100}),
            window(4, WindowType::Normal, QStringLiteral("Editor"), {300, 100, 100, 100}),
            window(5, WindowType::Normal, QStringLiteral("Nevaro"), {500, 100, 100, 100},
                   QCoreApplication::applicationPid()),
            window(kOwnById, WindowType::Dialog, {}, {700, 100, 100, 100}, 0)};
}

// A point on each part of the screen, in the order of the expected flags below.
const QList<QPoint> kPoints = {{50, 300}, {500, 10}, {150, 150}, {350, 150}, {550, 150}, {750, 150}, {900, 900}};

TEST(CurtainManagerTest, TheSessionsSwitchesTheChoiceAndTheFilterHideTogether)
{
    const CurtainManager::Switches all;
    // The default-made `all` shows everything, as the first case expects; this one turns all five
    // switches off. A part stays visible only if both the choice and the session allow it, so the
    // second and third cases swap the two and expect the same flags.
    const CurtainManager::Switches none{false, false, false, false, false};
    Rules blackList;
    // The rule's lower-case text must match the title "Secret plan" whatever the case of its
    // letters, and leave "Editor" alone.
    blackList.assign(Rules::FB_BLACK_LIST, {QSharedPointer<Rules::FilteringRule>::create(Rules::FilteringRule{
                                               Rules::FilteringRule::RT_TEXT, QStringLiteral("secret")})});
    const struct {
        const char* what;
        CurtainManager::Switches choice;
        CurtainManager::Switches session;
        Rules rules;
        bool coverAll;
        // desktop, taskbar, secret, editor, own, own by id, wallpaper
        QList<bool> covered;
    } cases[] = {
        {"everything shown", all, all, Rules(), false, {false, false, false, false, false, false, false}},
        {"the session hides every part", all, none, Rules(), false, {true, true, false, false, true, true, true}},
        {"one window chosen hides every part", none, all, Rules(), false, {true, true, false, false, true, true, true}},
        {"the session's desktop and wallpaper alone",
         all,
         {true, false, true, false, true},
         Rules(),
         false,
         {true, false, false, false, false, false, true}},
        {"a black list", all, all, blackList, false, {false, false, true, false, false, false, false}},
        {"rules that cannot be used", all, all, Rules(), true, {true, true, true, true, true, true, true}},
    };
    // In the second case (150, 150) lies on the covered desktop and also inside window 3, which is
    // shown. The expected flag is false: the upper window decides.
    for (const auto& [what, choice, session, rules, coverAll, covered] : cases) {
        CurtainManager curtain;
        curtain.setSwitches(choice);
        curtain.setSessionSwitches(session);
        curtain.setFilteringRules(rules);
        curtain.setOwnWindows({kOwnById});
        curtain.setCoverAll(coverAll);
        // One-sided on purpose: a case that covers something needs mayCover() to be true, while a
        // case that covers nothing accepts either answer.
        EXPECT_TRUE(curtain.mayCover() || !covered.contains(true)) << what;
        curtain.refresh(desktopWindows());
        // Points and flags are paired by index, so a new point needs a flag at the same place in
        // every case.
        for (qsizetype n = 0; n < kPoints.size(); ++n)
            EXPECT_EQ(curtain.hitTest(kPoints[n].x(), kPoints[n].y()), covered[n]) << what << ", point " << n;
    }
}

} // namespace
} // namespace presentertest
