#pragma once

#include "controller/IControllerService.h"

#include <QString>

class Orv;

namespace controller {

class ControllerEvent;

/// The telephone conference of the running session: the dial-in text the organizer shares and who announced that a
/// telephone conference runs. GUI thread.
class TelephoneService : public IControllerService {
public:
    struct State {
        /// The participant who announced the running telephone conference; -1 while none runs.
        int announcerId = -1;
        /// The dial-in information of the session; empty until received.
        QString callInfo;

        bool operator==(const State&) const = default;
    };

    explicit TelephoneService(Orv& orv);
    ~TelephoneService() override;

    const State& state() const { return m_state; }
    const QString& getConferenceCallInfo() const { return m_state.callInfo; }
    /// The dial-in text of a planned meeting, given with its start.
    void setConferenceCallInfo(const QString& text) { m_state.callInfo = text; }

    void addRoutes(EventRoutes& routes) override;
    void resetSessionState() override;

private:
    void onCallInfoExists(const ControllerEvent& event);
    void onTelcoStartedReceived(const ControllerEvent& event);
    void onTelcoEndedReceived(const ControllerEvent& event);

    Orv& m_orv;
    State m_state;
};

} // namespace controller
