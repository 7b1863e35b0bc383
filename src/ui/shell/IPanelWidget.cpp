/*
 * Starts every panel widget hidden and makes it the owner of one balloon at a time.
 */
#include "ui/shell/IPanelWidget.h"

#include "ui/shell/IBalloonTooltip.h"

IPanelWidget::IPanelWidget(QWidget* parent)
    : QWidget(parent)
{
    hide();
}

IPanelWidget::~IPanelWidget()
{
    delete m_balloon;
}

QString IPanelWidget::getBalloonConfigItem() const
{
    return {};
}

QString IPanelWidget::getTranslatedText() const
{
    return {};
}

IBalloonTooltip* IPanelWidget::getBalloon() const
{
    return m_balloon;
}

void IPanelWidget::setBalloon(IBalloonTooltip* balloon)
{
    // Without this test, setting the balloon already held would delete it.
    if (balloon == m_balloon)
        return;
    delete m_balloon;
    m_balloon = balloon;
}
