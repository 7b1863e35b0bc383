#pragma once

#include "base/PolimorfEvent.h"

#include <QByteArrayView>
#include <QString>

namespace controller {

/// A chat line, carried to the GUI thread, where the chat service reads it.
///
/// The payload starts with the recipient's id (32-bit big-endian), then the text as a module text. A payload of four
/// bytes or fewer carries id 0 and no text.
class ChatTextEvent : public PolimorfEvent {
public:
    ChatTextEvent(int sender, QByteArrayView payload);
    ~ChatTextEvent() override;

    int chatId() const { return m_chatId; }
    const QString& text() const { return m_text; }
    int sender() const { return m_sender; }

    void executeEvent() override;

private:
    int m_sender;
    int m_chatId = 0;
    QString m_text;
};

} // namespace controller
