#include "ui/shell/ValidationMessage.h"

#include "ui/shell/DialogPlacement.h"

#include <QCoreApplication>
#include <QMessageBox>

void ValidationMessage::show(QWidget* parent, const QString& text, bool titled)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Information);
    // A titled window with a close button: without the customize hint the window manager adds minimise and maximise.
    if (titled)
        box.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    box.setWindowTitle(QCoreApplication::translate("QObject", "Nevaro"));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    centerOnPrimaryScreen(box, true, true);
    box.exec();
}
