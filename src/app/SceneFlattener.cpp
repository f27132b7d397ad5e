/*
 * Walks a display tree depth first and writes a flat list of draw items, each node before its
 * children. flattenScene() folds the root's ancestors into a starting Transform, and Flattener
 * carries it down, cutting off a whole subtree where a node is hidden, fully transparent or scaled
 * to zero. What remains goes through add(), which applies the clip. The items hold plain pointers
 * to their nodes, so they must not outlive the tree.
 */
#include "SceneFlattener.h"

#include "scene/AtlasSizes.h"

namespace tarvel {

namespace {

struct Transform {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double opacity = 1;
};

// Where a node's own coordinate system sits on the stage.
Transform childTransform(const Transform& parent, const scene::Node& node)
{
    // The position grows by the parent's scale only, not by the node's own: a parent at x 100 with
    // scale 2 and a node at x 10 with scale 0.5 give x 120 and scale 1.
    return {parent.x + node.x * parent.scaleX, parent.y + node.y * parent.scaleY, parent.scaleX * node.scaleX,
            parent.scaleY * node.scaleY, parent.opacity * node.alpha};
}

class Flattener {
public:
    explicit Flattener(const QRectF& clip) : clip_(clip) {}

    void visit(const scene::Node& node, const Transform& parent)
    {
        if (!node.visible || node.alpha <= 0)
            return;
        const Transform t = childTransform(parent, node);
        if (t.opacity <= 0 || t.scaleX == 0 || t.scaleY == 0)
            return;
        drawOwn(node, t);
        for (const scene::Node* child : node.children())
            visit(*child, t);
    }

    std::vector<DrawItem> items;

private:
    void drawOwn(const scene::Node& node, const Transform& t)
    {
        // A negative scale yields a negative width, which normalized() turns round: x 50, width 20
        // and scale -1 become the span from 30 to 50.
        const QRectF rect = QRectF(t.x, t.y, node.width * t.scaleX, node.height * t.scaleY).normalized();
        switch (node.kind()) {
        case scene::Node::Kind::Container:
            return;
        case scene::Node::Kind::Picture:
            // Effects are added before the picture, so they lie beneath it.
            if (node.dropShadow)
                addEffect(node, scene::CARD_SHADOW_TEXTURE, rect, t);
            if (node.glow)
                addEffect(node, scene::glowTextureFor(node.texture), rect, t);
            add({DrawItem::Type::Picture, &node, node.texture, rect, t.opacity, t.scaleY});
            return;
        case scene::Node::Kind::Rectangle:
            add({DrawItem::Type::Rectangle, &node, {}, rect, t.opacity, t.scaleY});
            return;
        case scene::Node::Kind::Text:
            // A text's size is that of its lettering, known only when it is drawn.
            if (!node.text.isEmpty())
                add({DrawItem::Type::Text,
                     &node,
                     {},
                     QRectF(t.x, t.y, rect.width(), rect.height()),
                     t.opacity,
                     t.scaleY},
                    false);
            return;
        }
    }

    void addEffect(const scene::Node& node, const QString& texture, const QRectF& rect, const Transform& t)
    {
        const double mx = scene::EFFECT_MARGIN * t.scaleX;
        const double my = scene::EFFECT_MARGIN * t.scaleY;
        add({DrawItem::Type::Picture, &node, texture, rect.adjusted(-mx, -my, mx, my), t.opacity, t.scaleY});
    }

    void add(DrawItem item, bool cull = true)
    {
        // Tested per item and not per subtree, as children may lie outside their parent's
        // rectangle.
        if (cull && !clip_.isEmpty() && !clip_.intersects(item.rect))
            return;
        if (cull && item.rect.isEmpty())
            return;
        items.push_back(std::move(item));
    }

    QRectF clip_;
};

} // namespace

std::vector<DrawItem> flattenScene(const scene::Node& root, const QRectF& clip)
{
    // The root's ancestors place it and may hide or dim it.
    std::vector<const scene::Node*> ancestors;
    for (const scene::Node* n = root.parent(); n != nullptr; n = n->parent())
        ancestors.push_back(n);
    Transform t;
    // Outermost first, since each transform builds on its parent's.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it) {
        if (!(*it)->visible || (*it)->alpha <= 0)
            return {};
        t = childTransform(t, **it);
    }
    Flattener flattener(clip);
    flattener.visit(root, t);
    // A member is not moved implicitly on return; without the move the list would be copied.
    return std::move(flattener.items);
}

} // namespace tarvel
