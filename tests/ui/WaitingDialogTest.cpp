/*
 * Checks the waiting overlay on a real window: when it appears, what it covers, how requests from
 * threads and senders pair up, and when it goes. The clock starts only once the window is exposed,
 * so the measured times leave out the window's own start. A request may come from another thread,
 * so the tests wait for the started or finished signal before they read the overlay's state. The
 * last two tests cover the scope guard, which ties a busy flag and an overlay request to a block,
 * and the spinner on its own.
 */
#include "ui/shell/WaitingDialog.h"

#include "QtPrinters.h"
#include "support/Wait.h"
#include "ui/shell/BusySpinner.h"
#include "ui/shell/IBusyState.h"
#include "ui/shell/WaitingDialogPrivate.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

#include <atomic>
#include <thread>
#include <vector>

using test::waitUntil;

namespace {

/// Counts the overlay's show events and remembers when the last came.
class ShowRecorder : public QObject {
public:
    explicit ShowRecorder(QWidget* watched) { watched->installEventFilter(this); }

    int shows = 0;
    // Has to run before the first show event, because elapsed() of a timer that was never started
    // is undefined. SetUp starts it.
    QElapsedTimer sinceStart;
    qint64 lastShownAt = -1;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            ++shows;
            lastShownAt = sinceStart.elapsed();
        }
        // False lets the event go on to the overlay; true would swallow the very show that is
        // being counted.
        return false;
    }
};

class WaitingDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_window.setFixedSize(250, 300);
        m_window.move(100, 50);
        m_button.setGeometry(20, 20, 100, 30);
        m_window.show();
        // A failed ASSERT in SetUp makes GoogleTest skip the test body, so no test measures times
        // on a window that never came up.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        m_recorder.sinceStart.start();
    }

    QWidget* box() const { return m_overlay.findChild<QWidget*>(QStringLiteral("WaitingDialogClass")); }
    bool isSpinning() const { return m_overlay.findChild<BusySpinner*>()->isSpinning(); }

    // One pixel of tolerance covers rounding, since QRect::center() rounds down. A box 200 wide at
    // x 25 spans 25 to 224 and has its centre at 124, while half the window's 250 is 125.
    bool boxIsCentred() const
    {
        return std::abs(box()->geometry().center().x() - m_window.width() / 2) <= 1 &&
               std::abs(box()->geometry().center().y() - m_window.height() / 2) <= 1;
    }

    // Declared first and so destroyed last. The button and the overlay are its children but also
    // members here, and they must leave their parent before it would delete them itself.
    QWidget m_window;
    QPushButton m_button{QStringLiteral("Start"), &m_window};
    WaitingDialog m_overlay{&m_window};
    ShowRecorder m_recorder{&m_overlay};
    QSignalSpy m_started{&m_overlay, &WaitingDialog::waitingStarted};
    QSignalSpy m_finished{&m_overlay, &WaitingDialog::waitingFinished};
};

TEST_F(WaitingDialogTest, ARequestFromAnotherThreadShowsTheOverlayOnlyAfterASecond)
{
    // The join blocks the GUI thread, so showDialog has to return without waiting for that thread,
    // or the two would wait for each other for ever.
    std::thread([this] {
        m_overlay.showDialog(QStringLiteral("Joining session..."), QStringLiteral("worker"));
    }).join();
    ASSERT_TRUE(waitUntil([&] { return m_started.count() == 1; }));
    // Read after the wait has noticed the signal, so a little of the delay may already be over.
    // The check below allows one millisecond for that.
    const qint64 handledAt = m_recorder.sinceStart.elapsed();
    EXPECT_FALSE(m_overlay.isVisible());
    EXPECT_TRUE(m_overlay.isWanted());
    EXPECT_FALSE(isSpinning());

    ASSERT_TRUE(waitUntil([&] { return m_overlay.isVisible(); }));
    EXPECT_GE(m_recorder.lastShownAt - handledAt, WaitingDialog::kShowDelay.count() - 1);
    EXPECT_EQ(m_overlay.geometry(), m_window.rect());
    EXPECT_EQ(m_overlay.text(), QStringLiteral("Joining session..."));
    EXPECT_TRUE(boxIsCentred());
    EXPECT_TRUE(m_window.rect().contains(box()->geometry()));
    EXPECT_TRUE(isSpinning());

    std::thread([this] { m_overlay.hideDialog(QStringLiteral("worker")); }).join();
    ASSERT_TRUE(waitUntil([&] { return m_finished.count() == 1; }));
    EXPECT_FALSE(m_overlay.isVisible());
    EXPECT_FALSE(isSpinning());
    EXPECT_EQ(m_recorder.shows, 1);
}

TEST_F(WaitingDialogTest, ARequestEndedWithinTheSecondNeverShowsAndTheNextOneWaitsItsOwnSecond)
{
    m_overlay.showDialog(QStringLiteral("Testing connection..."), QStringLiteral("first"));
    m_overlay.hideDialog(QStringLiteral("first"));
    ASSERT_TRUE(waitUntil([&] { return m_finished.count() == 1; }));
    EXPECT_EQ(m_started.count(), 1);

    m_overlay.showDialog({}, QStringLiteral("second"));
    ASSERT_TRUE(waitUntil([&] { return m_started.count() == 2; }));
    // A delay left running from the first request would show the overlay too early, measured from
    // here. That is why the second request is timed on its own.
    const qint64 secondAt = m_recorder.sinceStart.elapsed();
    ASSERT_TRUE(waitUntil([&] { return m_overlay.isVisible(); }));
    EXPECT_EQ(m_recorder.shows, 1);
    EXPECT_GE(m_recorder.lastShownAt - secondAt, WaitingDialog::kShowDelay.count() - 1);
    // An empty text keeps the last one given.
    EXPECT_EQ(m_overlay.text(), QStringLiteral("Testing connection..."));
}

TEST_F(WaitingDialogTest, TheShownOverlayFollowsTheWindowAndTakesItsInput)
{
    QSignalSpy clicks(&m_button, &QPushButton::clicked);
    m_button.setFocus();
    m_overlay.showDialog(QStringLiteral("Detecting connection... and a text long enough to need a second line"),
                         QStringLiteral("test"));
    ASSERT_TRUE(waitUntil([&] { return m_overlay.isVisible(); }));
    EXPECT_TRUE(m_window.rect().contains(box()->geometry()));
    EXPECT_GT(box()->height(), 42);

    // The window grows from 300 to 480 pixels in height, so the centre of the box has to move from
    // about 150 to about 240.
    m_window.setFixedSize(250, 480);
    m_overlay.refreshDialog();
    EXPECT_EQ(m_overlay.geometry(), m_window.rect());
    EXPECT_TRUE(boxIsCentred());
    m_window.move(300, 120);
    EXPECT_EQ(m_overlay.mapToGlobal(QPoint(0, 0)), m_window.mapToGlobal(QPoint(0, 0)));

    // The input goes to the window's handle and not to the button, so Qt itself picks the widget
    // under the pointer or with the focus. Sent straight to the button, the events would pass the
    // overlay by.
    QTest::mouseClick(m_window.windowHandle(), Qt::LeftButton, {}, m_button.geometry().center());
    QTest::keyClick(m_window.windowHandle(), Qt::Key_Space);
    QTest::keyClick(m_window.windowHandle(), Qt::Key_Tab);
    EXPECT_EQ(clicks.count(), 0);
    EXPECT_TRUE(m_overlay.hasFocus());

    m_overlay.hideDialog(QStringLiteral("test"));
    ASSERT_TRUE(waitUntil([&] { return m_finished.count() == 1; }));
    // The button had the focus before the overlay took it and gets it back when the overlay goes.
    EXPECT_TRUE(m_button.hasFocus());
}

TEST_F(WaitingDialogTest, AHiddenWindowGetsItsOverlayASecondAfterItIsShown)
{
    m_window.hide();
    m_overlay.showDialog(QStringLiteral("Joining session..."), QStringLiteral("start-up"));
    ASSERT_TRUE(waitUntil([&] { return m_started.count() == 1; }));
    // The buttons are off at once, whether the window shows or not.
    m_window.show();
    // The delay counts from the show of the window, not from the request made while it was hidden.
    const qint64 shownAt = m_recorder.sinceStart.elapsed();
    EXPECT_FALSE(m_overlay.isVisibleTo(&m_window));
    ASSERT_TRUE(waitUntil([&] { return m_overlay.isVisible(); }));
    EXPECT_GE(m_recorder.lastShownAt - shownAt, WaitingDialog::kShowDelay.count() - 1);
}

TEST_F(WaitingDialogTest, EachSenderEndsOnlyItsOwnRequest)
{
    m_overlay.showDialog(QStringLiteral("Joining session..."), QStringLiteral("worker"));
    m_overlay.showDialog(QStringLiteral("Processing..."), QStringLiteral("web request"));
    m_overlay.hideDialog(QStringLiteral("worker"));
    m_overlay.hideDialog(QStringLiteral("nobody"));
    ASSERT_TRUE(waitUntil([&] { return m_started.count() == 2; }));
    EXPECT_TRUE(m_overlay.isWanted()) << "the web request still stands";
    EXPECT_EQ(m_finished.count(), 0);
    m_overlay.hideDialog(QStringLiteral("web request"));
    ASSERT_TRUE(waitUntil([&] { return m_finished.count() == 1; }));
    EXPECT_FALSE(m_overlay.isWanted());
}

TEST_F(WaitingDialogTest, RequestsFromManyThreadsAreAllCarriedOut)
{
    constexpr int kThreads = 8;
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([this, i] {
            m_overlay.showDialog(QStringLiteral("Request %1").arg(i), QStringLiteral("thread"));
            m_overlay.hideDialog(QStringLiteral("thread"));
        });
    }
    // Destroying a std::thread that is still joinable ends the program, so all are joined before
    // any ASSERT can leave the test.
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_TRUE(waitUntil([&] { return m_finished.count() == kThreads; }));
    EXPECT_EQ(m_started.count(), kThreads);
    EXPECT_FALSE(m_overlay.isWanted());
    // Which thread's request comes last is not fixed, so only the common beginning of the text is
    // checked.
    EXPECT_THAT(m_overlay.text().toStdString(), testing::StartsWith("Request "));
}

/// The controller's part: the busy flag and the overlay.
class FakeBusyState : public IBusyState {
public:
    void setBusy(bool busy, const QString&) override
    {
        this->busy = busy;
        ++changes;
    }
    WaitingDialog* getWaitingDialog() const override { return overlay; }

    // Atomic because guards on a worker thread write these while the test's own thread owns the
    // object.
    std::atomic<bool> busy = false;
    std::atomic<int> changes = 0;
    WaitingDialog* overlay = nullptr;
};

TEST_F(WaitingDialogTest, TheGuardMarksTheProgramBusyAndRequestsTheOverlayWhileItLives)
{
    FakeBusyState state;
    {
        // Early in start-up there is no overlay yet: only the flag.
        const WaitingDialogPrivate guard(QStringLiteral("Loading..."), QStringLiteral("early"), &state);
        EXPECT_TRUE(state.busy);
    }
    EXPECT_FALSE(state.busy);
    {
        // With no controller there is nothing to look at afterwards: the guard only has to be
        // built and destroyed without using the null pointer.
        const WaitingDialogPrivate withoutController(QStringLiteral("x"), QStringLiteral("nobody"), nullptr);
    }

    state.overlay = &m_overlay;
    std::thread([&] {
        const WaitingDialogPrivate outer(QStringLiteral("Exiting..."), QStringLiteral("AppExitThread::run"), &state);
        {
            const WaitingDialogPrivate inner(QStringLiteral("Leaving..."), QStringLiteral("inner"), &state);
        }
        // Guards are not counted: the inner one's end clears the flag although the outer one lives.
        EXPECT_FALSE(state.busy);
    }).join();
    // The overlay goes by sender: the inner one's end leaves the outer one's request standing.
    ASSERT_TRUE(waitUntil([&] { return m_finished.count() == 1; }));
    EXPECT_EQ(m_started.count(), 2);
    // Three guards had a controller, the early one, the outer and the inner, and each set and
    // cleared the flag once: 3 × 2 = 6. Only the latter two had an overlay, hence two starts.
    EXPECT_EQ(state.changes, 6);
    EXPECT_EQ(m_overlay.text(), QStringLiteral("Leaving..."));
    EXPECT_FALSE(m_overlay.isWanted());
}

TEST(BusySpinnerTest, TurnsOnlyWhileShown)
{
    QWidget page;
    auto* spinner = new BusySpinner(&page);
    // Looks at the timer itself, because isSpinning() tells only that turning is wanted. On a
    // hidden page the two differ.
    const auto turning = [spinner] { return spinner->findChild<QTimer*>()->isActive(); };
    spinner->start();
    EXPECT_TRUE(spinner->isSpinning());
    EXPECT_FALSE(turning()) << "a spinner on a hidden page does not wake the program";
    page.show();
    EXPECT_TRUE(turning());
    page.hide();
    EXPECT_FALSE(turning());
    EXPECT_TRUE(spinner->isSpinning()) << "it turns again when the page comes back";
    page.show();
    EXPECT_TRUE(turning());
    spinner->stop();
    EXPECT_FALSE(turning());
    EXPECT_FALSE(spinner->isSpinning());
}

} // namespace
