#include "ui/shell/InlinePicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include <cmath>

namespace tools {

QString inlinePicture(const QString& path, int side)
{
    const int pixels = int(std::ceil(side * qGuiApp->devicePixelRatio()));
    // Told the size before reading, the SVG reader draws the picture at it rather than stretch a smaller one.
    QImageReader reader(path);
    reader.setScaledSize(QSize(pixels, pixels));
    const QImage picture = reader.read();
    if (picture.isNull())
        return {};
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    picture.save(&out, "PNG");
    return QStringLiteral("<img src=\"data:image/png;base64,%1\" width=\"%2\" height=\"%2\"/>")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(side);
}

} // namespace tools
