// Flattens a subtree of the display tree into the pictures, rectangles and texts to draw, in
// drawing order and in stage coordinates, with each one's inherited opacity and scale.
#pragma once

#include "scene/Node.h"

#include <QRectF>
#include <QString>

#include <vector>

namespace tarvel {

struct DrawItem {
    enum class Type { Picture, Rectangle, Text };
    Type type = Type::Picture;
    const scene::Node* node = nullptr;
    QString texture; // the atlas picture (for an effect, the effect's picture)
    QRectF rect;     // in stage coordinates
    double opacity = 1;
    double scale = 1; // the node's scale on the stage, so a text can be drawn sharp
};

// Draws what the root and its visible descendants show, taking the root's ancestors into
// account (their position, scale, opacity and visibility). Items wholly outside `clip` (stage
// coordinates) are left out; an empty clip keeps everything.
std::vector<DrawItem> flattenScene(const scene::Node& root, const QRectF& clip = {});

} // namespace tarvel
