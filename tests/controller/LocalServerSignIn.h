#pragma once

#include "controller/Orv.h"
#include "server/ServerProcess.h"
#include "settings/AccountAuthInfo.h"
#include "settings/ConfigurationManager.h"

#include <QSettings>
#include <QString>

namespace test {

/// Starts the case's own local server with the account "ann", points the controller's web-service addresses at it
/// and signs the controller in; `Orv::initialize` is left to the case.
inline void signInAtLocalServer(Orv& orv, servertest::ServerProcess& server)
{
    server.addAccount(QStringLiteral("ann"), QStringLiteral("ann-password"));
    server.start();
    const QString directory = QStringLiteral("http://127.0.0.1:%1/getServer.aspx").arg(server.webPort());
    QSettings settings(orv.configuration().getUserConfigPathFName(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("AddressOfWebDb"), directory);
    settings.setValue(QStringLiteral("AddressOfWebDb2"), directory);
    settings.sync();
    orv.configuration().setAccountAuthInfo(
        AccountAuthInfo::fromPlainPassword(QStringLiteral("ann"), QStringLiteral("ann-password")));
}

} // namespace test
