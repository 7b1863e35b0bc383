#include "session/communicator/SessionChannel.h"

#include "base/Log.h"
#include "base/SocketSystem.h"
#include "session/communicator/WakeupEvent.h"
#include "session/wire/MessageIds.h"

#include <algorithm>
#include <chrono>

namespace session::communicator::channel {

namespace {

void setNoDelay(int socket, bool on)
{
    try {
        SocketSystem::setTCPNoDelay(socket, on);
    } catch (const Exception&) {
        // A socket that refuses the option still carries the stream.
    }
}

} // namespace

SessionChannel::SessionChannel(WakeupEvent* wakeup)
    : m_wakeup(wakeup)
{
}

SessionChannel::~SessionChannel()
{
    stopPackers();
    clearSendQueue();
    emptyReceiveQueue();
}

void SessionChannel::attach(int socket, const ByteArray& key, bool reconnected)
{
    logDebug("SessionChannel::attach(hSocket=%1, sessionEncryptionKey, reconnected = %2", socket, reconnected ? 1 : 0);
    m_socket.close();
    m_socket.descriptor = socket;
    if (socket != 0)
        setNoDelay(socket, true);

    m_sendBuffer.clear();
    m_written = 0;

    m_packet.setSocket(socket);
    m_packet.setInput(nullptr);
    m_packet.setOutput(nullptr);
    m_packet.setTimeout(0);
    prepareFilter(m_packet, key);
    {
        const std::lock_guard lock(m_sendMutex);
        m_key = key;
        ++m_connection;
    }
    // Messages queued while there was no connection can now be built.
    m_packWork.notify_all();

    const unsigned char marker =
        reconnected ? static_cast<unsigned char>(modules::CHANNEL_RECONNECTED) : modules::kChannelAttached;
    putIntoReceiveQueue(QSharedPointer<PData>::create(marker));
}

void SessionChannel::prepareFilter(XPacketZipAes& packet, const ByteArray& key)
{
    packet.setPlainPrefixLength(0);
    XPacketFilterZipAes& filter = packet.zipAes();
    filter.setKey(key);
    filter.setAesEnabled(true);
    filter.setCompressionMethod(XPacketFilterZipAes::ZipDefault);
}

void SessionChannel::release(bool closeSocket)
{
    if (m_socket.descriptor != 0) {
        if (closeSocket) {
            setNoDelay(m_socket.descriptor, false);
            m_socket.close();
        } else {
            m_socket.descriptor = 0;
        }
    }
    m_packet.setSocket(0);
    m_packet.setInput(nullptr);
    m_packet.setOutput(nullptr);
    emptySendQueue();
    emptyReceiveQueue();
}

void SessionChannel::close()
{
    logDebug("SessionChannel::close()");
    release(true);
}

void SessionChannel::detach()
{
    logDebug("SessionChannel::detach()");
    release(false);
}

void SessionChannel::clearSendQueue()
{
    const std::lock_guard lock(m_sendMutex);
    m_sendQueue.clear();
    m_sparePacket.freeAllMemory();
}

void SessionChannel::emptySendQueue()
{
    clearSendQueue();
    m_sendBuffer.clear();
    m_written = 0;
}

void SessionChannel::emptyReceiveQueue()
{
    logDebug("SessionChannel::emptyReceiveQueue()");
    const std::lock_guard lock(m_receiveMutex);
    m_receiveQueue.clear();
    m_receiveCondition.notify_one();
}

void SessionChannel::send(const QSharedPointer<PData>& message)
{
    if (message.isNull())
        return;
    auto outgoing = std::make_shared<Outgoing>();
    outgoing->message = message;
    const bool ahead = message->length() >= kPackAheadLength;
    {
        const std::lock_guard lock(m_sendMutex);
        m_sendQueue.append(std::move(outgoing));
        if (ahead && m_packers.empty())
            startPackers();
    }
    if (ahead)
        m_packWork.notify_one();
    if (m_wakeup != nullptr)
        m_wakeup->notify();
}

QSharedPointer<PData> SessionChannel::receive()
{
    std::unique_lock lock(m_receiveMutex);
    m_receiveCondition.wait_for(lock, std::chrono::milliseconds(kReceiveWait),
                                [this] { return !m_receiveQueue.isEmpty(); });
    return m_receiveQueue.isEmpty() ? QSharedPointer<PData>() : m_receiveQueue.takeFirst();
}

QSharedPointer<PData> SessionChannel::receive(std::chrono::milliseconds limit, std::stop_token stop)
{
    std::unique_lock lock(m_receiveMutex);
    m_receiveCondition.wait_for(lock, stop, limit, [this] { return !m_receiveQueue.isEmpty(); });
    return m_receiveQueue.isEmpty() ? QSharedPointer<PData>() : m_receiveQueue.takeFirst();
}

void SessionChannel::flush()
{
    clearSendQueue();
    emptyReceiveQueue();
}

bool SessionChannel::sendQueue()
{
    if (!m_sendBuffer.isEmpty()) {
        sendBuffer();
        if (!m_sendBuffer.isEmpty())
            return true;
    }
    for (;;) {
        std::shared_ptr<Outgoing> next;
        bool built = false;
        {
            std::unique_lock lock(m_sendMutex);
            // A packet that a packer is building comes next: it is ready sooner than the relay could build it anew.
            m_packDone.wait(lock, [this] {
                return m_sendQueue.isEmpty() || m_sendQueue.first()->state != Outgoing::State::Packing;
            });
            if (m_sendQueue.isEmpty())
                return false;
            next = m_sendQueue.takeFirst();
            built = next->state == Outgoing::State::Packed && next->connection == m_connection;
        }
        if (built && next->failure)
            std::rethrow_exception(next->failure);
        if (built) {
            m_sendBuffer.swap(next->packet);
            const std::lock_guard lock(m_sendMutex);
            m_sparePacket.swap(next->packet);
        } else {
            // Compression and encryption happen here, once per message, without the queue's lock.
            m_packet.prepareSendBuffer(next->message->data(), next->message->length(), m_sendBuffer);
        }
        m_written = 0;
        sendBuffer();
        if (!m_sendBuffer.isEmpty())
            return true;
    }
}

void SessionChannel::startPackers()
{
    for (int index = 0; index < kPackers; ++index)
        m_packers.emplace_back([this](std::stop_token stop) { pack(stop); });
}

void SessionChannel::stopPackers()
{
    std::vector<std::jthread> packers;
    {
        const std::lock_guard lock(m_sendMutex);
        packers.swap(m_packers);
    }
    for (std::jthread& packer : packers)
        packer.request_stop();
    // Joined here, outside the lock that they wait on.
    packers.clear();
}

std::shared_ptr<SessionChannel::Outgoing> SessionChannel::nextToPack() const
{
    if (m_connection == 0)
        return nullptr;
    for (const std::shared_ptr<Outgoing>& outgoing : m_sendQueue) {
        if (outgoing->state == Outgoing::State::Queued && outgoing->message->length() >= kPackAheadLength)
            return outgoing;
    }
    return nullptr;
}

void SessionChannel::pack(std::stop_token stop)
{
    XPacketZipAes packet;
    std::uint64_t keyed = 0;
    std::unique_lock lock(m_sendMutex);
    for (;;) {
        std::shared_ptr<Outgoing> job;
        if (!m_packWork.wait(lock, stop, [&] { return (job = nextToPack()) != nullptr; }))
            return;
        job->state = Outgoing::State::Packing;
        const std::uint64_t connection = m_connection;
        if (keyed != connection) {
            prepareFilter(packet, m_key);
            keyed = connection;
        }
        ByteArray built;
        built.swap(m_sparePacket);
        lock.unlock();
        std::exception_ptr failure;
        try {
            packet.prepareSendBuffer(job->message->data(), job->message->length(), built);
        } catch (...) {
            // A failed allocation, say: the relay meets it where it would have built the packet itself, and drops
            // the connection as it does then. The filter is keyed anew for the next job.
            failure = std::current_exception();
            keyed = 0;
        }
        lock.lock();
        job->packet.swap(built);
        job->failure = failure;
        job->connection = connection;
        job->state = Outgoing::State::Packed;
        m_packDone.notify_all();
    }
}

void SessionChannel::sendBuffer()
{
    const int size = m_sendBuffer.count() - m_written;
    if (size <= 0) {
        logDebug("SessionChannel::sendBuffer: dataSize <= 0: %1", size);
        m_sendBuffer.clear();
        m_written = 0;
        return;
    }
    m_written += SocketSystem::send(m_socket.descriptor, m_sendBuffer.items() + m_written, size, 0);
    if (m_written >= m_sendBuffer.count()) {
        m_sendBuffer.clear();
        m_written = 0;
    }
}

QSharedPointer<PData> SessionChannel::readIntoQueue()
{
    auto message = QSharedPointer<PData>::create();
    try {
        m_packet.read(message->bytes());
    } catch (const TimeoutException&) {
        // The packet is not whole yet: what arrived stays with the packet reader for the next call.
        message->empty();
    }
    return message;
}

void SessionChannel::putIntoReceiveQueue(const QSharedPointer<PData>& message)
{
    const std::lock_guard lock(m_receiveMutex);
    m_receiveQueue.append(message);
    m_receiveCondition.notify_one();
}

bool SessionChannel::searchReceiveQueueforMessage(const QSharedPointer<PData>& message, unsigned char id)
{
    if (message.isNull() || message->isEmpty() || message->data()[0] != id)
        return false;
    const std::lock_guard lock(m_receiveMutex);
    return std::any_of(m_receiveQueue.cbegin(), m_receiveQueue.cend(), [id](const QSharedPointer<PData>& queued) {
        return !queued.isNull() && !queued->isEmpty() && queued->data()[0] == id;
    });
}

bool SessionChannel::searchSendQueueforMessage(unsigned char id)
{
    const std::lock_guard lock(m_sendMutex);
    return std::any_of(m_sendQueue.cbegin(), m_sendQueue.cend(), [id](const std::shared_ptr<Outgoing>& queued) {
        return !queued->message->isEmpty() && queued->message->data()[0] == id;
    });
}

bool SessionChannel::hasDataToSend()
{
    if (!m_sendBuffer.isEmpty())
        return true;
    const std::lock_guard lock(m_sendMutex);
    return !m_sendQueue.isEmpty();
}

} // namespace session::communicator::channel
