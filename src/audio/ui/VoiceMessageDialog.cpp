/*
 * Builds the window that small yes/no questions share, scaling the 96 DPI rectangles a subclass
 * passes in, and puts the translated product name into its title.
 */
#include "audio/ui/VoiceMessageDialog.h"

#include "ui/shell/DPI.h"
#include "ui/shell/DialogPlacement.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

VoiceMessageDialog::VoiceMessageDialog(const Layout& layout, QWidget* parent)
    : QDialog(parent)
    , m_lblJoinMessage(new QLabel(this))
    , m_btnYes(new QPushButton(this))
    , m_btnNo(new QPushButton(this))
{
    m_lblJoinMessage->setObjectName(QStringLiteral("m_lblJoinMessage"));
    m_lblJoinMessage->setWordWrap(true);
    m_btnYes->setObjectName(QStringLiteral("m_btnYes"));
    setWindowModality(Qt::WindowModal);
    setModal(true);
    setAutoFillBackground(false);

    // The size is fixed, so the user cannot stretch the window away from the rectangles placed
    // below.
    setFixedSize(tools::DPI::scaled(layout.size));
    m_lblJoinMessage->setGeometry(tools::DPI::scaled(layout.message));
    m_btnYes->setGeometry(tools::DPI::scaled(layout.acceptButton));
    m_btnNo->setGeometry(tools::DPI::scaled(layout.rejectButton));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void VoiceMessageDialog::retranslateTitle(const QString& title)
{
    setWindowTitle(withProductName(title));
}

QString withProductName(QString text)
{
    // `replace` is case-sensitive; with no translation loaded, `translate` returns "Nevaro" itself
    // and the text comes back unchanged.
    return text.replace(QStringLiteral("Nevaro"), QCoreApplication::translate("QObject", "Nevaro"));
}
