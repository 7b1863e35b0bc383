#include "ComboPick.h"

#include "ui/shell/QCustomComboBox.h"

#include <QTest>

#include <gtest/gtest.h>

namespace test {

void pickRow(QCustomComboBox& combo, int row, PickBy by)
{
    QTest::mouseClick(&combo, Qt::LeftButton);
    ASSERT_TRUE(combo.isPopupVisible());
    QListWidget* list = combo.popupList();
    list->scrollToItem(list->item(row));
    if (by == PickBy::Return) {
        list->setCurrentRow(row);
        QTest::keyClick(list, Qt::Key_Return);
    } else {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }
    ASSERT_FALSE(combo.isPopupVisible());
}

} // namespace test
