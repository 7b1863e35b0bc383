// Writes a page of the codec's test pictures to standard output as raw pixels, four bytes each (blue, green, red, 0),
// row by row, which is what a 24-bit X display takes. bench/meeting_bench.py scrolls these pages.
//
//     build/bench/page_pixels_bench document|mixed WIDTH HEIGHT

#include "session/codec/TestPictures.h"

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s document|mixed WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArguments = 1;
    const QGuiApplication application(qtArguments, argv);
    const int width = std::atoi(argv[2]);
    const int height = std::atoi(argv[3]);
    if (width <= 0 || height <= 0)
        return 2;
    const test::Pixels pixels =
        std::strcmp(argv[1], "mixed") == 0 ? test::mixedPage(width, height) : test::documentPage(width, height);
    return std::fwrite(pixels.data(), sizeof pixels[0], pixels.size(), stdout) == pixels.size() ? 0 : 1;
}
