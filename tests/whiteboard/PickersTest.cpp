/*
 * Opens the colour and pen width pickers, sends them presses and keys, and checks what they
 * report, that they close and what they paint. The choice tests go through pressOn, which shows
 * the picker again each time, because the press before has hidden it. Click positions and painted
 * pixels are checked apart from each other, so a change of the slot size has to reach both.
 */
#include "whiteboard/ColorWindow.h"
#include "whiteboard/PenWidthWindow.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gmock/gmock.h>

#include <optional>

namespace {

/// Shows the picker, presses at `position` with `button` and returns the one value the picker reported, if any.
template <typename Picker, typename Signal>
std::optional<QVariant> pressOn(Picker& picker, Signal signal, QPoint position, Qt::MouseButton button)
{
    picker.show();
    QSignalSpy spy(&picker, signal);
    // A press without a release is enough: the pickers choose and close on the press itself.
    QTest::mousePress(&picker, button, Qt::NoModifier, position);
    EXPECT_TRUE(picker.isHidden()) << "a press always closes the picker";
    EXPECT_LE(spy.count(), 1);
    if (spy.isEmpty())
        return std::nullopt;
    return spy.first().first();
}

struct ColorCase {
    QPoint position;
    QColor expected;
};

struct WidthCase {
    int y;
    int expected;
};

} // namespace

TEST(WhiteboardPickers, ColorWindowChoosesTheColourOfTheSlotUnderALeftClick)
{
    ColorWindow picker;
    EXPECT_TRUE(picker.isHidden());
    EXPECT_EQ(picker.size(), QSize(96, 96));
    // Slots are 16 pixels apart, so the column is x / 16 and the row y / 16: (30, 20) is column 1,
    // row 1, and (95, 95) is column 5, row 5, the last slot.
    const ColorCase cases[]{
        {{1, 0}, Qt::transparent},   // QTest reads (0, 0) as the centre
        {{15, 15}, Qt::transparent}, // outside the painted square, inside the top-left slot
        {{14, 3}, Qt::transparent},
        {{16, 0}, QColor(0xC0, 0xB2, 0xFF)},
        {{0, 16}, QColor(0xFF, 0xFF, 0xFF)},
        {{30, 20}, QColor(0x8E, 0x6D, 0xAD)}, // the gap right of row 1, column 1 still belongs to its slot
        {{70, 40}, QColor(0x9E, 0x0B, 0x0F)},
        {{0, 95}, QColor(0x03, 0x03, 0x03)},
        {{95, 95}, QColor(0x8C, 0x62, 0x39)},
    };
    for (const ColorCase& c : cases) {
        const auto chosen = pressOn(picker, &ColorWindow::newChosenColor, c.position, Qt::LeftButton);
        ASSERT_TRUE(chosen) << c.position.x() << "," << c.position.y();
        EXPECT_EQ(chosen->value<QColor>().rgba(), c.expected.rgba()) << c.position.x() << "," << c.position.y();
    }
}

TEST(WhiteboardPickers, ColorWindowClosesWithoutAChoiceOnOtherButtonsAndEscape)
{
    ColorWindow picker;
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
        EXPECT_FALSE(pressOn(picker, &ColorWindow::newChosenColor, {40, 40}, button));

    picker.show();
    QSignalSpy spy(&picker, &ColorWindow::newChosenColor);
    QTest::keyClick(&picker, Qt::Key_Escape);
    EXPECT_TRUE(picker.isHidden());
    EXPECT_TRUE(spy.isEmpty());
}

TEST(WhiteboardPickers, PaletteHoldsNeitherPureBlackNorTheViewersEraseColour)
{
    for (QRgb entry : ColorWindow::kPalette) {
        // The entries are opaque, so the transparent that the top-left slot reports is not taken
        // unchanged from this table.
        EXPECT_EQ(qAlpha(entry), 255);
        // The mask drops alpha. Without it opaque black, 0xFF000000, would count as different from
        // 0.
        EXPECT_NE(entry & RGB_MASK, 0x000000u);
        EXPECT_NE(QColor::fromRgba(entry), QColor(161, 178, 193));
    }
}

TEST(WhiteboardPickers, PenWidthWindowChoosesTheStepUnderAnyButton)
{
    PenWidthWindow picker;
    EXPECT_TRUE(picker.isHidden());
    EXPECT_EQ(picker.size(), QSize(31, 155));
    // A step is 31 pixels high: y / 31 gives the step and 1 + 5 * step the width, so y = 100 is
    // step 3 and width 16. The pairs 30 and 31, 61 and 62 sit on both sides of a border.
    const WidthCase cases[]{{0, 1}, {30, 1}, {31, 6}, {61, 6}, {62, 11}, {100, 16}, {124, 21}, {154, 21}};
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        for (const WidthCase& c : cases) {
            const auto chosen = pressOn(picker, &PenWidthWindow::newChosenWidth, {10, c.y}, button);
            ASSERT_TRUE(chosen) << c.y;
            EXPECT_EQ(chosen->toInt(), c.expected) << "y " << c.y << ", button " << button;
        }
    }
}

TEST(WhiteboardPickers, PenWidthWindowClosesOnEscapeAndMapsWidthsBackToSteps)
{
    PenWidthWindow picker;
    picker.show();
    QSignalSpy spy(&picker, &PenWidthWindow::newChosenWidth);
    QTest::keyClick(&picker, Qt::Key_Escape);
    EXPECT_TRUE(picker.isHidden());
    EXPECT_TRUE(spy.isEmpty());

    for (int step = 0; step < PenWidthWindow::kSteps; ++step)
        EXPECT_EQ(PenWidthWindow::stepOfWidth(PenWidthWindow::widthOfStep(step)), step);
    // Widths between the steps agree with width / 5, rounded down and capped at 4: 4 gives step 0
    // although width 6 is nearer than 1, and 500 gives 4.
    EXPECT_EQ(PenWidthWindow::stepOfWidth(0), 0);
    EXPECT_EQ(PenWidthWindow::stepOfWidth(4), 0);
    EXPECT_EQ(PenWidthWindow::stepOfWidth(20), 4);
    EXPECT_EQ(PenWidthWindow::stepOfWidth(500), 4);
}

TEST(WhiteboardPickers, PenWidthSamplesShowBarsOfTheirWidth)
{
    for (int step = 0; step < PenWidthWindow::kSteps; ++step) {
        const QImage image = PenWidthWindow::sample(step).toImage();
        ASSERT_EQ(image.size(), QSize(30, 30));
        // Column 15 runs down through the bar, so the black pixels in it add up to the bar's
        // thickness.
        int blackRows = 0;
        for (int y = 0; y < image.height(); ++y)
            blackRows += image.pixelColor(15, y) == Qt::black;
        EXPECT_EQ(blackRows, PenWidthWindow::widthOfStep(step)) << step;
        EXPECT_EQ(image.pixelColor(0, 15), Qt::white) << "the bar keeps off the sample's edges";
    }
}

TEST(WhiteboardPickers, PickersPaintTheirCellsInPlace)
{
    ColorWindow colors;
    colors.show();
    const QImage grid = colors.grab().toImage();
    EXPECT_EQ(grid.pixelColor(1, 1), Qt::black) << "cell outline";
    EXPECT_EQ(grid.pixelColor(13 + 16, 13 + 16), Qt::black);
    // Pixel 7 is inside a cell and 80 is five slots of 16, so 7 + 80 lies in the last column and
    // row. The colours match what a click in the same slots reports.
    EXPECT_EQ(grid.pixelColor(7 + 16, 7), QColor(0xC0, 0xB2, 0xFF));
    EXPECT_EQ(grid.pixelColor(7 + 80, 7 + 80), QColor(0x8C, 0x62, 0x39));
    EXPECT_NE(grid.pixelColor(15, 15), Qt::black) << "the gap between slots is background";

    PenWidthWindow widths;
    widths.show();
    const QImage column = widths.grab().toImage();
    // 4 * 31 + 15 is the middle of the last sample. Row 30 is left over because samples 30 pixels
    // high stand 31 apart.
    EXPECT_EQ(column.pixelColor(15, 4 * 31 + 15), Qt::black);
    EXPECT_NE(column.pixelColor(15, 30), Qt::black) << "gap between samples";
}

TEST(WhiteboardPickers, PickersCloseWhenAnotherWindowBecomesActive)
{
    ColorWindow colors;
    PenWidthWindow widths;
    QWidget other;
    other.show();
    for (QWidget* picker : {static_cast<QWidget*>(&colors), static_cast<QWidget*>(&widths)}) {
        picker->show();
        picker->activateWindow();
        // The picker has to be active first: a window that was not active cannot lose activation,
        // and the wait below would time out.
        ASSERT_TRUE(QTest::qWaitForWindowActive(picker));
        other.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([picker] { return picker->isHidden(); })) << picker->metaObject()->className();
    }
}
