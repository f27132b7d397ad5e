#include "AtlasImageProvider.h"

#include "Atlas.h"

namespace tarvel {

AtlasImageProvider::AtlasImageProvider(const Atlas& atlas)
    // Off the GUI thread: a picture asked for after the atlas went to the graphics card waits
    // for the atlas to be decoded again.
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading),
      atlas_(atlas)
{
}

QImage AtlasImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    QImage image = atlas_.picture(id);
    if (!image.isNull() && requestedSize.isValid())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size != nullptr)
        *size = image.size();
    return image;
}

} // namespace tarvel
