// Lets the QML views show the pictures drawn beside the atlas by name: "image://picture/aces".
// Each one is decoded on a worker thread from the moment the provider is made, so the view that
// shows it waits neither for the decoding nor for the image plug-ins a picture file consults.
#pragma once

#include <QHash>
#include <QImage>
#include <QQuickImageProvider>
#include <QString>

#include <future>
#include <mutex>

namespace tarvel {

class PictureImageProvider : public QQuickImageProvider {
public:
    static constexpr const char* ID = "picture";

    // The pictures by name, each read from the given file or resource.
    explicit PictureImageProvider(const QHash<QString, QString>& files);

    // Scaled smoothly to the requested size, if one is asked for; an unknown name gives none.
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    std::mutex mutex_;
    QHash<QString, std::shared_future<QImage>> pictures_;
};

} // namespace tarvel
