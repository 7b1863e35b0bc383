/*
 * Tests how the window selectors keep a sharing panel's list in step with the windows on the
 * display, and what is shared or hidden as a result. Real test windows are opened, renamed, moved
 * and closed, and a recording panel notes each callback it gets from the selector. Most list
 * changes arrive through the Qt event loop, so the tests process events inside their waits. The
 * single selector passes its choice to a window monitor, whose captures are checked directly,
 * while the multiple selector passes its choice to the curtain. One test replaces the window list
 * with a scripted one to fix the order of reading and reporting.
 */
#include "platform/DisplayTest.h"
#include "platform/TestWindow.h"
#include "platform/WindowList.h"
#include "session/presenter/CurtainManager.h"
#include "session/presenter/MultipleWindowSelector.h"
#include "session/presenter/SingleWindowSelector.h"
#include "session/presenter/WindowMonitor.h"
#include "support/Wait.h"

#include <QCoreApplication>
#include <QThread>

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <utility>

#include <unistd.h>

namespace presentertest {
namespace {

using session::view::WindowMonitor;
using session::view::curtain::CurtainManager;
using session::view::selector::IWindowSelector;
using session::view::selector::MultipleWindowSelector;
using session::view::selector::SingleWindowSelector;
using testing::ElementsAre;

/// A sharing panel's list: window rows go in at the front of the windows, as the selector expects.
class ListPanel : public IWindowSelector::EventListener {
public:
    explicit ListPanel(int appsStart)
        : m_appsStart(appsStart)
    {
    }
    bool isGUIVisible() override { return visible; }
    // With m_appsStart at 2, the first two items take rows 0 and 1. Each later item is inserted at
    // row 2 and pushes the earlier windows down by one.
    void onItemAdded(long id, const QString& name, const QString&, QIcon, bool clicked) override
    {
        // The fixed rows come first, in order; every window after them is the newest.
        const int at = ids.size() < m_appsStart ? ids.size() : m_appsStart;
        ids.insert(at, id);
        names.insert(at, name);
        if (clicked)
            clickedRow = at;
    }
    void onItemRemoved(int row) override
    {
        ids.removeAt(row);
        names.removeAt(row);
    }
    void onItemChanged(int row, const QString& name, const QString&, const QIcon&, bool) override { names[row] = name; }
    void onItemClicked(int row) override { clickedRow = row; }
    // The clicked row is left as it was; only an item added as clicked or a click report changes
    // it.
    void onListCleared() override
    {
        ids.clear();
        names.clear();
    }
    // The frame is read only during the call; its size and the calling thread are noted for the
    // tests to compare.
    void onPreviewUpdated(VideoFrame* frame) override
    {
        ++previews;
        previewSize = QSize(frame->width(), frame->height());
        previewThread = QThread::currentThread();
    }
    void onColorChanged(unsigned int rgb) override { colour = rgb; }

    bool visible = true;
    QList<long> ids;
    QStringList names;
    // The row last reported as clicked, or -1 before any report. It does not shift when rows are
    // inserted or removed, so the selector has to report a new row whenever the choice changes.
    int clickedRow = -1;
    int previews = 0;
    QSize previewSize;
    // Only compared with the test's own thread, never dereferenced.
    QThread* previewThread = nullptr;
    unsigned int colour = 0;

private:
    int m_appsStart;
};

class WindowSelectorTest : public test::DisplayTest {
protected:
    CurtainManager m_curtain;
};

TEST_F(WindowSelectorTest, TheSingleSelectorListsWindowsNewestFirstAndSharesTheClickedOne)
{
    test::TestWindow older({.geometry = {10, 10, 100, 80}, .title = QStringLiteral("Older")});
    test::TestWindow newer({.geometry = {200, 10, 100, 80}, .title = QStringLiteral("Newer")});
    auto monitor = std::make_shared<WindowMonitor>();
    SingleWindowSelector selector(m_curtain, monitor);
    selector.initialize();
    ASSERT_EQ(selector.getRowAppsStart(), 2);

    ListPanel panel(selector.getRowAppsStart());
    // Adding the listener fills the panel at once with the rows that already exist; no events are
    // processed before the checks below.
    selector.addEventListener(&panel);
    EXPECT_THAT(panel.names.mid(0, 2), ElementsAre(QStringLiteral("Stop Sharing"), QStringLiteral("Share My Screen")));
    EXPECT_TRUE(panel.names.contains(QStringLiteral("Older")));
    EXPECT_TRUE(panel.names.contains(QStringLiteral("Newer")));
    EXPECT_EQ(panel.clickedRow, 0);
    EXPECT_EQ(panel.colour, m_curtain.colour());
    // The ids must agree row by row, because a click is passed to the selector as a row number
    // only.
    for (int row = 0; row < selector.rowCount(); ++row)
        EXPECT_EQ(panel.ids[row], selector.rowId(row)) << row;

    // A window opened later comes in at the front of the windows.
    test::TestWindow latest({.geometry = {400, 10, 100, 80}, .title = QStringLiteral("Latest")});
    ASSERT_TRUE(test::waitUntil([&] {
        QCoreApplication::processEvents();
        return panel.names.size() > 2 && panel.names[2] == QStringLiteral("Latest");
    }));

    // Row 2 is the first window row after the two fixed ones, which the wait above has shown to be
    // "Latest".
    selector.setItemClicked(2);
    EXPECT_EQ(panel.clickedRow, 2);
    EXPECT_EQ(monitor->selectedWId(), static_cast<long>(latest.id()));
    // The preview ticks while nobody watches, and stops while viewers are there.
    const int previews = panel.previews;
    ASSERT_TRUE(test::waitUntil([&] {
        QCoreApplication::processEvents();
        return panel.previews > previews;
    }));
    EXPECT_EQ(panel.previewSize, QSize(100, 80));
    selector.onUpdateParticipantList(2);
    // Previews still queued are delivered before the count is taken, so the growth awaited next
    // comes after setForced, which brings previews back although viewers are present.
    QCoreApplication::processEvents();
    const int whileWatched = panel.previews;
    selector.setForced(true);
    ASSERT_TRUE(test::waitUntil([&] {
        QCoreApplication::processEvents();
        return panel.previews > whileWatched;
    }));

    // The shared window closes: its row leaves, "Stop Sharing" is the clicked row and nothing is shared.
    latest.destroy();
    ASSERT_TRUE(test::waitUntil([&] {
        QCoreApplication::processEvents();
        return !panel.names.contains(QStringLiteral("Latest"));
    }));
    // "Latest" was at row 2 when it was clicked, so the panel can show row 0 here only if the
    // selector reported the fallback.
    EXPECT_EQ(panel.clickedRow, SingleWindowSelector::kStopSharingRow);
    EXPECT_EQ(selector.clickedRow(), SingleWindowSelector::kStopSharingRow);
    QList<QRect> changed;
    VideoFrame frame;
    monitor->capture(frame, changed);
    EXPECT_EQ(monitor->selectedWId(), WindowMonitor::kNothing);
    // The panel is declared after the selector and so is destroyed first. It must be removed here,
    // or the selector would be left with a dangling pointer.
    selector.removeEventListener(&panel);
}

TEST_F(WindowSelectorTest, FilteringRulesDropTheScreenRowAndTheWindowsTheyRefuse)
{
    test::TestWindow mail({.geometry = {10, 10, 100, 80}, .title = QStringLiteral("Mail - inbox")});
    test::TestWindow other({.geometry = {200, 10, 100, 80}, .title = QStringLiteral("Private notes")});
    SingleWindowSelector selector(m_curtain, std::make_shared<WindowMonitor>());
    session::settings::preferences::ApplicationFilteringRules rules;
    rules.setFilteringBehavior(session::settings::preferences::ApplicationFilteringRules::FB_WHITE_LIST);
    auto rule = QSharedPointer<session::settings::preferences::ApplicationFilteringRules::FilteringRule>::create();
    rule->type = session::settings::preferences::ApplicationFilteringRules::FilteringRule::RT_TEXT;
    // The pattern is lower case and the title begins with "Mail", so the match must ignore case.
    rule->pattern = QStringLiteral("mail");
    rules.appendApplicationFilteringRule(rule);
    selector.setFilteringRules(rules);
    selector.initialize();

    ListPanel panel(selector.getRowAppsStart());
    selector.addEventListener(&panel);
    // The rules leave out "Share My Screen", so windows start at row 1 instead of 2. The panel
    // takes this number from the selector, since a fixed 2 would put the windows in the wrong
    // rows.
    EXPECT_EQ(selector.getRowAppsStart(), 1);
    EXPECT_THAT(panel.names, ElementsAre(QStringLiteral("Stop Sharing"), QStringLiteral("Mail - inbox")));
    selector.removeEventListener(&panel);
}

TEST_F(WindowSelectorTest, AWindowRenamedOutOfTheRulesIsSharedNoMoreFromTheNextCaptureAndLeavesTheList)
{
    using Rules = session::settings::preferences::ApplicationFilteringRules;
    // One way to lose permission by renaming: a window titled with the allowed text passes the
    // rules, and with the refused text it does not.
    struct Case {
        const char* what;
        Rules::FilteringBehavior behaviour;
        const char* pattern;
        const char* allowed;
        const char* refused;
    };
    // The same change is tried from both sides. "secret" matches "Secret plan" and so refuses it,
    // while "mail" does not match "Private notes", which a white list therefore refuses.
    const Case cases[] = {
        {"renamed into the black list", Rules::FB_BLACK_LIST, "secret", "Notes", "Secret plan"},
        {"renamed out of the white list", Rules::FB_WHITE_LIST, "mail", "Mail - inbox", "Private notes"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Rules rules;
        rules.setFilteringBehavior(each.behaviour);
        auto rule = QSharedPointer<Rules::FilteringRule>::create();
        rule->type = Rules::FilteringRule::RT_TEXT;
        rule->pattern = QString::fromLatin1(each.pattern);
        rules.appendApplicationFilteringRule(rule);
        test::TestWindow window(
            {.geometry = {10, 10, 100, 80}, .colour = 0x336699, .title = QString::fromLatin1(each.allowed)});
        auto monitor = std::make_shared<WindowMonitor>();
        SingleWindowSelector selector(m_curtain, monitor);
        selector.setFilteringRules(rules);
        selector.initialize();
        ListPanel panel(selector.getRowAppsStart());
        selector.addEventListener(&panel);
        // A window that is not listed gives -1, so the check below catches both a missing window
        // and one that landed among the fixed rows.
        const int row = static_cast<int>(panel.ids.indexOf(static_cast<long>(window.id())));
        ASSERT_GE(row, selector.getRowAppsStart());
        selector.setItemClicked(row);
        VideoFrame frame;
        QList<QRect> changed;
        // The window must really be shared first, or the refusal checked below would prove
        // nothing.
        ASSERT_EQ(monitor->capture(frame, changed), session::view::FrameProducer::Capture::Captured);

        // The window draws after the display took the new title: the very next capture shares nothing.
        window.setTitle(QString::fromLatin1(each.refused));
        window.fill({0, 0, 100, 80}, 0xFF8000);
        // The list is emptied so that rectangles from the first capture cannot be taken for
        // changes of the next one.
        changed.clear();
        // The test processes Qt events only further down, so this result must come from the
        // capture itself and not from the panel's list having caught up.
        EXPECT_EQ(monitor->capture(frame, changed), session::view::FrameProducer::Capture::NothingShared);
        EXPECT_TRUE(changed.isEmpty());
        EXPECT_EQ(monitor->selectedWId(), WindowMonitor::kNothing);

        // The list lets it go, and falls back to "Stop Sharing".
        ASSERT_TRUE(test::waitUntil([&] {
            QCoreApplication::processEvents();
            return !panel.ids.contains(static_cast<long>(window.id()));
        }));
        EXPECT_EQ(panel.clickedRow, SingleWindowSelector::kStopSharingRow);

        // Allowed again, it is offered again, but shared only when chosen again.
        window.setTitle(QString::fromLatin1(each.allowed));
        ASSERT_TRUE(test::waitUntil([&] {
            QCoreApplication::processEvents();
            return panel.ids.contains(static_cast<long>(window.id()));
        }));
        // Being back in the list must not resume sharing, so the monitor still has nothing
        // selected although the title is allowed once more.
        EXPECT_EQ(monitor->selectedWId(), WindowMonitor::kNothing);
        selector.removeEventListener(&panel);
    }
}

/// A display that takes a window's new title while its list is being read: the report arrives with the answers,
/// which leaves nothing on the descriptor to wake the reader.
class RenamedWhileRead : public platform::WindowList {
public:
    RenamedWhileRead()
    {
        // Nothing is ever written to this pipe, so its read end is a valid descriptor that never
        // becomes readable. If it cannot be made, both ends are -1 and the destructor closes
        // neither.
        if (pipe(m_pipe) != 0)
            m_pipe[0] = m_pipe[1] = -1;
        m_window.id = 4242;
        m_window.title = QStringLiteral("Notes");
        m_window.viewable = true;
    }
    ~RenamedWhileRead() override
    {
        for (const int end : m_pipe)
            if (end >= 0)
                close(end);
    }
    // The answer is copied before the title changes. The first read therefore returns "Notes"
    // while the window is already called "Secret plan" and a report is pending; the second read
    // returns "Secret plan" and raises no further report.
    QList<platform::WindowInfo> windows() override
    {
        calls.append(QStringLiteral("read"));
        const QList<platform::WindowInfo> answer{m_window};
        if (m_window.title != u"Secret plan") {
            m_window.title = QStringLiteral("Secret plan");
            m_reported = true;
        }
        return answer;
    }
    // Gives the pending report once and clears it, so a second question without a rename in
    // between gets false.
    bool mayHaveChanged() override
    {
        calls.append(QStringLiteral("asked"));
        return std::exchange(m_reported, false);
    }
    int changeDescriptor() override { return m_pipe[0]; }
    QImage icon(WId, int) override { return {}; }

    // The order in which the selector read the list and asked for changes. The test clears it to
    // see what comes first afterwards.
    QStringList calls;

private:
    int m_pipe[2] = {-1, -1};
    platform::WindowInfo m_window;
    // Starts as true, so the first question is answered with a change even before any rename.
    bool m_reported = true;
};

// Puts a given window list in place of the one the base class holds. This happens in the
// constructor, so the list is already there when initialize() is called.
class SelectorOnList : public SingleWindowSelector {
public:
    SelectorOnList(CurtainManager& curtain, std::unique_ptr<platform::WindowList> list)
        : SingleWindowSelector(curtain, nullptr)
    {
        m_windowList = std::move(list);
    }
};

TEST_F(WindowSelectorTest, AReportThatCameWhileTheListWasReadIsLookedAtBeforeTheNextTick)
{
    using Rules = session::settings::preferences::ApplicationFilteringRules;
    auto owned = std::make_unique<RenamedWhileRead>();
    // Ownership moves to the selector, and this reference stays usable for as long as the selector
    // keeps the list.
    RenamedWhileRead& list = *owned;
    SelectorOnList selector(m_curtain, std::move(owned));
    Rules rules;
    rules.setFilteringBehavior(Rules::FB_BLACK_LIST);
    auto rule = QSharedPointer<Rules::FilteringRule>::create();
    rule->type = Rules::FilteringRule::RT_TEXT;
    rule->pattern = QStringLiteral("secret");
    rules.appendApplicationFilteringRule(rule);
    selector.setFilteringRules(rules);
    selector.initialize();
    ListPanel panel(selector.getRowAppsStart());
    selector.addEventListener(&panel);
    // The window is still listed under its old title's permission, although the scripted display
    // has already renamed it to one the black list refuses.
    ASSERT_TRUE(panel.ids.contains(4242));

    // Posted work only, no timer: the selector asks the list again of its own accord.
    list.calls.clear();
    // This delivers posted events without letting timers fire. A selector that waited for its tick
    // would leave the call list empty, and value(0) would then give an empty string instead of
    // "asked".
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(list.calls.value(0), u"asked");
    // The next read returns "Secret plan", which the "secret" rule refuses, so the row must go.
    ASSERT_TRUE(test::waitUntil([&] {
        QCoreApplication::processEvents();
        return !panel.ids.contains(4242);
    }));
    selector.removeEventListener(&panel);
}

TEST_F(WindowSelectorTest, TheMultipleSelectorHidesWhatIsSwitchedOff)
{
    test::TestWindow window({.geometry = {10, 10, 100, 80}, .title = QStringLiteral("Banking")});
    MultipleWindowSelector selector(m_curtain);
    selector.initialize();
    ListPanel panel(selector.getRowAppsStart());
    selector.addEventListener(&panel);
    const int row = static_cast<int>(panel.ids.indexOf(static_cast<long>(window.id())));
    ASSERT_GE(row, 0);
    // Windows start switched on, so a window is hidden only after an explicit switch.
    EXPECT_TRUE(selector.itemState(row));

    selector.setItemState(row, false);
    EXPECT_TRUE(m_curtain.isHidden(window.id()));
    // The hidden mark is set at once, but the covers that hitTest looks at follow with a refresh.
    // Point 50, 50 lies inside the window, which spans 10 to 110 by 10 to 90.
    m_curtain.refresh();
    EXPECT_TRUE(m_curtain.hitTest(50, 50));
    selector.setItemState(row, true);
    m_curtain.refresh();
    EXPECT_FALSE(m_curtain.hitTest(50, 50));
    selector.removeEventListener(&panel);
}

TEST_F(WindowSelectorTest, TheCoversFollowAHiddenWindowThatMovesAndASwitchWithoutAnyWindowChanging)
{
    test::TestWindow window({.geometry = {10, 10, 100, 80}, .title = QStringLiteral("Banking")});
    test::TestWindow other({.geometry = {400, 300, 100, 80}, .title = QStringLiteral("Editor")});
    m_curtain.setHidden(window.id(), true);
    m_curtain.refresh();
    // Only the first window is hidden, so its point is covered while 450, 350, inside the second
    // window, is not.
    EXPECT_TRUE(m_curtain.hitTest(50, 50));
    EXPECT_FALSE(m_curtain.hitTest(450, 350));

    // The list is read again only after the display reported a change: the move must be one of them.
    window.move({200, 150});
    // After the move the window spans 200 to 300 by 150 to 230. The cover must have reached 250,
    // 190 and also have left 50, 50, so a second cover left behind at the old place would fail the
    // wait.
    ASSERT_TRUE(test::waitUntil([&] {
        window.processEvents();
        m_curtain.refresh();
        return m_curtain.hitTest(250, 190) && !m_curtain.hitTest(50, 50);
    }));

    // No window changes, yet what is hidden does: the windows read last are covered anew.
    m_curtain.setHidden(window.id(), false);
    m_curtain.setHidden(other.id(), true);
    m_curtain.refresh();
    EXPECT_FALSE(m_curtain.hitTest(250, 190));
    EXPECT_TRUE(m_curtain.hitTest(450, 350));
}

TEST_F(WindowSelectorTest, WhileViewersWatchThePreviewIsTheStreamsFramesAtTheTicksPace)
{
    SingleWindowSelector selector(m_curtain, std::make_shared<WindowMonitor>());
    selector.initialize();
    // One viewer is reported before the panel joins, so the panel's previews come from the frames
    // offered below.
    selector.onUpdateParticipantList(1);
    ListPanel panel(selector.getRowAppsStart());
    selector.addEventListener(&panel);
    VideoFrame frame;
    // The size differs from that of the windows used in these tests, so the preview size tells
    // that the stream's frame arrived.
    frame.setSize(64, 48);
    frame.clear(0x123456);

    // The stream's thread offers a changed frame every few milliseconds; the panel gets some of them, on the GUI
    // thread, no more often than the selector's own tick would show them.
    std::atomic<bool> streaming = true;
    // The thread uses the frame and the selector by reference, so it has to be joined before the
    // test offers frames itself or returns.
    std::thread stream([&] {
        while (streaming) {
            selector.offerStreamFrame(frame, true);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    const auto start = std::chrono::steady_clock::now();
    // Two previews are needed to measure the pace, as the first may come without any wait. The
    // result is kept and asserted only after the join, because leaving the test with a running
    // std::thread would end the whole process.
    const bool shown = test::waitUntil([&] {
        QCoreApplication::processEvents();
        return panel.previews >= 2;
    });
    const auto elapsed = std::chrono::steady_clock::now() - start;
    streaming = false;
    stream.join();
    ASSERT_TRUE(shown);
    EXPECT_EQ(panel.previewThread, QThread::currentThread());
    EXPECT_EQ(panel.previewSize, QSize(64, 48));
    // The second copy waits for the interval after the first.
    EXPECT_GE(elapsed, std::chrono::milliseconds(IWindowSelector::kPreviewIntervalMs));

    // A change right after a copy goes by uncopied; on the still screen that follows it comes once, with the next
    // frame of the stream, and unchanged frames after it do not come.
    QCoreApplication::processEvents();
    const int afterChanges = panel.previews;
    selector.offerStreamFrame(frame, true);
    ASSERT_TRUE(test::waitUntil([&] {
        // These frames are marked as unchanged, so a preview that arrives now must be the earlier
        // change catching up.
        selector.offerStreamFrame(frame, false);
        QCoreApplication::processEvents();
        return panel.previews > afterChanges;
    }));
    const int settled = panel.previews;
    // Twice the preview interval is long enough for another copy to come due, so a count that
    // stays the same shows that unchanged frames are not copied.
    const auto until =
        std::chrono::steady_clock::now() + 2 * std::chrono::milliseconds(IWindowSelector::kPreviewIntervalMs);
    while (std::chrono::steady_clock::now() < until) {
        selector.offerStreamFrame(frame, false);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(panel.previews, settled);
    selector.removeEventListener(&panel);
}

} // namespace
} // namespace presentertest
