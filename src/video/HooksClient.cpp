#include "video/HooksClient.h"

#include "base/Log.h"
#include "video/HooksPlugin.h"

#include <QMutex>
#include <QMutexLocker>

namespace tools::hooks {

namespace {

// Constant-initialised, so usable before main and independent of other files' initialisation order.
Q_CONSTINIT QMutex hooksClientMutex;

} // namespace

bool HooksClient::isInstalled()
{
    return false;
}

bool HooksClient::installHookProcedures(long /*windowId*/)
{
    return false;
}

bool HooksClient::uninstallHookProcedures()
{
    return false;
}

bool HooksClient::Initialise(const QString& hooksDir)
{
    const QMutexLocker lock(&hooksClientMutex);
    HooksPlugin& plugin = HooksPlugin::Instance();
    if (!HooksPlugin::isInitialised() && !plugin.initializePlugin(hooksDir))
        logCritical("HooksClient::Initialise: Error initializePlugin");
    if (!HooksPlugin::isInitialised()) {
        logCritical("HooksClient::Initialise: Error initializing clientlib: %1", plugin.libInitStatus());
        return false;
    }
    return true;
}

bool HooksClient::isInitialised()
{
    return HooksPlugin::isInitialised();
}

QString HooksClient::getHooksLibVersion()
{
    const QMutexLocker lock(&hooksClientMutex);
    if (!HooksPlugin::isInitialised()) {
        logCritical("HooksClient::getHooksLibVersion: library not initialised!");
        return {};
    }
    HooksPlugin& plugin = HooksPlugin::Instance();
    char* text = nullptr;
    if (const int status = plugin.hooks_getHooksLibVersion(&text); status != HooksPlugin::Success) {
        logCritical("HooksClient::getHooksLibVersion: Error querying clientlib version: %1", status);
        return {};
    }
    QString version = QString::fromLatin1(text);
    logDebug("HooksClient::getHooksLibVersion: Hooks Client library version: %1", version);
    plugin.hooks_freeMemory(text);
    return version;
}

int HooksClient::getHooksLibVersionNumber()
{
    const QMutexLocker lock(&hooksClientMutex);
    if (!HooksPlugin::isInitialised()) {
        logCritical("HooksClient::getHooksLibVersionNumber: library not initialised!");
        return 0;
    }
    int number = 0;
    if (const int status = HooksPlugin::Instance().hooks_getHooksLibVersionNumber(&number);
        status != HooksPlugin::Success) {
        logCritical("HooksClient::getHooksLibVersionNumber: Error querying clientlib version number: %1", status);
        return 0;
    }
    logWarning("HooksClient::getHooksLibVersionNumber: Hooks Client library version number: %1", number);
    return number;
}

void HooksClient::Delete()
{
    HooksPlugin::Delete();
}

} // namespace tools::hooks
