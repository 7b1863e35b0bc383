#pragma once

#include "base/Array.h"
#include "base/String.h"

#include <QObject>
#include <QRect>
#include <QSharedPointer>
#include <QString>

#include <qwindowdefs.h>

class VideoFrame;

namespace session::communicator {

/// What the presenter side tells the controller besides the session events, which reach the controller through the
/// session communicator's own listener. Every callback has a do-nothing default. The thread is named for each.
class IProviderEventListener {
public:
    virtual ~IProviderEventListener() = default;

    /// Screen thread, for every frame before it is encoded; `changed` is in frame coordinates.
    virtual void onFilterScreen(VideoFrame* frame, Array<QRect, int>& changed)
    {
        Q_UNUSED(frame);
        Q_UNUSED(changed);
    }
    /// Control thread: whether a remote click at (x, y), in root coordinates, must be dropped.
    virtual bool onFilterRemoteControlClicks(int x, int y)
    {
        Q_UNUSED(x);
        Q_UNUSED(y);
        return false;
    }
    virtual void onViewerClickPointerCreated(WId window) { Q_UNUSED(window); }
    virtual void onViewerClickPointerDeleted(WId window) { Q_UNUSED(window); }
    /// Screen thread: the viewers were told that the presenter paused.
    virtual void onPauseResponseSent() {}
    virtual void onSwitchPresenterNotSupported() {}
    /// Control thread, or the GUI thread when the presenter took control back with a hot key.
    virtual void onRemoteControlStopped() {}
    /// Control thread: a viewer asks for remote control.
    virtual void onRequestRemoteControl(int viewerId) { Q_UNUSED(viewerId); }
    virtual void onFilesDropped(Array<String, int>& files) { Q_UNUSED(files); }
    virtual void onPassGUIEvent(int kind, const QSharedPointer<QObject>& data)
    {
        Q_UNUSED(kind);
        Q_UNUSED(data);
    }
    /// Screen thread: the screen cannot be captured, for the reason given; viewers are told the presenter paused.
    virtual void onCaptureUnavailable(const QString& reason) { Q_UNUSED(reason); }
};

} // namespace session::communicator
