#include "Atlas.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QSGTexture>

namespace tarvel {

Atlas::Atlas(QObject* parent) : QObject(parent) {}

Atlas::~Atlas()
{
    // Textures of windows still alive belong to their scene graph, which outlives us only at
    // shutdown; leaving them to it avoids deleting on the wrong thread.
    textures_.clear();
}

bool Atlas::load(const QString& imagePath, const QString& descriptionPath)
{
    QFile description(descriptionPath);
    if (!description.open(QIODevice::ReadOnly))
        return false;
    const QJsonObject root = QJsonDocument::fromJson(description.readAll()).object();
    if (root.isEmpty() || !QFile::exists(imagePath))
        return false;
    QHash<QString, QRectF> frames;
    const QJsonObject list = root.value(QStringLiteral("frames")).toObject();
    for (auto it = list.begin(); it != list.end(); ++it) {
        const QJsonObject r = it.value().toObject();
        frames.insert(it.key(),
                      QRectF(r.value(QStringLiteral("x")).toDouble(), r.value(QStringLiteral("y")).toDouble(),
                             r.value(QStringLiteral("w")).toDouble(),
                             r.value(QStringLiteral("h")).toDouble()));
    }
    frames_ = std::move(frames);
    pixelRatio_ = root.value(QStringLiteral("pixelRatio")).toDouble(1);
    const std::lock_guard<std::mutex> lock(imageMutex_);
    imagePath_ = imagePath;
    decodingStarted_ = false;
    decoding_ = {};
    image_ = QImage();
    pictures_.clear();
    return true;
}

void Atlas::startDecoding() const
{
    const std::lock_guard<std::mutex> lock(imageMutex_);
    startDecodingLocked();
}

void Atlas::startDecodingLocked() const
{
    if (decodingStarted_ || !image_.isNull() || imagePath_.isEmpty())
        return;
    decodingStarted_ = true;
    decoding_ = std::async(std::launch::async, [path = imagePath_] {
        return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    });
}

QImage Atlas::imageLocked() const
{
    startDecodingLocked();
    if (decoding_.valid()) {
        image_ = decoding_.get();
        decodingStarted_ = false;
    }
    return image_;
}

QImage Atlas::picture(const QString& name) const
{
    const QRect rect = frame(name).toRect();
    if (rect.isEmpty())
        return {};
    // The GUI thread, an image loader and the render thread may all ask at once.
    const std::lock_guard<std::mutex> lock(imageMutex_);
    auto cut = pictures_.find(name);
    if (cut == pictures_.end()) {
        // Decoded again for the moment if a texture took the picture's place.
        const bool held = !image_.isNull() || decodingStarted_;
        const QImage image = imageLocked();
        cut = pictures_.insert(name, image.copy(rect));
        if (!held)
            image_ = QImage();
    }
    return *cut;
}

QSGTexture* Atlas::texture(QQuickWindow* window)
{
    if (window == nullptr)
        return nullptr;
    if (QSGTexture* existing = textures_.value(window))
        return existing;
    QImage image;
    {
        const std::lock_guard<std::mutex> lock(imageMutex_);
        image = imageLocked();
        // The texture keeps its own copy until it is on the graphics card.
        image_ = QImage();
    }
    if (image.isNull())
        return nullptr;
    QSGTexture* texture = window->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel);
    texture->setFiltering(QSGTexture::Linear);
    texture->setMipmapFiltering(QSGTexture::Linear);
    textures_.insert(window, texture);
    if (watched_.contains(window))
        return texture;
    watched_.insert(window);
    // The scene graph of a window can go away (hidden window, lost context) and come back.
    connect(
        window, &QQuickWindow::sceneGraphInvalidated, this, [this, window] { delete textures_.take(window); },
        Qt::DirectConnection);
    connect(window, &QObject::destroyed, this, [this, window] {
        textures_.remove(window);
        watched_.remove(window);
    });
    return texture;
}

} // namespace tarvel
