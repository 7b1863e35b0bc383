#include "net/HttpTReq.h"

#include <QList>

#include <algorithm>

namespace {

QByteArray trimmed(const QByteArray& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= ' ')
        ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= ' ')
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

int HttpTReq::addData(const unsigned char* data, int length)
{
    if (data == nullptr || length < 1 || m_state == Complete || m_failed)
        return 0;
    const QByteArray piece(reinterpret_cast<const char*>(data), length);
    if (m_state == ReadingBody) {
        const int taken = std::min(length, m_contentLength - m_received);
        m_buffer.append(piece.left(taken));
        m_received += taken;
        if (m_received >= m_contentLength)
            m_state = Complete;
        return taken;
    }
    m_buffer.append(piece);
    int terminatorLength = 0;
    const int end = findEOH(m_buffer, terminatorLength);
    if (end < 0) {
        if (m_buffer.size() > kMaximumHeaderLength) {
            m_failed = true;
            return -1;
        }
        return length;
    }
    m_buffer.truncate(end);
    parseHeaders();
    m_buffer.clear();
    m_state = m_contentLength > 0 ? ReadingBody : Complete;
    return length;
}

void HttpTReq::reset()
{
    m_state = ReadingHeader;
    m_failed = false;
    m_contentLength = 0;
    m_received = 0;
    m_buffer.clear();
    m_requestLine.clear();
    m_method.clear();
    m_uri.clear();
    m_version.clear();
}

int HttpTReq::findEOH(const QByteArray& bytes, int& terminatorLength)
{
    const qsizetype crlf = bytes.indexOf("\r\n\r\n");
    const qsizetype lf = bytes.indexOf("\n\n");
    if (crlf >= 0 && (lf < 0 || crlf < lf)) {
        terminatorLength = 4;
        return static_cast<int>(crlf);
    }
    terminatorLength = 2;
    return static_cast<int>(lf);
}

void HttpTReq::parseHeaders()
{
    const QList<QByteArray> lines = m_buffer.split('\n');
    m_requestLine = trimmed(lines.value(0));
    const QList<QByteArray> parts = m_requestLine.split(' ');
    if (parts.size() == 3) {
        m_method = parts[0];
        m_uri = parts[1];
        m_version = parts[2];
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon < 0)
            continue;
        if (trimmed(lines[i].left(colon)).toLower() != "content-length")
            continue;
        bool ok = false;
        const int value = trimmed(lines[i].mid(colon + 1)).toInt(&ok);
        m_contentLength = ok && value > 0 ? value : 0;
    }
}
