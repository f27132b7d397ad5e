// The card atlas as the renderer uses it: the packed picture and the rectangle of every named
// picture in it, and one texture of it per window, shared by every scene view of that window.
// The decoded picture is held only until a texture is made of it (15 MB on the CPU side for
// nothing once the graphics card has it); a later texture decodes it again.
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
    // Starts decoding the picture on a worker thread, if it is not decoded or being decoded.
    void startDecoding() const;

    // The named picture's rectangle in atlas pixels; empty for an unknown name.
    QRectF frame(const QString& name) const { return frames_.value(name); }
    bool contains(const QString& name) const { return frames_.contains(name); }
    double pixelRatio() const { return pixelRatio_; }
    // The named picture alone, for the controls' views; kept once cut, so the atlas need not be
    // decoded again for it. Null for an unknown name. Any thread.
    QImage picture(const QString& name) const;

    // The texture for this window, made on first use. Call only where the scene graph may make
    // textures (updatePaintNode); it is dropped when that window's scene graph goes away.
    QSGTexture* texture(QQuickWindow* window);

private:
    void startDecodingLocked() const;
    // The decoded picture, waited for or decoded now; the caller holds the lock.
    QImage imageLocked() const;

    mutable std::mutex imageMutex_;
    QString imagePath_;
    mutable bool decodingStarted_ = false;
    mutable std::future<QImage> decoding_;
    mutable QImage image_;
    mutable QHash<QString, QImage> pictures_;
    QHash<QString, QRectF> frames_;
    double pixelRatio_ = 1;
    QHash<QQuickWindow*, QSGTexture*> textures_;
    QSet<QQuickWindow*> watched_;
};

} // namespace tarvel
