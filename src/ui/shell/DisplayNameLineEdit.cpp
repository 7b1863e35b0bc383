/*
 * Checks that a name was entered and tells the user when it was not, leaving the result in `ok`.
 */
#include "ui/shell/DisplayNameLineEdit.h"

#include "ui/shell/ValidationMessage.h"

DisplayNameLineEdit::DisplayNameLineEdit(QWidget* parent)
    : QCustomLineEdit(parent)
{
}

void DisplayNameLineEdit::validateAndNotifyUserOfErrors(QWidget* parent, bool& ok) const
{
    ok = !text().isEmpty();
    if (!ok)
        ValidationMessage::show(parent, tr("Please enter your name."), false);
}
