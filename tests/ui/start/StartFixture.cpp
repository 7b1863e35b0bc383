/*
 * Builds the controller through the base class, then a window on top of it, and styles the
 * application from the built-in sheets that open. A repeating timer confirms message boxes, so a
 * test that opens one does not wait for a user. Teardown runs in the reverse order of setup.
 */
#include "StartFixture.h"

#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace test {

void StartFixture::SetUp()
{
    OrvFixture::SetUp();
    window = std::make_unique<PanelStackWindow>();
    // As the main window does: every panel hears of a changed profile list.
    QObject::connect(&orv->configuration().getProfileStore(), &ProfileStore::profileListChanged, &window->registry(),
                     &PanelsManager::notifyPanelsProfileListChanged);
    QString sheet;
    for (const char* name : {":/app.qtcss", ":/panels.qtcss"}) {
        QFile file(QString::fromLatin1(name));
        if (file.open(QIODevice::ReadOnly))
            sheet += QString::fromUtf8(file.readAll());
    }
    qApp->setStyleSheet(sheet);
    closeBoxes();
}

void StartFixture::TearDown()
{
    boxCloser.stop();
    window.reset();
    OrvFixture::TearDown();
}

void StartFixture::closeBoxes()
{
    boxCloser.setInterval(10);
    QObject::connect(&boxCloser, &QTimer::timeout, &boxCloser, [this] {
        // The event loop of an open box still delivers this timeout, which lets a test blocked in
        // it go on. A modal widget of another kind gives null here and stays open.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boxes.append(box->text());
            box->done(QMessageBox::Ok);
        }
    });
    boxCloser.start();
}

void StartFixture::screenshot(QWidget& widget, const QString& name)
{
    const QString folder = qEnvironmentVariable("NEVARO_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    widget.grab().save(QDir(folder).filePath(name + QStringLiteral(".png")));
}

} // namespace test
