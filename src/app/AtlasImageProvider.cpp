/*
 * Cuts a named picture out of the atlas for QML, scaled if a size is asked for.
 */
#include "AtlasImageProvider.h"

#include "Atlas.h"

namespace tarvel {

AtlasImageProvider::AtlasImageProvider(const Atlas& atlas)
    : QQuickImageProvider(QQuickImageProvider::Image), atlas_(atlas)
{
}

QImage AtlasImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    const QRect frame = atlas_.frame(id).toRect();
    // An unknown name has an empty frame and gives a null image without waiting for the atlas to
    // be decoded.
    QImage image = frame.isEmpty() ? QImage() : atlas_.image().copy(frame);
    // Fits within the size: 100 by 200 asked for at 50 by 50 becomes 25 by 50.
    if (!image.isNull() && requestedSize.isValid())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size != nullptr)
        *size = image.size();
    return image;
}

} // namespace tarvel
