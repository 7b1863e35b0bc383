#include "controller/ChatPayload.h"

#include "controller/ModuleText.h"
#include "session/wire/WireNumbers.h"

namespace controller {

QString ChatPayload::header(const QString& ownName, const QString& recipientName)
{
    if (recipientName.isEmpty())
        return QStringLiteral("[%1] ").arg(ownName);
    return QStringLiteral("[%1 @%2] ").arg(ownName, recipientName);
}

QString ChatPayload::message(const QString& header, const QString& text)
{
    return QString::number(header.size()) + header + text;
}

QByteArray ChatPayload::write(int recipientId, const QString& color, const QString& message)
{
    QByteArray bytes;
    session::communicator::channel::wire::appendUint32(bytes, static_cast<std::uint32_t>(recipientId));
    bytes += ModuleText::write(color + message);
    return bytes;
}

} // namespace controller
