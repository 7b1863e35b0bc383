#include "video/HooksPlugin.h"

#include <QMutexLocker>

namespace tools::hooks {

HooksPlugin& HooksPlugin::Instance()
{
    static HooksPlugin plugin;
    return plugin;
}

void HooksPlugin::Delete()
{
    Instance().unloadLibrary();
}

HooksPlugin::~HooksPlugin()
{
    unloadLibrary();
}

void HooksPlugin::setLibInitStatus(uint status)
{
    const QMutexLocker lock(&m_mutex);
    m_libInitStatus.store(status);
    emit libInitStatusChanged(status);
}

bool HooksPlugin::initializePlugin(const QString& /*hooksDir*/)
{
    const QMutexLocker lock(&m_mutex);
    return false;
}

void HooksPlugin::unloadLibrary()
{
    const QMutexLocker lock(&m_mutex);
    setLibInitStatus(NotInitialised);
}

int HooksPlugin::hooks_freeMemory(void* /*memory*/)
{
    const QMutexLocker lock(&m_mutex);
    return NoLibrary;
}

int HooksPlugin::hooks_getHooksLibVersion(char** /*version*/)
{
    const QMutexLocker lock(&m_mutex);
    return NoLibrary;
}

int HooksPlugin::hooks_getHooksLibVersionNumber(int* /*number*/)
{
    const QMutexLocker lock(&m_mutex);
    return NoLibrary;
}

} // namespace tools::hooks
