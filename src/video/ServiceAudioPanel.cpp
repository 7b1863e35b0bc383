#include "video/ServiceAudioPanel.h"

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

ServiceAudioPanel::ServiceAudioPanel(IPanelHost& host, Orv& orv, QObject* parent)
    : ServicePanel(host, orv, parent)
{
    initializeToolbarButton();
    connect(&orv, &Orv::serviceButtonsChecked, this, [this](bool audio, bool) { setButtonState(audio); });
    connect(&orv, &Orv::serviceAudioButtonChanged, this, [this](bool enable, bool toggled) {
        setButtonState(toggled);
        m_audioButtonEnabled = enable;
    });
}

bool ServiceAudioPanel::canShowInMainWindow() const
{
    return linkedInSession() && sessionFeatures(m_orv).isAudioServiceEnabled() &&
           (Orv::isPresenter() || m_audioButtonEnabled);
}

QString ServiceAudioPanel::getToolbarTooltip() const
{
    return QObject::tr("Voice Conferencing");
}

void ServiceAudioPanel::onApplicationStateChanged(unsigned state)
{
    ServicePanel::onApplicationStateChanged(state);
    if (state == ApplicationState::STATE_IDLE)
        m_audioButtonEnabled = false;
}

void ServiceAudioPanel::join(bool other)
{
    video::ApplicationVideo::Instance()->sendBridgeJoin(true, other);
}
