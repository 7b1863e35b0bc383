#pragma once

#include "whiteboard/GObject.h"

#include <QImage>

class QPixmap;

/// A viewer's text, rendered into a transparent image, which the viewer places on its layer and sends to the
/// presenter.
///
/// Its record is the type id, the image's top-left corner, its width w and height h, the colour and then w x h
/// pixels, rows top to bottom, four bytes each in the order blue, green, red, alpha, not premultiplied: 36 + 4wh
/// bytes. Only the start point travels through the coordinate mappings; the image keeps its size.
class GTextViewer : public GObject {
public:
    /// The largest image side a record may carry.
    static constexpr int kMaxImageSide = 16384;

    GTextViewer();
    ~GTextViewer() override;

    /// Paints the scaled image when `live` (the viewer's own layer), else the full image; the transparent colour
    /// paints it in XOR mode.
    void draw(QPainter& painter, bool live) override;
    /// At the start point, the full image's size when `whole`, else the scaled image's.
    QRect getEnclosingRect(bool whole) const override;
    void serialize(ByteArray& bytes) const override;
    bool deserialize(const unsigned char* bytes, int length, bool halve) override;

    void setTextPixmap(const QPixmap& pixmap);
    void setTextImage(const QImage& image);
    /// Stores the view-to-screen factors and the presenter's zoom percent of the received picture, and rescales
    /// the image shown on the viewer's layer. A factor or percent that is not positive counts as unscaled.
    void setFactors(double fx, double fy, int zoomPercent = 100);

    const QImage& image() const { return m_image; }
    const QImage& scaledImage() const { return m_scaledImage; }

private:
    void scaleTextPixmap();

    QImage m_image;
    QImage m_scaledImage;
    double m_fx = 1.0;
    double m_fy = 1.0;
    int m_zoomPercent = 100;
};
