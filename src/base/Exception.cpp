#include "base/Exception.h"

#include <cerrno>

bool Exception::setErrorMessage(const QString& message)
{
    if (message.isEmpty())
        return false;
    m_message = message;
    return true;
}

bool Exception::setReason(const QString& reason)
{
    if (reason.isEmpty())
        return false;
    m_reason = reason;
    return true;
}

bool Exception::setCode(const int& code)
{
    m_code = code;
    return true;
}

SocketException::SocketException()
    : m_errorNumber(errno)
{
    m_message = excSocketSender;
}
