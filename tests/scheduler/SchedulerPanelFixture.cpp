/*
 * Puts the start panel and the scheduler panel into a test window and drives them with simulated
 * clicks and direct form input. Tests open the scheduler first, then fill the editor and save. A
 * timer-driven helper answers message boxes that would otherwise block the test while they wait
 * for a click.
 */
#include "SchedulerPanelFixture.h"

#include "scheduler/ScheduledSessionEdit.h"
#include "scheduler/SchedulerLoadingDialog.h"
#include "scheduler/SchedulerSessionsList.h"
#include "settings/ConfigurationManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace test {

// A modal box runs its own event loop, in which timers still fire, so polling every 10 ms reaches
// the box while the code that opened it is blocked. The object must therefore exist before the box
// opens and live until it is answered.
ModalAnswerer::ModalAnswerer(Choice choose)
    : m_choose(std::move(choose))
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        // Set before the choice runs, because the box can still be the active one at the next
        // tick; without the mark it would be recorded and answered twice.
        box->setProperty("answered", true);
        texts.append(box->text());
        m_choose(*box);
    });
    m_timer.start();
}

ModalAnswerer::~ModalAnswerer() = default;

// The base class comes first because the panels are built with its controller, and the window
// comes before both panels for the same reason. The style applies only if both sheets open.
void SchedulerPanelFixture::SetUp()
{
    OrvFixture::SetUp();
    QFile styleSheet(QStringLiteral(":/app.qtcss"));
    QFile panelStyle(QStringLiteral(":/panels.qtcss"));
    if (styleSheet.open(QIODevice::ReadOnly) && panelStyle.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(styleSheet.readAll() + panelStyle.readAll()));
    window = std::make_unique<PanelStackWindow>();
    start = QSharedPointer<StartSessionPanel>::create(*window, *orv);
    scheduler = QSharedPointer<SchedulerPanel>::create(*window, *orv);
    window->addPanel(start);
    window->addPanel(scheduler);
    window->show();
}

// Releases in reverse order: the panels go before the window and the controller they were built
// with.
void SchedulerPanelFixture::TearDown()
{
    scheduler.reset();
    start.reset();
    window.reset();
    OrvFixture::TearDown();
}

void SchedulerPanelFixture::setWebServiceAddress(const QString& address)
{
    QSettings settings(orv->configuration().getUserConfigPathFName(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("AddressOfWebDb"), address);
    settings.setValue(QStringLiteral("AddressOfWebDb2"), address);
    // Writes the values to the file at once, so that code reading the configuration from disk
    // afterwards finds the new address.
    settings.sync();
}

SchedulerSessionsList& SchedulerPanelFixture::openScheduler()
{
    window->onPanelAction(scheduler->getID());
    drainEvents();
    return list();
}

bool SchedulerPanelFixture::loading() const
{
    const auto* box = list().findChild<SchedulerLoadingDialog*>();
    return box && box->isVisible();
}

ScheduledSessionEdit& SchedulerPanelFixture::fillNewMeeting(const QString& topic, const QDate& date, const QTime& time,
                                                            const QString& password)
{
    QTest::mouseClick(list().findChild<QToolButton*>(QStringLiteral("m_btnNew")), Qt::LeftButton);
    ScheduledSessionEdit* editor = list().editor();
    // EXPECT rather than ASSERT: a failing ASSERT returns without a value, which does not compile
    // in a function that returns a reference.
    EXPECT_TRUE(editor && editor->isVisible());
    editor->findChild<QLineEdit*>(QStringLiteral("m_Topic"))->setText(topic);
    editor->findChild<QDateEdit*>(QStringLiteral("m_Date"))->setDate(date);
    editor->findChild<QTimeEdit*>(QStringLiteral("m_Time"))->setTime(time);
    editor->findChild<QLineEdit*>(QStringLiteral("m_SessionPassword"))->setText(password);
    return *editor;
}

// Returns without waiting for the server's answer; a test has to wait for the change in the list
// itself.
void SchedulerPanelFixture::clickSave()
{
    QTest::mouseClick(list().editor()->findChild<QPushButton*>(QStringLiteral("m_Save")), Qt::LeftButton);
}

void SchedulerPanelFixture::screenshot(const QString& name)
{
    // Lets pending layout and paint events run, so the picture shows the current state.
    drainEvents();
    const QPixmap picture = window->grab();
    ASSERT_FALSE(picture.isNull());
    const QString folder = QStringLiteral(NEVARO_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace test
