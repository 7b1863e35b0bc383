#include "ui/shell/InlinePicture.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

QImage embeddedImage(const QString& element)
{
    const auto match = QRegularExpression(QStringLiteral("src=\"data:image/png;base64,([^\"]+)\"")).match(element);
    return match.hasMatch() ? QImage::fromData(QByteArray::fromBase64(match.captured(1).toLatin1()), "PNG") : QImage();
}

// At twice the density the picture is drawn with twice the pixels of its place in the text, as the SVG renders it
// there, and a label lays it out at its place's size.
TEST(InlinePicture, CarriesThePictureAtTheScreensDensity)
{
    ASSERT_EQ(qGuiApp->devicePixelRatio(), 2.0);
    const QString path = QStringLiteral(":/images/decoration/information.svg");
    const QString element = tools::inlinePicture(path, 16);
    EXPECT_TRUE(element.contains(QLatin1String("width=\"16\" height=\"16\"")));
    const QImage picture = embeddedImage(element);
    ASSERT_EQ(picture.size(), QSize(32, 32));
    bool drawn = false;
    for (int y = 0; y < 32 && !drawn; ++y)
        for (int x = 0; x < 32 && !drawn; ++x)
            drawn = qAlpha(picture.pixel(x, y)) == 255;
    EXPECT_TRUE(drawn);

    QLabel label;
    label.setTextFormat(Qt::RichText);
    label.setContentsMargins(0, 0, 0, 0);
    label.setText(element);
    EXPECT_EQ(label.sizeHint().width(), 16);
}

TEST(InlinePicture, IsEmptyForAPictureThatCannotBeRead)
{
    EXPECT_TRUE(tools::inlinePicture(QStringLiteral(":/images/no/such.svg"), 16).isEmpty());
}

} // namespace
