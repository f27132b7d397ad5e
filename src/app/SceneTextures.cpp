/*
 * Caches one texture per text style and pixel scale. text() marks an entry as used; sweep(), run
 * after a frame's texts, deletes unmarked entries and clears the other marks, so a texture goes at
 * the first sweep that finds it unasked for. The cache owns the textures.
 */
#include "SceneTextures.h"

#include <QQuickWindow>
#include <QSGTexture>

#include <cmath>

namespace tarvel {

namespace {

QString keyOf(const TextStyle& style, double pixelScale)
{
    // Scales of 1.499 and 1.501 share the key 1.5. The text is filled in last, so that a "%4"
    // inside it is not taken for a placeholder.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(style.fontSize)
        .arg(style.color)
        .arg(style.bold ? 1 : 0)
        .arg(std::round(pixelScale * 100) / 100)
        .arg(style.text);
}

} // namespace

SceneTextures::~SceneTextures()
{
    clear();
}

SceneTextures::Text SceneTextures::text(QQuickWindow* window, const TextStyle& style, double pixelScale)
{
    const QString key = keyOf(style, pixelScale);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        const QImage image = rasterText(style, pixelScale);
        Entry entry;
        entry.text.texture = window->createTextureFromImage(image, QQuickWindow::TextureHasAlphaChannel);
        entry.text.texture->setFiltering(QSGTexture::Linear);
        entry.text.logicalSize = QSizeF(image.width() / pixelScale, image.height() / pixelScale);
        it = texts_.insert(key, entry);
    }
    it->used = true;
    return it->text;
}

void SceneTextures::sweep()
{
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (!it->used) {
            delete it->text.texture;
            it = texts_.erase(it);
        } else {
            it->used = false;
            ++it;
        }
    }
}

void SceneTextures::clear()
{
    for (Entry& entry : texts_)
        delete entry.text.texture;
    texts_.clear();
}

} // namespace tarvel
