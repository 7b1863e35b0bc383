// The drawing records that viewers send to the presenter's whiteboard.
#include "whiteboard/WhiteboardRecord.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const bool halve : {false, true}) {
        WhiteboardRecord::typeOf(data, static_cast<int>(size));
        const std::unique_ptr<GObject> object = WhiteboardRecord::read(data, static_cast<int>(size), halve);
        if (!object)
            continue;
        // A record that was read is drawn, as the presenter's overlay does.
        QImage canvas(64, 64, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&canvas);
        object->draw(painter, false);
        ByteArray written;
        object->serialize(written);
    }
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    return 0;
}
