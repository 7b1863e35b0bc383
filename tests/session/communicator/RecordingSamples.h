#pragma once

#include <QByteArray>

namespace test {

// Messages as the recorder sees them, shared by the tests and the program they kill.

/// A module message from party 7 to party 9: [40][module][sender NUL][recipient NUL][NUL][payload].
inline QByteArray moduleMessage(unsigned char module, const QByteArray& payload)
{
    return QByteArray("\x28") + char(module) +
           QByteArray("7\0"
                      "9\0"
                      "\0",
                      5) +
           payload;
}

/// A cursor shape, module message 225; distinct ids give distinct shapes.
inline QByteArray cursorShape(unsigned char id)
{
    QByteArray payload(4 * 16 * 16, char(id));
    payload.prepend(QByteArray("\0\0\0", 3) + char(id));
    return moduleMessage(225, payload);
}

/// RESP_MOUSE_INFO at (x, y).
inline QByteArray mouseInfo(unsigned char x, unsigned char y)
{
    return QByteArray("\x0b\0", 2) + char(x) + QByteArray(1, '\0') + char(y) + QByteArray("\0\0\0\x01", 4);
}

/// RESP_SCREEN_INFO, the screen header.
inline QByteArray screenInfo()
{
    return QByteArray("\xe9\x07\x80\x04\x38\x5a\x00", 7);
}

/// A SCREEN message of `command` with `size` bytes after it, a pattern that zlib shrinks.
inline QByteArray screenData(unsigned char command, int size)
{
    QByteArray message(1, char(command));
    for (int i = 0; i < size; ++i)
        message += char(i % 7);
    return message;
}

inline const unsigned char* bytesOf(const QByteArray& message)
{
    return reinterpret_cast<const unsigned char*>(message.constData());
}

} // namespace test
