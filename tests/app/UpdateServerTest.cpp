#include "app/AutoUpdate.h"
#include "app/IUpdateHost.h"
#include "server/ServerProcess.h"
#include "settings/ConfigurationManager.h"
#include "support/Wait.h"
#include "web/LocalWorker.h"

#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

/// The controller's side, asking the real web-service worker for the manifest.
class WorkerHost : public IUpdateHost {
public:
    explicit WorkerHost(LocalWorker& worker)
        : m_worker(worker)
    {
    }
    void requestCheckForUpdates() override { m_worker.worker().requestCheckForUpdates(); }
    QString getVersionNumber() const override { return "5.10.0"; }
    void enableCheckForUpdates() override { calls << "enable"; }
    void onMenuExit() override { calls << "exit"; }
    QWidget* dialogParent() const override { return nullptr; }

    QStringList calls;

private:
    LocalWorker& m_worker;
};

/// Closes the next modal box with "Cancel" and keeps its text.
class CancelNextBox {
public:
    CancelNextBox()
    {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                m_timer.stop();
                texts << box->text();
                box->reject();
            }
        });
        m_timer.start();
    }

    QStringList texts;

private:
    QTimer m_timer;
};

QStringList visibleBoxTexts()
{
    QStringList texts;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            texts << box->text();
    return texts;
}

/// The real nevaro-server with the manifest `lines` ("name = value"; none: no manifest), the configuration store
/// pointing the update check at it, and the update check on the real web-service worker.
class UpdateServerTest : public testing::Test {
protected:
    void startServer(const QByteArray& lines)
    {
        if (!lines.isEmpty())
            m_server.writeFile("update.ini", lines);
        m_server.start();
        configuration.setAppSetting(ConfigurationManager::ApplicationSettings::ITEM_UPDATE_SERVER_URL,
                                    QString("http://127.0.0.1:%1").arg(m_server.webPort()));
    }

    /// Checks as the user would, and waits until the button is usable again.
    void checkOnRequest()
    {
        const qsizetype before = host.calls.size();
        update.checkOnUserRequest();
        ASSERT_TRUE(test::waitUntil([&] { return host.calls.size() > before; }));
    }

    ConfigurationManager configuration;
    LocalWorker worker{configuration};
    WorkerHost host{worker};
    AutoUpdate update{host};

private:
    servertest::ServerProcess m_server;
};

constexpr char kOffer[] = "version = 5.10.1\n"
                          "url = http://127.0.0.1/nevaro-5.10.1.tar.gz\n"
                          "viewer_url = http://127.0.0.1/viewer-5.10.1.tar.gz\n"
                          "web = https://127.0.0.1/download\n";

TEST_F(UpdateServerTest, TheServersLaterVersionIsOfferedThroughTheWorker)
{
    startServer(kOffer);
    worker.update = &update;
    CancelNextBox answer;
    checkOnRequest();

    EXPECT_THAT(answer.texts, ElementsAre("There is a new version available!\nWould you like to upgrade now?"));
    EXPECT_THAT(host.calls, ElementsAre("enable"));
    EXPECT_EQ(update.client().information().getLocalFile(), "nevaro-5.10.1.tar.gz");
}

TEST_F(UpdateServerTest, AFourthNumberOffersNothingAndOnlyTheUserIsToldSo)
{
    startServer(QByteArray(kOffer) + "viewer_version = 5.10.0.7\n");
    worker.update = &update;
    CancelNextBox answer;

    // The check at start-up says nothing, and leaves the button as it found it.
    QSignalSpy nothingNew(&update.client(), &application::update::CheckUpdate::updateNotAvailable);
    update.checkForUpdate();
    ASSERT_TRUE(test::waitUntil([&] { return nothingNew.size() == 1; }));
    EXPECT_TRUE(visibleBoxTexts().isEmpty());
    EXPECT_TRUE(host.calls.isEmpty());

    checkOnRequest();
    EXPECT_THAT(visibleBoxTexts(), ElementsAre("There is no new version available!"));
    EXPECT_TRUE(answer.texts.isEmpty());
}

TEST_F(UpdateServerTest, AServerWithoutAManifestShowsNothingAndEnablesTheButton)
{
    startServer({});
    worker.update = &update;
    checkOnRequest();
    EXPECT_THAT(host.calls, ElementsAre("enable"));
    EXPECT_TRUE(update.reportNoUpdate());
}

} // namespace
