#include "session/viewer/ScreenStream.h"

#include "base/Log.h"
#include "session/codec/ScreenHeader.h"
#include "session/viewer/ViewerMessages.h"
#include "session/viewer/ViewerScreen.h"
#include "session/wire/MessageIds.h"

namespace session::view {

using communicator::channel::PData;
namespace screen = communicator::channel::screen;
namespace modules = communicator::channel::modules;

namespace {

/// Command and echoed sequence byte come before every payload.
constexpr int kPayloadOffset = 2;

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
    if (!m_forceScreenInit.exchange(false))
        return;
    // The recorder asks again for every screen message it sees before a header, our own request included: one
    // request at a time is enough.
    if (!m_awaitingHeader)
        requestFullScreen();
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
        // What was sent before is gone: the half-received stream is of no use.
        m_decoder.setBuildUp(false);
        requestFullScreen();
        return Outcome::Nothing;
    case screen::RESP_SCREEN_PAUSE:
        onPause(message);
        return Outcome::Nothing;
    default:
        break;
    }
    if (command < screen::RESP_SCREEN_INFO || command > screen::RESP_SCREEN_DATA_END)
        return Outcome::Nothing; // pings, and requests that are not ours to answer
    if (message.length() < kPayloadOffset || message.data()[1] != m_sequence)
        return Outcome::Nothing; // an answer to a request given up
    const unsigned char* payload = message.data() + kPayloadOffset;
    const int length = message.length() - kPayloadOffset;
    switch (command) {
    case screen::RESP_SCREEN_INFO:
        if (const auto header = ScreenHeader::fromBytes(QByteArrayView(payload, length))) {
            m_decoder.decodeScreen(payload, length);
            m_zoom = header->zoomPercent;
            m_screen.setZoomPercent(header->zoomPercent);
            m_awaitingHeader = false;
            if (m_paused.exchange(false))
                m_screen.setPaused(false);
        }
        return Outcome::Nothing;
    case screen::RESP_SCREEN_DATA_START:
    case screen::RESP_SCREEN_DATA:
        m_decoder.decode(payload, length);
        return Outcome::Nothing;
    default:
        return onStreamEnd(payload, length);
    }
}

ScreenStream::Outcome ScreenStream::onStreamEnd(const unsigned char* data, int length)
{
    m_decoder.decode(data, length);
    // The decoder cannot know that this was the last chunk.
    m_screen.onDecodeCompleted();
    m_decoder.setBuildUp(false);
    if (m_awaitingHeader)
        return Outcome::Nothing; // a stream without its header: the decoder ignored it
    m_lastWasFirst = m_firstPending;
    m_firstPending = false;
    requestUpdates();
    return Outcome::ScreenCompleted;
}

void ScreenStream::onPause(const PData& message)
{
    const auto pause = ScreenPause::read(message);
    const QString text = pause ? pause->text : QString();
    const bool wasPaused = m_paused.exchange(true);
    m_decoder.setBuildUp(false);
    m_screen.setPaused(true, text);
    // The presenter ends the pause with a screen header. It answers at most one request of ours meanwhile, so ask
    // once, and not again for every pause notice.
    if (!wasPaused)
        requestFullScreen();
}

void ScreenStream::requestFullScreen()
{
    m_awaitingHeader = true;
    send(screen::REQ_FULL_SCREEN);
}

void ScreenStream::requestUpdates()
{
    send(screen::REQ_SCREEN_UPDATES);
}

void ScreenStream::send(unsigned char command)
{
    ++m_sequence;
    m_send(ScreenRequest{command, m_sequence}.toMessage());
}

} // namespace session::view
