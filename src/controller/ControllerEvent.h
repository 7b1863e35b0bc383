#pragma once

#include <QByteArray>
#include <QEvent>
#include <QString>

namespace controller {

/// One event for the controller, made on any thread and handled on the GUI thread.
///
/// It carries everything its handler reads: the two numbers, the participant who sent the message behind it, and
/// copies of the payload and of any text (a reason, the lounge's session description). Nothing is left in a slot
/// that a later event could overwrite, and nothing points into a buffer that belongs to the poster. Posted with
/// `QCoreApplication::postEvent`, the event loop owns and deletes it.
class ControllerEvent : public QEvent {
public:
    explicit ControllerEvent(int code, quint64 w = 0, quint64 l = 0);
    ~ControllerEvent() override;

    /// The one type of every controller event, registered with Qt by the first call from any thread.
    static QEvent::Type eventType();

    int code() const { return m_code; }
    quint64 w() const { return m_w; }
    quint64 l() const { return m_l; }

    /// The participant whose message caused the event; 0 when no message did.
    int sender() const { return m_sender; }
    ControllerEvent& setSender(int sender);
    /// A copy of the message's payload.
    const QByteArray& payload() const { return m_payload; }
    ControllerEvent& setPayload(QByteArray payload);
    ControllerEvent& setText(QString text);
    const QString& text() const { return m_text; }

private:
    int m_code;
    quint64 m_w;
    quint64 m_l;
    int m_sender = 0;
    QByteArray m_payload;
    QString m_text;
};

} // namespace controller
