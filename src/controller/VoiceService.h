#pragma once

#include "controller/IControllerService.h"

class Orv;

namespace controller {

class ControllerEvent;

/// The voice conference as far as the session controller leads it: who leads it and whether the local user is in
/// it. The voice engine and its panel plug in here. GUI thread.
class VoiceService : public IControllerService {
public:
    struct State {
        /// The local user leads the voice conference (whoever presents does).
        bool master = false;
        /// The local user takes part in the voice conference.
        bool joined = false;

        bool operator==(const State&) const = default;
    };

    explicit VoiceService(Orv& orv);
    ~VoiceService() override;

    const State& state() const { return m_state; }

    void addRoutes(EventRoutes& routes) override;
    void resetSessionState() override;

    void setMaster(bool master);
    void setJoined(bool joined);
    /// Leaves the voice conference when the local user is in it.
    void leave();

private:
    void onAudioCommand(const ControllerEvent& event);

    Orv& m_orv;
    State m_state;
};

} // namespace controller
