#include "controller/CompanyLogo.h"

#include "session/wire/ByteReader.h"

#include <QtEndian>

namespace controller {

namespace {

constexpr int kPixelSize = 4;

} // namespace

QByteArray CompanyLogo::toBytes() const
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const int width = pixels.width();
    const int height = pixels.height();
    QByteArray bytes(kHeaderSize + qsizetype(width) * height * kPixelSize, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(width), bytes.data());
    qToBigEndian<quint32>(static_cast<quint32>(height), bytes.data() + 4);
    char* out = bytes.data() + kHeaderSize;
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < width; ++x, out += kPixelSize)
            qToLittleEndian<quint32>(row[x], out);
    }
    return bytes;
}

std::optional<CompanyLogo> CompanyLogo::fromBytes(QByteArrayView payload)
{
    ByteReader in(payload);
    const quint32 width = in.readUint32();
    const quint32 height = in.readUint32();
    in.skip(kHeaderSize - 8);
    if (!in.ok() || width == 0 || height == 0 || width > kMaxSide || height > kMaxSide)
        return std::nullopt;
    const qsizetype size = qsizetype(width) * height * kPixelSize;
    if (in.remaining() < size)
        return std::nullopt;
    CompanyLogo logo;
    logo.image = QImage(int(width), int(height), QImage::Format_ARGB32);
    const char* pixel = payload.data() + kHeaderSize;
    for (int y = 0; y < int(height); ++y) {
        auto* row = reinterpret_cast<QRgb*>(logo.image.scanLine(y));
        for (int x = 0; x < int(width); ++x, pixel += kPixelSize)
            row[x] = qFromLittleEndian<quint32>(pixel);
    }
    return logo;
}

std::optional<CompanyLogo> CompanyLogo::fromFile(const QString& fileName)
{
    QImage picture(fileName);
    if (picture.isNull())
        return std::nullopt;
    CompanyLogo logo;
    logo.image = picture.scaled(kStripWidth, kStripHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32);
    return logo;
}

} // namespace controller
