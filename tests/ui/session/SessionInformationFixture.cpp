#include "SessionInformationFixture.h"

#include "ui/shell/ApplicationState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>

namespace test {

void SessionInformationFixture::SetUp()
{
    OrvFixture::SetUp();
    QFile styleSheet(QStringLiteral(":/app.qtcss"));
    QFile panelStyle(QStringLiteral(":/panels.qtcss"));
    if (styleSheet.open(QIODevice::ReadOnly) && panelStyle.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(styleSheet.readAll() + panelStyle.readAll()));
    window = std::make_unique<PanelStackWindow>();
    panel = QSharedPointer<SessionInformationPanel>::create(*window, *orv);
    window->addPanel(panel);
    window->show();
}

void SessionInformationFixture::TearDown()
{
    panel.reset();
    window.reset();
    ApplicationState::setStartedAsAutoCreatedSession(false);
    OrvFixture::TearDown();
}

SessionInformationWidget& SessionInformationFixture::widget() const
{
    SessionInformationWidget* widget = panel->sessionWidget();
    EXPECT_TRUE(widget);
    return *widget;
}

bool SessionInformationFixture::shows(const char* name) const
{
    auto* found = widget().findChild<QWidget*>(QLatin1StringView(name));
    return found && found->isVisibleTo(&widget());
}

int SessionInformationFixture::participantAreaTop() const
{
    return control<QFrame>("m_frameParticipantList").y();
}

void SessionInformationFixture::screenshot(const QString& name)
{
    drainEvents();
    const QPixmap picture = window->grab();
    ASSERT_FALSE(picture.isNull());
    const QString folder = QStringLiteral(NEVARO_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace test
