#include "PictureImageProvider.h"

#include <QFileInfo>
#include <QImageReader>

namespace tarvel {

namespace {

// Read as the type its name gives, so no image plug-in is asked whether it knows the file.
QImage readPicture(const QString& path)
{
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    return reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

PictureImageProvider::PictureImageProvider(const QHash<QString, QString>& files)
    : QQuickImageProvider(QQuickImageProvider::Image)
{
    for (auto it = files.begin(); it != files.end(); ++it)
        pictures_.insert(it.key(), std::async(std::launch::async, readPicture, it.value()).share());
}

QImage PictureImageProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize)
{
    std::shared_future<QImage> picture;
    {
        // The views may ask from the GUI thread and from the threads loading pictures.
        const std::lock_guard<std::mutex> lock(mutex_);
        picture = pictures_.value(id);
    }
    QImage image = picture.valid() ? picture.get() : QImage();
    if (!image.isNull() && requestedSize.isValid() && requestedSize != image.size())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size != nullptr)
        *size = image.size();
    return image;
}

} // namespace tarvel
