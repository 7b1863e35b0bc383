/*
 * Copies the link handler's four registration values into members; the constructor also ties the
 * update signal to its empty slot by a queued connection, which needs an event loop.
 */
#include "app/URIUpdate.h"

namespace application::update {

URIUpdate::URIUpdate(QObject* parent)
    : QObject(parent)
{
    connect(this, &URIUpdate::updateURI, this, &URIUpdate::onUpdateURI, Qt::QueuedConnection);
}

void URIUpdate::checkURIUpdate(const QString& applicationName, const QString& applicationPath,
                               const QString& serviceFolder, const QString& scheme)
{
    m_applicationName = applicationName;
    m_applicationPath = applicationPath;
    m_serviceFolder = serviceFolder;
    m_scheme = scheme;
}

} // namespace application::update
