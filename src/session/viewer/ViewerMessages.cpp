#include "session/viewer/ViewerMessages.h"

#include "session/wire/MessageIds.h"
#include "session/wire/Text.h"

namespace session::view {

using communicator::channel::PData;
namespace control = communicator::channel::control;
namespace screen = communicator::channel::screen;

namespace {

void appendUint16(PData& message, int value)
{
    message.append(static_cast<unsigned char>((value >> 8) & 0xFF));
    message.append(static_cast<unsigned char>(value & 0xFF));
}

void appendParty(PData& message, int partyId)
{
    message.append(QByteArray::number(partyId).constData());
}

/// A party id as decimal text; 0 for anything else.
int readParty(ByteReader& in)
{
    bool ok = false;
    const int id = in.readText().toByteArray().toInt(&ok);
    return ok ? id : 0;
}

} // namespace

QSharedPointer<PData> ScreenRequest::toMessage() const
{
    auto message = QSharedPointer<PData>::create(command);
    message->append(sequence);
    return message;
}

std::optional<ScreenPause> ScreenPause::read(const PData& message)
{
    ByteReader in = message.reader();
    if (in.readUint8() != screen::RESP_SCREEN_PAUSE)
        return std::nullopt;
    ScreenPause pause;
    pause.echo = in.readUint8();
    pause.reason = in.readUint8();
    if (!in.ok())
        return std::nullopt;
    const QByteArrayView hex = in.readText();
    if (in.ok())
        pause.text = tools::Text::decode(QString::fromLatin1(hex));
    return pause;
}

std::optional<MouseInfo> MouseInfo::read(const PData& message)
{
    ByteReader in = message.reader();
    if (in.readUint8() != control::RESP_MOUSE_INFO)
        return std::nullopt;
    MouseInfo info;
    info.position.setX(in.readUint16());
    info.position.setY(in.readUint16());
    info.cursorId = in.readUint32();
    if (!in.ok())
        return std::nullopt;
    return info;
}

std::optional<CursorShape> CursorShape::read(QByteArrayView payload)
{
    // Larger shapes are no pointer.
    constexpr int kMaxSide = 256;
    ByteReader in(payload);
    CursorShape shape;
    shape.id = in.readUint32();
    shape.type = in.readUint8();
    const int width = in.readUint16();
    const int height = in.readUint16();
    shape.hotSpot.setX(in.readUint16());
    shape.hotSpot.setY(in.readUint16());
    if (!in.ok() || width < 1 || height < 1 || width > kMaxSide || height > kMaxSide ||
        in.remaining() < width * height * 4)
        return std::nullopt;
    shape.image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(shape.image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = in.readUint32();
    }
    return shape;
}

QByteArray CursorShape::requestPayload(std::uint32_t id)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((id >> (24 - 8 * i)) & 0xFF);
    return bytes;
}

std::optional<PartyNotice> PartyNotice::read(const PData& message)
{
    ByteReader in = message.reader();
    PartyNotice notice;
    notice.command = in.readUint8();
    notice.partyId = readParty(in);
    if (!in.ok())
        return std::nullopt;
    return notice;
}

QSharedPointer<PData> PartyNotice::toMessage() const
{
    auto message = QSharedPointer<PData>::create(command);
    appendParty(*message, partyId);
    return message;
}

QSharedPointer<PData> RemoteInput::toMessage() const
{
    auto message = QSharedPointer<PData>::create(static_cast<unsigned char>(control::REQ_REMOTE_CONTROL_INFO));
    appendParty(*message, partyId);
    for (const RemoteInputEvent& event : events) {
        message->append(event.kind);
        message->append(event.flags);
        appendUint16(*message, event.position.x());
        appendUint16(*message, event.position.y());
        appendUint16(*message, event.value);
    }
    return message;
}

std::optional<RemoteInput> RemoteInput::read(const PData& message)
{
    constexpr int kEventSize = 8;
    ByteReader in = message.reader();
    if (in.readUint8() != control::REQ_REMOTE_CONTROL_INFO)
        return std::nullopt;
    RemoteInput input;
    input.partyId = readParty(in);
    if (!in.ok() || in.remaining() % kEventSize != 0)
        return std::nullopt;
    while (!in.atEnd()) {
        RemoteInputEvent event;
        event.kind = static_cast<RemoteInputEvent::Kind>(in.readUint8());
        event.flags = in.readUint8();
        event.position.setX(in.readUint16());
        event.position.setY(in.readUint16());
        event.value = static_cast<std::int16_t>(in.readUint16());
        input.events.append(event);
    }
    return input;
}

QSharedPointer<PData> ViewerClick::toMessage() const
{
    auto message = QSharedPointer<PData>::create(static_cast<unsigned char>(control::NOTIFY_VIEWER_CLICK));
    appendParty(*message, partyId);
    appendUint16(*message, position.x());
    appendUint16(*message, position.y());
    return message;
}

} // namespace session::view
