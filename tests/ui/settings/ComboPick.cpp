/*
 * Sends a combo box synthetic mouse, key and wheel events, so tests exercise its event handling
 * instead of setting its index.
 */
#include "ComboPick.h"

#include "ui/shell/QCustomComboBox.h"

#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace test {

void pickRow(QCustomComboBox& combo, int row, PickBy by)
{
    QTest::mouseClick(&combo, Qt::LeftButton);
    // A failed assertion leaves only this helper; the calling test runs on.
    ASSERT_TRUE(combo.isPopupVisible());
    QListWidget* list = combo.popupList();
    // The click below uses viewport coordinates, so a row out of view must be scrolled in first.
    list->scrollToItem(list->item(row));
    if (by == PickBy::Return) {
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    ASSERT_FALSE(combo.isPopupVisible());
}

void turnWheel(QCustomComboBox& combo, int notches)
{
    constexpr int kNotch = 120;
    const QPointF inside(combo.width() / 2.0, combo.height() / 2.0);
    // One event per notch: -3 sends three with a delta of -120, 0 sends none.
    for (int turned = 0; turned < std::abs(notches); ++turned) {
        QWheelEvent event(inside, combo.mapToGlobal(inside), {}, QPoint(0, notches > 0 ? kNotch : -kNotch),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&combo, &event);
    }
}

} // namespace test
