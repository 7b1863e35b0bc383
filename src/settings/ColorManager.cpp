#include "settings/ColorManager.h"

#include <QLatin1StringView>

namespace session::settings {

ColorManager::ColorManager(QObject* parent)
    : QObject(parent)
{
}

QColor ColorManager::pointerColor(int index)
{
    static const std::array<QColor, POINTER_COLORS.size()> colors = [] {
        std::array<QColor, POINTER_COLORS.size()> named;
        for (std::size_t i = 0; i < named.size(); ++i)
            named[i] = QColor::fromString(QLatin1StringView(POINTER_COLORS[i]));
        return named;
    }();
    return colors.at(static_cast<std::size_t>(index));
}

qsizetype ColorManager::indexOf(int id) const
{
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].id == id)
            return i;
    }
    return -1;
}

QColor ColorManager::assignColor(int id)
{
    const QMutexLocker locker(&m_lock);
    if (const qsizetype index = indexOf(id); index >= 0)
        return m_entries[index].color;
    if (m_nextColor >= static_cast<int>(POINTER_COLORS.size()))
        m_nextColor = 0;
    const QColor color = pointerColor(m_nextColor++);
    m_entries.append({id, color});
    return color;
}

QColor ColorManager::getParticipantColor(int id)
{
    return assignColor(id);
}

void ColorManager::setParticipantColor(int id, const QColor& color)
{
    const QMutexLocker locker(&m_lock);
    if (const qsizetype index = indexOf(id); index >= 0)
        m_entries[index].color = color;
    else
        m_entries.append({id, color});
}

void ColorManager::removeParticipant(int id)
{
    const QMutexLocker locker(&m_lock);
    if (const qsizetype index = indexOf(id); index >= 0)
        m_entries.removeAt(index);
}

} // namespace session::settings
