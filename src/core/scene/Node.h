// The display tree of a table: containers with children in drawing order, and nodes with a
// position, size, scale, opacity, visibility, touchability and an atlas picture or a text.
// The core places everything here; the app only mirrors it onto the screen.
#pragma once

#include "platform/Tweenable.h"

#include <QString>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

namespace scene {

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point& other) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool intersects(const Rect& o) const
    {
        return !isEmpty() && !o.isEmpty() && x < o.x + o.width && o.x < x + width && y < o.y + o.height &&
               o.y < y + height;
    }
    Rect united(const Rect& o) const;
};

enum class TouchPhase { Began, Moved, Ended };

class Node;

struct TouchEvent {
    TouchPhase phase;
    Point stage;  // the finger on the stage
    Node* target; // the deepest touchable node under the finger when the touch began
    Point localIn(const Node* node) const;
};

// A node never owns its children: whoever made a node owns it. Destroying a node takes it out
// of its parent and leaves its children parentless.
class Node : public platform::Tweenable {
public:
    enum class Kind { Container, Picture, Text, Rectangle };

    Node() = default;
    explicit Node(Kind kind) : kind_(kind) {}
    ~Node() override;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    Kind kind() const { return kind_; }

    // Geometry, in the parent's coordinates. A picture's size comes from the atlas.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double scaleX = 1;
    double scaleY = 1;
    double alpha = 1;
    bool visible = true;
    bool touchable = true;

    // Content of a picture or text node.
    QString texture;
    QString text;
    double fontSize = 16;
    std::uint32_t color = 0xFFFFFFFF; // ARGB: text colour, or fill of a rectangle
    bool bold = false;
    // Baked effects drawn behind a picture: the card shadow, the white trump glow.
    bool dropShadow = false;
    bool glow = false;
    // What a reader of the screen hears for this node (the card's name, a seat's name).
    QString accessibleName;

    void setPosition(double nx, double ny)
    {
        x = nx;
        y = ny;
    }
    void setPosition(Point p) { setPosition(p.x, p.y); }
    Point position() const { return {x, y}; }
    void setScale(double s) { scaleX = scaleY = s; }
    // A picture node shows the named atlas picture at its logical size.
    void setTexture(const QString& name);

    Node* parent() const { return parent_; }
    // In drawing order, bottom first.
    const std::vector<Node*>& children() const
    {
        if (childrenChanged_)
            listChildren();
        return children_;
    }
    // Appends the child on top; a child already here moves to the top.
    void addChild(Node* child)
    {
        // A child of this node put on top again is by far the most frequent: the hand after every
        // trick, the green square at every turn, a card's face turned up that was up already.
        if (child != nullptr && child->parent_ == this) {
            if (child != topChild_) {
                unlink(child);
                linkOnTop(child);
            }
            return;
        }
        addNewChild(child);
    }
    void addChildAt(Node* child, std::size_t index);
    void removeChild(Node* child);
    void removeChildren();
    void removeFromParent();
    bool hasChild(const Node* child) const;
    int childIndex(const Node* child) const;
    // Puts this node on top of its parent's children.
    void bringToFront();

    // Bounds of this node and all its visible descendants, in the coordinates of `space`
    // (nullptr: the stage, which is the root's coordinates).
    Rect boundsIn(const Node* space = nullptr) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    bool isOnStage(const Node* stage) const;
    bool effectivelyVisible() const;

    // The deepest visible, touchable node under the point (stage coordinates), topmost first.
    Node* hitTest(Point stage);

    // Touch handler; a touch bubbles from the target up to the first node that has one.
    std::function<void(const TouchEvent&)> onTouch;

    // Tweening.
    double& tweenField(platform::TweenProperty property) override;
    double tweenValue(platform::TweenProperty property) const;
    void setTweenValue(platform::TweenProperty property, double value) { tweenField(property) = value; }

private:
    Rect ownRect() const; // in own coordinates, before scale
    // A point of this node's coordinates in the parent's.
    Point toParent(Point p) const { return {x + p.x * scaleX, y + p.y * scaleY}; }
    // At the parent's origin and not scaled, bit for bit: a point is the very same number in
    // both coordinates on the way down from the stage. (An offset of minus zero would turn a
    // minus zero into a plus zero.)
    bool keepsPoints() const
    {
        return (std::bit_cast<std::uint64_t>(x) | std::bit_cast<std::uint64_t>(y)) == 0 &&
               std::bit_cast<std::uint64_t>(scaleX) == UNSCALED_BITS &&
               std::bit_cast<std::uint64_t>(scaleY) == UNSCALED_BITS;
    }
    static constexpr std::uint64_t UNSCALED_BITS = std::bit_cast<std::uint64_t>(1.0);
    // The node itself or the nearest above it that does not keep points; nullptr when none.
    static const Node* movingFrom(const Node* node)
    {
        while (node != nullptr && node->keepsPoints())
            node = node->parent_;
        return node;
    }
    // Neither this node nor any above it moves or scales: its coordinates are the stage's.
    bool fixedToStage() const;
    // This node and its visible descendants, in own coordinates and in the parent's.
    Rect localBounds() const;
    Rect boundsInParent() const;
    // Shown and not faded out: the finger may reach it. A node shrunk to nothing needs no look of
    // its own: it maps every point to an infinity or to not-a-number, which no rectangle of it or
    // of its subtree holds.
    bool mayTakeTouches() const { return visible && touchable && alpha > 0; }
    // A point of the parent's coordinates in this node's own.
    Point fromParent(Point p) const { return {(p.x - x) / scaleX, (p.y - y) / scaleY}; }
    // Most nodes are not scaled: a division by one gives the very same number, and each level's
    // division waits for the one above it on the way down from the stage.
    static double unscaled(double offset, double scale) { return scale == 1 ? offset : offset / scale; }
    // A container whose touches can only go to one child sends every touch there: a card shows
    // one of its two faces, and a face holds one picture. nullptr when no child or more than one
    // may take touches.
    Node* soleTouchableChild() const
    {
        Node* sole = nullptr;
        for (Node* child = bottomChild_; child != nullptr; child = child->above_) {
            if (!child->mayTakeTouches())
                continue;
            if (sole != nullptr)
                return nullptr;
            sole = child;
        }
        return sole;
    }
    // Whether the point (own coordinates) lies on this node's own picture, text or rectangle.
    // Most pictures passed over lie above the finger (the won tricks along the top edge, over a
    // hand at the bottom), so the bottom edge is looked at first.
    bool holds(Point local) const
    {
        return kind_ != Kind::Container && local.y < height && local.x >= 0 && local.x < width &&
               local.y >= 0;
    }
    // The point in own coordinates; this node may take touches (the caller looked).
    Node* hitTestLocal(Point local);

    // The children are a chain from the bottom one up, so that putting one on top, which cards do
    // many times between two looks at the order, is a few pointers set. The list of them is made
    // when it is read after a change.
    void unlink(Node* child)
    {
        (child->below_ != nullptr ? child->below_->above_ : bottomChild_) = child->above_;
        (child->above_ != nullptr ? child->above_->below_ : topChild_) = child->below_;
        child->below_ = child->above_ = nullptr;
        childrenChanged_ = true;
    }
    // The child (of no chain) goes in just below `above`; on top when that is nullptr.
    void linkBelow(Node* child, Node* above)
    {
        Node* below = above != nullptr ? above->below_ : topChild_;
        child->below_ = below;
        child->above_ = above;
        (below != nullptr ? below->above_ : bottomChild_) = child;
        (above != nullptr ? above->below_ : topChild_) = child;
        childrenChanged_ = true;
    }
    void linkOnTop(Node* child) { linkBelow(child, nullptr); }
    void listChildren() const;
    // Takes the child away from its parent, if any, and appends it on top here.
    void addNewChild(Node* child);
    // Lets go of all children, leaving each parentless and out of any chain.
    void releaseChildren();

    Kind kind_ = Kind::Container;
    Node* parent_ = nullptr;
    Node* bottomChild_ = nullptr;
    Node* topChild_ = nullptr;
    // As a child: its neighbours in the parent's drawing order.
    Node* below_ = nullptr;
    Node* above_ = nullptr;
    // The chain as a list, for readers of children().
    mutable std::vector<Node*> children_;
    mutable bool childrenChanged_ = false;
};

// Delivers the touch phases of one pointer to the node it began on.
class TouchDispatcher {
public:
    explicit TouchDispatcher(Node* stage) : stage_(stage) {}
    void dispatch(TouchPhase phase, Point stagePoint);
    // Begins a touch at the point only if it lands on the node or inside it, as a finger that
    // sees where it goes; otherwise nothing begins. Whether it began.
    bool beginOn(const Node* node, Point stagePoint);
    // Forget the node being touched (it was destroyed or taken away).
    void cancel() { target_ = nullptr; }
    Node* target() const { return target_; }

private:
    // Hands the touch to the first node from the target up that listens.
    static void deliver(TouchPhase phase, Point stagePoint, Node* target);

    Node* stage_;
    Node* target_ = nullptr;
};

} // namespace scene
