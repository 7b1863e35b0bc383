#include "net/HttpInputStream.h"

#include "base/BufferedInputStream.h"
#include "base/Exception.h"
#include "base/Log.h"
#include "base/SocketSystem.h"
#include "base/TCPSocket.h"

#include <algorithm>

#include <cxxabi.h>

namespace {

constexpr int kEndOfStream = -1;

} // namespace

HttpInputStream::HttpInputStream(BufferedInputStream& source)
    : m_source(&source)
{
}

HttpInputStream::~HttpInputStream()
{
    HttpInputStream::close();
}

void HttpInputStream::setKeepAlive(bool keepAlive, TCPSocket* socket)
{
    m_keepAlive = keepAlive;
    m_socket = socket;
}

void HttpInputStream::releaseConnection()
{
    if (!m_keepAlive && m_socket != nullptr && m_socket->descriptor != 0) {
        SocketSystem::close(m_socket->descriptor);
        m_socket->descriptor = 0;
    }
    m_socket = nullptr;
}

template <typename Read>
int HttpInputStream::readSource(Read read)
{
    if (m_source == nullptr)
        return kEndOfStream;
    const bool unbounded = m_remaining < 0;
    try {
        return read();
    } catch (const TimeoutException&) {
        throw TimeoutException();
    } catch (const SocketException& e) {
        if (unbounded)
            return kEndOfStream;
        logError("HttpInputStream::read:SocketException %1", e.getErrorSender());
    } catch (const Exception& e) {
        if (unbounded)
            return kEndOfStream;
        logError("HttpInputStream::read:Exception %1", e.getErrorSender());
    } catch (abi::__forced_unwind&) {
        throw; // the thread is being cancelled while it waits
    } catch (...) {
        if (unbounded)
            return kEndOfStream;
        logError("HttpInputStream::read: Unhandled C Exception");
    }
    throw IOException();
}

int HttpInputStream::read(int timeout)
{
    if (m_remaining == 0) {
        releaseConnection();
        return kEndOfStream;
    }
    const int byte = readSource([this, timeout] { return m_source->read(std::max(timeout, -1)); });
    if (byte != kEndOfStream && m_remaining > 0 && --m_remaining == 0)
        releaseConnection();
    return byte;
}

int HttpInputStream::read(unsigned char* buffer, int size, int timeout)
{
    if (m_remaining == 0) {
        releaseConnection();
        return kEndOfStream;
    }
    const int wanted = m_remaining > 0 ? std::min(size, m_remaining) : size;
    const int count =
        readSource([this, buffer, wanted, timeout] { return m_source->read(buffer, wanted, std::max(timeout, -1)); });
    if (count > 0 && m_remaining > 0) {
        m_remaining -= std::min(count, m_remaining);
        if (m_remaining == 0)
            releaseConnection();
    }
    return count;
}

int HttpInputStream::available()
{
    if (m_remaining == 0) {
        releaseConnection();
        return 0;
    }
    if (m_source == nullptr)
        return 0;
    int ready = 0;
    try {
        ready = m_source->available();
    } catch (abi::__forced_unwind&) {
        throw;
    } catch (...) {
        throw IOException();
    }
    return m_remaining > 0 ? std::min(ready, m_remaining) : ready;
}

void HttpInputStream::close()
{
    if (m_remaining <= 0)
        releaseConnection();
    m_source = nullptr;
}
