#pragma once

#include <QByteArray>
#include <QList>

#include <utility>

/// One HTTP answer of the web service. Clients accept status 200 only; any other status is a failure to them.
struct WebAnswer {
    static constexpr int kOk = 200;

    int status = kOk;
    QByteArray contentType;
    QByteArray body;
    /// Further headers, such as "Set-Cookie", in order.
    QList<std::pair<QByteArray, QByteArray>> headers;
    /// End the connection once the answer is sent.
    bool close = false;

    static WebAnswer ok(const QByteArray& contentType, const QByteArray& body);
    /// A short plain-text answer with that status, after which the connection ends.
    static WebAnswer failure(int status);

    /// The answer as it goes on the wire: HTTP/1.1, always with "Content-Length", never chunked.
    QByteArray toBytes(bool keepAlive) const;
};
