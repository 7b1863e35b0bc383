/*
 * Keeps a panel's visible and processing flags, and sends showing and hiding through the virtual
 * setter so that a derived panel can add to it.
 */
#include "ui/shell/IPanel.h"

namespace session::view::panel {

IPanel::IPanel(QObject* parent)
    : QObject(parent)
{
}

bool IPanel::canShow() const
{
    return canShowInMainWindow() || canShowInTrayMenu();
}

void IPanel::showPanel()
{
    // A panel already visible is left alone, so the setter is not called again.
    if (canShow() && !isPanelVisible())
        setPanelVisible(true);
}

void IPanel::hidePanel()
{
    setPanelVisible(false);
}

void IPanel::setPanelVisible(bool visible)
{
    m_visible = visible;
}

bool IPanel::isPanelVisible() const
{
    return m_visible;
}

void IPanel::setProcessing(bool processing)
{
    m_processing = processing;
}

bool IPanel::isProcessing() const
{
    return m_processing;
}

} // namespace session::view::panel
