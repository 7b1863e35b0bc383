#pragma once

#include "filetransfer/IModuleMessageSender.h"

#include <QByteArray>
#include <QMap>
#include <QString>

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <vector>

namespace session::communicator::file {
class FileTransferEngine;
}

namespace test {

/// A participant written straight from the message layouts, with none of the engine's classes: it writes its
/// payloads as text and reads ours with its own hexadecimal and attribute readers, so that a test shows that our
/// messages are what another implementation writes and reads.
///
/// The engine under test sends to it; the test answers through `deliver`, on the test's thread, which then plays the
/// session thread. It keeps the ids that went both ways in order.
class ScriptedPeer : public session::communicator::file::IModuleMessageSender {
public:
    struct Message {
        unsigned char id = 0;
        int to = 0;
        QByteArray payload;
    };

    explicit ScriptedPeer(int id)
        : m_id(id)
    {
    }

    int id() const { return m_id; }

    void sendModuleMessage(unsigned char id, int recipient, QByteArrayView payload) override;

    /// Waits for the engine's next message; empty when none came in time.
    std::optional<Message> next();
    /// Messages from the engine not taken yet.
    int pending() const;
    /// Hands a message from this peer to the engine.
    void deliver(session::communicator::file::FileTransferEngine& engine, unsigned char id,
                 const QByteArray& payload = {});
    /// The ids that went either way, in order.
    std::vector<int> wire() const;

    /// Four upper-case hexadecimal digits per UTF-16 unit.
    static QByteArray hex(const QString& text);
    static QString unhex(const QByteArray& digits);
    /// The 14 digits of the local time.
    static QByteArray timeText(std::int64_t secondsSince1970);
    /// The name="value" pairs of one XML element written in the compact form.
    static QMap<QByteArray, QByteArray> attributes(const QByteArray& element);
    /// A chunk: the 64-bit big-endian position and the bytes.
    static QByteArray chunk(std::uint64_t position, const QByteArray& data);

private:
    const int m_id;
    mutable std::mutex m_mutex;
    std::deque<Message> m_inbox;
    std::vector<int> m_wire;
};

} // namespace test
