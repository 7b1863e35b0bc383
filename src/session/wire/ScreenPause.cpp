#include "session/wire/ScreenPause.h"

#include "session/wire/MessageIds.h"
#include "session/wire/Text.h"

#include <algorithm>
#include <cctype>

namespace session::communicator::channel {

namespace {

bool isHexText(QByteArrayView text)
{
    return text.size() % 4 == 0 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
}

} // namespace

std::optional<ScreenPause> ScreenPause::read(ByteReader in)
{
    ScreenPause pause;
    const unsigned char command = in.readUint8();
    pause.echo = in.readUint8();
    pause.reason = in.readUint8();
    const QByteArrayView text = in.readText();
    if (!in.ok() || command != screen::RESP_SCREEN_PAUSE || !isHexText(text))
        return std::nullopt;
    pause.text = tools::Text::decode(QString::fromLatin1(text));
    return pause;
}

QByteArray ScreenPause::toBytes() const
{
    QByteArray bytes;
    bytes.append(char(screen::RESP_SCREEN_PAUSE));
    bytes.append(char(echo));
    bytes.append(char(reason));
    bytes.append(tools::Text::encode(text).toLatin1());
    bytes.append('\0');
    return bytes;
}

} // namespace session::communicator::channel
