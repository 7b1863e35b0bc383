#pragma once

#include <QByteArray>
#include <QSet>
#include <QVector>

namespace session::communicator::recorder {

/// The distinct cursor-shape messages of a session, in the order first seen, so that a recording that begins in
/// mid-session can start with every shape sent before it. Shapes are told apart by their bytes alone.
///
/// Not thread-safe: the recorder guards it with its lock.
class RecorderCache {
public:
    struct CachedData {
        /// The whole CONTROL message.
        QByteArray bytes;
        unsigned short value = 0;
    };

    /// Keeps a copy unless a message with the same bytes is kept already. Nothing for a null pointer or a length
    /// below 1.
    void addData(const unsigned char* data, int length, unsigned short value);
    QVector<CachedData> getData() const { return m_entries; }
    void clearCache();

private:
    QVector<CachedData> m_entries;
    QSet<QByteArray> m_seen;
};

} // namespace session::communicator::recorder
