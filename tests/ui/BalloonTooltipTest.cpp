/*
 * Checks on which side of its panel a help balloon appears, where its arrow points and what
 * switches it off. Apart from the text height case, the cases take a panel and its balloon from
 * panelAt(), call showBalloon() and read the resulting geometry or visibility. The balloons of a
 * case share the fixture's settings and event filter, so a switch turned off through one balloon
 * also holds back another with the same key. Positions are compared in screen coordinates.
 */
#include "ui/shell/BalloonTooltip.h"

#include "QtPrinters.h"
#include "settings/ConfigurationManager.h"
#include "ui/shell/BalloonEventFilter.h"
#include "ui/shell/IBalloonOwner.h"

#include <QApplication>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gmock/gmock.h>

#include <memory>

namespace {

using Keys = ConfigurationManager::ApplicationSettings;

// With a strip of 24 pixels the anchor lies 12 pixels below the panel's top edge.
constexpr int kLabelHeight = 24;
constexpr QSize kPanelSize{250, 120};

/// A panel widget with a title strip and a balloon key.
class Panel : public QWidget, public IBalloonOwner {
public:
    explicit Panel(QString key)
        : m_key(std::move(key))
    {
        setFixedSize(kPanelSize);
    }

    QWidget* balloonOwnerWidget() override { return this; }
    QString getBalloonConfigItem() const override { return m_key; }
    int getLabelHeight() const override { return kLabelHeight; }

    /// Where the balloon must point: the title strip's left end, halfway down.
    QPoint anchor() const { return mapToGlobal(QPoint(0, kLabelHeight / 2)); }

private:
    QString m_key;
};

// The panels are locals of the test bodies, so they and the balloons they own are gone before the
// settings and the filter those balloons were given.
class BalloonTooltipTest : public testing::Test {
protected:
    void SetUp() override { QCoreApplication::setOrganizationName(QStringLiteral("Orvendale GmbH")); }

    /// A shown panel at `position` with its balloon, which the panel owns.
    std::pair<std::unique_ptr<Panel>, BalloonTooltip*> panelAt(QPoint position, const QString& key)
    {
        auto panel = std::make_unique<Panel>(key);
        panel->move(position);
        panel->show();
        // The balloon is placed from the panel's position on the screen, so the window has to be
        // up before that position is relied on.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
        // The panel owns the balloon, so the plain pointer in the pair is valid only while the
        // panel lives.
        auto* balloon = new BalloonTooltip(QStringLiteral("Type the <b>nine-digit</b> session ID that the presenter "
                                                          "gave you, and your name."),
                                           panel.get(), m_settings, &m_filter);
        return {std::move(panel), balloon};
    }

    // Gives the arrow's tip in screen coordinates. It is the window's last column when the arrow
    // points right and column 0 when it points left: in a window 250 wide, x is 249 or 0.
    static QPoint tip(const BalloonTooltip& balloon)
    {
        const int x = balloon.isArrowRight() ? balloon.windowWidth() - 1 : 0;
        return balloon.mapToGlobal(QPoint(x, balloon.arrowY()));
    }

    static QRect screenArea() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    ConfigurationManager m_settings;
    BalloonEventFilter m_filter;
};

// The tip stops 2 pixels short of the panel. If the panel's contents start at (400, 150), the
// anchor is (400, 162) and the tip (398, 162).
TEST_F(BalloonTooltipTest, TheArrowPointsAtTheTitleStripFromTheLeft)
{
    auto [panel, balloon] = panelAt({400, 150}, QStringLiteral("SHOW_JOIN_SESSION"));
    balloon->showBalloon();
    ASSERT_TRUE(balloon->isVisible());

    EXPECT_TRUE(balloon->isArrowRight());
    EXPECT_EQ(tip(*balloon), panel->anchor() - QPoint(2, 0));
    // QRect::right() is the last column inside the rectangle, so it is the tip's own column and
    // not the one after it.
    EXPECT_EQ(balloon->geometry().right(), panel->anchor().x() - 2);
    EXPECT_EQ(balloon->bodyWidth(), 235);
    EXPECT_EQ(balloon->windowWidth() - balloon->bodyWidth(), IBalloonTooltip::kArrowSize);
    EXPECT_EQ(balloon->arrowY(), balloon->arrowBase());
    EXPECT_EQ(m_filter.getFilteredList(), QList<BalloonTooltip*>{balloon});

    // The outline stays inside the window, goes round clockwise and has the arrow's three points on its right.
    const QRect window(QPoint(0, 0), balloon->size());
    for (const QPoint& point : balloon->outline()) {
        EXPECT_TRUE(window.contains(point)) << point.x() << "," << point.y();
        EXPECT_TRUE(balloon->mask().contains(point)) << point.x() << "," << point.y();
    }
    const QPoint arrowTip(balloon->windowWidth() - 1, balloon->arrowY());
    EXPECT_TRUE(balloon->outline().contains(arrowTip));
    // A bounding rectangle counts both end rows, so the outline may fall short of the window's
    // height by one row at most.
    EXPECT_GT(QPolygon(balloon->outline()).boundingRect().height(), balloon->height() - 2);
    EXPECT_FALSE(balloon->mask().isEmpty());
    EXPECT_TRUE(balloon->mask().contains(QPoint(balloon->bodyWidth() / 2, balloon->height() / 2)));
    // The corner above the arrow lies outside the body, so the mask must cut it away.
    EXPECT_FALSE(balloon->mask().contains(QPoint(balloon->windowWidth() - 1, 0)));
}

// A body of 235 pixels does not fit into the 40 to the left of the panel, so the balloon changes
// sides.
TEST_F(BalloonTooltipTest, NearTheLeftEdgeTheBalloonGoesRightOfThePanelAndPointsLeft)
{
    auto [panel, balloon] = panelAt({40, 150}, QStringLiteral("SHOW_JOIN_SESSION"));
    balloon->showBalloon();
    ASSERT_TRUE(balloon->isVisible());

    EXPECT_FALSE(balloon->isArrowRight());
    // Here the tip takes the first column past the panel: one that covers columns 40 to 289 gets
    // its tip in column 290.
    EXPECT_EQ(tip(*balloon), QPoint(panel->geometry().right() + 1, panel->anchor().y()));
    EXPECT_TRUE(balloon->outline().contains(QPoint(0, balloon->arrowY())));
    EXPECT_GE(balloon->geometry().left(), screenArea().left());

    // Moved back to the middle, the same balloon flips to the left side again.
    panel->move(420, 150);
    // The side is chosen anew on each move, not kept from the first showing.
    balloon->moveBalloon();
    EXPECT_TRUE(balloon->isArrowRight());
    EXPECT_EQ(tip(*balloon), panel->anchor() - QPoint(2, 0));
}

// In a right-to-left language the children are mirrored, and still stand whole inside the body, on either side of
// the arrow.
TEST_F(BalloonTooltipTest, RightToLeftTheChildrenStayInsideTheBody)
{
    QApplication::setLayoutDirection(Qt::RightToLeft);
    for (const QPoint at : {QPoint(400, 150), QPoint(40, 150)}) {
        SCOPED_TRACE(at.x());
        auto [panel, balloon] = panelAt(at, QStringLiteral("SHOW_JOIN_SESSION"));
        balloon->showBalloon();
        ASSERT_TRUE(balloon->isVisible());
        // With the arrow on the left the body starts behind it; with the arrow on the right it
        // starts at column 0.
        const int bodyLeft = balloon->isArrowRight() ? 0 : IBalloonTooltip::kArrowSize;
        const QRect body(bodyLeft, 0, balloon->bodyWidth(), balloon->height());
        // Takes the first label among the children for the picture, so the check depends on the
        // order in which the balloon creates its labels.
        const QRect icon = balloon->findChildren<QLabel*>().first()->geometry();
        EXPECT_GT(icon.center().x(), body.center().x()) << "the picture leads from the right";
        for (const QWidget* child : balloon->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(body.contains(child->geometry())) << child->metaObject()->className();
    }
    // The direction belongs to the whole application and would outlast this case.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(BalloonTooltipTest, AtTheScreenEdgesTheBalloonMovesInsideAndItsArrowKeepsPointing)
{
    const int bottom = screenArea().bottom();
    // Near the bottom edge the anchor is still on the screen, at bottom - 20 + 12, but a balloon
    // with its arrow at the usual height would hang over the edge. The top edge is the mirror
    // case.
    for (const int panelTop : {bottom - 20, screenArea().top()}) {
        SCOPED_TRACE(panelTop);
        auto [panel, balloon] = panelAt({420, panelTop}, QStringLiteral("SHOW_JOIN_SESSION"));
        balloon->showBalloon();
        ASSERT_TRUE(balloon->isVisible());
        EXPECT_TRUE(screenArea().contains(balloon->geometry()));
        EXPECT_EQ(tip(*balloon).y(), panel->anchor().y());
        // The balloon was shifted and the panel was not, so the arrow must leave its base height
        // by the same amount to stay on the anchor.
        EXPECT_NE(balloon->arrowY(), balloon->arrowBase());
        for (const QPoint& point : balloon->outline())
            EXPECT_TRUE(QRect(QPoint(0, 0), balloon->size()).contains(point));
    }
}

// The first two panels share a key and the third has its own, which shows that the switch belongs
// to the key and not to the balloon.
TEST_F(BalloonTooltipTest, UncheckingTheBoxSwitchesTheBalloonOffForGoodForEveryPanelOfItsKey)
{
    auto [join, joinBalloon] = panelAt({420, 100}, QStringLiteral("SHOW_JOIN_SESSION"));
    auto [audio, audioBalloon] = panelAt({420, 300}, QStringLiteral("SHOW_JOIN_SESSION"));
    auto [chat, chatBalloon] = panelAt({420, 450}, QStringLiteral("SHOW_FILE_TRANSFER"));
    joinBalloon->showBalloon();
    ASSERT_TRUE(joinBalloon->isVisible());

    auto* box = joinBalloon->findChild<QCheckBox*>(QStringLiteral("balloonShow"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(joinBalloon->isVisible());
    // The default passed is true, so false can come only from a stored value.
    EXPECT_FALSE(m_settings.getBalloonSetting(QStringLiteral("SHOW_JOIN_SESSION"), true));

    joinBalloon->showBalloon();
    audioBalloon->showBalloon();
    chatBalloon->showBalloon();
    EXPECT_FALSE(joinBalloon->isVisible());
    EXPECT_FALSE(audioBalloon->isVisible());
    EXPECT_TRUE(chatBalloon->isVisible());
}

TEST_F(BalloonTooltipTest, TheCloseButtonHidesTheBalloonOnlyUntilThePanelShowsAgain)
{
    auto [panel, balloon] = panelAt({420, 100}, QStringLiteral("SHOW_SCHEDULER"));
    balloon->showBalloon();
    // Unlike the check box, this button leaves the key's setting alone, so the next showBalloon()
    // succeeds. Hiding also takes the balloon off the filter's list.
    QTest::mouseClick(balloon->findChild<QPushButton*>(QStringLiteral("balloonClose")), Qt::LeftButton);
    EXPECT_FALSE(balloon->isVisible());
    EXPECT_TRUE(m_filter.getFilteredList().isEmpty());
    balloon->showBalloon();
    EXPECT_TRUE(balloon->isVisible());
}

TEST_F(BalloonTooltipTest, NoBalloonShowsWithoutAKeyOrWhileHelpBalloonsAreOff)
{
    auto [keyless, keylessBalloon] = panelAt({420, 100}, QString());
    keylessBalloon->showBalloon();
    EXPECT_FALSE(keylessBalloon->isVisible());

    // The general switch overrides the panel's own: the key used below has not been turned off.
    m_settings.setAppSetting(Keys::ITEM_SHOWBALLOONHELP, false);
    auto [panel, balloon] = panelAt({420, 300}, QStringLiteral("SHOW_SCHEDULER"));
    balloon->showBalloon();
    EXPECT_FALSE(balloon->isVisible());
    // The panel's own switch is left as it was: still unwritten.
    EXPECT_FALSE(m_settings.getBalloonSetting(QStringLiteral("SHOW_SCHEDULER"), false));
}

// Line breaks at the end of a help text open no gap above the check box; those inside it keep their lines.
TEST_F(BalloonTooltipTest, LineBreaksEndingTheTextAddNoHeight)
{
    Panel panel(QStringLiteral("SHOW_SCHEDULER"));
    const auto heightFor = [&](const QString& text) {
        // The height is final once the balloon is constructed, so it is never shown, needs no
        // filter and is destroyed as soon as it has been measured.
        return std::make_unique<BalloonTooltip>(text, &panel, m_settings, nullptr)->height();
    };
    const int plain = heightFor(QStringLiteral("Draw on your screen."));
    // Mixes spellings of the tag with blanks and a real line break, since the whole tail has to go
    // and not just one form of it.
    EXPECT_EQ(heightFor(QStringLiteral("Draw on your screen.<br/><br/> <BR>\n")), plain);
    EXPECT_GT(heightFor(QStringLiteral("Draw on<br/><br/>your screen.")), plain);
}

TEST_F(BalloonTooltipTest, TheFilterClosesTheVisibleBalloonsAndForgetsDestroyedOnes)
{
    auto [first, firstBalloon] = panelAt({420, 100}, QStringLiteral("SHOW_SCHEDULER"));
    auto [second, secondBalloon] = panelAt({420, 300}, QStringLiteral("SHOW_FILE_TRANSFER"));
    firstBalloon->showBalloon();
    secondBalloon->showBalloon();
    // The list keeps the order in which the balloons were shown.
    EXPECT_EQ(m_filter.getFilteredList(), (QList<BalloonTooltip*>{firstBalloon, secondBalloon}));

    // Destroys the balloon along with its panel, so secondBalloon dangles from here on and must
    // not be used. The filter has to drop it, or closing the visible balloons would reach a dead
    // object.
    second.reset();
    EXPECT_EQ(m_filter.getFilteredList(), QList<BalloonTooltip*>{firstBalloon});
    m_filter.closeVisibleTooltips();
    EXPECT_FALSE(firstBalloon->isVisible());
    EXPECT_TRUE(m_filter.getFilteredList().isEmpty());
}

} // namespace
