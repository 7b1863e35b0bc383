#include "controller/SecuredCapturing.h"

#include "base/Log.h"
#include "settings/ConfigurationPreferences.h"
#include "video/HooksClient.h"

#include <QApplication>
#include <QWidget>

namespace controller {

namespace {

using tools::hooks::HooksClient;

/// The widget that the hooks watch: the main window's central widget; null while there is none.
QWidget* hookedWidget()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == u"MainWindow")
            return window->findChild<QWidget*>(QStringLiteral("centralWidget"));
    }
    return nullptr;
}

} // namespace

void SecuredCapturing::onPresenting(const ConfigurationManager& configuration)
{
    ConfigurationPreferences preferences;
    preferences.loadFromConfig(configuration, false);
    if (!preferences.canUseSecuredCapturing() || HooksClient::isInstalled())
        return;
    QWidget* widget = hookedWidget();
    if (widget == nullptr)
        return;
    if (!HooksClient::installHookProcedures(static_cast<long>(widget->winId())))
        logError("SecuredCapturing::onPresenting: the screen-capture hooks could not be installed");
}

void SecuredCapturing::onPresentingEnded()
{
    if (HooksClient::isInstalled())
        HooksClient::uninstallHookProcedures();
}

} // namespace controller
