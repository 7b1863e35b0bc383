#include "../ui/PanelStackWindow.h"
#include "SessionGuest.h"
#include "audio/ui/AudioSessionPanel.h"
#include "controller/VoiceService.h"
#include "support/Wait.h"

#include <QElapsedTimer>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

/// A signed-in controller whose local server offers a voice server; outside a session its access data fail.
class VoiceAccessRetries : public test::OrvFixture {
protected:
    void SetUp() override
    {
        OrvFixture::SetUp();
        server.writeFile(QStringLiteral("server.ini"), "[voice]\naddress=127.0.0.1\nport=9\n");
        test::signInAtLocalServer(*orv, server);
        orv->initialize();
    }

    servertest::ServerProcess server;
};

// The voice access data of a session that the web service does not know fail; the voice panel asks again ten times,
// each pause longer than the one before, and then no more. Every ask reaches the web service through the controller.
TEST_F(VoiceAccessRetries, AFailingAnswerIsAskedForTenTimesMoreAtGrowingIntervals)
{
    test::PanelStackWindow window;
    auto panel = QSharedPointer<AudioSessionPanel>::create(window, orv->voiceController());
    window.addPanel(panel);
    panel->createWidget(&window);
    orv->initializeAudio(*panel);

    struct Ask {
        int retry;
        qint64 atMs;
    };
    std::vector<Ask> asks;
    QElapsedTimer clock;
    clock.start();
    QObject::connect(panel.get(), &AudioSessionPanel::getAudioInitInfo, orv.get(), [&](int retry) {
        asks.push_back({retry, clock.elapsed()});
    });
    orv->voice().onGetAudioInitInfo(0);

    ASSERT_TRUE(test::waitUntil([&] { return asks.size() >= 10; }, 120s)) << asks.size();
    const qint64 tenth = clock.elapsed();
    ASSERT_TRUE(test::waitUntil([&] { return clock.elapsed() > tenth + 14000; }, 20s));
    ASSERT_EQ(asks.size(), 10u) << "no more after the tenth";
    qint64 previousPause = 0;
    qint64 previousAt = 0;
    for (std::size_t i = 0; i < asks.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(asks[i].retry, int(i) + 1);
        const qint64 pause = asks[i].atMs - previousAt;
        EXPECT_GT(pause, previousPause) << "each pause is longer";
        previousPause = pause;
        previousAt = asks[i].atMs;
    }
}

} // namespace
