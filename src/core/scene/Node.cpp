#include "scene/Node.h"
#include "scene/AtlasSizes.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace scene {

Rect Rect::united(const Rect& o) const
{
    if (isEmpty())
        return o;
    if (o.isEmpty())
        return *this;
    const double left = std::min(x, o.x);
    const double top = std::min(y, o.y);
    const double right = std::max(x + width, o.x + o.width);
    const double bottom = std::max(y + height, o.y + o.height);
    return {left, top, right - left, bottom - top};
}

Point TouchEvent::localIn(const Node* node) const
{
    return node->globalToLocal(stage);
}

Node::~Node()
{
    removeFromParent();
    releaseChildren();
}

void Node::setTexture(const QString& name)
{
    kind_ = Kind::Picture;
    texture = name;
    if (const auto size = pictureSize(name)) {
        width = size->width;
        height = size->height;
    }
}

void Node::addNewChild(Node* child)
{
    if (child == nullptr || child == this)
        return;
    if (child->parent_ != nullptr)
        child->parent_->removeChild(child);
    linkOnTop(child);
    child->parent_ = this;
}

void Node::listChildren() const
{
    children_.clear();
    for (Node* child = bottomChild_; child != nullptr; child = child->above_)
        children_.push_back(child);
    childrenChanged_ = false;
}

void Node::addChildAt(Node* child, std::size_t index)
{
    if (child == nullptr || child == this)
        return;
    if (child->parent_ != nullptr)
        child->parent_->removeChild(child);
    Node* above = bottomChild_;
    for (std::size_t i = 0; i < index && above != nullptr; ++i)
        above = above->above_;
    linkBelow(child, above);
    child->parent_ = this;
}

void Node::removeChild(Node* child)
{
    if (child == nullptr || child->parent_ != this)
        return;
    unlink(child);
    child->parent_ = nullptr;
}

void Node::releaseChildren()
{
    Node* child = bottomChild_;
    while (child != nullptr) {
        Node* next = child->above_;
        child->parent_ = nullptr;
        child->below_ = child->above_ = nullptr;
        child = next;
    }
    bottomChild_ = topChild_ = nullptr;
    childrenChanged_ = true;
}

void Node::removeChildren()
{
    releaseChildren();
}

void Node::removeFromParent()
{
    if (parent_ != nullptr)
        parent_->removeChild(this);
}

bool Node::hasChild(const Node* child) const
{
    return child != nullptr && child->parent_ == this;
}

int Node::childIndex(const Node* child) const
{
    if (!hasChild(child))
        return -1;
    int index = 0;
    for (const Node* n = bottomChild_; n != child; n = n->above_)
        ++index;
    return index;
}

void Node::bringToFront()
{
    if (parent_ != nullptr)
        parent_->addChild(this);
}

Rect Node::ownRect() const
{
    if (kind_ == Kind::Container)
        return {};
    return {0, 0, width, height};
}

Rect Node::localBounds() const
{
    Rect local = ownRect();
    // Joined in drawing order, which decides the last bits.
    for (const Node* child = bottomChild_; child != nullptr; child = child->above_) {
        if (child->visible)
            local = local.united(child->boundsInParent());
    }
    return local;
}

// Each level maps its children's rectangles through its own step only, so a deep tree is not
// walked up to the stage and back for every node in it.
Rect Node::boundsInParent() const
{
    const Rect local = localBounds();
    const Point a{x + local.x * scaleX, y + local.y * scaleY};
    const Point b{x + (local.x + local.width) * scaleX, y + (local.y + local.height) * scaleY};
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect Node::boundsIn(const Node* space) const
{
    const Rect local = localBounds();
    Point a{local.x, local.y};
    Point b{local.x + local.width, local.y + local.height};
    const Node* n = this;
    for (; n != nullptr && n != space; n = n->parent_) {
        a = n->toParent(a);
        b = n->toParent(b);
    }
    if (n != nullptr && n->fixedToStage()) {
        // Up to the stage and down again through levels that neither move nor scale gives the
        // very same points, but for a minus zero that the way up turns into a plus zero.
        a = {a.x + 0.0, a.y + 0.0};
        b = {b.x + 0.0, b.y + 0.0};
    } else {
        for (; n != nullptr; n = n->parent_) {
            a = n->toParent(a);
            b = n->toParent(b);
        }
        if (space != nullptr) {
            a = space->globalToLocal(a);
            b = space->globalToLocal(b);
        }
    }
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Node::fixedToStage() const
{
    return movingFrom(this) == nullptr;
}

Point Node::localToGlobal(Point local) const
{
    Point p = local;
    for (const Node* n = this; n != nullptr; n = n->parent_)
        p = n->toParent(p);
    return p;
}

Point Node::globalToLocal(Point global) const
{
    // From the root down: the parent's coordinates first, then this node's own step. The levels
    // that keep every point as it is (the game screen and all above it) are passed over: only the
    // nearest one that does not is asked.
    const Node* moving = movingFrom(this);
    if (moving != this)
        return moving != nullptr ? moving->globalToLocal(global) : global;
    const Node* above = movingFrom(parent_);
    Point p = above != nullptr ? above->globalToLocal(global) : global;
    p.x = scaleX != 0 ? unscaled(p.x - x, scaleX) : 0;
    p.y = scaleY != 0 ? unscaled(p.y - y, scaleY) : 0;
    return p;
}

bool Node::isOnStage(const Node* stage) const
{
    for (const Node* n = this; n != nullptr; n = n->parent_)
        if (n == stage)
            return true;
    return false;
}

bool Node::effectivelyVisible() const
{
    for (const Node* n = this; n != nullptr; n = n->parent_)
        if (!n->visible || n->alpha <= 0)
            return false;
    return true;
}

Node* Node::hitTest(Point stage)
{
    const Point local = parent_ != nullptr ? parent_->globalToLocal(stage) : stage;
    if (!visible || !touchable || alpha <= 0)
        return nullptr;
    return hitTestLocal({scaleX != 0 ? (local.x - x) / scaleX : 0, scaleY != 0 ? (local.y - y) / scaleY : 0});
}

// A card is dealt with in its parent's loop: its hidden face is passed over, its shown face and
// that face's picture passed through, without a call for any of them.
Node* Node::hitTestLocal(Point local)
{
    for (Node* child = topChild_; child != nullptr; child = child->below_) {
        Node* node = child;
        if (!node->mayTakeTouches())
            continue;
        Point inNode = node->fromParent(local);
        while (node->kind_ == Kind::Container) {
            Node* sole = node->soleTouchableChild();
            if (sole == nullptr)
                break;
            inNode = sole->fromParent(inNode);
            node = sole;
        }
        if (node->bottomChild_ == nullptr) {
            if (node->holds(inNode))
                return node;
        } else if (Node* hit = node->hitTestLocal(inNode)) {
            return hit;
        }
    }
    return holds(local) ? this : nullptr;
}

namespace {
// The field each tween property moves, in the order of platform::TweenProperty: a tween writes to
// it for every node it moves on every frame.
constexpr double Node::*TWEENED_FIELDS[] = {&Node::x,     &Node::y,     &Node::scaleX, &Node::scaleY,
                                            &Node::alpha, &Node::width, &Node::height};
static_assert(std::size(TWEENED_FIELDS) == platform::TWEEN_PROPERTY_COUNT);
} // namespace

double Node::tweenValue(platform::TweenProperty property) const
{
    return this->*TWEENED_FIELDS[static_cast<std::size_t>(property)];
}

double& Node::tweenField(platform::TweenProperty property)
{
    return this->*TWEENED_FIELDS[static_cast<std::size_t>(property)];
}

void TouchDispatcher::dispatch(TouchPhase phase, Point stagePoint)
{
    if (phase == TouchPhase::Began)
        target_ = stage_->hitTest(stagePoint);
    Node* target = target_;
    if (phase == TouchPhase::Ended)
        target_ = nullptr;
    if (target != nullptr)
        deliver(phase, stagePoint, target);
}

bool TouchDispatcher::beginOn(const Node* node, Point stagePoint)
{
    Node* hit = stage_->hitTest(stagePoint);
    const Node* n = hit;
    while (n != nullptr && n != node)
        n = n->parent();
    if (n == nullptr)
        return false;
    target_ = hit;
    deliver(TouchPhase::Began, stagePoint, hit);
    return true;
}

void TouchDispatcher::deliver(TouchPhase phase, Point stagePoint, Node* target)
{
    const TouchEvent event{phase, stagePoint, target};
    for (Node* n = target; n != nullptr; n = n->parent()) {
        if (n->onTouch) {
            n->onTouch(event);
            return;
        }
    }
}

} // namespace scene
