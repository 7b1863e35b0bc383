#include "video/ServicePanel.h"

#include "controller/Orv.h"
#include "ui/shell/ApplicationState.h"
#include "ui/shell/IPanelHost.h"
#include "video/ApplicationVideo.h"

ServicePanel::ServicePanel(IPanelHost& host, Orv& orv, QObject* parent)
    : Panel(host, parent)
    , m_orv(orv)
{
}

bool ServicePanel::linkedInSession() const
{
    if (ApplicationState::isIdle() || !video::ApplicationVideo::hasInstance())
        return false;
    const QSharedPointer<video::ApplicationVideo> client = video::ApplicationVideo::Instance();
    return client->isBridgeInitialized() && client->isBridgeConnected();
}

void ServicePanel::showPanel()
{
    setButtonState(true);
    const QSharedPointer<Panel> other = host().getPanel(otherService());
    join(other && other->canShowInMainWindow() && other->getButtonState());
}

void ServicePanel::onApplicationStateChanged(unsigned state)
{
    if (state == ApplicationState::STATE_IDLE)
        setButtonState(false);
}
