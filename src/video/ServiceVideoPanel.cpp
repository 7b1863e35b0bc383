#include "video/ServiceVideoPanel.h"

#include "controller/Orv.h"
#include "session/communicator/SessionCommunicator.h"
#include "settings/SessionSettings.h"
#include "settings/UserFeatures.h"
#include "ui/shell/ApplicationState.h"
#include "video/ApplicationVideo.h"

namespace {

const session::settings::features::UserFeatures& sessionFeatures(Orv& orv)
{
    return *orv.sessionCommunicator().getSessionSettings().getUserFeatures();
}

} // namespace

ServiceVideoPanel::ServiceVideoPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : ServicePanel(host, orv, parent)
{
    initializeToolbarButton();
    connect(&orv, &Orv::serviceButtonsChecked, this, [this](bool, bool video) { setButtonState(video); });
}

bool ServiceVideoPanel::canShowInMainWindow() const
{
    return linkedInSession() && sessionFeatures(m_orv).isVideoServiceEnabled();
}

QString ServiceVideoPanel::getToolbarTooltip() const
{
    return QObject::tr("Video Conferencing");
}

void ServiceVideoPanel::join(bool other)
{
    video::ApplicationVideo::Instance()->sendBridgeJoin(other, true);
}
