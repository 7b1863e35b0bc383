#include "ui/shell/QCustomComboBox.h"

#include "QtPrinters.h"
#include "support/Wait.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gmock/gmock.h>

#include <functional>

namespace {

/// Alice, Bob (disabled), Carol and Dave, with Alice current, in a shown and active window.
class QCustomComboBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_window.setGeometry(200, 100, 260, 120);
        m_combo.setGeometry(20, 20, 200, 24);
        for (const char* name : {"Alice", "Bob", "Carol", "Dave"})
            m_combo.addItem(QString::fromLatin1(name), QByteArray(name).toLower());
        m_combo.setItemEnabled(m_combo.item(1), false);
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_combo.setFocus();
        m_chosen.clear();
        m_activated.clear();
        m_indexChanges.clear();
    }

    /// Opens the pop-up with a click on the box.
    void open()
    {
        QTest::mouseClick(&m_combo, Qt::LeftButton);
        ASSERT_TRUE(m_combo.isPopupVisible());
    }

    void clickRow(int row)
    {
        QListWidget* list = m_combo.popupList();
        const QRect rectangle = list->visualItemRect(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rectangle.center());
    }

    void wheel(int delta)
    {
        QWheelEvent event(QPointF(10, 10), m_combo.mapToGlobal(QPointF(10, 10)), {}, QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&m_combo, &event);
    }

    QWidget m_window;
    QCustomComboBox m_combo{&m_window};
    QSignalSpy m_chosen{&m_combo, &QCustomComboBox::itemClicked};
    QSignalSpy m_activated{&m_combo, qOverload<int>(&QComboBox::activated)};
    QSignalSpy m_indexChanges{&m_combo, qOverload<int>(&QComboBox::currentIndexChanged)};
    QSignalSpy m_pressed{&m_combo, &QCustomComboBox::Clicked};
};

TEST_F(QCustomComboBoxTest, AClickInThePopupChoosesTheEntryAndKeepsIndexTextAndSignalsInStep)
{
    EXPECT_EQ(m_combo.currentIndex(), 0);
    EXPECT_EQ(m_combo.shownText(), QStringLiteral("Alice"));
    open();
    EXPECT_EQ(m_pressed.count(), 1);
    EXPECT_EQ(m_combo.popupList()->geometry().topLeft(), m_combo.mapToGlobal(QPoint(0, m_combo.height() - 1)));
    EXPECT_EQ(m_combo.popupList()->width(), m_combo.width());

    clickRow(2);
    EXPECT_FALSE(m_combo.isPopupVisible());
    EXPECT_EQ(m_combo.currentIndex(), 2);
    EXPECT_EQ(m_combo.shownText(), QStringLiteral("Carol"));
    ASSERT_EQ(m_chosen.count(), 1);
    EXPECT_EQ(m_chosen.first().first().value<QListWidgetItem*>(), m_combo.item(2));
    ASSERT_EQ(m_activated.count(), 1);
    EXPECT_EQ(m_activated.first().first().toInt(), 2);
    ASSERT_EQ(m_indexChanges.count(), 1);
    EXPECT_EQ(m_indexChanges.first().first().toInt(), 2);
    EXPECT_EQ(m_combo.itemData(m_combo.currentIndex()), QByteArray("carol"));
    EXPECT_TRUE(m_combo.hasFocus());
}

TEST_F(QCustomComboBoxTest, ADisabledEntryCannotBeChosen)
{
    open();
    clickRow(1);
    EXPECT_TRUE(m_combo.isPopupVisible());
    EXPECT_EQ(m_combo.currentIndex(), 0);
    EXPECT_EQ(m_combo.shownText(), QStringLiteral("Alice"));
    EXPECT_EQ(m_chosen.count() + m_activated.count() + m_indexChanges.count(), 0);
}

TEST_F(QCustomComboBoxTest, KeysAndTheWheelOnTheClosedBoxChooseTheNextEnabledEntry)
{
    // Each step lands on an entry (or stays at an end); a landing is a choice, as a click is.
    const std::function<void()> down = [this] { QTest::keyClick(&m_combo, Qt::Key_Down); };
    const std::function<void()> up = [this] { QTest::keyClick(&m_combo, Qt::Key_Up); };
    const std::function<void()> wheelDown = [this] { wheel(-120); };
    const std::function<void()> wheelUp = [this] { wheel(120); };
    const struct {
        std::function<void()> step;
        int landsOn; // -1: nothing changes at the end of the list
    } steps[] = {{down, 2}, {wheelDown, 3}, {down, -1}, {wheelDown, -1}, {wheelUp, 2}, {up, 0}, {wheelUp, -1}};

    int expectedRow = 0;
    int expectedChoices = 0;
    for (const auto& [step, landsOn] : steps) {
        step();
        if (landsOn >= 0) {
            expectedRow = landsOn;
            ++expectedChoices;
        }
        const QString shown = m_combo.item(expectedRow)->text();
        SCOPED_TRACE(shown.toStdString());
        EXPECT_EQ(m_combo.currentIndex(), expectedRow);
        EXPECT_EQ(m_combo.shownText(), shown);
        ASSERT_EQ(m_chosen.count(), expectedChoices);
        ASSERT_EQ(m_activated.count(), expectedChoices);
        if (landsOn >= 0) {
            EXPECT_EQ(m_chosen.last().first().value<QListWidgetItem*>(), m_combo.item(landsOn));
            EXPECT_EQ(m_activated.last().first().toInt(), landsOn);
        }
    }
    EXPECT_EQ(m_indexChanges.count(), expectedChoices);
    EXPECT_FALSE(m_combo.isPopupVisible());
}

TEST_F(QCustomComboBoxTest, InTheOpenPopupTheArrowsOnlyMoveTheHighlightAndReturnChooses)
{
    QTest::keyClick(&m_combo, Qt::Key_F4);
    ASSERT_TRUE(m_combo.isPopupVisible());
    EXPECT_EQ(m_pressed.count(), 1);
    QListWidget* list = m_combo.popupList();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 2);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(list->currentRow(), 3);
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(m_combo.currentIndex(), 0);
    EXPECT_EQ(m_chosen.count() + m_indexChanges.count(), 0);

    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(m_combo.isPopupVisible());
    EXPECT_EQ(m_combo.currentIndex(), 2);
    EXPECT_EQ(m_combo.shownText(), QStringLiteral("Carol"));
    EXPECT_EQ(m_chosen.count(), 1);
    EXPECT_EQ(m_activated.count(), 1);

    // Escape and F4 close without a choice; F4 on the box opens and closes.
    QTest::keyClick(&m_combo, Qt::Key_F4);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(m_combo.isPopupVisible());
    QTest::keyClick(&m_combo, Qt::Key_F4);
    QTest::keyClick(list, Qt::Key_F4);
    EXPECT_FALSE(m_combo.isPopupVisible());
    EXPECT_EQ(m_combo.currentIndex(), 2);
    EXPECT_EQ(m_chosen.count(), 1);
    EXPECT_TRUE(m_combo.hasFocus());
}

TEST_F(QCustomComboBoxTest, OtherKeysGoOnToTheForm)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_A, Qt::Key_Escape}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_combo, &press);
        EXPECT_FALSE(press.isAccepted()) << key;
    }
}

TEST_F(QCustomComboBoxTest, APressOutsideThePopupClosesItAndOneOnTheBoxDoesNotReopenIt)
{
    QWidget other;
    other.setGeometry(500, 100, 100, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));

    open();
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_FALSE(m_combo.isPopupVisible());
    EXPECT_EQ(m_window.focusWidget(), &m_combo);

    open();
    const QPoint onTheBox = m_combo.mapTo(&m_window, m_combo.rect().center());
    QTest::mouseClick(m_window.windowHandle(), Qt::LeftButton, {}, onTheBox);
    EXPECT_TRUE(test::waitUntil([&] { return !m_combo.isPopupVisible(); }));
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_combo.isPopupVisible());
    EXPECT_EQ(m_chosen.count(), 0);
}

TEST_F(QCustomComboBoxTest, TheCurrentIndexFollowsInsertsAndRemovals)
{
    m_combo.setCurrentIndex(2);
    m_combo.insertItem(0, new QListWidgetItem(QStringLiteral("Zoe")));
    EXPECT_EQ(m_combo.currentIndex(), 3);
    EXPECT_EQ(m_combo.shownText(), QStringLiteral("Carol"));
    m_combo.removeItem(0);
    m_combo.removeItem(1);
    EXPECT_EQ(m_combo.currentIndex(), 1);
    EXPECT_EQ(m_combo.item(1)->text(), QStringLiteral("Carol"));
    m_combo.removeItem(7);
    EXPECT_EQ(m_combo.count(), 3);

    // When the current entry goes, none is current rather than a neighbour that the user never chose.
    m_combo.removeItem(1);
    EXPECT_EQ(m_combo.currentIndex(), -1);
    EXPECT_EQ(m_combo.shownText(), QString());
    EXPECT_EQ(m_indexChanges.count(), 5);
    EXPECT_EQ(m_indexChanges.last().first().toInt(), -1);

    m_combo.clear();
    EXPECT_EQ(m_combo.count(), 0);
    m_combo.addItem(QStringLiteral("Yann"));
    EXPECT_EQ(m_combo.currentIndex(), 0);
    EXPECT_EQ(m_combo.shownText(), QStringLiteral("Yann"));
    m_combo.setCurrentIndex(4);
    EXPECT_EQ(m_combo.currentIndex(), -1);
    EXPECT_EQ(m_chosen.count(), 0);
}

TEST_F(QCustomComboBoxTest, ThePopupGrowsWithItsEntriesUpToTheRowLimit)
{
    m_combo.clear();
    EXPECT_EQ(m_combo.listHeight(), 1);
    QList<int> heights;
    for (int row = 0; row < 12; ++row) {
        m_combo.addItem(QStringLiteral("Entry %1").arg(row));
        heights << m_combo.listHeight();
    }
    for (int row = 1; row < QCustomComboBox::kDefaultMaxListRows; ++row)
        EXPECT_GT(heights[row], heights[row - 1]) << row;
    for (int row = QCustomComboBox::kDefaultMaxListRows; row < heights.size(); ++row)
        EXPECT_EQ(heights[row], heights[QCustomComboBox::kDefaultMaxListRows - 1]) << row;
    EXPECT_GE(heights[0] - 2 * m_combo.popupList()->frameWidth(), 17);

    m_combo.setMaxListRows(10);
    EXPECT_GT(m_combo.listHeight(), heights.last());
    m_combo.showPopup();
    EXPECT_EQ(m_combo.popupList()->height(), m_combo.listHeight());
    m_combo.hidePopup();
    for (int row = 11; row >= 2; --row)
        m_combo.removeItem(row);
    EXPECT_EQ(m_combo.listHeight(), heights[1]);
}

// An entry longer than the box is still read whole, and the list stays on the screen.
TEST_F(QCustomComboBoxTest, ThePopupIsAsWideAsItsWidestEntryAndStaysOnTheScreen)
{
    const QString wide = QStringLiteral("Disable remote control for everybody (Ctrl+F12)");
    m_combo.addItem(wide);
    open();
    QListWidget* list = m_combo.popupList();
    const QRect entry = list->visualItemRect(list->item(m_combo.count() - 1));
    EXPECT_GE(list->viewport()->width(), list->fontMetrics().horizontalAdvance(wide));
    EXPECT_GE(list->viewport()->width(), entry.width());
    EXPECT_EQ(list->x(), m_combo.mapToGlobal(QPoint(0, 0)).x()) << "it grows to the right";
    m_combo.hidePopup();

    const QRect area = m_combo.screen()->availableGeometry();
    m_window.move(area.right() - m_window.width() - 10, m_window.y());
    ASSERT_TRUE(test::waitUntil([&] { return m_window.geometry().right() > area.right() - 200; }));
    open();
    EXPECT_LE(list->geometry().right(), area.right()) << "near the screen's edge it grows to the left";
    EXPECT_GE(list->width(), list->fontMetrics().horizontalAdvance(wide));
    m_combo.hidePopup();

    // The entries that fit keep the box's width.
    m_combo.removeItem(m_combo.count() - 1);
    open();
    EXPECT_EQ(list->width(), m_combo.width());
}

TEST_F(QCustomComboBoxTest, LookUpsAndTheShownTextAndIcon)
{
    m_combo.addItem(QStringLiteral("Carol"), QByteArray("carol-2"));
    EXPECT_EQ(m_combo.findText(QStringLiteral("Carol")), 2);
    EXPECT_EQ(m_combo.itemIndex(QStringLiteral("carol")), -1);
    EXPECT_EQ(m_combo.findData(QByteArray("carol-2")), 4);
    EXPECT_EQ(m_combo.itemIndex(m_combo.item(3)), 3);
    EXPECT_EQ(m_combo.itemIndex(nullptr), -1);
    EXPECT_FALSE(m_combo.itemData(9).isValid());

    m_combo.setEditText(QStringLiteral("Presenter: Bob"));
    EXPECT_EQ(m_combo.currentIndex(), 0);
    EXPECT_EQ(m_combo.shownText(), QStringLiteral("Presenter: Bob"));
    m_combo.setItemText(0, QStringLiteral("Alice B."), QStringLiteral("tip"), false);
    EXPECT_EQ(m_combo.shownText(), QStringLiteral("Presenter: Bob"));
    m_combo.setItemText(0, QStringLiteral("Alice C."), QStringLiteral("tip"), true);
    EXPECT_EQ(m_combo.shownText(), QStringLiteral("Alice C."));
    EXPECT_EQ(m_combo.item(0)->toolTip(), QStringLiteral("tip"));
}

} // namespace
