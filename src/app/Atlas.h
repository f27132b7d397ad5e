// The card atlas as the renderer uses it: the packed picture and the rectangle of every named
// picture in it, and one texture of it per window, shared by every scene view of that window.
#pragma once

#include <QHash>
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSet>
#include <QString>

#include <future>
#include <mutex>

class QQuickWindow;
class QSGTexture;

namespace tarvel {

class Atlas : public QObject {
    Q_OBJECT
public:
    explicit Atlas(QObject* parent = nullptr);
    ~Atlas() override;

    // Reads the description; false when it or the picture is missing or unreadable. The picture
    // is decoded later, on a worker thread (startDecoding) or at its first use.
    bool load(const QString& imagePath, const QString& descriptionPath);
    // Starts decoding the picture on a worker thread, if that has not started yet. The window's
    // first frame needs none of it, so the decoding need not compete with making the window.
    void startDecoding() const;
    // Waits for the picture if it is still being decoded.
    bool isLoaded() const { return !image().isNull(); }

    // The named picture's rectangle in atlas pixels; empty for an unknown name.
    QRectF frame(const QString& name) const { return frames_.value(name); }
    bool contains(const QString& name) const { return frames_.contains(name); }
    double pixelRatio() const { return pixelRatio_; }
    const QImage& image() const;

    // The texture for this window, made on first use. Call only where the scene graph may make
    // textures (updatePaintNode); it is dropped when that window's scene graph goes away.
    QSGTexture* texture(QQuickWindow* window);

private:
    void startDecodingLocked() const;

    mutable std::mutex imageMutex_;
    QString imagePath_;
    mutable bool decodingStarted_ = false;
    mutable std::future<QImage> decoding_;
    mutable QImage image_;
    QHash<QString, QRectF> frames_;
    double pixelRatio_ = 1;
    QHash<QQuickWindow*, QSGTexture*> textures_;
    QSet<QQuickWindow*> watched_;
};

} // namespace tarvel
