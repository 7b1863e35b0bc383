#pragma once

#include "controller/IControllerService.h"
#include "session/presenter/ProviderCommunicator.h"

#include <QString>

#include <memory>

class Orv;

namespace session::communicator {
class ViewerCommunicator;
} // namespace session::communicator

namespace controller {

/// The two sides the local user can take in a session: the presenter's (capture, stream, remote-control input) and
/// the viewer's (screen, pointer, own input). At most one consumes the session's messages at a time; switching the
/// presenter role moves the user from one to the other. GUI thread.
class SessionRoles : public IControllerService {
public:
    struct State {
        /// The presenter's side runs.
        bool presenting = false;
        /// The viewer's side is attached to the session.
        bool viewing = false;

        bool operator==(const State&) const = default;
    };

    explicit SessionRoles(Orv& orv);
    ~SessionRoles() override;

    const State& state() const { return m_state; }
    session::communicator::ProviderCommunicator& presenter() { return *m_presenter; }
    session::communicator::ViewerCommunicator& viewer() { return *m_viewer; }

    void addRoutes(EventRoutes&) override {}
    /// Both sides stop; the session reports to the controller directly again.
    void resetSessionState() override;

    /// The viewer's side takes the session's messages; `startOver` when it takes over from the presenter's side,
    /// which announces no new channel.
    void attachViewer(bool startOver);
    void detachViewer();
    /// The presenter's side takes over: the viewer's side lets go first. Nothing is shared until the user chooses.
    /// Whether the presenter's side runs: with `CaptureNeed::Required` it does not where the screen cannot be
    /// captured, and `presenter().captureSupport()` tells why.
    bool startPresenter(session::communicator::ProviderCommunicator::CaptureNeed need);
    void stopPresenter();
    /// The account's welcome picture, from the file `fileName`, covers the creator's shared screen for `seconds`
    /// from now on. A missing or unreadable file, a relative name (the mark of a picture still to be fetched) or
    /// no time shows nothing, and ends a picture that an earlier session left showing.
    void showWelcomePicture(const QString& fileName, int seconds);
    /// The session's settings arrived or changed: the presenter's side follows the viewers' pointer permission and
    /// the screen build-up choice.
    void applySessionSettings();
    /// A fresh full screen for a recording that begins: a presenter sends one, a viewer asks for one. Once: the
    /// recorder's own asks while it waits go to the viewer's side only, as a presenter's pause or failed capture
    /// answers every full screen with a notice that would ask again.
    void refreshScreen();

private:
    Orv& m_orv;
    State m_state;
    std::unique_ptr<session::communicator::ProviderCommunicator> m_presenter;
    std::unique_ptr<session::communicator::ViewerCommunicator> m_viewer;
};

} // namespace controller
