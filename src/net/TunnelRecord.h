#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <cstdint>
#include <optional>

class ByteReader;

/// One record of the HTTP tunnel, in the bodies of the tunnel's POST requests and of their answers:
///
///     offset 0   1 byte     type: 1 data, 0 close
///     offset 1   4 bytes    tunnel id, big-endian
///     offset 5   4 bytes    data length n, big-endian
///     offset 9   n bytes    data
///
/// A body is any number of records back to back. The client's tunnel and the server read and write them here.
struct TunnelRecord {
    static constexpr std::uint8_t kClose = 0;
    static constexpr std::uint8_t kData = 1;
    static constexpr int kHeaderLength = 9;

    /// As received: a reader decides what a type other than the two above means.
    std::uint8_t type = kData;
    std::int32_t tunnelId = 0;
    QByteArray data;

    /// Appends the record in its wire form.
    void appendTo(QByteArray& body) const;

    /// The next record, or nothing (with the reader failed) when its header or its data does not fit in what is left.
    static std::optional<TunnelRecord> read(ByteReader& reader);
    /// Every record of a body; nothing when any of them is malformed.
    static std::optional<QList<TunnelRecord>> readAll(QByteArrayView body);
};
