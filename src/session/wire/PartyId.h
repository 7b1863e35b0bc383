#pragma once

#include "session/wire/ByteReader.h"

#include <QByteArray>

namespace session::communicator::channel {

/// A participant id as the session messages carry it: decimal digits, then NUL.
class PartyId {
public:
    PartyId() = delete;

    /// Reads the text and its NUL. Fails the reader on anything but 1 to 9 digits.
    static int read(ByteReader& in);
    static void append(QByteArray& out, int id);
};

} // namespace session::communicator::channel
