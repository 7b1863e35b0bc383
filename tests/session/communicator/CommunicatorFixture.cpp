/*
 * Connects a communicator to a scripted server and gives tests helpers to join, wait and read what
 * was received. The constructor wires the doubles and the connector first and starts the thread
 * last; after join, messages are pulled from the communicator's receive queues and turned into
 * byte arrays that tests can compare.
 */
#include "CommunicatorFixture.h"

#include "support/Wait.h"

namespace test {

using session::communicator::channel::PData;

QSharedPointer<PData> messageOf(const QByteArray& bytes)
{
    return QSharedPointer<PData>::create(reinterpret_cast<const unsigned char*>(bytes.constData()),
                                         static_cast<int>(bytes.size()));
}

QByteArray bytesOf(const QSharedPointer<PData>& message)
{
    // A null message becomes a readable text, so a comparison that fails on it shows why instead
    // of crashing on the dereference.
    return message.isNull() ? QByteArray("(null)")
                            : QByteArray(reinterpret_cast<const char*>(message->data()), message->length());
}

CommunicatorFixture::CommunicatorFixture(ModuleHandler moduleHandler)
{
    auto& session = communicator();
    session.setEventListener(&listener);
    session.setRecorder(&recorder);
    if (moduleHandler == ModuleHandler::Recording)
        session.setModuleMessageHandler(&handler);
    session.setRelayWait(-1);
    session.setIdlePause(-1);
    session.setMaxIdleParticipantTime(0);
    auto owned =
        std::make_unique<TestConnector>(server.port(ScriptedServer::Control), server.port(ScriptedServer::Screen));
    // The raw pointer is kept before ownership moves to the communicator; connectThrough changes
    // the ports through it.
    connector = owned.get();
    session.setConnector(std::move(owned));
    controller.start();
}

CommunicatorFixture::~CommunicatorFixture()
{
    // Stopped in the destructor body, while the doubles that the thread calls still exist.
    controller.stop(true);
}

void CommunicatorFixture::connectThrough(int controlPort, int screenPort)
{
    connector->controlPort = controlPort;
    connector->screenPort = screenPort;
}

void CommunicatorFixture::join()
{
    communicator().joinSession({}, {}, QStringLiteral(" 123-456-789 "), {}, QStringLiteral("Ann"), false);
    // A failed ASSERT returns from join only, so the calling test goes on to its next line.
    ASSERT_TRUE(log.waitFor(QStringLiteral("onJoinSuccess")));
    ASSERT_TRUE(server.waitForConnections(1));
    ASSERT_TRUE(waitForState(session::communicator::SessionCommunicator::CS_RELAY));
}

bool CommunicatorFixture::waitForState(int state)
{
    return waitUntil([&] { return communicator().getState() == state; });
}

namespace {

template <typename Receive>
QList<QByteArray> take(int count, Receive receive)
{
    QList<QByteArray> messages;
    const bool done = waitUntil([&] {
        QSharedPointer<PData> message;
        // The size is tested before receive, so no message beyond `count` is taken out of the
        // queue. Messages gathered in one poll are kept for the next.
        while (messages.size() < count && receive(message))
            messages.append(bytesOf(message));
        return messages.size() >= count;
    });
    EXPECT_TRUE(done) << "only " << messages.size() << " of " << count << " messages came";
    return messages;
}

} // namespace

QList<QByteArray> CommunicatorFixture::takeControl(int count)
{
    return take(count, [this](QSharedPointer<PData>& out) { return communicator().receiveControl(out); });
}

QList<QByteArray> CommunicatorFixture::takeScreen(int count)
{
    return take(count, [this](QSharedPointer<PData>& out) { return communicator().receiveScreen(out); });
}

QList<QByteArray> CommunicatorFixture::drainScreen()
{
    QList<QByteArray> messages;
    QSharedPointer<PData> message;
    // Does not wait: a message that arrives after the queue was found empty is left for a later
    // call.
    while (communicator().receiveScreen(message))
        messages.append(bytesOf(message));
    return messages;
}

} // namespace test
