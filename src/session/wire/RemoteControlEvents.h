#pragma once

#include "session/wire/ByteReader.h"

#include <QByteArray>
#include <QList>

#include <cstdint>
#include <optional>

namespace session::communicator::channel {

/// REQ_REMOTE_CONTROL_INFO on the CONTROL channel: input of the viewer that holds remote control, for the presenter to
/// replay. The presenter answers each with RESP_REMOTE_CONTROL_INFO_OK.
///
/// | offset | size     | field                                                                  |
/// |--------|----------|------------------------------------------------------------------------|
/// | 0      | 1        | REQ_REMOTE_CONTROL_INFO                                                |
/// | 1      | variable | the sender's party id, decimal text, NUL; the server writes it         |
/// | then   | 8 each   | one or more events, to the end of the message                          |
///
/// An event:
///
/// | offset | size | field                                                                           |
/// |--------|------|---------------------------------------------------------------------------------|
/// | 0      | 1    | kind (`Kind`)                                                                   |
/// | 1      | 1    | flags: the modifiers held (`kShift` …), and `kHorizontal` for a sideways wheel  |
/// | 2      | 2    | x, in the pixels of the last screen header                                      |
/// | 4      | 2    | y                                                                               |
/// | 6      | 2    | wheel: signed notches, positive away from the user or to the right; keys: the   |
/// |        |      | Windows virtual-key number; otherwise 0                                         |
struct RemoteControlEvents {
    enum Kind : unsigned char {
        MouseMove = 1,
        LeftDown = 2,
        LeftUp = 3,
        RightDown = 4,
        RightUp = 5,
        MiddleDown = 6,
        MiddleUp = 7,
        Wheel = 8,
        KeyDown = 9,
        KeyUp = 10,
    };
    static constexpr unsigned char kShift = 0x01;
    static constexpr unsigned char kControl = 0x02;
    static constexpr unsigned char kAlt = 0x04;
    static constexpr unsigned char kMeta = 0x08;
    static constexpr unsigned char kHorizontal = 0x10;
    static constexpr int kEventSize = 8;
    /// More than any viewer sends in one message; a longer message is refused.
    static constexpr int kMaxEvents = 1024;

    struct Event {
        Kind kind = MouseMove;
        unsigned char flags = 0;
        int x = 0;
        int y = 0;
        /// Wheel notches or key code.
        int value = 0;

        bool isKey() const { return kind == KeyDown || kind == KeyUp; }
        bool operator==(const Event&) const = default;
    };

    int partyId = 0;
    QList<Event> events;

    /// Empty for another command, a bad party id, no events, an unknown kind, too many events, or a length that is
    /// no whole number of events.
    static std::optional<RemoteControlEvents> read(ByteReader in);
    QByteArray toBytes() const;
};

} // namespace session::communicator::channel
