/*
 * Supplies the session, listener, presenter and pictures that the viewer's tests work with.
 * FakeSession keeps two queues of incoming messages and records what is sent; one mutex guards
 * them, because the viewer's threads and the test use them at the same time. TestPresenter runs
 * the real encoder and wraps its chunks into the messages a viewer receives, so decoding is tested
 * on genuine data. paletteFrame and samePixels make the picture at one end and compare it at the
 * other.
 */
#include "ViewerDoubles.h"

#include "session/codec/ScreenHeader.h"
#include "session/wire/MessageIds.h"
#include "support/Unshared.h"

#include <QImage>

#include <gmock/gmock.h>

namespace test {

using session::communicator::channel::PData;
namespace screen = session::communicator::channel::screen;

QSharedPointer<PData> messageOf(const QByteArray& bytes)
{
    return QSharedPointer<PData>::create(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                         static_cast<int>(bytes.size()));
}

// Makes its own copy of the bytes, so the record stays valid after the message is gone.
QByteArray bytesOf(const PData& message)
{
    return QByteArray(reinterpret_cast<const char*>(message.data()), message.length());
}

void FakeSession::putControl(const QByteArray& message)
{
    std::lock_guard lock(m_mutex);
    m_control.push_back(message);
}

void FakeSession::putScreen(const QByteArray& message)
{
    std::lock_guard lock(m_mutex);
    m_screen.push_back(message);
}

int FakeSession::controlQueued() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_control.size());
}

int FakeSession::screenQueued() const
{
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_screen.size());
}

QList<QByteArray> FakeSession::sentControl() const
{
    std::lock_guard lock(m_mutex);
    // The caller gets the list as it is at this moment. Later messages do not appear in it, so a
    // test that waits has to ask again in each round.
    return test::unshared(m_sentControl);
}

QList<QByteArray> FakeSession::sentScreen() const
{
    std::lock_guard lock(m_mutex);
    return test::unshared(m_sentScreen);
}

QList<FakeSession::ModuleSent> FakeSession::sentModules() const
{
    std::lock_guard lock(m_mutex);
    return test::unshared(m_sentModules);
}

void FakeSession::sendModuleMessage(unsigned char id, int to, const unsigned char* data, int size, int)
{
    std::lock_guard lock(m_mutex);
    m_sentModules.append({id, to, QByteArray(reinterpret_cast<const char*>(data), size)});
}

// Records one entry for each recipient, and none for an empty list. The lock is left to the call
// inside the loop, since the mutex cannot be taken twice by one thread.
void FakeSession::sendModuleMessage(unsigned char id, const Array<int, int>& to, const unsigned char* data, int size,
                                    int sender)
{
    for (int i = 0; i < to.count(); ++i)
        sendModuleMessage(id, to[i], data, size, sender);
}

void FakeSession::sendControl(const QSharedPointer<PData>& message)
{
    std::lock_guard lock(m_mutex);
    m_sentControl.append(bytesOf(*message));
}

void FakeSession::sendControl(const unsigned char* data, int size)
{
    sendControl(QSharedPointer<PData>::create(data, size));
}

void FakeSession::sendScreen(const QSharedPointer<PData>& message)
{
    const QByteArray bytes = bytesOf(*message);
    {
        std::lock_guard lock(m_mutex);
        m_sentScreen.append(bytes);
    }
    // Called after the lock is released: the callback may lead to another send or read the sent
    // lists on this thread, which would deadlock on a mutex still held.
    if (onScreenSent)
        onScreenSent(bytes);
}

void FakeSession::sendScreen(const unsigned char* data, int size)
{
    sendScreen(QSharedPointer<PData>::create(data, size));
}

// Takes the oldest message. When there is none it returns false and leaves `out` as it was.
bool FakeSession::take(std::deque<QByteArray>& queue, QSharedPointer<PData>& out)
{
    {
        std::lock_guard lock(m_mutex);
        if (!queue.empty()) {
            out = messageOf(queue.front());
            queue.pop_front();
            return true;
        }
    }
    // As the channel's queue does, wait a little when empty.
    QThread::msleep(2);
    return false;
}

bool FakeSession::receiveControl(QSharedPointer<PData>& out)
{
    return take(m_control, out);
}

bool FakeSession::receiveScreen(QSharedPointer<PData>& out)
{
    return take(m_screen, out);
}

void CountingViewerListener::onFilesDropped(Array<QString, int>& paths)
{
    for (int i = 0; i < paths.count(); ++i)
        droppedFiles.append(paths[i]);
}

TestPresenter::TestPresenter(bool buildUp)
{
    m_encoder.setBuildUp(buildUp);
    // Puts the command and the echo byte before the data and collects the message. The echo is
    // read when a chunk arrives, so it is the one given to the current encode().
    auto put = [this](unsigned char command, const unsigned char* data, int length) {
        QByteArray message;
        message.append(static_cast<char>(command));
        message.append(static_cast<char>(m_echo));
        message.append(reinterpret_cast<const char*>(data), length);
        m_out.append(message);
    };
    QObject::connect(&m_encoder, &session::view::encoder::IEncoder::dataEncoded, [this, put](auto data, int length) {
        // The first chunk is marked as the start and later ones as plain data. The end signal
        // brings data too: after two chunks the messages are START, DATA, END, while a picture
        // that fits into the end signal alone becomes START_END.
        put(m_chunkSent ? screen::RESP_SCREEN_DATA : screen::RESP_SCREEN_DATA_START, data, length);
        m_chunkSent = true;
    });
    QObject::connect(&m_encoder, &session::view::encoder::IEncoder::encodingEnd, [this, put](auto data, int length) {
        put(m_chunkSent ? screen::RESP_SCREEN_DATA_END : screen::RESP_SCREEN_DATA_START_END, data, length);
    });
}

QList<QByteArray> TestPresenter::fullScreen(const VideoFrame& frame, unsigned char echo, int zoom)
{
    // Size first, then clearing: nothing of an earlier frame remains to compare with, so the whole
    // picture is encoded. The header goes ahead of the data because it carries the size.
    m_encoder.setScreenDimension(frame.width(), frame.height());
    m_encoder.clearScreen();
    ScreenHeader header;
    header.width = frame.width();
    header.height = frame.height();
    header.scaleFactor = m_encoder.jpegScaleFactor();
    // The field is one byte, so zoom has to lie between 0 and 255.
    header.zoomPercent = static_cast<std::uint8_t>(zoom);
    QByteArray message;
    message.append(static_cast<char>(screen::RESP_SCREEN_INFO));
    message.append(static_cast<char>(echo));
    message.append(header.toBytes());
    QList<QByteArray> out{message};
    out.append(encode(frame, echo));
    return out;
}

QList<QByteArray> TestPresenter::updates(const VideoFrame& frame, unsigned char echo)
{
    return encode(frame, echo);
}

QList<QByteArray> TestPresenter::encode(const VideoFrame& frame, unsigned char echo)
{
    // State left by the previous picture is reset first; otherwise its messages would be returned
    // again and the new one would lack its start. The result is read right after encode(), which
    // relies on the encoder's signals arriving during that call.
    m_out.clear();
    m_echo = echo;
    m_chunkSent = false;
    m_encoder.encode(frame, 0, 0, frame.width(), frame.height());
    return m_out;
}

// Fills the frame with boxes of 16 by 16 pixels, each with a palette of its own. The same size and
// seed give the same picture in each run.
VideoFrame paletteFrame(int width, int height, unsigned seed)
{
    // The generator shifts and XORs its state, and a state of 0 would stay 0 for good; adding 1
    // gives seed 0 a start of 1.
    std::uint64_t state = seed * 0x9E3779B97F4A7C15ULL + 1;
    auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<std::uint32_t>(state >> 16);
    };
    VideoFrame frame;
    frame.setSize(width, height);
    for (int top = 0; top < height; top += 16) {
        for (int left = 0; left < width; left += 16) {
            const int colours = 1 + static_cast<int>(next() % 16);
            std::uint32_t palette[16];
            // Only the first `colours` entries are filled, and the pixels below pick from just
            // those. The first entry is black in about a third of the boxes, and the mask leaves
            // the top byte 0.
            for (int i = 0; i < colours; ++i)
                palette[i] = i == 0 && next() % 3 == 0 ? 0 : next() & 0xFFFFFF;
            // Boxes at the right and lower edges are cut off: in a height of 1080 the last one
            // starts at 1072 and has 8 rows.
            for (int y = top; y < std::min(top + 16, height); ++y) {
                for (int x = left; x < std::min(left + 16, width); ++x)
                    frame.pixels()[y * width + x] = palette[next() % colours];
            }
        }
    }
    return frame;
}

::testing::AssertionResult samePixels(const QImage& picture, const VideoFrame& frame)
{
    // A different size is reported at once, since the loops below would read past the smaller
    // picture.
    if (picture.width() != frame.width() || picture.height() != frame.height())
        return ::testing::AssertionFailure() << "picture " << picture.width() << "x" << picture.height() << ", frame "
                                             << frame.width() << "x" << frame.height();
    for (int y = 0; y < frame.height(); ++y) {
        // Reading a line as QRgb requires a picture format with 32 bits per pixel.
        const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
            // Frame pixels have no alpha, so they are made opaque before comparing: 0x00FF8800 is
            // expected as 0xFFFF8800.
            const std::uint32_t want = frame.pixels()[y * frame.width() + x] | 0xFF000000U;
            if (line[x] != want)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << line[x] << ", not " << want;
        }
    }
    return ::testing::AssertionSuccess();
}

} // namespace test
