#pragma once

#include "base/Array.h"
#include "base/String.h"
#include "session/wire/ByteReader.h"

#include <QString>

namespace session::communicator::channel {

/// One session message: byte 0 is the command id of its channel (see MessageIds.h), the bytes after it the payload in
/// the order they were appended. Text travels as its bytes and one NUL.
///
/// Messages are built on one thread and then handed on as `QSharedPointer<PData>`; the object itself takes no lock.
/// Handlers read a received message through `reader()`, which never passes its end.
class PData {
public:
    PData() = default;
    /// A one-byte message holding the command.
    explicit PData(unsigned char command);
    /// A copy of `length` bytes; a null pointer or a length below 1 gives an empty message.
    PData(const unsigned char* bytes, int length);
    /// A copy of the other's bytes; a null pointer gives an empty message.
    explicit PData(const PData* other);
    PData(const PData& other) = default;
    PData& operator=(const PData& other) = default;
    virtual ~PData() = default;

    const ByteArray& bytes() const { return m_bytes; }
    ByteArray& bytes() { return m_bytes; }
    const unsigned char* data() const { return m_bytes.items(); }
    unsigned char* data() { return m_bytes.items(); }
    int length() const { return m_bytes.count(); }
    bool isEmpty() const { return m_bytes.isEmpty(); }
    /// A bounded cursor over the whole message, command byte included.
    ByteReader reader() const { return ByteReader(m_bytes); }

    /// Sets the length to 0 and keeps the buffer.
    void empty() { m_bytes.clear(); }

    void append(unsigned char byte) { m_bytes.append(byte); }
    /// The text's bytes and one NUL; an empty text gives a lone NUL.
    void append(const String& text);
    /// The text in UTF-8, the program's 8-bit encoding, and one NUL.
    void append(const QString& text);
    /// The bytes up to the NUL, and the NUL; a null pointer gives a lone NUL.
    void append(const char* text);
    /// Nothing for a null pointer or a length below 1.
    void append(const unsigned char* bytes, int length) { m_bytes.append(bytes, length); }

private:
    void appendText(const char* text, int length);

    ByteArray m_bytes;
};

} // namespace session::communicator::channel
