#pragma once

#include "controller/IControllerService.h"

#include <QString>

#include <optional>

class Orv;

namespace controller {

class ControllerEvent;

/// What the presenter tells the viewers in words: whether they may chat with each other, the chat lines, and links
/// pushed to them. GUI thread.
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

    /// The presenter's choice, told to everyone the chat panel offers as a recipient (`tellGroupChatStatus`), when
    /// the panel can be shown: a new presenter's viewers learn what it allows.
    void setGroupChatStatus(bool allowed);
    /// The choice as the chat panel's own switch made it; the panel tells the recipients itself.
    void storeGroupChatStatus(bool allowed);
    /// What the chat panel offers: whether group chat is on, and whether the local user may switch it.
    void setGroupChatMenuStatus(bool allowed, bool userCan);
    /// Answers a newcomer's question with the current choice.
    void onCheckGroupChatStatus(int sender);

    /// One line of a chat as it travels: "#rrggbb", the header's length in decimal, then the header (which starts
    /// with "[") and the message.
    struct ChatLine {
        /// "#" and six hexadecimal digits; black when the sender's was anything else.
        QString color;
        /// Escaped for the chat history's HTML.
        QString header;
        QString message;
    };
    /// The longest message a received line keeps: what the chat's input field lets anyone type.
    static constexpr qsizetype kMaxMessageLength = 2000;
    /// The longest header a received line keeps: a time and the longest screen name, with room to spare.
    static constexpr qsizetype kMaxHeaderLength = 320;

    /// The pieces as the splitting yields them: a peer's odd text is still shown. A header length that is no number
    /// counts as 0; without a "[" after the colour the header is empty. A peer decides how long its line is, so the
    /// header and the message are cut to their limits.
    static ChatLine parseChatLine(const QString& text);
    /// A received line: handed to the chat panel as `chatText`.
    void onChatText(const QString& text, int sender);

private:
    void onGroupChat(const ControllerEvent& event, bool allowed);
    void onUrlPush(const ControllerEvent& event);

    Orv& m_orv;
    State m_state;
};

} // namespace controller
