// Plays a recording's screen back as a viewer would, for the whole-program scripts that check what was recorded.
//
//     play_recording FILE OUT.ppm
//
// Reads the file as a player does, feeds every screen unit to the viewer's decoder and writes the last complete
// picture as a binary PPM. Prints "pictures N WIDTH HEIGHT"; exit status 1 when the file cannot be read or holds no
// complete picture.

#include "session/codec/GridDecoder.h"
#include "session/codec/IDecoderListener.h"
#include "session/codec/VideoFrame.h"
#include "session/communicator/RecordUnitHeader.h"
#include "session/communicator/RecordingReader.h"
#include "session/wire/MessageIds.h"
#include "session/wire/ScreenResponse.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstdio>

namespace {

using namespace session::communicator;
using namespace session::communicator::channel;
namespace decoder = session::view::decoder;

/// The picture that the decoded boxes paint, as a viewer's screen holds it.
class Picture : public decoder::IDecoderListener {
public:
    void onScreenDimension(int width, int height) override
    {
        m_image = QImage(width, height, QImage::Format_RGB32);
        m_image.fill(Qt::black);
    }
    void onBoxDecoded(const VideoFrame& box, int x, int y, int width, int height) override
    {
        for (int row = 0; row < height && y + row < m_image.height(); ++row) {
            if (y + row < 0)
                continue;
            auto* line = reinterpret_cast<QRgb*>(m_image.scanLine(y + row));
            for (int column = 0; column < width && x + column < m_image.width(); ++column)
                if (x + column >= 0)
                    line[x + column] = 0xFF000000u | box.pixels()[row * box.width() + column];
        }
    }
    void onDecodePassCompleted() override {}
    void onDecodeCompleted() override {}

    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};

bool writePpm(const QImage& image, const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QByteArrayLiteral("P6\n") + QByteArray::number(image.width()) + ' ' +
               QByteArray::number(image.height()) + QByteArrayLiteral("\n255\n"));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    for (int y = 0; y < rgb.height(); ++y)
        file.write(reinterpret_cast<const char*>(rgb.constScanLine(y)), qint64(rgb.width()) * 3);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: play_recording FILE OUT.ppm\n");
        return 2;
    }
    QCoreApplication application(argc, argv);
    const auto recording = test::readRecording(QString::fromLocal8Bit(argv[1]));
    if (!recording) {
        std::fprintf(stderr, "play_recording: cannot read %s\n", argv[1]);
        return 1;
    }
    decoder::GridDecoder decoder;
    Picture picture;
    decoder.connectListener(&picture);
    QImage last;
    int pictures = 0;
    bool started = false;
    for (const test::RecordedUnit& unit : recording->units) {
        if (unit.type != recorder::RecordUnitHeader::ScreenMessage)
            continue;
        const auto response = ScreenResponse::read(ByteReader(QByteArrayView(unit.data)));
        if (!response)
            continue;
        const auto* data = reinterpret_cast<const unsigned char*>(response->payload.data());
        const int length = static_cast<int>(response->payload.size());
        switch (response->command) {
        case screen::RESP_SCREEN_INFO:
            decoder.decodeScreen(data, length);
            started = true;
            break;
        case screen::RESP_SCREEN_DATA_START:
        case screen::RESP_SCREEN_DATA:
            if (started)
                decoder.decode(data, length);
            break;
        case screen::RESP_SCREEN_DATA_START_END:
        case screen::RESP_SCREEN_DATA_END:
            if (!started)
                break;
            decoder.decode(data, length);
            decoder.setBuildUp(false);
            last = picture.image().copy();
            ++pictures;
            break;
        default:
            break;
        }
    }
    std::printf("pictures %d %d %d\n", pictures, last.width(), last.height());
    if (pictures == 0 || last.isNull())
        return 1;
    return writePpm(last, argv[2]) ? 0 : 1;
}
