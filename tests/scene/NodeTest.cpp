/*
 * Checks the scene tree: the order of children, the mapping of points and boxes between levels,
 * and the way a touch finds its node. Small trees are built on the stack, and parents hold plain
 * pointers to their children, so a node that is destroyed must unlink itself. Two fixtures supply
 * the shared trees, one with nested scales and one with overlapping pictures. The touch tests put
 * a TouchDispatcher on the second tree and record which handler hears each event, and with which
 * target.
 */
#include "scene/Node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace scene {
namespace {

// Returns the node's address so that a call can stand directly inside addChild. The node stays
// owned by the caller.
Node* place(Node& node, double x, double y, double w, double h)
{
    node.setPosition(x, y);
    node.width = w;
    node.height = h;
    return &node;
}

void expectRect(const Rect& r, Rect expected)
{
    EXPECT_DOUBLE_EQ(r.x, expected.x);
    EXPECT_DOUBLE_EQ(r.y, expected.y);
    EXPECT_DOUBLE_EQ(r.width, expected.width);
    EXPECT_DOUBLE_EQ(r.height, expected.height);
}

TEST(Node, AddingAChildThatIsAlreadyThereMovesItToTheTop)
{
    Node parent, a, b, c;
    parent.addChild(&a);
    parent.addChild(&b);
    parent.addChild(&c);
    parent.addChild(&a);
    EXPECT_EQ(parent.children(), (std::vector<Node*>{&b, &c, &a}));
    b.bringToFront();
    EXPECT_EQ(parent.children(), (std::vector<Node*>{&c, &a, &b}));
}

// The children are a chain that is listed only when read: after any mix of additions, insertions,
// removals and moves to the top, the order read is that of a plain list doing each step at once,
// whether it is read every few steps or only after hundreds of moves to the top, and a touch
// lands on the last of that list (the hit test walks the chain itself).
TEST(Node, TheDrawingOrderReadIsThatOfEveryStepDoneAtOnce)
{
    // Few nodes and many steps make sure that nodes are often added again, removed while absent,
    // or fetched back from the other parent.
    constexpr int NODES = 8;
    constexpr int STEPS = 1500;
    struct Pass {
        std::uint32_t readOneIn;
        bool insertions;
    };
    // The first pass reads the order about every third step. The second reads it about once in
    // 700, so that long runs of unread changes pile up before the chain is listed.
    for (const Pass pass : {Pass{3, true}, Pass{700, false}}) {
        Node parent, elsewhere;
        // A deque leaves its elements where they are as it grows, so the pointers held by the
        // parents and the model stay valid. All nodes cover the same square, so the hit test at
        // (5, 5) is decided by order alone.
        std::deque<Node> nodes;
        for (int i = 0; i < NODES; ++i)
            place(nodes.emplace_back(Node::Kind::Picture), 0, 0, 10, 10);
        std::vector<Node*> model;
        std::uint32_t seed = 12345;
        // The fixed seed gives the same steps on every run, so a failing step can be repeated. The
        // upper 16 bits are used because the low bits of such a generator repeat in short cycles.
        const auto next = [&seed](std::uint32_t below) {
            seed = seed * 1664525u + 1013904223u;
            return (seed >> 16) % below;
        };
        for (int step = 0; step < STEPS; ++step) {
            Node* node = &nodes[next(NODES)];
            // Looked up before the switch changes the model. Each case uses the iterator at most
            // once, for the erase, as it is invalid afterwards.
            const auto there = std::find(model.begin(), model.end(), node);
            const std::uint32_t op = next(5);
            // This skips the read at the end of the step too, not just the insertion.
            if (op == 2 && !pass.insertions)
                continue;
            switch (op) {
            case 0:
            case 1:
                parent.addChild(node);
                if (there != model.end())
                    model.erase(there);
                model.push_back(node);
                break;
            case 2: {
                if (there != model.end())
                    model.erase(there);
                // Drawn after the erase, because the index counts places in the list without the
                // node itself. It may lie one past the end: with 3 others it runs from 0 to 4, and
                // 4 must append just as 3 does.
                const std::size_t index = next(static_cast<std::uint32_t>(model.size()) + 2);
                parent.addChildAt(node, index);
                model.insert(model.begin() + static_cast<std::ptrdiff_t>(std::min(index, model.size())),
                             node);
                break;
            }
            case 3:
                // The node may not be a child of this parent at all; the order must then stay as
                // it was.
                parent.removeChild(node);
                if (there != model.end())
                    model.erase(there);
                break;
            case 4:
                // Joining another parent must take the node out of this one without a call to
                // removeChild.
                elsewhere.addChild(node);
                if (there != model.end())
                    model.erase(there);
                break;
            }
            if (next(pass.readOneIn) == 0) {
                // Fatal, since after one difference the later steps would only report the same
                // fault again.
                ASSERT_EQ(parent.children(), model)
                    << "after step " << step << ", read one in " << pass.readOneIn;
                ASSERT_EQ(parent.hitTest({5, 5}), model.empty() ? nullptr : model.back())
                    << "after step " << step;
            }
        }
        // Covers the steps made since the last random read.
        EXPECT_EQ(parent.children(), model);
    }
}

// The seven values are all different, so a property that writes or reads the wrong field shows up
// as a wrong number.
TEST(Node, EachTweenPropertyMovesItsOwnField)
{
    using P = platform::TweenProperty;
    Node node;
    const P properties[] = {P::X, P::Y, P::ScaleX, P::ScaleY, P::Alpha, P::Width, P::Height};
    double value = 1;
    for (const P property : properties)
        node.setTweenValue(property, value++);
    EXPECT_EQ(
        (std::vector<double>{node.x, node.y, node.scaleX, node.scaleY, node.alpha, node.width, node.height}),
        (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
    value = 1;
    for (const P property : properties)
        EXPECT_EQ(node.tweenValue(property), value++);
}

TEST(Node, AddingAChildOfAnotherParentTakesItAwayFromThere)
{
    Node first, second, child;
    first.addChild(&child);
    second.addChild(&child);
    EXPECT_TRUE(first.children().empty());
    EXPECT_EQ(child.parent(), &second);
}

TEST(Node, ADestroyedNodeLeavesItsParentAndFreesItsChildren)
{
    Node parent, below, above, grandchild, otherGrandchild;
    parent.addChild(&below);
    {
        // The child lies between two siblings, so its end at the closing brace must join the chain
        // on both sides. The parent and the grandchildren live on.
        Node child;
        parent.addChild(&child);
        parent.addChild(&above);
        child.addChild(&grandchild);
        child.addChild(&otherGrandchild);
    }
    EXPECT_EQ(parent.children(), (std::vector<Node*>{&below, &above}));
    EXPECT_EQ(grandchild.parent(), nullptr);
    // Freed children belong to no chain: each can join a parent again.
    below.addChild(&otherGrandchild);
    below.addChild(&grandchild);
    EXPECT_EQ(below.children(), (std::vector<Node*>{&otherGrandchild, &grandchild}));
}

// A point in inner lands on the stage at 10 + 2 * (100 + 0.5 * x) and 20 + 2 * 0.5 * y, that is at
// 210 + x and 20 + y. The scales 2 and 0.5 cancel out, so deep keeps its size there while corner
// doubles to 20 by 20.
class NestedScaled : public ::testing::Test {
protected:
    NestedScaled()
    {
        stage.addChild(&outer);
        outer.setPosition(10, 20);
        outer.setScale(2);
        outer.addChild(&inner);
        inner.setPosition(100, 0);
        inner.setScale(0.5);
        inner.addChild(place(deep, 5, 5, 30, 40));
        outer.addChild(place(corner, 0, 0, 10, 10));
        outer.addChild(place(hidden, -1000, -1000, 10, 10));
        hidden.visible = false;
    }
    Node stage, outer, inner;
    Node deep{Node::Kind::Picture}, corner{Node::Kind::Picture}, hidden{Node::Kind::Picture};
};

TEST_F(NestedScaled, BoundsMapEveryScaleOnTheWayAndLeaveOutHiddenChildren)
{
    expectRect(deep.boundsIn(), {215, 25, 30, 40});
    // In the space of outer only the inner scale counts: 100 + 0.5 * 5 = 102.5, and the size is
    // halved.
    expectRect(deep.boundsIn(&outer), {102.5, 2.5, 15, 20});
    expectRect(inner.boundsIn(), {215, 25, 30, 40});
    // The union of corner, from (10, 20) to (30, 40), and deep, from (215, 25) to (245, 65). Had
    // the hidden picture counted, the box would start at -1990.
    expectRect(outer.boundsIn(), {10, 20, 235, 45});
    expectRect(outer.boundsIn(&outer), {0, 0, 117.5, 22.5});
}

TEST_F(NestedScaled, BoundsInASpaceAreThoseOfItsOwnCoordinatesWhereverItLies)
{
    Node still; // at its parent's origin, not scaled, inside the moved and scaled outer node
    outer.addChild(&still);
    expectRect(deep.boundsIn(&stage), {215, 25, 30, 40});
    expectRect(deep.boundsIn(&still), {102.5, 2.5, 15, 20});
    expectRect(corner.boundsIn(&still), {0, 0, 10, 10});
    // The mapping must go up and then down again: the box of the stage starts at (10, 20), and
    // deep has its origin at (215, 25), which gives (-205, -5).
    expectRect(stage.boundsIn(&deep), {-205, -5, 235, 45}); // not a space above the node
}

TEST_F(NestedScaled, LocalAndStagePointsConvertBothWays)
{
    const Point onStage = deep.localToGlobal({10, 10});
    EXPECT_EQ(onStage, (Point{225, 35}));
    EXPECT_EQ(deep.globalToLocal(onStage), (Point{10, 10}));
}

// A level at its parent's origin and not scaled passes a point on as it is, even a minus zero;
// an offset of minus zero turns a minus zero into a plus zero, as the arithmetic says.
TEST(Node, APointPassesLevelsThatNeitherMoveNorScaleAsTheArithmeticSays)
{
    struct Case {
        double offset;
        bool minusZeroStays;
    };
    for (const Case c : {Case{0.0, true}, Case{-0.0, false}}) {
        Node stage, level, screen, card{Node::Kind::Picture};
        stage.addChild(&level);
        level.addChild(&screen);
        screen.addChild(place(card, 0, 0, 10, 10));
        // Going down a level subtracts its offset: -0.0 - 0.0 stays -0.0, but -0.0 - -0.0 gives
        // +0.0.
        level.x = c.offset;
        level.y = c.offset;
        const Point p = screen.globalToLocal({-0.0, -0.0});
        // The sign bit is tested because == takes both zeros as equal.
        EXPECT_EQ(std::signbit(p.x), c.minusZeroStays) << c.offset;
        EXPECT_EQ(std::signbit(p.y), c.minusZeroStays) << c.offset;
        EXPECT_EQ(p, (Point{0, 0}));
        expectRect(card.boundsIn(&screen), {0, 0, 10, 10});
    }
}

TEST_F(NestedScaled, HitTestFindsTheDeepestPictureUnderThePoint)
{
    EXPECT_EQ(stage.hitTest({230, 45}), &deep);
    EXPECT_EQ(stage.hitTest({15, 25}), &corner);
    EXPECT_EQ(stage.hitTest({5, 5}), nullptr);
    // Its corner on the stage: 10 + 2 * -1000 and 20 + 2 * -1000.
    EXPECT_EQ(stage.hitTest({-1990, -1980}), nullptr); // the hidden picture
}

// The bottom picture covers 0 to 100 both ways and the top one 50 to 150, so they share the square
// from 50 to 100. The top one wins there because its group was added to the stage later.
class Overlapping : public ::testing::Test {
protected:
    Overlapping()
    {
        stage.addChild(place(bottom, 0, 0, 100, 100));
        stage.addChild(&group);
        group.addChild(place(top, 50, 50, 100, 100));
        // Like a card's hidden face: over the other, but never touched.
        group.addChild(place(hiddenCover, 50, 50, 100, 100));
        hiddenCover.visible = false;
    }
    Node stage, group;
    Node bottom{Node::Kind::Picture}, top{Node::Kind::Picture}, hiddenCover{Node::Kind::Picture};
};

TEST_F(Overlapping, TheTopmostTouchableVisibleNodeWins)
{
    struct Case {
        const char* what;
        bool groupTouchable;
        bool topVisible;
        double topAlpha;
        double topScale;
        double groupScaleY;
        Node* expected;
    };
    const Case cases[] = {
        {"the later child lies on top", true, true, 1, 1, 1, &top},
        {"an untouchable container hides its whole subtree", false, true, 1, 1, 1, &bottom},
        {"a hidden node is not hit", true, false, 1, 1, 1, &bottom},
        {"a fully transparent node is not hit", true, true, 0, 1, 1, &bottom},
        {"a node shrunk to nothing is not hit", true, true, 1, 0, 1, &bottom},
        {"a container shrunk to nothing one way hides its whole subtree", true, true, 1, 1, 0, &bottom},
    };
    for (const Case& c : cases) {
        // Each case sets every field, so nothing is left over from the case before.
        group.touchable = c.groupTouchable;
        group.scaleY = c.groupScaleY;
        top.visible = c.topVisible;
        top.alpha = c.topAlpha;
        top.setScale(c.topScale);
        EXPECT_EQ(stage.hitTest({75, 75}), c.expected) << c.what;
        // A picture scaled to 0 shrinks to just this point, and even here it must not be hit.
        EXPECT_EQ(stage.hitTest({50, 50}), c.expected) << c.what; // on the top picture's corner
    }
    // The last case left the group flattened, so the normal state is put back before the order is
    // changed.
    group.touchable = true;
    group.scaleY = 1;
    top.visible = true;
    top.alpha = 1;
    top.setScale(1);
    group.addChild(&top);
    // Order among the children of the stage comes first: bottom now lies over the whole group,
    // although top was just moved to the front inside it.
    bottom.bringToFront();
    EXPECT_EQ(stage.hitTest({75, 75}), &bottom);
}

// Keeps the node whose handler ran apart from the target, the node that was hit; when an event
// bubbles up they differ.
struct Received {
    std::string node;
    TouchPhase phase;
    Node* target;
    bool operator==(const Received&) const = default;
};

TEST_F(Overlapping, TouchesBubbleToTheFirstNodeWithAHandler)
{
    std::vector<Received> received;
    // The top picture has no handler, so the group hears its touches. The stage then hears nothing
    // of them, as the event stops at the first handler.
    group.onTouch = [&](const TouchEvent& e) { received.push_back({"group", e.phase, e.target}); };
    stage.onTouch = [&](const TouchEvent& e) { received.push_back({"stage", e.phase, e.target}); };
    TouchDispatcher dispatcher(&stage);
    dispatcher.dispatch(TouchPhase::Began, {75, 75});
    dispatcher.dispatch(TouchPhase::Ended, {75, 75});
    dispatcher.dispatch(TouchPhase::Began, {10, 10});
    EXPECT_EQ(received, (std::vector<Received>{{"group", TouchPhase::Began, &top},
                                               {"group", TouchPhase::Ended, &top},
                                               {"stage", TouchPhase::Began, &bottom}}));
}

TEST_F(Overlapping, ATouchMeantForANodeBeginsOnlyWhereItLandsOnThatNode)
{
    std::vector<Received> received;
    stage.onTouch = [&](const TouchEvent& e) { received.push_back({"stage", e.phase, e.target}); };
    TouchDispatcher dispatcher(&stage);
    EXPECT_FALSE(dispatcher.beginOn(&group, {10, 10})); // the bottom picture lies there
    EXPECT_EQ(dispatcher.target(), nullptr);
    EXPECT_TRUE(received.empty());
    // Landing on a node inside the group is enough; the target is the picture that was hit, not
    // the group.
    EXPECT_TRUE(dispatcher.beginOn(&group, {75, 75}));
    EXPECT_EQ(dispatcher.target(), &top);
    EXPECT_FALSE(dispatcher.beginOn(&top, {10, 10})); // one that does not land leaves it be
    EXPECT_EQ(dispatcher.target(), &top);
    // A new touch may begin while the old one has not ended. It replaces the target, and no Ended
    // is sent for the old one.
    EXPECT_TRUE(dispatcher.beginOn(&stage, {10, 10}));
    EXPECT_EQ(received, (std::vector<Received>{{"stage", TouchPhase::Began, &top},
                                               {"stage", TouchPhase::Began, &bottom}}));
}

TEST_F(Overlapping, ATouchStaysWithTheNodeItBeganOnUntilItEnds)
{
    std::vector<Received> received;
    std::vector<Point> localPoints;
    top.onTouch = [&](const TouchEvent& e) {
        received.push_back({"top", e.phase, e.target});
        localPoints.push_back(e.localIn(&top));
    };
    bottom.onTouch = [&](const TouchEvent& e) { received.push_back({"bottom", e.phase, e.target}); };
    TouchDispatcher dispatcher(&stage);
    dispatcher.dispatch(TouchPhase::Moved, {75, 75}); // no touch began: nobody hears it
    dispatcher.dispatch(TouchPhase::Began, {140, 140});
    // This point lies over the bottom picture, yet the event still goes to top, where the touch
    // began.
    dispatcher.dispatch(TouchPhase::Moved, {10, 10});
    dispatcher.dispatch(TouchPhase::Ended, {500, 500});
    dispatcher.dispatch(TouchPhase::Moved, {10, 10});
    EXPECT_EQ(received, (std::vector<Received>{{"top", TouchPhase::Began, &top},
                                               {"top", TouchPhase::Moved, &top},
                                               {"top", TouchPhase::Ended, &top}}));
    // Stage points less the origin of top at (50, 50). They may lie outside the picture: (10, 10)
    // becomes (-40, -40).
    EXPECT_EQ(localPoints, (std::vector<Point>{{90, 90}, {-40, -40}, {450, 450}}));
    EXPECT_EQ(dispatcher.target(), nullptr);
}

} // namespace
} // namespace scene
