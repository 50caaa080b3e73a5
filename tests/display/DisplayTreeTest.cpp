/*
 * Builds small trees of sprites and filled rectangles and checks child order, bounds, masks and
 * hit tests by asking the nodes directly. The pointer tests go through a DisplayRoot instead: a
 * press, move or release at a point finds the topmost node there, and its event climbs from that
 * node through the parents. Listeners run before the pointer call returns, so their effects are
 * checked on the next lines. Each test builds its own tree, and no state passes between them.
 */
#include "platform/display/DisplayRoot.hpp"
#include "platform/display/PointerEvent.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/TextField.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace platform;

namespace {
// The rectangle is drawn at x, y in the shape's own space while the shape stays at 0, 0, so a
// later moveTo or setX adds to these numbers. With alpha 0 the box is invisible but still counts
// for bounds and hits.
std::shared_ptr<Shape> box(double x, double y, double w, double h, double alpha = 1) {
    auto shape = std::make_shared<Shape>();
    shape->graphics().beginFill(0xFFFFFF, alpha);
    shape->graphics().drawRect(x, y, w, h);
    shape->graphics().endFill();
    return shape;
}

// The tolerance absorbs the rounding that scaling and the sine and cosine of a rotation leave
// behind.
void expectRect(const Rectangle& actual, const Rectangle& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}
}  // namespace

TEST(DisplayTree, KeepsChildOrderAndMovesAChildBetweenParents) {
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    auto first = a->addChild(box(0, 0, 1, 1)), second = a->addChild(box(0, 0, 1, 1));
    // Inserting at 0 pushes first to 1 and second to 2. Re-adding first then gives the order
    // third, second, first, so its index is 2 and the count stays 3.
    auto third = a->addChildAt(box(0, 0, 1, 1), 0);
    EXPECT_EQ(a->getChildIndex(*third), 0u);
    EXPECT_EQ(a->getChildIndex(*first), 1u);
    a->addChild(first);  // re-adding moves it to the top
    EXPECT_EQ(a->getChildIndex(*first), 2u);
    EXPECT_EQ(a->numChildren(), 3u);

    // Adding to b takes the node out of a without a call to removeChild. From then on a is not its
    // parent, and asking a to remove it throws.
    b->addChild(first);
    EXPECT_EQ(first->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 2u);
    EXPECT_FALSE(a->contains(first.get()));
    EXPECT_TRUE(b->contains(first.get()));
    EXPECT_THROW(a->removeChild(*first), std::invalid_argument);
}

TEST(DisplayTree, RefusesCyclesAndBadIndexes) {
    auto outer = std::make_shared<Sprite>();
    auto inner = outer->addChild(std::make_shared<Sprite>());
    // inner already lies under outer, so this would close a loop of two; adding outer to itself is
    // the shortest such loop.
    EXPECT_THROW(inner->addChild(outer), std::invalid_argument);
    EXPECT_THROW(outer->addChild(outer), std::invalid_argument);
    EXPECT_THROW(outer->addChildAt(box(0, 0, 1, 1), 5), std::out_of_range);
    EXPECT_THROW(outer->getChildAt(3), std::out_of_range);
}

TEST(DisplayTree, BoundsFollowTransformsInAnySpace) {
    auto root = std::make_shared<Sprite>();
    auto group = root->addChild(std::make_shared<Sprite>());
    group->moveTo(100, 50);
    group->setScale(2);
    auto piece = group->addChild(box(0, 0, 10, 20));
    piece->moveTo(5, 5);

    // The argument names the space of the answer. In the group's space the box is moved by 5, 5.
    // With nullptr all transforms above it apply: x is 100 + 2 * 5 = 110, y is 50 + 2 * 5 = 60,
    // and the size doubles to 20 by 40.
    expectRect(piece->getBounds(piece.get()), {0, 0, 10, 20});
    expectRect(piece->getBounds(group.get()), {5, 5, 10, 20});
    expectRect(piece->getBounds(nullptr), {110, 60, 20, 40});
    EXPECT_DOUBLE_EQ(group->width(), 20);
    EXPECT_DOUBLE_EQ(group->height(), 40);

    piece->setRotation(90);  // turns about the piece's origin: x runs down, y runs left
    // The quarter turn takes x, y to -y, x. The box then spans -20 to 0 across and 0 to 10 down,
    // and the move by 5, 5 puts its corner at -15, 5.
    expectRect(piece->getBounds(group.get()), {-15, 5, 20, 10});
    // Setting a width changes the scale. The turned box is 20 wide inside the group, so a width of
    // 10 needs a scale of 10 / 20 = 0.5.
    group->setWidth(10);
    EXPECT_DOUBLE_EQ(group->scaleX(), 0.5);
}

TEST(DisplayTree, InvisibleAndTransparentChildrenCountInBounds) {
    auto root = std::make_shared<Sprite>();
    root->addChild(box(0, 0, 10, 10));
    auto hidden = root->addChild(box(50, 50, 10, 10, 0));
    hidden->setVisible(false);
    expectRect(root->localBounds(), {0, 0, 60, 60});
}

TEST(DisplayTree, HitTestsShapesThroughMasks) {
    auto root = std::make_shared<Sprite>();
    auto curve = root->addChild(box(0, 0, 200, 100));
    auto mask = root->addChild(box(50, 25, 100, 50));
    curve->setMask(mask);

    EXPECT_TRUE(curve->hitTestPoint(60, 30));
    EXPECT_FALSE(curve->hitTestPoint(10, 10));  // on the shape, outside the mask
    EXPECT_FALSE(curve->hitTestPoint(190, 90));
    EXPECT_TRUE(mask->isMask());
    // The mask stays where it is while the masked shape scrolls.
    curve->setX(-100);
    // The shape now covers x -100 to 100 and the mask still 50 to 150, so only 50 to 100 can be
    // hit.
    EXPECT_TRUE(curve->hitTestPoint(60, 30));
    EXPECT_FALSE(curve->hitTestPoint(120, 30));  // the shape no longer reaches there
    curve->setMask(nullptr);
    EXPECT_FALSE(mask->isMask());
}

// A parent measures what its masked children show; the masked node itself keeps its whole drawing,
// which a scrolled list needs for its extent.
TEST(DisplayTree, AMaskClipsWhatItsNodeAddsToItsParentsBounds) {
    auto root = std::make_shared<Sprite>();
    auto screen = root->addChild(std::make_shared<Sprite>());
    screen->moveTo(10, 0);
    auto curve = screen->addChild(box(0, 0, 200, 100));
    auto mask = screen->addChild(box(50, 25, 100, 50));
    curve->setMask(mask);
    curve->setX(-150);  // scrolled left, past its clip
    // The curve now covers -150 to 50 and only touches the edge of its mask at 50, so it adds no
    // area. What remains is the mask, which counts as a child of its own. Seen from the root it is
    // moved by the screen's 10.
    expectRect(screen->localBounds(), {50, 25, 100, 50});
    expectRect(screen->getBounds(root.get()), {60, 25, 100, 50});
    EXPECT_DOUBLE_EQ(curve->width(), 200);
    // A mask elsewhere in the tree clips in its own place.
    auto outside = root->addChild(box(0, 0, 70, 10));
    curve->setMask(outside);
    // In root space the curve covers x -140 to 60 and the new mask 0 to 70 by 0 to 10, which
    // leaves 0 to 60 by 0 to 10. The old mask, at 60 to 160 by 25 to 75, completes the rectangle.
    expectRect(screen->getBounds(root.get()), {0, 0, 160, 75});  // 0..60 of the curve, and the old mask
    curve->setX(1000);  // wholly outside its mask: only the other child counts
    expectRect(screen->localBounds(), {50, 25, 100, 50});
}

TEST(DisplayTree, PointerEventsBubbleFromTheTopmostHitNode) {
    auto root = std::make_shared<DisplayRoot>();
    auto panel = root->addChild(std::make_shared<Sprite>());
    auto back = panel->addChild(box(0, 0, 100, 100));
    auto front = panel->addChild(box(50, 50, 100, 100, 0));  // transparent, still on top
    back->setName("back");
    front->setName("front");

    std::vector<std::string> heard;
    // The name is captured by value because the listener outlives this call. hitTarget() stays the
    // node that was hit while the event climbs, so every line ends with the same name.
    auto record = [&](const std::string& who) {
        return [&heard, who](const Event& e) {
            const auto& p = static_cast<const PointerEvent&>(e);
            heard.push_back(who + ":" + e.type() + ":" + p.hitTarget()->name());
        };
    };
    front->addEventListener(PointerEvent::POINTER_DOWN, record("front"));
    panel->addEventListener(PointerEvent::POINTER_DOWN, record("panel"));
    root->addEventListener(PointerEvent::POINTER_DOWN, record("root"));
    back->addEventListener(PointerEvent::CLICK, record("back"));

    // The point lies in both boxes. The later child wins, and its sibling below is not on the way
    // up to the root.
    root->pointerDown(60, 60);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"front:mouseDown:front", "panel:mouseDown:front", "root:mouseDown:front"}));

    heard.clear();
    root->pointerDown(10, 10);
    // A release two units off in each direction still makes a click.
    root->pointerUp(12, 12);
    EXPECT_EQ(heard, (std::vector<std::string>{"panel:mouseDown:back", "root:mouseDown:back", "back:click:back"}));

    heard.clear();
    root->pointerDown(10, 10);
    root->pointerUp(70, 70);  // released elsewhere: no click
    EXPECT_EQ(heard.size(), 2u);

    // A drag on the node is no click either, even one that comes back where it began.
    heard.clear();
    // Both gestures start and end on the same node, so distance alone rules out the click. The
    // first ends where it began, which shows that the moves in between count too. The four entries
    // are two presses, each heard by panel and root.
    root->pointerDown(10, 10);
    root->pointerMove(10, 30);
    root->pointerUp(10, 10);
    root->pointerDown(10, 10);
    root->pointerUp(10, 30);
    EXPECT_EQ(heard.size(), 4u);
}

TEST(DisplayTree, StopPropagationAndMouseChildren) {
    auto root = std::make_shared<DisplayRoot>();
    auto button = root->addChild(std::make_shared<Sprite>());
    button->setName("button");
    button->addChild(box(0, 0, 10, 10))->setName("face");
    std::vector<std::string> targets;
    button->addEventListener(PointerEvent::POINTER_UP, [&](const Event& e) {
        targets.push_back(static_cast<const PointerEvent&>(e).hitTarget()->name());
        e.stopPropagation();
    });
    bool rootHeard = false;
    root->addEventListener(PointerEvent::POINTER_UP, [&](const Event&) { rootHeard = true; });

    root->pointerUp(5, 5);
    // From here the button stands in for its children: the same point reports "button" where it
    // reported "face" before.
    button->setMouseChildren(false);
    root->pointerUp(5, 5);
    EXPECT_EQ(targets, (std::vector<std::string>{"face", "button"}));
    EXPECT_FALSE(rootHeard);
    root->pointerUp(50, 50);  // nothing there: the root itself
    EXPECT_TRUE(rootHeard);
}

TEST(DisplayTree, AListenerMayTakeThePressedNodeOffTheDisplay) {
    auto root = std::make_shared<DisplayRoot>();
    auto button = root->addChild(box(0, 0, 10, 10));
    int clicks = 0;
    // The release is delivered before the click, so the node is already off the display when the
    // click would be due. The test's own pointer keeps the node alive meanwhile, and capturing by
    // reference keeps the listener from owning the node that holds it.
    button->addEventListener(PointerEvent::POINTER_UP, [&](const Event&) { root->removeChild(*button); });
    button->addEventListener(PointerEvent::CLICK, [&](const Event&) { ++clicks; });
    root->pointerDown(5, 5);
    root->pointerUp(5, 5);
    EXPECT_EQ(root->numChildren(), 0u);
    EXPECT_EQ(clicks, 0);
}
