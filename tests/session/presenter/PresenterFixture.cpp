/*
 * Provides both ends of a presenter test without a network. FakeSession keeps what the role sends
 * in queues the test takes from, and feeds the role from queues the test fills; one mutex and one
 * condition variable serve them all. ViewerPicture takes the screen messages from there, passes
 * their payloads to a real decoder and, as that decoder's listener, paints the decoded boxes into
 * a picture whose pixels a test can read.
 */
#include "session/presenter/PresenterFixture.h"

#include "session/wire/MessageIds.h"
#include "session/wire/PData.h"
#include "session/wire/ScreenResponse.h"

namespace presentertest {

using session::communicator::channel::PData;
using session::communicator::channel::ScreenResponse;
namespace screen = session::communicator::channel::screen;

void FakeSession::sendModuleMessage(unsigned char id, int to, const unsigned char* data, int size, int)
{
    std::lock_guard lock(m_mutex);
    // The payload is copied, so the caller may reuse its buffer at once. The sender argument is
    // not recorded.
    m_modules.push_back({id, to, QByteArray(reinterpret_cast<const char*>(data), size)});
    // Wakes all waiters because they share one condition variable while waiting for different
    // queues; waking a single one could pick a thread whose queue is still empty.
    m_changed.notify_all();
}

void FakeSession::sendModuleMessage(unsigned char id, const Array<int, int>& to, const unsigned char* data, int size,
                                    int sender)
{
    // Stores one entry per recipient, so a test takes them one by one. The lock is left to the
    // called overload: std::mutex is not recursive, and holding it here would deadlock.
    for (int n = 0; n < to.count(); ++n)
        sendModuleMessage(id, to[n], data, size, sender);
}

void FakeSession::sendControl(const QSharedPointer<PData>& message)
{
    sendControl(message->data(), message->length());
}

void FakeSession::sendControl(const unsigned char* data, int size)
{
    std::lock_guard lock(m_mutex);
    m_outControl.messages.emplace_back(reinterpret_cast<const char*>(data), size);
    m_changed.notify_all();
}

void FakeSession::sendScreen(const QSharedPointer<PData>& message)
{
    sendScreen(message->data(), message->length());
}

void FakeSession::sendScreen(const unsigned char* data, int size)
{
    std::lock_guard lock(m_mutex);
    m_outScreen.messages.emplace_back(reinterpret_cast<const char*>(data), size);
    m_changed.notify_all();
}

bool FakeSession::receive(Queue& queue, QSharedPointer<PData>& out)
{
    std::unique_lock lock(m_mutex);
    // Waits 10 ms at most, so a receiving loop regains control regularly. False means only that
    // nothing came in that time, and `out` is then left as it was.
    if (!m_changed.wait_for(lock, std::chrono::milliseconds(10), [&] { return !queue.messages.empty(); }))
        return false;
    // Moved out whole, so that no two threads share its data.
    const QByteArray message = std::move(queue.messages.front());
    queue.messages.pop_front();
    out = QSharedPointer<PData>::create(reinterpret_cast<const unsigned char*>(message.constData()),
                                        static_cast<int>(message.size()));
    return true;
}

bool FakeSession::receiveControl(QSharedPointer<PData>& out)
{
    return receive(m_inControl, out);
}

bool FakeSession::receiveScreen(QSharedPointer<PData>& out)
{
    return receive(m_inScreen, out);
}

void FakeSession::flush()
{
    std::lock_guard lock(m_mutex);
    // Empties the screen queues in both directions and leaves control and module messages alone. A
    // test that wants screen messages sent before a flush must take them first.
    m_outScreen.messages.clear();
    m_inScreen.messages.clear();
    ++m_flushes;
}

int FakeSession::flushes() const
{
    std::lock_guard lock(m_mutex);
    return m_flushes;
}

void FakeSession::toControl(const QByteArray& message)
{
    std::lock_guard lock(m_mutex);
    // Built from pointer and size to make a deep copy; copying the QByteArray itself would share
    // its data between the test's thread and the role's.
    m_inControl.messages.emplace_back(message.constData(), message.size());
    m_changed.notify_all();
}

void FakeSession::toScreen(const QByteArray& message)
{
    std::lock_guard lock(m_mutex);
    m_inScreen.messages.emplace_back(message.constData(), message.size());
    m_changed.notify_all();
}

std::optional<QByteArray> FakeSession::next(Queue& queue, std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    // The predicate is checked before waiting, so a message already queued is returned at once,
    // and a wake-up meant for another queue does not end the wait.
    if (!m_changed.wait_for(lock, limit, [&] { return !queue.messages.empty(); }))
        return std::nullopt;
    QByteArray message = std::move(queue.messages.front());
    queue.messages.pop_front();
    return message;
}

std::optional<QByteArray> FakeSession::nextScreen(std::chrono::milliseconds limit)
{
    return next(m_outScreen, limit);
}

std::optional<QByteArray> FakeSession::nextControl(std::chrono::milliseconds limit)
{
    return next(m_outControl, limit);
}

std::optional<FakeSession::Module> FakeSession::nextModule(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_mutex);
    if (!m_changed.wait_for(lock, limit, [&] { return !m_modules.empty(); }))
        return std::nullopt;
    Module module = std::move(m_modules.front());
    m_modules.pop_front();
    return module;
}

ViewerPicture::ViewerPicture()
{
    // The decoder reports to this object by address, so the object must stay where it was made.
    m_decoder.connectListener(this);
}

bool ViewerPicture::feed(const QByteArray& message)
{
    // Guards the read of the first byte below.
    if (message.isEmpty())
        return false;
    const auto command = static_cast<unsigned char>(message[0]);
    // Handled before the general parsing: a pause is kept whole in `lastPause` and adds nothing to
    // `echoes`.
    if (command == screen::RESP_SCREEN_PAUSE) {
        ++pauses;
        lastPause = message;
        return false;
    }
    const auto response = ScreenResponse::read(ByteReader(QByteArrayView(message)));
    if (!response)
        return false;
    // Recorded for headers as well as data, so the list follows the order of all parsed messages.
    echoes.append(response->echo);
    const auto* data = reinterpret_cast<const unsigned char*>(response->payload.data());
    const int length = static_cast<int>(response->payload.size());
    if (command == screen::RESP_SCREEN_INFO) {
        ++headers;
        // Sets up the decoder for the data that follows. A header never ends a stream, hence
        // false.
        m_decoder.decodeScreen(data, length);
        return false;
    }
    m_decoder.decode(data, length);
    // Only the two commands that carry an end finish a stream; a start or middle part is decoded
    // and gives false.
    return command == screen::RESP_SCREEN_DATA_START_END || command == screen::RESP_SCREEN_DATA_END;
}

bool ViewerPicture::receiveStream(FakeSession& session, std::chrono::milliseconds limit)
{
    // One deadline for the whole stream: each wait gets only what is left. With a limit of 10 s
    // and messages after 4 s and 8 s, the third wait lasts 2 s at most, so a steady flow without
    // an end cannot prolong the call.
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        const std::optional<QByteArray> message = session.nextScreen(left);
        if (!message)
            return false;
        if (feed(*message))
            return true;
    }
}

void ViewerPicture::onScreenDimension(int width, int height)
{
    picture.setSize(width, height);
    // Every new size starts from the marker colour, so pixels that no later box reaches can be
    // told from painted ones.
    picture.clear(kUnpainted);
}

void ViewerPicture::onBoxDecoded(const VideoFrame& box, int x, int y, int width, int height)
{
    // The box is read from its own origin (0, 0) and written at (x, y) in the picture.
    VideoFrame::copy(picture.pixels(), picture.width(), picture.height(), box.pixels(), box.width(), box.height(), x, y,
                     width, height, 0, 0);
}

std::uint32_t ViewerPicture::pixel(int x, int y) const
{
    // Drops the top byte, so that 0xFF112233 and 0x00112233 compare equal. kUnpainted has that
    // byte clear and passes unchanged.
    return VideoFrame::getPixel(picture.pixels(), picture.width(), picture.height(), x, y) & 0xFFFFFF;
}

} // namespace presentertest
