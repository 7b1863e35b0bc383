#pragma once

#include "session/codec/GridDecoder.h"
#include "session/codec/IDecoderListener.h"
#include "session/codec/VideoFrame.h"
#include "session/communicator/ISessionCommunicator.h"

#include <QByteArray>
#include <QList>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace presentertest {

/// The session as the presenter's role sees it, without a network: what the role sends is kept for the test to
/// take, and what the test puts in arrives in the role's receive queues.
class FakeSession : public session::communicator::ISessionCommunicator {
public:
    struct Module {
        unsigned char id = 0;
        int to = 0;
        QByteArray payload;
    };

    bool initSession(int, XMLItem&) override { return true; }
    void sendModuleMessage(unsigned char id, int to, const unsigned char* data, int size, int sender) override;
    void sendModuleMessage(unsigned char id, const Array<int, int>& to, const unsigned char* data, int size,
                           int sender) override;
    void sendControl(const QSharedPointer<session::communicator::channel::PData>& message) override;
    void sendControl(const unsigned char* data, int size) override;
    void sendScreen(const QSharedPointer<session::communicator::channel::PData>& message) override;
    void sendScreen(const unsigned char* data, int size) override;
    bool receiveControl(QSharedPointer<session::communicator::channel::PData>& out) override;
    bool receiveScreen(QSharedPointer<session::communicator::channel::PData>& out) override;
    void flush() override;

    /// What the server would pass to the presenter.
    void toControl(const QByteArray& message);
    void toScreen(const QByteArray& message);
    /// The next message the role sent, waiting up to the limit.
    std::optional<QByteArray> nextScreen(std::chrono::milliseconds limit = std::chrono::seconds(10));
    std::optional<QByteArray> nextControl(std::chrono::milliseconds limit = std::chrono::seconds(10));
    std::optional<Module> nextModule(std::chrono::milliseconds limit = std::chrono::seconds(10));
    int flushes() const;

private:
    struct Queue {
        std::deque<QByteArray> messages;
    };
    bool receive(Queue& queue, QSharedPointer<session::communicator::channel::PData>& out);
    std::optional<QByteArray> next(Queue& queue, std::chrono::milliseconds limit);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    Queue m_inControl;
    Queue m_inScreen;
    Queue m_outControl;
    Queue m_outScreen;
    std::deque<Module> m_modules;
    int m_flushes = 0;
};

/// A viewer's picture, decoded from what the presenter sent, as the viewer's screen channel would.
class ViewerPicture : public session::view::decoder::IDecoderListener {
public:
    ViewerPicture();

    /// Feeds one SCREEN message; true once it ended a stream (235 or 237).
    bool feed(const QByteArray& message);
    /// Takes messages until a stream ends; false when none comes within the limit. Headers, pauses and other
    /// messages on the way are counted.
    bool receiveStream(FakeSession& session, std::chrono::milliseconds limit = std::chrono::seconds(10));

    void onScreenDimension(int width, int height) override;
    void onBoxDecoded(const VideoFrame& box, int x, int y, int width, int height) override;
    void onDecodePassCompleted() override {}
    void onDecodeCompleted() override {}

    /// 0x00RRGGBB; the colour of a pixel no box reached is kUnpainted.
    std::uint32_t pixel(int x, int y) const;
    static constexpr std::uint32_t kUnpainted = 0x00FE01FE;

    VideoFrame picture;
    int headers = 0;
    int pauses = 0;
    QList<unsigned char> echoes;
    QByteArray lastPause;

private:
    session::view::decoder::GridDecoder m_decoder;
};

} // namespace presentertest
