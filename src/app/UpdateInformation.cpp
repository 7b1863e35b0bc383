/*
 * Resets every field to the state of a new object; a text field added to the class must join the
 * list here, or it would survive a clear.
 */
#include "app/UpdateInformation.h"

namespace application::update {

UpdateInformation::UpdateInformation(QObject* parent)
    : QObject(parent)
{
}

void UpdateInformation::clearInformation()
{
    m_mandatory = false;
    for (QString* text : {&m_version, &m_urlDownload, &m_urlWeb, &m_fileMd5, &m_localFile, &m_viewerVersion,
                          &m_viewerUrlDownload, &m_viewerLocalFile, &m_viewerFileMd5, &m_videoUrlDownload})
        text->clear();
}

} // namespace application::update
