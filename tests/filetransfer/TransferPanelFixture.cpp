#include "filetransfer/TransferPanelFixture.h"

#include <QDir>
#include <QFile>

namespace test {

QSharedPointer<FakeTransferController::ParticipantInfo> FakeTransferController::add(int id, const QString& name)
{
    auto participant = QSharedPointer<ParticipantInfo>::create(id, name);
    m_participants.insert(id, participant);
    return participant;
}

OwnerWidget::OwnerWidget(QWidget* parent)
    : IPanelWidget(parent)
{
    setFixedSize(kWidth, kHeight);
    setOriginalHeight(kHeight);
}

OwnerPanel::OwnerPanel(IPanelHost& host, IPanelWidget& widget)
    : Panel(host)
    , m_widget(widget)
{
}

QSharedPointer<Panel> FakePanelHost::getPanel(PanelID id) const
{
    return !panel.isNull() && panel->getID() == id ? panel : QSharedPointer<Panel>();
}

QString programStyleSheet()
{
    QFile file(QStringLiteral(":/app.qtcss"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void keepScreenshot(const QWidget& widget, const QString& name)
{
    if (const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS"); !folder.isEmpty())
        const_cast<QWidget&>(widget).grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace test
