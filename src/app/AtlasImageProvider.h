// Lets the QML views show a picture of the atlas by name: "image://atlas/schoppen".
#pragma once

#include <QQuickImageProvider>

namespace tarvel {

class Atlas;

class AtlasImageProvider : public QQuickImageProvider {
public:
    static constexpr const char* ID = "atlas";

    explicit AtlasImageProvider(const Atlas& atlas);
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

private:
    const Atlas& atlas_;
};

} // namespace tarvel
