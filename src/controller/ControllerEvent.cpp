#include "controller/ControllerEvent.h"

#include <utility>

namespace controller {

ControllerEvent::ControllerEvent(int code, quint64 w, quint64 l)
    : QEvent(eventType())
    , m_code(code)
    , m_w(w)
    , m_l(l)
{
}

ControllerEvent::~ControllerEvent() = default;

QEvent::Type ControllerEvent::eventType()
{
    // A function-local static: registered once, by whichever thread asks first.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

ControllerEvent& ControllerEvent::setSender(int sender)
{
    m_sender = sender;
    return *this;
}

ControllerEvent& ControllerEvent::setPayload(QByteArray payload)
{
    m_payload = std::move(payload);
    return *this;
}

ControllerEvent& ControllerEvent::setText(QString text)
{
    m_text = std::move(text);
    return *this;
}

} // namespace controller
