/*
 * Registers one of two resource files with Qt on construction and unregisters it on destruction if
 * registering worked.
 */
#include "StandInResources.h"

#include <QResource>

namespace test {

StandInResources::StandInResources(Variant variant)
    : m_file(QString::fromUtf8(variant == Complete ? STANDIN_RCC : STANDIN_LACKING_RCC))
    , m_mounted(QResource::registerResource(m_file))
{
}

StandInResources::~StandInResources()
{
    if (m_mounted)
        QResource::unregisterResource(m_file);
}

} // namespace test
