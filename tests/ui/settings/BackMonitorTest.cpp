// The presenter's floating back monitor on an X display of its own with a window manager.

#include "controller/OrvFixture.h"
#include "controller/PresenterSwitch.h"
#include "platform/TestWindow.h"
#include "session/viewer/SnappingWidget.h"
#include "support/VirtualDisplay.h"
#include "support/Wait.h"
#include "ui/settings/BackMonitorDialog.h"
#include "ui/shell/ApplicationState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class BackMonitorTest : public test::OrvFixture {
protected:
    BackMonitorTest()
        : m_display(display())
    {
        qputenv("DISPLAY", m_display.name().toLatin1());
    }

    static test::VirtualDisplay& display()
    {
        static test::VirtualDisplay server({800, 600});
        static const bool managed = (server.startWindowManager(), true);
        Q_UNUSED(managed);
        return server;
    }

    void SetUp() override
    {
        OrvFixture::SetUp();
        monitor = std::make_unique<BackMonitorDialog>(*orv, [this](const QStringList& paths) {
            dropped << paths;
            return acceptDrops;
        });
    }

    void TearDown() override
    {
        monitor.reset();
        ApplicationState::setState(ApplicationState::STATE_IDLE);
        OrvFixture::TearDown();
    }

    QRect available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    bool waitFor(const std::function<bool()>& condition)
    {
        return test::waitUntil([&] {
            QApplication::processEvents();
            return condition();
        });
    }
    /// Drops `data` on the window as a drag from elsewhere would; whether the window took it.
    bool drop(QMimeData& data)
    {
        QDropEvent event(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
        // Straight to the window: outside a real drag the application has no drop target to route it to.
        event.setAccepted(false);
        static_cast<QObject*>(monitor.get())->event(&event);
        return event.isAccepted();
    }
    static VideoFrame frame(int width, int height, unsigned int colour)
    {
        VideoFrame picture;
        picture.setSize(width, height);
        picture.clear(colour);
        return picture;
    }

    test::VirtualDisplay& m_display;
    std::unique_ptr<BackMonitorDialog> monitor;
    QStringList dropped;
    bool acceptDrops = true;
};

// The window takes the screen's proportions and starts in the bottom right corner of the available area.
TEST_F(BackMonitorTest, StartsInTheBottomRightCornerWithTheScreensProportions)
{
    const QRect area = available();
    const QSize full = QGuiApplication::primaryScreen()->size();
    const int width = full.width() * 100 / 640;
    EXPECT_EQ(monitor->size(), QSize(width, width * 100 / (full.width() * 100 / full.height())));
    EXPECT_EQ(monitor->pos(),
              QPoint(area.x() + area.width() - monitor->width() - 1, area.y() + area.height() - monitor->height() - 1));
    EXPECT_TRUE(monitor->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(monitor->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(monitor->isVisible());
}

// The size follows the picture's aspect value; pictures without a usable one keep the size, and nothing divides by 0.
TEST_F(BackMonitorTest, FitsThePicturesProportionsAndSurvivesThinPictures)
{
    struct Case {
        QSize picture;
        QSize expected;
    };
    const Case cases[] = {
        {{1440, 900}, {225, 140}},  {{1920, 1080}, {300, 169}}, {{2560, 1600}, {400, 250}},
        {{1280, 1024}, {200, 160}}, {{3000, 2}, {468, 3}},      {{2, 3000}, {200, 160}},
        {{5, 5}, {200, 160}},       {{0, 100}, {200, 160}},     {{100, 0}, {200, 160}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.picture.width() << "x" << test.picture.height());
        monitor->move(available().topLeft());
        monitor->resize(200, 160);
        int w = 0;
        int h = 0;
        monitor->checkDimension(test.picture.width(), test.picture.height(), w, h);
        EXPECT_EQ(QSize(w, h), test.expected);
        EXPECT_EQ(monitor->size(), test.expected);
    }

    // The picture always leaves the line around it, however thin the shared window.
    for (const QSize picture : {QSize(1600, 1000), QSize(3000, 2), QSize(2, 3000), QSize(1, 1)}) {
        monitor->resize(200, 160);
        VideoFrame shared = frame(picture.width(), picture.height(), 0x00C03020);
        monitor->onPreviewUpdated(&shared);
        EXPECT_EQ(monitor->picture().size(), monitor->size() - QSize(2, 2));
    }
}

// A larger picture near the corner keeps the window inside the available area.
TEST_F(BackMonitorTest, StaysInsideTheAvailableArea)
{
    const QRect area = available();
    monitor->resize(200, 160);
    monitor->move(area.right() - 210, area.bottom() - 170);
    int w = 0;
    int h = 0;
    monitor->checkDimension(2560, 1600, w, h);
    ASSERT_EQ(QSize(w, h), QSize(400, 250));
    EXPECT_TRUE(area.contains(monitor->frameGeometry())) << monitor->x() << "," << monitor->y();
}

// Dragging moves the window half transparent, and its edges snap to the screen's.
TEST_F(BackMonitorTest, DragsHalfTransparentAndSnapsToTheScreenEdges)
{
    SnappingWidget::clearAxes();
    SnappingWidget::addDefaultScreenAxes();
    monitor->show();
    const QRect area = available();
    monitor->move(area.x() + 300, area.y() + 200);
    ASSERT_TRUE(waitFor([&] { return monitor->isVisible() && monitor->pos() == area.topLeft() + QPoint(300, 200); }));
    const QPoint hold(20, 20);
    QTest::mousePress(monitor.get(), Qt::LeftButton, {}, hold);
    EXPECT_TRUE(monitor->isDragging());
    EXPECT_NEAR(monitor->windowOpacity(), BackMonitorDialog::kDragOpacity, 0.01);

    const auto moveTo = [&](QPoint topLeft) {
        QMouseEvent move(QEvent::MouseMove, QPointF(hold), QPointF(topLeft + hold), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(monitor.get(), &move);
    };
    moveTo(area.topLeft() + QPoint(100, 120));
    EXPECT_EQ(monitor->pos(), area.topLeft() + QPoint(100, 120));
    moveTo(area.topLeft() + QPoint(4, 120));
    EXPECT_EQ(monitor->pos(), area.topLeft() + QPoint(0, 120)) << "the left edge snaps";
    moveTo(QPoint(area.x() + area.width() - monitor->width() - 3, area.y() + 130));
    EXPECT_EQ(monitor->frameGeometry().right() + 1, area.x() + area.width()) << "the right edge snaps";

    QTest::mouseRelease(monitor.get(), Qt::LeftButton, {}, hold);
    EXPECT_FALSE(monitor->isDragging());
    EXPECT_NEAR(monitor->windowOpacity(), BackMonitorDialog::kOpacity, 0.01);
}

// Only regular local files are dropped for sending, in the drop's order and with their names as they are.
TEST_F(BackMonitorTest, ListsDroppedLocalFilesForSending)
{
    const QTemporaryDir folder;
    const QString report = folder.filePath(QStringLiteral("report.pdf"));
    const QString overview = folder.filePath(QStringLiteral("Überblick – März.txt"));
    for (const QString& path : {report, overview}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QMimeData links;
    links.setUrls({QUrl::fromLocalFile(overview), QUrl(QStringLiteral("https://example.org/file.zip")),
                   QUrl::fromLocalFile(folder.path()), QUrl::fromLocalFile(report)});
    EXPECT_TRUE(drop(links));
    EXPECT_THAT(dropped, ElementsAre(overview, report));

    dropped.clear();
    QMimeData text;
    text.setText(QStringLiteral("just words"));
    EXPECT_FALSE(drop(text));
    QMimeData folderOnly;
    folderOnly.setUrls({QUrl::fromLocalFile(folder.path())});
    EXPECT_FALSE(drop(folderOnly));
    EXPECT_TRUE(dropped.isEmpty());

    // Without a file-transfer list to take them the drop is refused, not swallowed.
    acceptDrops = false;
    QMimeData again;
    again.setUrls({QUrl::fromLocalFile(report)});
    EXPECT_FALSE(drop(again));
}

// Shown, the window watches the presenter's stream and covers it while paused; hidden, it gets nothing.
TEST_F(BackMonitorTest, ShowsTheLivePictureWithThePauseCoverWhilePresenting)
{
    test::TestWindow slides({.geometry = {60, 40, 500, 320}, .colour = 0x2060C0, .title = QStringLiteral("Slides")});
    enterSession(1, true);
    ApplicationState::setState(ApplicationState::STATE_PRESENTING);
    drainEvents();
    monitor->toggle();
    ASSERT_TRUE(monitor->isVisible());
    // The desktop's picture, the shared window's blue in it.
    ASSERT_TRUE(waitFor([&] {
        const QImage picture = monitor->picture().toImage();
        return !picture.isNull() && picture.pixel(picture.width() / 3, picture.height() / 3) != qRgb(0, 0, 0);
    }));
    EXPECT_EQ(monitor->picture().size(), monitor->size() - QSize(2, 2));
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        monitor->grab().save(QDir(folder).filePath(QStringLiteral("back_monitor.png")));

    monitor->onPauseResponseSent();
    const QImage covered = monitor->picture().toImage();
    monitor->onPauseResponseSent();
    EXPECT_TRUE(monitor->isPauseCovered());
    EXPECT_EQ(monitor->picture().toImage(), covered) << "the cover is painted once";
    // The next preview of a running stream comes without cover.
    VideoFrame next = frame(800, 600, 0x00204080);
    monitor->onPreviewUpdated(&next);
    EXPECT_FALSE(monitor->isPauseCovered());

    monitor->toggle();
    EXPECT_FALSE(monitor->isVisible());
    EXPECT_FALSE(monitor->isGUIVisible());
    monitor->toggle();
    orv->setPresenter(false);
    EXPECT_FALSE(monitor->isVisible()) << "a presenter who stops presenting has nothing to watch";
}

} // namespace
