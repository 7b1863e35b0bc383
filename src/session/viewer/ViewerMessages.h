#pragma once

#include "session/wire/PData.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSharedPointer>
#include <QString>

#include <cstdint>
#include <optional>

namespace session::view {

// The messages of the viewer's channels besides the screen stream itself. Big-endian; party ids are decimal text and
// a NUL; coordinates are pixels of the last screen header.

/// REQ_FULL_SCREEN or REQ_SCREEN_UPDATES: [command][sequence]. Every answer echoes the sequence byte.
struct ScreenRequest {
    unsigned char command = 0;
    unsigned char sequence = 0;

    QSharedPointer<communicator::channel::PData> toMessage() const;
};

/// RESP_SCREEN_PAUSE: [238][echo][reason][the presenter's text, hexadecimal UTF-16, NUL].
struct ScreenPause {
    unsigned char echo = 0;
    unsigned char reason = 0;
    QString text;

    /// Empty without the reason; a missing text reads as empty.
    static std::optional<ScreenPause> read(const communicator::channel::PData& message);
};

/// RESP_MOUSE_INFO: [11][x:2][y:2][cursor id:4].
struct MouseInfo {
    QPoint position;
    std::uint32_t cursorId = 0;

    static std::optional<MouseInfo> read(const communicator::channel::PData& message);
};

/// The payload of the module message RESP_MOUSE_CURSOR: [cursor id:4][type:1][width:2][height:2][hot x:2][hot y:2]
/// and width x height words 0xAARRGGBB, rows top to bottom. REQ_MOUSE_CURSOR carries the cursor id alone.
struct CursorShape {
    std::uint32_t id = 0;
    std::uint8_t type = 0;
    QPoint hotSpot;
    /// `QImage::Format_ARGB32`.
    QImage image;

    static std::optional<CursorShape> read(QByteArrayView payload);
    static QByteArray requestPayload(std::uint32_t id);
};

/// The remote-control notices that name a participant: [command][party id NUL].
struct PartyNotice {
    unsigned char command = 0;
    int partyId = 0;

    static std::optional<PartyNotice> read(const communicator::channel::PData& message);
    QSharedPointer<communicator::channel::PData> toMessage() const;
};

/// One input event of a viewer in control.
struct RemoteInputEvent {
    enum Kind : std::uint8_t {
        MouseMove = 1,
        MouseDown = 2,
        MouseUp = 3,
        Wheel = 4,
        KeyDown = 5,
        KeyUp = 6,
    };
    /// Which mouse button the flags name, and which modifiers are held.
    enum Flag : std::uint8_t {
        LeftButton = 0x01,
        RightButton = 0x02,
        MiddleButton = 0x04,
        ShiftHeld = 0x10,
        ControlHeld = 0x20,
        AltHeld = 0x40,
        MetaHeld = 0x80,
    };

    Kind kind = MouseMove;
    std::uint8_t flags = 0;
    QPoint position;
    /// Wheel steps (positive away from the user) or the key's Windows virtual-key number.
    int value = 0;

    bool operator==(const RemoteInputEvent&) const = default;
};

/// REQ_REMOTE_CONTROL_INFO: [24][party id NUL] and per event [kind:1][flags:1][x:2][y:2][value:2, signed]. The
/// server puts the sender's id in; the presenter answers RESP_REMOTE_CONTROL_INFO_OK.
struct RemoteInput {
    int partyId = 0;
    QList<RemoteInputEvent> events;

    QSharedPointer<communicator::channel::PData> toMessage() const;
    static std::optional<RemoteInput> read(const communicator::channel::PData& message);
};

/// NOTIFY_VIEWER_CLICK: [66][party id NUL][x:2][y:2].
struct ViewerClick {
    int partyId = 0;
    QPoint position;

    QSharedPointer<communicator::channel::PData> toMessage() const;
};

} // namespace session::view
