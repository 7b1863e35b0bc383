#pragma once

#include <QByteArray>
#include <QString>

namespace controller {

/// The writer of a chat line as it travels to one recipient; `ChatTextEvent` and `ChatService::parseChatLine` read it.
///
/// Bytes 0-3 hold the recipient's id, big-endian; then come the UTF-16LE units of the colour ("#rrggbb"), of the
/// header's length in decimal, of the header ("[name] " or "[name @recipient] ") and of the message, and one 0 unit.
class ChatPayload {
public:
    ChatPayload() = delete;

    /// "[own] " to everyone (`recipientName` empty), "[own @recipient] " to one participant.
    static QString header(const QString& ownName, const QString& recipientName);
    /// The header's length in decimal, the header and the message: what follows the colour.
    static QString message(const QString& header, const QString& text);
    static QByteArray write(int recipientId, const QString& color, const QString& message);
};

} // namespace controller
