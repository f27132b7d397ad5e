#include "SceneView.h"

#include "SceneFlattener.h"
#include "SceneTextures.h"

#include <QQuickWindow>
#include <QRunnable>
#include <QSGImageNode>
#include <QSGNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <algorithm>
#include <vector>

namespace tarvel {

namespace {

std::vector<SceneView*>& liveViews()
{
    static std::vector<SceneView*> views;
    return views;
}

bool& viewsFrozen()
{
    static bool frozen = false;
    return frozen;
}

// The flat list of what the view draws, one opacity node with one leaf per drawn item, kept
// between frames so a moving card only updates its rectangle. The root is an opacity node
// itself: the software renderer places a node added later by the state it keeps for its
// parent, and keeps none for a plain node, so the leaves would be drawn at the window's corner.
class SceneRootNode : public QSGOpacityNode {
public:
    struct Slot {
        QSGOpacityNode* opacity = nullptr;
        QSGNode* leaf = nullptr;
        DrawItem::Type type = DrawItem::Type::Picture;
    };
    std::vector<Slot> entries;

    // Removes slots from the back, so the first count slots keep their nodes for reuse.
    void trim(std::size_t count)
    {
        while (entries.size() > count) {
            QSGOpacityNode* node = entries.back().opacity;
            removeChildNode(node);
            delete node; // deletes its leaf too
            entries.pop_back();
        }
    }
};

class DeleteTexturesJob : public QRunnable {
public:
    // Takes ownership of the textures; the caller must drop its own pointer.
    explicit DeleteTexturesJob(SceneTextures* textures) : textures_(textures) {}
    // A window destroyed before its next frame deletes its jobs without running them.
    ~DeleteTexturesJob() override { delete textures_; }
    void run() override
    {
        delete textures_;
        // The destructor still follows and would otherwise delete the textures a second time.
        textures_ = nullptr;
    }

private:
    SceneTextures* textures_;
};

void mix(std::size_t& seed, std::size_t value)
{
    // Shifting the seed makes the result depend on order, so two items that swap places in the
    // drawing order change the signature.
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

// Everything a frame of the view depends on, folded into one number.
std::size_t signatureOf(const std::vector<DrawItem>& items)
{
    std::size_t seed = items.size();
    const std::hash<double> real;
    for (const DrawItem& item : items) {
        mix(seed, static_cast<std::size_t>(item.type));
        mix(seed, qHash(item.texture));
        mix(seed, real(item.rect.x()));
        mix(seed, real(item.rect.y()));
        mix(seed, real(item.rect.width()));
        mix(seed, real(item.rect.height()));
        mix(seed, real(item.opacity));
        mix(seed, real(item.scale));
        // A picture's look is settled by its texture name and the values above; texts and
        // rectangles also take theirs from the node itself.
        if (item.type != DrawItem::Type::Picture) {
            mix(seed, qHash(item.node->text));
            mix(seed, item.node->color);
            mix(seed, real(item.node->fontSize));
            mix(seed, item.node->bold ? 1 : 0);
        }
    }
    return seed;
}

QSGNode* makeLeaf(QQuickWindow* window, DrawItem::Type type)
{
    if (type == DrawItem::Type::Rectangle)
        return window->createRectangleNode();
    QSGImageNode* image = window->createImageNode();
    // The atlas texture is shared by many leaves and text textures belong to SceneTextures, so
    // deleting a leaf must leave its texture alone.
    image->setOwnsTexture(false);
    image->setFiltering(QSGTexture::Linear);
    return image;
}

} // namespace

SceneView::SceneView(QQuickItem* parent) : QQuickItem(parent)
{
    // Without this flag Qt Quick would not call updatePaintNode().
    setFlag(ItemHasContents, true);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptTouchEvents(true);
    liveViews().push_back(this);
}

SceneView::~SceneView()
{
    auto& views = liveViews();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
    // The base class's destructor cannot reach releaseResources() any more.
    if (window() == nullptr)
        delete textures_;
    else
        releaseResources();
}

void SceneView::setNode(const QVariant& node)
{
    // A variant that holds no scene node converts to null, which empties the view.
    setRoot(node.value<scene::Node*>());
}

void SceneView::setRoot(scene::Node* root)
{
    if (root == root_)
        return;
    root_ = root;
    // The new dispatcher knows nothing of a press begun on the old subtree. Clearing pressed_
    // makes move() and end() drop the rest of that press.
    dispatcher_ = root != nullptr ? std::make_unique<scene::TouchDispatcher>(root) : nullptr;
    pressed_ = false;
    emit nodeChanged();
    redraw();
}

void SceneView::setAtlas(Atlas* atlas)
{
    if (atlas == atlas_)
        return;
    atlas_ = atlas;
    emit atlasChanged();
    redraw();
}

void SceneView::refreshAll()
{
    for (SceneView* view : liveViews())
        view->refresh();
}

void SceneView::setAllFrozen(bool frozen)
{
    viewsFrozen() = frozen;
    // Changes made while frozen were passed over by refresh(), so each view compares its scene
    // once more on thawing.
    if (!frozen)
        refreshAll();
}

void SceneView::redraw()
{
    // This also makes the next refresh() ask for a frame, because the stored signature no longer
    // stands for what is shown.
    signatureValid_ = false;
    update();
}

void SceneView::refresh()
{
    if (viewsFrozen())
        return;
    // A timer that changed nothing on this view costs no frame.
    const std::size_t signature =
        root_ != nullptr ? signatureOf(flattenScene(*root_, QRectF(0, 0, width(), height()))) : 0;
    // The signature covers only the items, so the view's size is compared separately.
    if (signatureValid_ && signature == drawnSignature_ && sizeDrawn_ == size())
        return;
    signatureValid_ = true;
    drawnSignature_ = signature;
    sizeDrawn_ = size();
    update();
}

QSGNode* SceneView::updatePaintNode(QSGNode* oldNode, UpdatePaintNodeData*)
{
    auto* rootNode = static_cast<SceneRootNode*>(oldNode);
    if (rootNode == nullptr) {
        rootNode = new SceneRootNode;
        if (textures_ == nullptr) {
            textures_ = new SceneTextures;
            // When the scene graph goes, our nodes go with it; the textures must follow.
            connect(
                window(), &QQuickWindow::sceneGraphInvalidated, this,
                [this] {
                    delete textures_;
                    textures_ = nullptr;
                },
                Qt::DirectConnection);
        }
    }
    const std::vector<DrawItem> items =
        root_ != nullptr ? flattenScene(*root_, QRectF(0, 0, width(), height())) : std::vector<DrawItem>{};
    // The atlas goes to the graphics card only once something is drawn from it.
    QSGTexture* atlasTexture = atlas_ != nullptr && !items.empty() ? atlas_->texture(window()) : nullptr;
    if (atlasTexture == nullptr || textures_ == nullptr) {
        rootNode->trim(0);
        return rootNode;
    }

    const QPointF origin = mapToScene(QPointF(0, 0));
    const double itemScale = mapToScene(QPointF(1, 0)).x() - origin.x();
    const double pixelScale = std::max(0.25, itemScale * window()->effectiveDevicePixelRatio());

    std::size_t used = 0;
    for (const DrawItem& item : items) {
        QRectF sourceRect;
        if (item.type == DrawItem::Type::Picture) {
            sourceRect = atlas_->frame(item.texture);
            if (sourceRect.isEmpty())
                continue; // a picture the atlas does not hold
        }
        const Paint paint{atlasTexture, sourceRect, pixelScale};
        if (used == rootNode->entries.size()) {
            // A leaf is filled before it joins the tree: the software renderer reads an image
            // node's texture the moment the node is added.
            SceneRootNode::Slot slot;
            slot.type = item.type;
            slot.leaf = makeLeaf(window(), item.type);
            fillLeaf(slot.leaf, item, paint);
            slot.opacity = new QSGOpacityNode;
            slot.opacity->setOpacity(item.opacity);
            slot.opacity->appendChildNode(slot.leaf);
            rootNode->appendChildNode(slot.opacity);
            rootNode->entries.push_back(slot);
            ++used;
            continue;
        }
        SceneRootNode::Slot& slot = rootNode->entries[used++];
        if ((slot.type == DrawItem::Type::Rectangle) != (item.type == DrawItem::Type::Rectangle)) {
            slot.opacity->removeChildNode(slot.leaf);
            delete slot.leaf;
            slot.leaf = makeLeaf(window(), item.type);
            fillLeaf(slot.leaf, item, paint);
            slot.opacity->appendChildNode(slot.leaf);
        } else {
            fillLeaf(slot.leaf, item, paint);
        }
        slot.type = item.type;
        if (slot.opacity->opacity() != item.opacity)
            slot.opacity->setOpacity(item.opacity);
    }
    rootNode->trim(used);
    textures_->sweep();
    return rootNode;
}

void SceneView::fillLeaf(QSGNode* leaf, const DrawItem& item, const Paint& paint)
{
    if (item.type == DrawItem::Type::Rectangle) {
        auto* rect = static_cast<QSGRectangleNode*>(leaf);
        rect->setRect(item.rect);
        rect->setColor(QColor::fromRgba(item.node->color));
        return;
    }
    auto* image = static_cast<QSGImageNode*>(leaf);
    if (item.type == DrawItem::Type::Picture) {
        if (image->texture() != paint.atlas) {
            image->setTexture(paint.atlas);
            image->setMipmapFiltering(QSGTexture::Linear);
        }
        image->setSourceRect(paint.sourceRect);
        image->setRect(item.rect);
        return;
    }
    const TextStyle style{item.node->text, item.node->fontSize, item.node->color, item.node->bold};
    const SceneTextures::Text text = textures_->text(window(), style, paint.pixelScale * item.scale);
    if (image->texture() != text.texture) {
        image->setTexture(text.texture);
        image->setMipmapFiltering(QSGTexture::None);
        image->setSourceRect(QRectF(QPointF(0, 0), text.texture->textureSize()));
    }
    image->setRect(QRectF(item.rect.topLeft(), text.logicalSize * item.scale));
}

void SceneView::releaseResources()
{
    if (textures_ != nullptr && window() != nullptr) {
        // The job takes over the textures and deletes them on the render thread; the GUI thread
        // only gives up its pointer.
        window()->scheduleRenderJob(new DeleteTexturesJob(textures_), QQuickWindow::BeforeSynchronizingStage);
        textures_ = nullptr;
    }
}

bool SceneView::begin(QPointF position)
{
    if (dispatcher_ == nullptr)
        return false;
    dispatcher_->dispatch(scene::TouchPhase::Began, {position.x(), position.y()});
    // No target means that the touch met nothing touchable. The false result lets the callers
    // leave the event to other items, and pressed_ stays unset.
    if (dispatcher_->target() == nullptr)
        return false;
    pressed_ = true;
    lastPosition_ = position;
    // The touched card may move at once; show it in this very frame.
    redraw();
    emit touchDispatched();
    return true;
}

void SceneView::move(QPointF position)
{
    if (!pressed_ || dispatcher_ == nullptr)
        return;
    lastPosition_ = position;
    dispatcher_->dispatch(scene::TouchPhase::Moved, {position.x(), position.y()});
    redraw();
    emit touchDispatched();
}

void SceneView::end(QPointF position)
{
    if (!pressed_ || dispatcher_ == nullptr)
        return;
    // Cleared before the dispatch, so a second call for the same press, such as an ungrab after
    // the release, returns early and sends no second Ended.
    pressed_ = false;
    dispatcher_->dispatch(scene::TouchPhase::Ended, {position.x(), position.y()});
    redraw();
    emit touchDispatched();
}

void SceneView::mousePressEvent(QMouseEvent* event)
{
    // An ignored press goes on to the items below, and its moves and release do not come here.
    if (!begin(event->position()))
        event->ignore();
}

void SceneView::mouseMoveEvent(QMouseEvent* event)
{
    move(event->position());
}

void SceneView::mouseReleaseEvent(QMouseEvent* event)
{
    end(event->position());
}

void SceneView::mouseUngrabEvent()
{
    // A lost grab brings no position, so the press ends where it was last seen.
    end(lastPosition_);
}

void SceneView::touchEvent(QTouchEvent* event)
{
    // One finger drives the table; further fingers are ignored.
    for (const QEventPoint& point : event->points()) {
        switch (point.state()) {
        case QEventPoint::Pressed:
            // The id is kept only if begin() found a target. After a miss touchId_ stays negative,
            // so a later finger can still take hold of a card.
            if (touchId_ < 0 && begin(point.position()))
                touchId_ = point.id();
            break;
        case QEventPoint::Updated:
            if (point.id() == touchId_)
                move(point.position());
            break;
        case QEventPoint::Released:
            if (point.id() == touchId_) {
                end(point.position());
                touchId_ = -1;
            }
            break;
        default:
            break;
        }
    }
    // A finger on a card keeps its touches on this view; any other finger is left to what
    // lies below.
    if (touchId_ < 0 && event->type() == QEvent::TouchBegin) {
        event->ignore();
    } else {
        event->accept();
        for (const QEventPoint& point : event->points())
            if (point.id() == touchId_)
                event->setExclusiveGrabber(point, this);
    }
}

void SceneView::touchUngrabEvent()
{
    // A normal release has already reset touchId_, so only a touch cut short is ended here.
    if (touchId_ >= 0) {
        end(lastPosition_);
        touchId_ = -1;
    }
}

} // namespace tarvel
