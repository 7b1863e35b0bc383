/*
 * Keeps a row's shown flag the inverse of the curtain's hidden flag: a new row reads its state
 * from the curtain, and a change is written to the row, then the curtain, then told to the
 * listeners.
 */
#include "session/presenter/MultipleWindowSelector.h"

namespace session::view::selector {

MultipleWindowSelector::MultipleWindowSelector(curtain::CurtainManager& curtain, QObject* parent)
    : IWindowSelector(curtain, parent)
{
}

MultipleWindowSelector::~MultipleWindowSelector() = default;

IWindowSelector::Row MultipleWindowSelector::windowRow(const platform::WindowInfo& window) const
{
    Row row = IWindowSelector::windowRow(window);
    row.state = !m_curtain.isHidden(window.id);
    return row;
}

void MultipleWindowSelector::setItemState(int row, bool shown)
{
    if (row < 0 || row >= rowCount())
        return;
    m_rows[row].state = shown;
    m_curtain.setHidden(static_cast<WId>(m_rows[row].id), !shown);
    forEachListener([row, shown](EventListener* listener) { listener->onItemStateChanged(row, shown); });
}

FrameProducer* MultipleWindowSelector::previewProducer()
{
    // A failed attempt leaves `m_preview` null, so the next call tries again.
    if (m_preview == nullptr) {
        try {
            m_preview = std::make_unique<DesktopMonitor>();
        } catch (const platform::PlatformException&) {
            return nullptr;
        }
    }
    // Runs for a reused preview too, not just a new one.
    m_preview->followSharedMonitorChoice();
    return m_preview.get();
}

} // namespace session::view::selector
