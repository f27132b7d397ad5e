// The textures of one scene view: the shared atlas and the view's own text images, made and
// dropped on the scene graph's thread.
#pragma once

#include "TextRaster.h"

#include <QHash>
#include <QSizeF>

class QQuickWindow;
class QSGTexture;

namespace tarvel {

class SceneTextures {
public:
    struct Text {
        QSGTexture* texture = nullptr;
        QSizeF logicalSize;
    };

    SceneTextures() = default;
    ~SceneTextures();
    SceneTextures(const SceneTextures&) = delete;
    SceneTextures& operator=(const SceneTextures&) = delete;

    // The texture of the text at this scale, drawn on first use; kept while it stays in use.
    Text text(QQuickWindow* window, const TextStyle& style, double pixelScale);
    // Drops the text textures not asked for since the last sweep.
    void sweep();
    void clear();

private:
    struct Entry {
        Text text;
        bool used = true;
    };
    QHash<QString, Entry> texts_;
};

} // namespace tarvel
