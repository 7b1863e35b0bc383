// Another installation of the client for the profile tests: a controller in a fresh home folder of its own, signed in
// at the local server whose web port, login and password are the arguments. It loads the account's profiles as the
// program does at start and writes one line per profile, in list order:
//   profile <name> id=<id> standard=<0|1> quality=<level> direction=<viewing direction>
// then "loaded" when the load succeeded, or "not loaded".

#include "controller/Orv.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"
#include "settings/ProfileStore.h"
#include "support/TemporaryHome.h"
#include "support/Wait.h"

#include <QApplication>
#include <QSettings>

#include <cstdio>

int main(int argc, char** argv)
{
    const test::TemporaryHome home;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 4)
        return 2;

    int status = 0;
    {
        const QSharedPointer<Orv> orv = Orv::Instance();
        const QString directory = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(arguments[1]);
        {
            QSettings settings(orv->configuration().getUserConfigPathFName(), QSettings::IniFormat);
            settings.setValue(QStringLiteral("AddressOfWebDb"), directory);
            settings.setValue(QStringLiteral("AddressOfWebDb2"), directory);
        }
        orv->configuration().setAccountAuthInfo(AccountAuthInfo::fromPlainPassword(arguments[2], arguments[3]));
        orv->initialize();
        const ProfileStore& store = orv->configuration().getProfileStore();
        if (!test::waitUntil([&] { return store.hasLoadAnswerArrived(); })) {
            std::puts("no answer");
            status = 1;
        }
        for (const auto& profile : store.profiles())
            std::printf("profile %s id=%d standard=%d quality=%d direction=%d\n",
                        profile->getName().toUtf8().constData(), profile->getID(), int(profile->isStandard()),
                        profile->getPictureQuality(), profile->getInitialViewingDirection());
        std::puts(store.isProfileLoaded() ? "loaded" : "not loaded");
        std::fflush(stdout);
    }
    Orv::Delete();
    return status;
}
