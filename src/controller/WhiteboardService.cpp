#include "controller/WhiteboardService.h"

#include "controller/ControllerEvent.h"
#include "controller/EventRoutes.h"
#include "controller/Orv.h"
#include "controller/SessionRoles.h"
#include "session/communicator/SessionCommunicator.h"
#include "session/presenter/ProviderCommunicator.h"

#include <QGuiApplication>
#include <QScreen>

namespace controller {

WhiteboardService::WhiteboardService(Orv& orv)
    : m_orv(orv)
{
}

WhiteboardService::~WhiteboardService() = default;

void WhiteboardService::addRoutes(EventRoutes& routes)
{
    routes.add(EVENT_WHITEBOARD_ENABLED, [this](const ControllerEvent& event) {
        if (fromPresenter(event) && !Orv::isPresenter())
            emit drawingGranted();
    });
    routes.add(EVENT_WHITEBOARD_DISABLED, [this](const ControllerEvent& event) {
        if (fromPresenter(event) && !Orv::isPresenter())
            emit drawingRevoked();
    });
    routes.add(EVENT_WHITEBOARD_OBJECT, [this](const ControllerEvent& event) {
        if (Orv::isPresenter() && event.sender() != 0 && event.sender() != m_orv.getParticipantID())
            emit objectReceived(event.sender(), event.payload());
    });
    routes.add(EVENT_WHITEBOARD_POINTER_NEW, [this](const ControllerEvent& event) {
        if (fromPresenter(event) && !Orv::isPresenter())
            emit pointerAcknowledged();
    });
}

void WhiteboardService::resetSessionState()
{
    m_whiteboard = QImage();
    m_annotation = {};
    pushOverlays();
    emit sessionCleared();
}

bool WhiteboardService::fromPresenter(const ControllerEvent& event) const
{
    return event.sender() != 0 && event.sender() == m_orv.sessionCommunicator().getPresenterId();
}

void WhiteboardService::setWhiteboardImage(const QImage& image)
{
    m_whiteboard = image;
    pushOverlays();
}

void WhiteboardService::setAnnotationImage(const session::view::overlay::Image& image)
{
    m_annotation = image;
    pushOverlays();
}

void WhiteboardService::setOverlaysCaptured(bool captured)
{
    if (captured == m_overlaysCaptured)
        return;
    m_overlaysCaptured = captured;
    pushOverlays();
}

void WhiteboardService::pushOverlays()
{
    QList<session::view::overlay::Image> overlays;
    if (!m_overlaysCaptured) {
        if (!m_whiteboard.isNull())
            overlays.append({m_whiteboard, kWhiteboardOpacity});
        if (!m_annotation.isNull())
            overlays.append(m_annotation);
    }
    m_orv.roles().presenter().setOverlays(overlays);
}

QPoint WhiteboardService::captureOffset() const
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QPoint desktop = screen == nullptr ? QPoint() : screen->virtualGeometry().topLeft();
    return m_orv.roles().presenter().streamer().sharedArea().topLeft() - desktop;
}

int WhiteboardService::presenterZoomPercent() const
{
    return m_orv.roles().presenter().zoomPercent();
}

} // namespace controller
