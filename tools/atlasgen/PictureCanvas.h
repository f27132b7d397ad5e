// A transparent picture drawn in logical units and stored at a higher pixel ratio.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSizeF>

namespace atlasgen {

// Pairs an image with a painter already open on it, scaled so that callers draw in logical units;
// they draw through painter() and then call finish() once to take the picture.
class PictureCanvas {
public:
    PictureCanvas(QSizeF logicalSize, double pixelRatio)
        : image_(qRound(logicalSize.width() * pixelRatio), qRound(logicalSize.height() * pixelRatio),
                 QImage::Format_ARGB32_Premultiplied)
    {
        image_.fill(Qt::transparent);
        painter_.begin(&image_);
        painter_.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                                QPainter::TextAntialiasing);
        painter_.scale(pixelRatio, pixelRatio);
    }
    PictureCanvas(const PictureCanvas&) = delete;
    PictureCanvas& operator=(const PictureCanvas&) = delete;

    QPainter& painter() { return painter_; }

    QImage finish()
    {
        // Ends painting before the image is handed out; the painter can't draw afterwards.
        painter_.end();
        return image_;
    }

private:
    // Declared before the painter so it is destroyed after it.
    QImage image_;
    QPainter painter_;
};

} // namespace atlasgen
