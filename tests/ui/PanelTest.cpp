/*
 * Tests the panel framework through a real PanelStackWindow and SamplePanel objects, driving them
 * by direct calls and by simulated mouse clicks. Each test starts with one registered but unshown
 * chat panel, and then compares three views of the same state: the panel's flags, the checked
 * state of its buttons, and the window's stack, height and call log. Heights are expected as the
 * tool bar's height plus what each shown panel takes up, which catches space that is booked twice
 * or never given back. Widgets, balloons and buttons are watched through QPointer where their
 * lifetime is the point.
 */
#include "settings/ConfigurationManager.h"
#include "ui/PanelStackWindow.h"
#include "ui/SamplePanel.h"
#include "ui/shell/BalloonTooltip.h"
#include "ui/shell/DPI.h"
#include "ui/shell/PanelTitle.h"

#include <QLabel>
#include <QTest>

#include <gmock/gmock.h>

namespace {

using session::view::panel::IPanel;
using test::PanelStackWindow;
using test::SamplePanel;
using test::SamplePanelWidget;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kBody = 120;
// Height of an open panel: the title strip plus a body of 120.
const int kFull = SamplePanelWidget::kTitleHeight + kBody;

// The members depend on their order: the window comes first, its height is read while it holds
// only the tool bar, and the chat panel is then created with that window as its host.
class PanelTest : public testing::Test {
protected:
    QSharedPointer<SamplePanel> addPanel(IPanel::PanelID id, const QString& styleName)
    {
        SamplePanel::Look look;
        look.id = id;
        look.styleName = styleName;
        look.tooltip = styleName;
        look.form.title = styleName;
        look.form.bodyHeight = kBody;
        // The window's registry shares ownership, so dropping the returned pointer alone does not
        // destroy the panel.
        auto panel = QSharedPointer<SamplePanel>::create(m_window, look);
        m_window.addPanel(panel);
        return panel;
    }

    QPushButton* rollButton(const QSharedPointer<SamplePanel>& panel) const
    {
        // Needs a panel that has been shown once, because the title is null until the widget
        // exists.
        return panel->getPanelTitle()->findChild<QPushButton*>(QStringLiteral("rollButton"));
    }

    PanelStackWindow m_window;
    const int m_toolbarHeight = m_window.contentHeight();
    QSharedPointer<SamplePanel> m_chat = addPanel(IPanel::PANEL_CHAT, QStringLiteral("chat"));
};

TEST_F(PanelTest, TheFirstShowMakesTheWidgetUnderTheHostAndStacksItAtFullHeight)
{
    m_chat->showPanel();

    EXPECT_EQ(m_chat->widgetsCreated(), 1);
    EXPECT_EQ(m_chat->widgetParent(), m_window.panelParent());
    // The order matters here: the panel is recorded as last shown and the window activated before
    // the widget is stacked. 12 is the chat panel's id as a number.
    EXPECT_THAT(m_window.calls(), ElementsAre("setLastShownPanel 12", "activateMainWindow", "showInstant 12"));
    EXPECT_EQ(m_window.getLastShownPanel(), m_chat);
    EXPECT_TRUE(m_chat->isPanelVisible());
    EXPECT_TRUE(m_chat->getFullSizeFlag());
    EXPECT_TRUE(m_chat->getButtonState());
    EXPECT_TRUE(rollButton(m_chat)->isChecked());
    EXPECT_THAT(m_window.stack(), ElementsAre(m_window.toolbar(), m_chat->getWidget()));
    EXPECT_EQ(m_chat->getWidget()->height(), kFull);
    EXPECT_EQ(m_window.height(), m_toolbarHeight + kFull);
}

TEST_F(PanelTest, ShowingAVisiblePanelAgainOnlyChecksItsButton)
{
    m_chat->showPanel();
    // Unchecked by hand, so that the second show has something to restore.
    m_chat->setButtonState(false);
    // Drops the entries of the first show; whatever is logged afterwards comes from the second.
    m_window.calls().clear();

    m_chat->showPanel();

    EXPECT_TRUE(m_chat->getButtonState());
    EXPECT_THAT(m_window.calls(), IsEmpty());
    EXPECT_EQ(m_chat->widgetsCreated(), 1);
}

TEST_F(PanelTest, APanelThatCannotShowStaysHiddenAndOneWithoutWidgetIsOnlyMarked)
{
    m_chat->setShowable(false, false);
    m_chat->showPanel();
    EXPECT_FALSE(m_chat->isPanelVisible());
    EXPECT_FALSE(m_chat->getButtonState());
    EXPECT_EQ(m_chat->widgetsCreated(), 0);

    // Shown in the tray menu only, it still counts as showable.
    m_chat->setShowable(false, true);
    // Without a widget there is nothing to stack, so the panel is marked visible while the host is
    // not called and the height stays the same.
    m_chat->setMakesWidget(false);
    m_chat->showPanel();
    EXPECT_TRUE(m_chat->isPanelVisible());
    EXPECT_TRUE(m_chat->getButtonState());
    EXPECT_THAT(m_window.calls(), IsEmpty());
    EXPECT_EQ(m_window.height(), m_toolbarHeight);
}

TEST_F(PanelTest, HidingKeepsTheWidgetAndForgetsOnlyItsOwnPanelAsLastShown)
{
    const auto join = addPanel(IPanel::PANEL_JOIN_SESSION, QStringLiteral("join_session"));
    m_chat->showPanel();
    join->showPanel();
    // Becomes null if the widget is deleted, which is how the test tells hiding from destroying.
    const QPointer<IPanelWidget> chatWidget = m_chat->getWidget();
    EXPECT_THAT(m_window.stack(), ElementsAre(m_window.toolbar(), join->getWidget(), chatWidget.data()))
        << "a panel shown later goes on top";

    // Hides the older panel while the newer one is last shown, so that record must survive.
    m_chat->hidePanel();
    EXPECT_EQ(m_window.getLastShownPanel(), join);
    EXPECT_FALSE(m_chat->getButtonState());
    EXPECT_FALSE(m_chat->getFullSizeFlag());
    EXPECT_THAT(m_window.stack(), ElementsAre(m_window.toolbar(), join->getWidget()));
    ASSERT_TRUE(chatWidget);
    EXPECT_FALSE(chatWidget->isVisible());

    // Now the hidden panel is the last shown one, and the record is cleared.
    join->hidePanel();
    EXPECT_FALSE(m_window.getLastShownPanel());
    EXPECT_EQ(m_window.height(), m_toolbarHeight);

    // Showing again reuses the kept widget, so the creation count stays at 1.
    m_chat->showPanel();
    EXPECT_EQ(m_chat->getWidget(), chatWidget.data());
    EXPECT_EQ(m_chat->widgetsCreated(), 1);
}

TEST_F(PanelTest, RollsUpToItsTitleStripAndBackDown)
{
    m_chat->showPanel();
    // Read after the show, since there is no widget to ask before it.
    const int label = m_chat->getWidget()->getLabelHeight();

    m_chat->onBtnRollPanel();
    EXPECT_TRUE(m_chat->isRolledUp());
    EXPECT_TRUE(m_chat->getWidget()->isRolledUp());
    EXPECT_TRUE(m_chat->isLabelSized());
    // Rolled up is not hidden: the panel stays visible although its tool-bar button is unchecked.
    EXPECT_TRUE(m_chat->isPanelVisible());
    EXPECT_FALSE(m_chat->getFullSizeFlag());
    EXPECT_FALSE(m_chat->getButtonState());
    EXPECT_FALSE(rollButton(m_chat)->isChecked());
    EXPECT_EQ(m_chat->getWidget()->height(), label);
    EXPECT_EQ(m_window.height(), m_toolbarHeight + label);

    m_chat->onBtnRollPanel();
    EXPECT_FALSE(m_chat->isRolledUp());
    EXPECT_FALSE(m_chat->getWidget()->isRolledUp());
    EXPECT_FALSE(m_chat->isLabelSized());
    EXPECT_TRUE(m_chat->getFullSizeFlag());
    EXPECT_TRUE(m_chat->getButtonState());
    EXPECT_TRUE(rollButton(m_chat)->isChecked());
    EXPECT_EQ(m_window.height(), m_toolbarHeight + kFull);

    // Hiding a rolled-up panel gives back only the title strip's height.
    m_chat->rollUpPanel();
    // The window stands at tool bar plus label. Taking off the label gives the tool bar height
    // again, while taking off the full height would make the window too short by the body.
    m_chat->hidePanel();
    EXPECT_EQ(m_window.height(), m_toolbarHeight);
    EXPECT_FALSE(m_chat->isRolledUp());
}

TEST_F(PanelTest, TheTitleStripRollsAndClosesItsPanel)
{
    m_chat->showPanel();
    PanelTitle* title = m_chat->getPanelTitle();

    QTest::mouseClick(rollButton(m_chat), Qt::LeftButton);
    EXPECT_TRUE(m_chat->isRolledUp());
    // A press without a release is enough for the title label to roll the panel down.
    QTest::mousePress(title->titleLabel(), Qt::LeftButton);
    EXPECT_FALSE(m_chat->isRolledUp());

    QTest::mouseClick(title->findChild<QPushButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
    EXPECT_FALSE(m_chat->isPanelVisible());
    EXPECT_EQ(m_window.height(), m_toolbarHeight);
}

TEST_F(PanelTest, AProcessingPanelRefusesToRollAndItsButtonIgnoresTheMouse)
{
    m_chat->showPanel();
    m_chat->setProcessing(true);
    EXPECT_TRUE(m_chat->getWidget()->isProcessing());

    // The click itself toggles the checkable button, so the panel has to put the check back when
    // it refuses.
    QTest::mouseClick(rollButton(m_chat), Qt::LeftButton);
    EXPECT_FALSE(m_chat->isRolledUp());
    EXPECT_EQ(m_chat->getWidget()->height(), kFull);
    EXPECT_TRUE(rollButton(m_chat)->isChecked()) << "the roll button is set back to expanded";

    // This click never reaches the button, because the window's event filter swallows it; the
    // check state therefore does not flip even briefly.
    QTest::mouseClick(m_chat->getToolbarButton(), Qt::LeftButton);
    EXPECT_FALSE(m_chat->isRolledUp());
    EXPECT_TRUE(m_chat->getButtonState());

    // Rolling up needs processing switched off; it is switched on again to test the refusal in the
    // other direction.
    m_chat->setProcessing(false);
    m_chat->rollUpPanel();
    m_chat->setProcessing(true);
    m_chat->rollDownPanel();
    EXPECT_TRUE(m_chat->isRolledUp());
    EXPECT_FALSE(rollButton(m_chat)->isChecked());

    // Showing and hiding stay possible.
    m_chat->hidePanel();
    EXPECT_FALSE(m_chat->isPanelVisible());
}

TEST_F(PanelTest, FlagsSetBeforeTheWidgetExistsAreKeptByThePanel)
{
    m_chat->setProcessing(true);
    m_chat->setRolledUp(true);
    // If either call acted without a widget, the rolled-up flag or the call log would show it.
    m_chat->rollUpPanel();
    m_chat->rollDownPanel();
    EXPECT_TRUE(m_chat->isProcessing());
    EXPECT_TRUE(m_chat->isRolledUp());
    EXPECT_THAT(m_window.calls(), IsEmpty()) << "without a widget there is nothing to roll";
    EXPECT_FALSE(m_chat->getPanelTitle());
    EXPECT_FALSE(m_chat->hasBaloonTooltip());
    // Has no balloon to work on and must simply return.
    m_chat->hideBaloonTooltip();
}

TEST_F(PanelTest, TheWidgetKeepsOneBalloonAtATimeAndThePanelHidesIt)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvendale GmbH"));
    ConfigurationManager settings;
    m_chat->showPanel();
    IPanelWidget* widget = m_chat->getWidget();
    EXPECT_FALSE(m_chat->hasBaloonTooltip());

    // Tracks the first balloon, so its deletion by the widget can be seen below.
    const QPointer<BalloonTooltip> first = new BalloonTooltip(QStringLiteral("First"), widget, settings, nullptr);
    widget->setBalloon(first);
    // A setter that deleted the old balloon without comparing would destroy the one it is being
    // given.
    widget->setBalloon(first);
    ASSERT_TRUE(first) << "handing over the same balloon again keeps it";
    EXPECT_TRUE(m_chat->hasBaloonTooltip());
    EXPECT_EQ(m_chat->getPanelBaloonTooltip(), first.data());
    // Shown first, so that being invisible afterwards is the result of the hide call.
    first->show();
    m_chat->hideBaloonTooltip();
    EXPECT_FALSE(first->isVisible());

    // The replaced balloon is gone as soon as the call returns, without a turn of the event loop.
    widget->setBalloon(new BalloonTooltip(QStringLiteral("Second"), widget, settings, nullptr));
    EXPECT_FALSE(first);
    widget->setBalloon(nullptr);
    EXPECT_FALSE(m_chat->hasBaloonTooltip());
}

TEST_F(PanelTest, AWidgetWhoseBalloonNeverShowsHasNone)
{
    QCoreApplication::setOrganizationName(QStringLiteral("Orvendale GmbH"));
    ConfigurationManager settings;
    SamplePanel::Look look;
    look.id = IPanel::PANEL_APPLICATION_SELECTION;
    // With this set, the widget is handed a balloon below but the panel still reports none.
    look.form.balloonHidden = true;
    const auto selection = QSharedPointer<SamplePanel>::create(m_window, look);
    m_window.addPanel(selection);
    selection->showPanel();
    IPanelWidget* widget = selection->getWidget();

    widget->setBalloon(new BalloonTooltip(QStringLiteral("Hidden"), widget, settings, nullptr));

    EXPECT_FALSE(selection->hasBaloonTooltip());
    // Hiding and then removing the balloon must also work for a panel that reports none.
    selection->hideBaloonTooltip();
    widget->setBalloon(nullptr);
}

TEST_F(PanelTest, TheToolbarButtonCarriesTheStyleClassAndTheTooltip)
{
    QPushButton* button = m_chat->getToolbarButton();

    // The class property is the panel's style name followed by the common "toolbutton".
    EXPECT_EQ(button->property("class").toString(), QStringLiteral("chat toolbutton"));
    EXPECT_TRUE(button->isCheckable());
    const int side = tools::DPI::scaledWidth(33);
    // Equal minimum and maximum sizes fix the button, so the layout cannot stretch it.
    EXPECT_EQ(button->minimumSize(), QSize(side, side));
    EXPECT_EQ(button->maximumSize(), QSize(side, side));
    EXPECT_EQ(button->iconSize(), QSize(side, side));
    EXPECT_EQ(button->toolTip(), QStringLiteral("chat"));

    m_chat->setTooltip(QStringLiteral("Plaudern"));
    // Carries the changed text over to the button that already exists.
    m_chat->retranslateToolbarTooltip();
    EXPECT_EQ(button->toolTip(), QStringLiteral("Plaudern"));
}

TEST_F(PanelTest, TheToolbarButtonCyclesItsPanelAndWhileIdleOnlyOnePanelIsOpen)
{
    const auto join = addPanel(IPanel::PANEL_JOIN_SESSION, QStringLiteral("join_session"));

    // Three clicks go through the cycle: hidden to open, open to rolled up, rolled up to open
    // again.
    QTest::mouseClick(m_chat->getToolbarButton(), Qt::LeftButton);
    EXPECT_TRUE(m_chat->isPanelVisible());
    QTest::mouseClick(m_chat->getToolbarButton(), Qt::LeftButton);
    EXPECT_TRUE(m_chat->isRolledUp());
    EXPECT_FALSE(m_chat->getButtonState());
    QTest::mouseClick(m_chat->getToolbarButton(), Qt::LeftButton);
    EXPECT_FALSE(m_chat->isRolledUp());
    EXPECT_TRUE(m_chat->getButtonState());

    // The state is still 0, so opening this panel first hides the chat panel.
    QTest::mouseClick(join->getToolbarButton(), Qt::LeftButton);
    EXPECT_FALSE(m_chat->isPanelVisible());
    EXPECT_TRUE(join->isPanelVisible());

    // Any state other than 0 lets panels stay open side by side, giving two full heights below the
    // tool bar.
    m_window.setApplicationState(1);
    QTest::mouseClick(m_chat->getToolbarButton(), Qt::LeftButton);
    EXPECT_TRUE(m_chat->isPanelVisible());
    EXPECT_TRUE(join->isPanelVisible());
    EXPECT_EQ(m_window.height(), m_toolbarHeight + 2 * kFull);
}

TEST_F(PanelTest, ThePanelDeletesItsButtonEvenFromTheToolbar)
{
    const QPointer<QPushButton> button = m_chat->getToolbarButton();
    // Being put into the tool bar's layout made the tool bar the button's parent, and that parent
    // outlives the panel here.
    ASSERT_EQ(button->parentWidget(), m_window.toolbar());

    // The registry and the fixture each hold a reference, so both must be released before the
    // panel is destroyed. It was never shown, so the window keeps none as last shown.
    m_window.registry().clear();
    m_chat.reset();

    EXPECT_FALSE(button);
}

} // namespace
