#include "scene/Node.h"
#include "scene/AtlasSizes.h"

#include <algorithm>
#include <array>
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
    for (Node* child : children_)
        child->parent_ = nullptr;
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
    children_.push_back(child);
    child->parent_ = this;
    child->stamp_ = ++stampClock_;
}

// Those not put on top since the last time keep their order, below the others; those put on
// top lie in the order they were put there. The stamps handed out since the last look are one
// run of numbers, and each child put on top holds one of them: a short run is a row of places
// the children drop into in order, with no sorting.
void Node::putInDrawingOrder() const
{
    const std::uint64_t run = stampClock_ - settledStamp_;
    if (run > SHORT_STAMP_RUN) {
        sortPutOnTop();
        return;
    }
    std::array<Node*, SHORT_STAMP_RUN> putOnTop;
    std::fill_n(putOnTop.begin(), run, nullptr);
    auto kept = children_.begin();
    for (Node* child : children_) {
        if (child->stamp_ > settledStamp_)
            putOnTop[child->stamp_ - settledStamp_ - 1] = child;
        else
            *kept++ = child;
    }
    for (std::uint64_t i = 0; i < run; ++i)
        if (putOnTop[i] != nullptr)
            *kept++ = putOnTop[i];
    settledStamp_ = stampClock_;
}

void Node::sortPutOnTop() const
{
    auto top = children_.begin();
    for (auto it = children_.begin(); it != children_.end(); ++it)
        if ((*it)->stamp_ <= settledStamp_)
            std::iter_swap(top++, it);
    std::sort(top, children_.end(), [](const Node* a, const Node* b) { return a->stamp_ < b->stamp_; });
    settledStamp_ = stampClock_;
}

std::size_t Node::slotOf(const Node* child) const
{
    // Looked for from the top, where the children put there lately are.
    const auto it = std::find(children_.rbegin(), children_.rend(), child);
    return it == children_.rend() ? children_.size() : static_cast<std::size_t>(children_.rend() - it) - 1;
}

void Node::addChildAt(Node* child, std::size_t index)
{
    if (child == nullptr || child == this)
        return;
    settle();
    if (child->parent_ != nullptr)
        child->parent_->removeChild(child);
    index = std::min(index, children_.size());
    // Put at the end it lies on top like any child added last; in between it keeps its place.
    const bool onTop = index == children_.size();
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    child->stamp_ = onTop ? ++stampClock_ : UNSTAMPED;
    if (onTop)
        settledStamp_ = stampClock_;
}

void Node::removeChild(Node* child)
{
    if (child == nullptr || child->parent_ != this)
        return;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(slotOf(child)));
    child->parent_ = nullptr;
}

void Node::removeChildren()
{
    for (Node* child : children_)
        child->parent_ = nullptr;
    children_.clear();
    settledStamp_ = stampClock_;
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
    settle();
    return static_cast<int>(slotOf(child));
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
    settle();  // the rectangles are joined in drawing order, which decides the last bits
    Rect local = ownRect();
    for (const Node* child : children_) {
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

// A card is settled in its parent's loop: its hidden face is passed over, its shown face and
// that face's picture passed through, without a call for any of them.
Node* Node::hitTestLocal(Point local)
{
    settle();
    const auto top = children_.rbegin();
    const auto bottom = children_.rend();
    for (auto it = top; it != bottom; ++it) {
        Node* node = *it;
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
        if (node->children_.empty()) {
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
}  // namespace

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

}  // namespace scene
