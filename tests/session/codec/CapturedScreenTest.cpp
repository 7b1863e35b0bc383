#include "platform/DisplayTest.h"
#include "platform/Platform.h"
#include "platform/TestWindow.h"
#include "session/codec/BoxTestSupport.h"

#include <gmock/gmock.h>

#include <vector>

using namespace test::boxes;
using session::view::decoder::GridDecoder;
using session::view::encoder::GridEncoder;

namespace {

// A size that is no multiple of the box side: 13 x 8 boxes, the last column 8 pixels wide, the last row 8 high.
constexpr QSize kScreen(200, 120);
constexpr int kBoxes = 13 * 8;

class CapturedScreen : public test::DisplayTest {
protected:
    CapturedScreen()
        : DisplayTest(kScreen)
    {
    }
};

} // namespace

TEST_F(CapturedScreen, AnAllBlackScreenFromTheDisplayArrivesWhole)
{
    // The display's own pixels, not a picture made in the test: black must not pass for a box never sent.
    const test::TestWindow cover({.geometry = QRect(QPoint(), kScreen), .colour = 0x000000});
    const auto capture = platform::openScreenCapture();
    std::vector<std::uint32_t> grabbed(std::size_t(kScreen.width()) * kScreen.height(), 0xDEADBEEF);
    ASSERT_TRUE(capture->grab(QRect(QPoint(), kScreen), platform::PixelTarget{grabbed.data(), kScreen.width(),
                                                                              kScreen.height(), kScreen.width()}));
    ASSERT_THAT(grabbed, testing::Each(0u));

    VideoFrame frame;
    frame.setPixels(grabbed.data(), kScreen.width(), kScreen.height());
    GridEncoder encoder;
    EncodedStreams streams(encoder);
    GridDecoder decoder;
    DecodedScreen screen(decoder);
    encoder.setScreenDimension(kScreen.width(), kScreen.height());
    decodeHeader(decoder, kScreen.width(), kScreen.height(), encoder.jpegScaleFactor());

    encoder.encode(frame, 0, 0, frame.width(), frame.height());
    EXPECT_EQ(streams.last(), (Bytes{201, 0, 200, 42, kBoxes, 200, 200, 200, 200, 200}));
    for (const Bytes& chunk : streams.streams.back())
        decodeBytes(decoder, chunk);
    EXPECT_EQ(screen.boxes, kBoxes);
    EXPECT_EQ(screen.colours(), coloursOf(frame));
    // The viewer's pixels are opaque.
    EXPECT_EQ(screen.picture.pixels()[0], 0xFF000000u);
}
