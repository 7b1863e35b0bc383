#include "ui/shell/ValidationMessage.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

void ValidationMessage::show(QWidget* parent, const QString& text, bool titled)
{
    QMessageBox box(parent);
    box.setIcon(QMessageBox::Information);
    if (titled)
        box.setWindowFlags(Qt::Window | Qt::WindowTitleHint);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(QCoreApplication::translate("QObject", "Nevaro"));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize size = box.sizeHint().isValid() ? box.sizeHint() : box.size();
        const QRect area = screen->availableGeometry();
        box.move(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
    }
    box.exec();
}
