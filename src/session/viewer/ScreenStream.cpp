#include "session/viewer/ScreenStream.h"

#include "base/Log.h"
#include "session/codec/BoxStream.h"
#include "session/codec/ScreenHeader.h"
#include "session/viewer/ViewerScreen.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ScreenPause.h"
#include "session/wire/ScreenRequest.h"
#include "session/wire/ScreenResponse.h"

#include <algorithm>
#include <utility>

namespace session::view {

namespace channel = communicator::channel;
using channel::PData;
namespace screen = communicator::channel::screen;
namespace modules = communicator::channel::modules;

namespace {

/// Held chunks beyond this many bytes are decoded at once: a stream that never ends must not grow without bound.
constexpr qsizetype kMostHeldBytes = 64 * 1024 * 1024;

/// Whether the first chunk of a stream opens it in build-up mode.
bool opensBuildUp(const unsigned char* data, int length)
{
    return length >= 2 && data[0] == boxstream::OP_STREAM_START && (data[1] & boxstream::kBuildUpFlag) != 0;
}

} // namespace

ScreenStream::ScreenStream(ViewerScreen& screen, Sender send)
    : m_screen(screen)
    , m_send(std::move(send))
{
    m_decoder.connectListener(&m_screen);
}

void ScreenStream::start()
{
    m_decoder.reset();
    m_firstPending = true;
    m_forceScreenInit = false;
    if (m_paused.exchange(false))
        m_screen.setPaused(false);
    requestFullScreen();
}

void ScreenStream::poll()
{
    // The recorder asks again for every screen message it sees before a header, our own request included: one
    // request at a time is enough.
    if (m_forceScreenInit.exchange(false) && !m_awaitingHeader)
        requestFullScreen();
    if ((m_awaitingHeader || m_inStream) && !m_paused && m_progress.isValid() &&
        m_progress.elapsed() > m_stallTimeout) {
        logWarning(QStringLiteral("ScreenStream::poll: The screen stalled; asking for it again"));
        requestFullScreen();
    }
}

std::optional<std::chrono::milliseconds> ScreenStream::untilStall() const
{
    if (!(m_awaitingHeader || m_inStream) || m_paused || !m_progress.isValid())
        return std::nullopt;
    // Just past the timeout, so that it has passed when `poll` looks.
    return std::chrono::milliseconds(std::max<qint64>(0, m_stallTimeout - m_progress.elapsed() + 1));
}

ScreenStream::Outcome ScreenStream::onMessage(const PData& message)
{
    if (message.isEmpty())
        return Outcome::Nothing;
    const unsigned char command = message.data()[0];
    switch (command) {
    case modules::kChannelAttached:
    case modules::CHANNEL_RECONNECTED:
    case screen::NOTIFY_PRESENTER_SCREEN_READY:
        start();
        return Outcome::Nothing;
    case screen::RESP_SCREEN_RESET:
    case screen::RESP_SCREEN_FLUSH:
        // The stream starts over: what was half received is of no use. The server has asked for the full screen
        // already; asking again while its header is on the way would only make the server hold this viewer back.
        m_decoder.reset();
        awaitHeader();
        return Outcome::Nothing;
    case screen::RESP_SCREEN_PAUSE:
        onPause(message);
        return Outcome::Nothing;
    default:
        break;
    }
    if (!channel::ScreenResponse::isStreamCommand(command))
        return Outcome::Nothing; // pings, and requests that are not ours to answer
    const auto response = channel::ScreenResponse::read(message.reader());
    if (!response)
        return Outcome::Nothing;
    // The server numbers the presenter's answers for all viewers alike, so the echo tells a viewer nothing: after a
    // restart, only what follows a screen header counts.
    const auto* payload = reinterpret_cast<const unsigned char*>(response->payload.data());
    const int length = static_cast<int>(response->payload.size());
    if (command == screen::RESP_SCREEN_INFO) {
        onHeader(payload, length);
        return Outcome::Nothing;
    }
    if (m_awaitingHeader)
        return Outcome::Nothing;
    m_progress.start();
    if (!std::exchange(m_requestedNext, true))
        requestUpdates();
    if (command == screen::RESP_SCREEN_DATA_START || command == screen::RESP_SCREEN_DATA) {
        m_inStream = true;
        onChunk(command, payload, length);
        return Outcome::Nothing;
    }
    return onStreamEnd(payload, length);
}

void ScreenStream::onHeader(const unsigned char* data, int length)
{
    const auto header = ScreenHeader::fromBytes(QByteArrayView(data, length));
    if (!header)
        return;
    m_decoder.decodeScreen(data, length);
    // Once per full picture, which a header starts.
    logDebug("ScreenStream::onHeader: the presenter's picture is %1 x %2, sent at %3 %", header->width, header->height,
             header->zoomPercent);
    m_zoom = header->zoomPercent;
    m_screen.setZoomPercent(header->zoomPercent);
    m_awaitingHeader = false;
    m_inStream = true;
    m_progress.start();
    if (m_paused.exchange(false))
        m_screen.setPaused(false);
}

void ScreenStream::onChunk(unsigned char command, const unsigned char* data, int length)
{
    if (command == screen::RESP_SCREEN_DATA_START) {
        m_heldChunks.clear();
        m_heldBytes = 0;
        m_holding = !opensBuildUp(data, length);
    }
    if (!m_holding) {
        decodeChunk(data, length);
        return;
    }
    m_heldChunks.emplace_back(reinterpret_cast<const char*>(data), length);
    m_heldBytes += length;
    if (m_heldBytes > kMostHeldBytes)
        decodeHeldChunks();
}

void ScreenStream::decodeChunk(const unsigned char* data, int length)
{
    m_decoder.decode(data, length);
    m_screen.onChunkDecoded();
}

void ScreenStream::decodeHeldChunks()
{
    for (const QByteArray& chunk : m_heldChunks)
        decodeChunk(reinterpret_cast<const unsigned char*>(chunk.constData()), static_cast<int>(chunk.size()));
    std::vector<QByteArray>().swap(m_heldChunks);
    m_heldBytes = 0;
}

ScreenStream::Outcome ScreenStream::onStreamEnd(const unsigned char* data, int length)
{
    // Held chunks and the last one are one write of the picture.
    for (const QByteArray& chunk : m_heldChunks)
        m_decoder.decode(reinterpret_cast<const unsigned char*>(chunk.constData()), static_cast<int>(chunk.size()));
    std::vector<QByteArray>().swap(m_heldChunks);
    m_heldBytes = 0;
    m_holding = false;
    m_decoder.decode(data, length);
    // The decoder cannot know that this was the last chunk.
    m_screen.onDecodeCompleted();
    m_decoder.setBuildUp(false);
    m_inStream = false;
    m_lastWasFirst = m_firstPending;
    m_firstPending = false;
    m_requestedNext = false;
    return Outcome::ScreenCompleted;
}

void ScreenStream::onPause(const PData& message)
{
    const auto pause = channel::ScreenPause::read(message.reader());
    const QString text = pause ? pause->text : QString();
    const bool wasPaused = m_paused.exchange(true);
    m_decoder.setBuildUp(false);
    m_screen.setPaused(true, text);
    // Nobody presents: the server restarts the stream when someone does, and a request now could only race that.
    if (pause && pause->reason == screen::PAUSE_NO_PRESENTER) {
        awaitHeader();
        return;
    }
    // The presenter ends the pause with a screen header, in answer to a full-screen request. Ask once, and not again
    // for every pause notice.
    if (!wasPaused)
        requestFullScreen();
}

void ScreenStream::awaitHeader()
{
    std::vector<QByteArray>().swap(m_heldChunks);
    m_heldBytes = 0;
    m_holding = false;
    m_awaitingHeader = true;
    m_inStream = false;
    m_requestedNext = false;
    m_progress.start();
}

void ScreenStream::requestFullScreen()
{
    awaitHeader();
    send(screen::REQ_FULL_SCREEN);
}

void ScreenStream::requestUpdates()
{
    send(screen::REQ_SCREEN_UPDATES);
}

void ScreenStream::send(unsigned char command)
{
    ++m_sequence;
    const QByteArray bytes = channel::ScreenRequest{command, m_sequence}.toBytes();
    m_send(QSharedPointer<PData>::create(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                         static_cast<int>(bytes.size())));
}

} // namespace session::view
