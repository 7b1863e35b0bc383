#pragma once

#include "controller/IControllerService.h"

class Orv;

namespace controller {

class ControllerEvent;

/// Whether viewers may chat with each other, as the presenter decides. GUI thread.
class ChatService : public IControllerService {
public:
    struct State {
        bool groupChatAllowed = true;

        bool operator==(const State&) const = default;
    };

    explicit ChatService(Orv& orv);
    ~ChatService() override;

    const State& state() const { return m_state; }

    void addRoutes(EventRoutes& routes) override;
    void resetSessionState() override;

    /// The presenter's choice, told to everyone.
    void setGroupChatStatus(bool allowed);
    /// What the chat panel offers: whether group chat is on, and whether the local user may switch it.
    void setGroupChatMenuStatus(bool allowed, bool userCan);
    /// Answers a newcomer's question with the current choice.
    void onCheckGroupChatStatus(int sender);

private:
    void onGroupChat(const ControllerEvent& event, bool allowed);

    Orv& m_orv;
    State m_state;
};

} // namespace controller
