/*
 * Switches the local user between presenting and watching by starting or attaching one side only
 * after the other has let go. Both sides are built once and live as long as the service; two flags
 * record which one is active, so repeated starts and stops do nothing. While watching, the
 * viewer's side listens to the session communicator, and detaching hands that place back to the
 * event poster. Settings and preferences are pushed into the presenter's side before it starts and
 * again when they change.
 */
#include "controller/SessionRoles.h"

#include "base/Log.h"
#include "controller/Orv.h"
#include "controller/SessionEventPoster.h"
#include "controller/SessionSettingsService.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/communicator/SessionCommunicatorController.h"
#include "session/presenter/ProviderCommunicator.h"
#include "session/presenter/ScreenStreamer.h"
#include "session/viewer/ViewerCommunicator.h"
#include "settings/ProfileConfigurationPreferences.h"
#include "settings/SessionSettings.h"
#include "settings/ViewerFeatures.h"

#include <QFileInfo>
#include <QImage>

#include <chrono>

namespace controller {

SessionRoles::SessionRoles(Orv& orv)
    : m_orv(orv)
    , m_presenter(std::make_unique<session::communicator::ProviderCommunicator>(orv.sessionCommunicator()))
    , m_viewer(std::make_unique<session::communicator::ViewerCommunicator>())
{
    m_presenter->setEventListener(&orv.sessionEventPoster());
    m_viewer->setEventListener(&orv.sessionEventPoster());
}

// Stops the presenter's side whatever the flag says. The viewer's side is detached before it is
// stopped, so that the session communicator gets the poster back as its listener.
SessionRoles::~SessionRoles()
{
    m_presenter->stopCommunicator(true);
    detachViewer();
    m_viewer->stopCommunicator(true);
}

void SessionRoles::resetSessionState()
{
    stopPresenter();
    detachViewer();
    m_state = State{};
}

void SessionRoles::attachViewer(bool startOver)
{
    stopPresenter();
    if (m_state.viewing)
        return;
    // Detaching does not stop this communicator, so from the second attachment on it is started
    // again without a stop in between.
    m_viewer->startCommunicator();
    // While attached the viewer's side is the session's listener and passes every callback on to the poster.
    m_viewer->attach(m_orv.sessionController().getSessionCommunicator(), startOver);
    m_state.viewing = true;
}

void SessionRoles::detachViewer()
{
    if (!m_state.viewing)
        return;
    m_viewer->detach();
    // Without this, session events would no longer reach the controller once the viewer's side has
    // let go.
    m_orv.sessionCommunicator().setEventListener(&m_orv.sessionEventPoster());
    m_state.viewing = false;
}

// When the start fails, the viewer's side is already detached, so neither side is active. A call
// while presenting returns true without looking at `need` again.
bool SessionRoles::startPresenter(session::communicator::ProviderCommunicator::CaptureNeed need)
{
    detachViewer();
    if (m_state.presenting)
        return true;
    m_presenter->frameFilter().setPictureQuality(
        m_orv.sessionCommunicator().getSessionSettings().getPictureQualityValue());
    // The Preferences' scale holds from the first frame.
    m_presenter->setZoomPercent(m_orv.sessionSettings().preferences().getZoomPercent());
    if (!m_presenter->startCommunicator(need))
        return false;
    m_state.presenting = true;
    return true;
}

void SessionRoles::stopPresenter()
{
    if (!m_state.presenting)
        return;
    m_presenter->stopCommunicator(true);
    m_state.presenting = false;
}

void SessionRoles::showWelcomePicture(const QString& fileName, int seconds)
{
    QImage picture;
    if (seconds > 0 && !fileName.isEmpty() && QFileInfo(fileName).isAbsolute() && !picture.load(fileName))
        logWarning("Orv::showWelcomePicture: %1 is no picture", fileName);
    // Without a picture this ends one that a previous session may still be showing.
    session::view::FrameFilter& filter = m_presenter->frameFilter();
    // A null picture forces the time to zero: 5 seconds with an unreadable file becomes an empty
    // picture for 0 seconds.
    filter.setWelcomePicture(picture, std::chrono::seconds(picture.isNull() ? 0 : seconds));
    filter.startWelcome();
}

void SessionRoles::refreshScreen()
{
    if (Orv::isPresenter())
        m_presenter->streamer().startOver();
    else
        m_viewer->forceScreenInit();
}

void SessionRoles::applySessionSettings()
{
    auto& settings = m_orv.sessionCommunicator().getSessionSettings();
    m_presenter->setViewerClicksAllowed(settings.getViewerFeatures()->isPointerAllowed());
    m_presenter->setUseBuildupScreen(settings.getProfileConfigurationPreferences()->isInstantScreenBuildupEnabled());
    m_presenter->frameFilter().setPictureQuality(settings.getPictureQualityValue());
    // The scale is set only when it differs, so a settings change that leaves it at, say, 75 does
    // not touch the presenter's zoom.
    if (const int zoom = m_orv.sessionSettings().preferences().getZoomPercent(); zoom != m_presenter->zoomPercent())
        m_presenter->setZoomPercent(zoom);
}

} // namespace controller
