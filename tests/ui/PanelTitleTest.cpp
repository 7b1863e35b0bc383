#include "ui/shell/PanelTitle.h"

#include "ui/shell/DPI.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gmock/gmock.h>

namespace {

constexpr int kStripWidth = 250;
constexpr int kStripHeight = 26;

class PanelTitleTest : public testing::Test {
protected:
    PanelTitleTest()
    {
        m_title.setFixedSize(kStripWidth, kStripHeight);
        m_title.setTitle(QStringLiteral("Participant List"));
    }

    QPushButton* button(const char* name) const { return m_title.findChild<QPushButton*>(QString::fromLatin1(name)); }
    QLabel* label() const { return m_title.titleLabel(); }

    /// Where the text may go: the label less its margins.
    QRect textArea() const { return label()->contentsRect(); }

    QWidget m_window;
    PanelTitle m_title{&m_window};
    const int m_side = tools::DPI::scaledWidth(21);
};

TEST_F(PanelTitleTest, PlacesItsButtonsAtTheTrailingEndAtTheFirstShow)
{
    EXPECT_EQ(button("closeButton")->pos(), QPoint(0, 0));
    EXPECT_EQ(button("rollButton")->pos(), QPoint(0, 0));

    m_window.show();

    const int y = (kStripHeight - tools::DPI::scaledHeight(21)) / 2;
    const int closeX = kStripWidth - m_side + 1;
    EXPECT_EQ(button("closeButton")->pos(), QPoint(closeX, y));
    EXPECT_EQ(button("rollButton")->pos(), QPoint(closeX - m_side + 1, y));
    EXPECT_EQ(button("wheelButton")->pos(), QPoint(closeX - 2 * m_side + 2, y));
    EXPECT_FALSE(button("wheelButton")->isVisible());
    EXPECT_EQ(label()->geometry(), m_title.rect());
}

TEST_F(PanelTitleTest, ARightToLeftTitlePutsTheButtonsAtTheLeadingEdge)
{
    m_window.show();

    m_title.setTitle(QStringLiteral("רשימת משתתפים"));
    EXPECT_EQ(button("closeButton")->x(), 1);
    EXPECT_EQ(button("rollButton")->x(), m_side);
    EXPECT_EQ(button("wheelButton")->x(), 2 * m_side - 1);
    EXPECT_TRUE(label()->alignment() & Qt::AlignRight);
    EXPECT_GT(textArea().left(), button("rollButton")->geometry().right());

    // A text set on the label directly is followed at the next change of language.
    PanelTitle direct(&m_window);
    direct.setFixedSize(kStripWidth, kStripHeight);
    direct.titleLabel()->setText(QStringLiteral("רשימת משתתפים"));
    direct.show();
    QPushButton* close = direct.findChild<QPushButton*>(QStringLiteral("closeButton"));
    EXPECT_EQ(close->x(), 1);
    direct.titleLabel()->setText(QStringLiteral("Chat"));
    EXPECT_EQ(close->x(), 1);
    QEvent languageChange(QEvent::LanguageChange);
    QApplication::sendEvent(direct.titleLabel(), &languageChange);
    EXPECT_EQ(close->x(), kStripWidth - m_side + 1);
}

TEST_F(PanelTitleTest, TheTextKeepsClearOfTheVisibleButtons)
{
    m_window.show();
    EXPECT_LT(textArea().right(), button("rollButton")->x());
    EXPECT_GE(textArea().width(), label()->fontMetrics().horizontalAdvance(label()->text()));
    EXPECT_TRUE(label()->toolTip().isEmpty());

    m_title.setWheelButtonVisible(true);
    EXPECT_TRUE(button("wheelButton")->isVisible());
    EXPECT_LT(textArea().right(), button("wheelButton")->x());

    const QString longTitle = QStringLiteral("Fernsteuerungstastaturkombinationen und weitere Einstellungen");
    m_title.setTitle(longTitle);
    EXPECT_LE(label()->fontMetrics().horizontalAdvance(label()->text()), textArea().width());
    EXPECT_TRUE(label()->text().endsWith(QChar(0x2026)));
    EXPECT_EQ(label()->toolTip(), longTitle);
    const int titleSize = static_cast<int>(QLabel().font().pointSize() * 1.2);
    EXPECT_EQ(label()->font().pointSize(), titleSize * 3 / 4) << "shortened only at the smallest size";

    // A title that fits at a smaller size is shown whole; a short one takes the full title size again.
    m_title.setWheelButtonVisible(false);
    const QString fitting = QStringLiteral("Remote Keyboard Combinations");
    m_title.setTitle(fitting);
    EXPECT_EQ(label()->text(), fitting);
    EXPECT_LE(label()->fontMetrics().horizontalAdvance(fitting), textArea().width());
    EXPECT_TRUE(label()->toolTip().isEmpty());
    EXPECT_LT(label()->font().pointSize(), titleSize);
    m_title.setTitle(QStringLiteral("Chat"));
    EXPECT_EQ(label()->font().pointSize(), titleSize);
}

TEST_F(PanelTitleTest, ALeftPressOnTheTitleRollsAndTheButtonsSignal)
{
    m_title.setWheelButtonVisible(true);
    m_window.show();
    QSignalSpy roll(&m_title, &PanelTitle::btnRollPanel);
    QSignalSpy close(&m_title, &PanelTitle::btnClosePanel);
    QSignalSpy wheel(&m_title, &PanelTitle::btnWheelPanel);

    QTest::mousePress(label(), Qt::RightButton);
    EXPECT_EQ(roll.count(), 0);
    QTest::mousePress(label(), Qt::LeftButton);
    EXPECT_EQ(roll.count(), 1);

    QTest::mouseClick(button("rollButton"), Qt::LeftButton);
    QTest::mouseClick(button("closeButton"), Qt::LeftButton);
    QTest::mouseClick(button("wheelButton"), Qt::LeftButton);
    EXPECT_EQ(roll.count(), 2);
    EXPECT_EQ(close.count(), 1);
    EXPECT_EQ(wheel.count(), 1);
}

TEST_F(PanelTitleTest, TheRollButtonShowsTheStateItIsGiven)
{
    QPushButton* roll = button("rollButton");
    EXPECT_TRUE(roll->isCheckable());
    EXPECT_TRUE(roll->isChecked());
    const QImage expanded = roll->icon().pixmap(roll->iconSize()).toImage();
    EXPECT_FALSE(expanded.isNull());

    m_title.setRollBtnState(false);
    m_title.setRollBtnState(false);
    EXPECT_FALSE(roll->isChecked());
    EXPECT_NE(roll->icon().pixmap(roll->iconSize()).toImage(), expanded);

    m_title.setRollBtnState(true);
    EXPECT_TRUE(roll->isChecked());
    EXPECT_EQ(roll->icon().pixmap(roll->iconSize()).toImage(), expanded);
}

TEST_F(PanelTitleTest, TheTitleFontIsAFifthLarger)
{
    const QLabel plain;
    EXPECT_EQ(label()->font().pointSize(), static_cast<int>(plain.font().pointSize() * 1.2));
    EXPECT_EQ(label()->property("class").toString(), QStringLiteral("title label"));
    EXPECT_EQ(button("rollButton")->property("class").toString(), QStringLiteral("hide button"));
    EXPECT_EQ(button("closeButton")->property("class").toString(), QStringLiteral("close button"));
    EXPECT_EQ(button("wheelButton")->property("class").toString(), QStringLiteral("wheel button"));
}

} // namespace
