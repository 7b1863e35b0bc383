// Renders pictures as the tool bar shows them, for the whole-program scripts that find buttons on a screenshot.
//
//     render_icons SIZE FILE...
//
// For each file, writes one line "WIDTH HEIGHT" and then WIDTH x HEIGHT pixels of four bytes (red, green, blue,
// alpha, not premultiplied) to standard output. The pictures go through QIcon, as the style sheet's images do.

#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: render_icons SIZE FILE...\n");
        return 2;
    }
    QGuiApplication application(argc, argv);
    const int side = QString::fromLocal8Bit(argv[1]).toInt();
    if (side <= 0) {
        std::fprintf(stderr, "render_icons: bad size %s\n", argv[1]);
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const QIcon icon(QString::fromLocal8Bit(argv[i]));
        const QImage image = icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_RGBA8888);
        if (image.isNull()) {
            std::fprintf(stderr, "render_icons: cannot render %s\n", argv[i]);
            return 1;
        }
        std::printf("%d %d\n", image.width(), image.height());
        for (int y = 0; y < image.height(); ++y)
            std::fwrite(image.constScanLine(y), 4, static_cast<size_t>(image.width()), stdout);
    }
    return 0;
}
