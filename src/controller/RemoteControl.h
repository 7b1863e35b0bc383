#pragma once

#include "controller/IControllerService.h"

#include <QByteArray>
#include <QString>

class Orv;

namespace controller {

class ControllerEvent;

/// Remote control of the presenter's keyboard and mouse by one viewer at a time, and the watch requests a viewer
/// answers. GUI thread.
///
/// Only the presenter grants control, and only the holder's key combinations are replayed. The input itself goes
/// through the presenter's side of the session, which the controller drives.
class RemoteControl : public IControllerService {
public:
    struct State {
        /// The viewer who controls the local presenter; 0 when nobody does or the local user does not present.
        int holderId = 0;
        /// The local viewer controls the presenter.
        bool viewerHasControl = false;
        /// The local viewer has confirmed a watch request; later ones are answered "already confirmed".
        bool watchConfirmed = false;

        bool operator==(const State&) const = default;
    };

    explicit RemoteControl(Orv& orv);
    ~RemoteControl() override;

    const State& state() const { return m_state; }

    void addRoutes(EventRoutes& routes) override;
    void resetSessionState() override;

    /// The presenter's answer to a viewer who asked for control. Granting fails, with a notice, when the viewer has
    /// left or the local user no longer presents.
    void grantRemoteControl(int participant);
    void denyRemoteControl(int participant);
    /// Takes control back; `notify` shows the notice. The notice shows once, however the stop is reported.
    /// The viewer in control pressed Alt+F4 in the viewer window: the combination goes to the presenter, whose
    /// client does not replay it.
    void sendAltF4ToPresenter();
    void stopRemoteControl(bool notify);
    /// Tells `recipient` who holds control: "id;start;m" or "id;stop;m" (the platform letter is fixed).
    void sendRemoteStatusToSelectedParticipant(int recipient, int holder, bool started);
    /// The local viewer asks the presenter for control.
    void askForRemoteControl();
    void onParticipantLeft(int participant);
    /// Text the local user copied goes to the other side of remote control, while there is one.
    void shareClipboard(const QString& hexText);

private:
    void onPRemoteControlStopped(const ControllerEvent& event);
    void onAskGiveRemoteControl(const ControllerEvent& event);
    void onVRemoteControlStarted(const ControllerEvent& event);
    void onVRemoteControlDenied(const ControllerEvent& event);
    void onWatchOrWatchControl(const ControllerEvent& event);
    /// Takes the picture quality that a watch request's parameters ask for; anything else in them is ignored.
    void applyOrganizerParameters(const QByteArray& payload);
    void onRemoteControl(const ControllerEvent& event);
    void onRemoteKeyboardCombination(const ControllerEvent& event);

    void setHolder(int participant);
    /// Everyone, the local participant included, learns that control began or ended.
    void announce(int holder, bool started);

    Orv& m_orv;
    State m_state;
};

} // namespace controller
