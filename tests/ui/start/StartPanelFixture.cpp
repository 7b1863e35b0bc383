/*
 * Puts a start panel into a stacking window for each test, on top of the controller from the base
 * class, and offers helpers for the service address and the profiles. The panel is made with
 * references to the window and the controller, so setup builds them first and teardown releases
 * the panel before them. A page counts as shown only while the panel is visible and the window's
 * stack contains it.
 */
#include "StartPanelFixture.h"

#include "settings/ConfigurationManager.h"
#include "settings/Profile.h"
#include "settings/ProfileStore.h"
#include "ui/shell/IPanelWidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace test {

void StartPanelFixture::SetUp()
{
    OrvFixture::SetUp();
    QFile styleSheet(QStringLiteral(":/app.qtcss"));
    QFile panelStyle(QStringLiteral(":/panels.qtcss"));
    // The style is set only when both sheets open; otherwise the application keeps the one it had.
    if (styleSheet.open(QIODevice::ReadOnly) && panelStyle.open(QIODevice::ReadOnly))
        qApp->setStyleSheet(QString::fromUtf8(styleSheet.readAll() + panelStyle.readAll()));
    window = std::make_unique<PanelStackWindow>();
    panel = QSharedPointer<StartSessionPanel>::create(*window, *orv);
    window->addPanel(panel);
    QObject::connect(&orv->configuration().getProfileStore(), &ProfileStore::profileListChanged, &window->registry(),
                     &PanelsManager::notifyPanelsProfileListChanged);
    window->show();
}

void StartPanelFixture::TearDown()
{
    panel.reset();
    window.reset();
    OrvFixture::TearDown();
}

void StartPanelFixture::setWebServiceAddress(const QString& address)
{
    QSettings settings(orv->configuration().getUserConfigPathFName(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("AddressOfWebDb"), address);
    settings.setValue(QStringLiteral("AddressOfWebDb2"), address);
    settings.sync();
}

QSharedPointer<session::settings::Profile> StartPanelFixture::addProfile(const QString& name, int id, bool standard)
{
    auto profile = orv->configuration().getProfileStore().createNewProfile(name, standard);
    // The store is given no id when it creates the profile, so the id is put on afterwards.
    profile->setID(id);
    return profile;
}

IPanelWidget* StartPanelFixture::shownPage() const
{
    if (!panel->isPanelVisible())
        return nullptr;
    IPanelWidget* page = panel->getWidget();
    return page && window->stack().contains(page) ? page : nullptr;
}

void StartPanelFixture::screenshot(const QString& name)
{
    drainEvents();
    const QPixmap picture = window->grab();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_FALSE(picture.isNull());
    const QString folder = QStringLiteral(NEVARO_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    EXPECT_TRUE(picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

} // namespace test
