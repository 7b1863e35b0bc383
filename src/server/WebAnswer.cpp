/*
 * Makes web answers and turns them into bytes: `ok` and `failure` fill the fields, and `toBytes`
 * copies them into an `HttpResponse`, which writes them out.
 */
#include "server/WebAnswer.h"

#include "net/HttpResponse.h"

WebAnswer WebAnswer::ok(const QByteArray& contentType, const QByteArray& body)
{
    WebAnswer answer;
    answer.contentType = contentType;
    answer.body = body;
    return answer;
}

WebAnswer WebAnswer::failure(int status)
{
    WebAnswer answer;
    answer.status = status;
    answer.contentType = "text/plain";
    answer.body = QByteArray(HttpResponse::reasonPhrase(status)) + '\n';
    answer.close = true;
    return answer;
}

QByteArray WebAnswer::toBytes(bool keepAlive) const
{
    HttpResponse response;
    response.m_version = "HTTP/1.1";
    response.setResponseCode(status);
    // An empty type adds no Content-Type header here.
    if (!contentType.isEmpty())
        response.m_headers.add("Content-Type", contentType.constData());
    for (const auto& [name, value] : headers)
        response.m_headers.add(name.constData(), value.constData());
    response.m_headers.add("Cache-Control", "no-store");
    // Both sides have to agree to go on: a `failure` answer says "close" even when `keepAlive` is
    // true.
    response.m_headers.add("Connection", keepAlive && !close ? "keep-alive" : "close");
    response.setBody(reinterpret_cast<const unsigned char*>(body.constData()), static_cast<int>(body.size()));
    ByteArray bytes;
    response.getBufferToSend(bytes);
    return {reinterpret_cast<const char*>(bytes.items()), bytes.count()};
}
