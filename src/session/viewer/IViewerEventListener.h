#pragma once

#include "base/Array.h"
#include "session/communicator/ISessionEventListener.h"

#include <QString>

namespace session::communicator {

class ViewerCommunicator;

/// What the viewer's side reports to the controller, besides the session's own events.
///
/// Threads: the control-channel thread raises the remote-control and extended-viewer callbacks, the screen-channel
/// thread `onScreenReceived`, the viewer window `onConfirmCloseViewer` and `onFilesDropped` on the GUI thread; the
/// session callbacks come on the session communicator's thread. An implementation carries GUI work over itself.
class IViewerEventListener : public ISessionEventListener {
    Q_OBJECT

public:
    using ISessionEventListener::ISessionEventListener;
    ~IViewerEventListener() override;

    /// A whole screen was received; `first` for the first one since the viewer started over.
    virtual void onScreenReceived(bool first) = 0;
    /// The user closes the viewer window.
    virtual void onConfirmCloseViewer() = 0;
    virtual void onRemoteControlStarted() = 0;
    virtual void onRemoteControlStopped() = 0;
    virtual void onRemoteControlDenied() = 0;
    virtual void onExtendedViewerJoinOK(int hubId, int viewerId) = 0;
    virtual void onExtendedViewerJoinDeny(int hubId, int reasonCode, const QString& reason) = 0;
    virtual void onDisconnectExtendedViewer(int serverId) = 0;
    /// Local files dropped on the viewer window, in drop order.
    virtual void onFilesDropped(Array<QString, int>& paths) = 0;

    /// The communicator this listener serves, as `ViewerCommunicator::setEventListener` links it; null before.
    ViewerCommunicator* getCommunicator() const { return m_communicator; }
    void setCommunicator(ViewerCommunicator* communicator) { m_communicator = communicator; }

private:
    ViewerCommunicator* m_communicator = nullptr;
};

} // namespace session::communicator
