#pragma once

#include "session/wire/ByteReader.h"

#include <QByteArray>
#include <QString>

namespace session::communicator::channel {

/// The session server's notices on the CONTROL channel about participants, roles and expiry (NOTIFY_PARTICIPANT_JOINED
/// to NOTIFY_SESSION_EXPIRE_TIME). One layout serves them all:
///
/// | offset | size     | field                                                                         |
/// |--------|----------|-------------------------------------------------------------------------------|
/// | 0      | 1        | command                                                                       |
/// | 1      | 1        | flags                                                                         |
/// | 2      | variable | a party id or a number of seconds, decimal text, NUL                          |
/// | then   | variable | participant notices only: the screen name in hex text, NUL                    |
/// | then   | variable | joined and reconnected only: the participant's features as XML text, NUL      |
///
/// The server writes a notice with `toBytes`; the client reads it with `read`.
struct ServerNotice {
    /// Participant notices: tell the user.
    static constexpr unsigned char kNotifyFlag = 0x80;
    /// Organizer and presenter notices: the flag passed with them.
    static constexpr unsigned char kRoleFlag = 0x01;
    /// Expiry notice: the two bits of its kind.
    static constexpr unsigned char kExpireTypeMask = 0x03;

    unsigned char command = 0;
    unsigned char flags = 0;
    int number = 0;
    QString name;
    QByteArray features;

    bool notify() const { return (flags & kNotifyFlag) != 0; }
    bool roleFlag() const { return (flags & kRoleFlag) != 0; }
    /// 2 when bit 1 is set, else bit 0.
    int expireType() const { return (flags & 0x02) != 0 ? 2 : flags & kRoleFlag; }

    /// Whether the command's notice carries the name, and the features after it.
    static bool hasName(unsigned char command);
    static bool hasFeatures(unsigned char command);

    /// Reads a whole message, command byte included, never past its end. A notice shorter than its layout reads the
    /// parts it lacks as empty (flags 0, number 0, no name, no features), and a last text without its NUL ends where
    /// the message ends: the server's notices are read as far as they go, never refused.
    static ServerNotice read(ByteReader in);
    QByteArray toBytes() const;
};

} // namespace session::communicator::channel
