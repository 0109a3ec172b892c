/*
 * Checks the display tree, touch dispatch and movie clips without drawing anything. The tree tests
 * cover child order, parent links, disposal, sorting, bounds and sizes. In TouchTest a touch
 * enters through processTouch in stage coordinates, is aimed at the object hit when it began, and
 * bubbles from there through the parents to the stage. Clips are stepped by hand with fixed time
 * steps, so the expected frames do not depend on a clock.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plat/Display.h"

using namespace plat;

namespace {

std::shared_ptr<Quad> quad(float x, float y, float w, float h, const std::string& name = "") {
    auto q = std::make_shared<Quad>(w, h);
    q->x = x;
    q->y = y;
    q->name = name;
    return q;
}

std::vector<TexturePtr> frames(int n) {
    std::vector<TexturePtr> f;
    for (int i = 0; i < n; ++i) f.push_back(Texture::empty(10, 10));
    return f;
}

} // namespace

TEST(DisplayAlpha, ClampedAndMultipliedDownTheTree) {
    Quad q(1, 1);
    // NaN compares false with both limits, so an ordinary clamp could let it through; it has to
    // end up as 0.
    const std::vector<std::pair<float, float>> cases = {{2.0f, 1.0f}, {-0.5f, 0.0f}, {0.3f, 0.3f}, {NAN, 0.0f}};
    for (auto [in, out] : cases) {
        q.setAlpha(in);
        EXPECT_FLOAT_EQ(q.alpha(), out) << in;
    }
}

TEST(DisplayTree, AddInsertMoveToTopAndRemove) {
    Sprite root;
    auto a = quad(0, 0, 1, 1, "a"), b = quad(0, 0, 1, 1, "b"), c = quad(0, 0, 1, 1, "c");
    root.addChild(a);
    root.addChild(b);
    root.addChildAt(c, 0);                                // beneath all
    EXPECT_EQ(root.getChildAt(0), c);
    root.addChild(c);                                     // already a child: moved to top, not added twice
    ASSERT_EQ(root.numChildren(), 3);
    // The order is now a, b, c, so c has gone from index 0 to 2.
    EXPECT_EQ(root.getChildAt(2), c);
    // b stands at index 1, so the new quad takes 1 and pushes b up to 2.
    root.addChildAt(std::make_shared<Quad>(1, 1), root.getChildIndex(b.get()));  // at b's place
    EXPECT_EQ(root.getChildIndex(b.get()), 2);

    Sprite other;
    other.addChild(a);                                    // reparenting removes it from the old parent
    EXPECT_EQ(a->parent(), &other);
    EXPECT_EQ(root.getChildIndex(a.get()), -1);

    root.removeChild(b.get());                            // kept alive and usable, not disposed
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FALSE(b->disposed());

    a->removeFromParent();
    EXPECT_EQ(other.numChildren(), 0);
    a->removeFromParent();   // no parent: nothing happens
}

TEST(DisplayTree, RemoveChildrenDisposesFromTheBottomAndAddingAnAncestorIsRefused) {
    auto root = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    root->addChild(inner);
    // This would close a loop in which a walk up the parents has no end, so the call has to throw
    // instead.
    EXPECT_THROW(inner->addChild(root), std::invalid_argument);

    std::vector<std::string> order;
    for (const char* n : {"x", "y", "z"}) {
        auto q = quad(0, 0, 1, 1, n);
        // n is captured by value because the loop variable is gone when the event fires; the
        // literal it points to stays valid.
        q->addEventListener(DisplayEvents::Removed, [&order, n](Event&) { order.push_back(n); });
        inner->addChild(q);
    }
    // This extra reference keeps the first quad alive so that its state can be checked after the
    // removal.
    auto keep = inner->getChildAt(0);
    // With true the children are disposed as well. Their Removed listeners must still run before
    // disposal drops them, or order would stay empty.
    inner->removeChildren(true);
    EXPECT_EQ(order, (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_TRUE(keep->disposed());
    EXPECT_FALSE(keep->hasEventListener(DisplayEvents::Removed));
}

TEST(DisplayTree, AddedToStageReachesTheWholeSubtree) {
    Stage stage(320, 480);
    auto s = std::make_shared<Sprite>();
    auto leaf = quad(0, 0, 1, 1);
    // The leaf joins its parent before the parent joins the stage, so the event has to travel down
    // to reach it.
    s->addChild(leaf);
    int seen = 0;
    leaf->addEventListener(DisplayEvents::AddedToStage, [&](Event&) { ++seen; });
    EXPECT_FALSE(leaf->isOnStage());
    stage.addChild(s);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(leaf->stage(), &stage);
}

TEST(DisplaySort, StableWithTiesKeepingCurrentOrder) {
    Sprite s;
    // Keys with ties; names record the original order.
    const std::vector<std::pair<int, std::string>> items = {{2, "a"}, {1, "b"}, {2, "c"}, {0, "d"}, {1, "e"}, {2, "f"}};
    for (auto& [k, n] : items) {
        auto q = quad(static_cast<float>(k), 0, 1, 1, n);
        s.addChild(q);
    }
    s.sortChildren([](const DisplayObject& l, const DisplayObject& r) { return l.x < r.x; });
    std::string got;
    for (auto& c : s.children()) got += c->name;
    // Key 0 gives d, key 1 gives b and e, key 2 gives a, c and f; within a key the order of
    // insertion holds.
    EXPECT_EQ(got, "dbeacf");
    // Sorting again by an order that ties everything changes nothing.
    s.sortChildren([](const DisplayObject&, const DisplayObject&) { return false; });
    got.clear();
    for (auto& c : s.children()) got += c->name;
    EXPECT_EQ(got, "dbeacf");

    // By a key read once per child: the same order, descending here, ties still in place.
    int reads = 0;
    // Descending order puts the ties a, c, f first, then b, e, then d. The counter shows that the
    // key is read once for each of the six children and not at each comparison.
    s.sortChildrenByKey(
        [&](const DisplayObject& o) {
            ++reads;
            return o.x;
        },
        [](float l, float r) { return l > r; });
    got.clear();
    for (auto& c : s.children()) got += c->name;
    EXPECT_EQ(got, "acfbed");
    EXPECT_EQ(reads, 6);
    // Reordering must leave the parent links as they were.
    for (auto& c : s.children()) EXPECT_EQ(c->parent(), &s);
}

TEST(DisplayBounds, NegativeChildrenScaleMirrorPivotAndRotation) {
    Sprite board;
    board.addChild(quad(-30, 10, 20, 5));
    board.addChild(quad(40, -8, 10, 10));
    // Measured in the board's own space, so its position and scale play no part. The quads span x
    // from -30 to 50 and y from -8 to 15, which gives 80 by 23.
    const Rect b = board.getBounds(&board);
    EXPECT_FLOAT_EQ(b.x, -30);
    EXPECT_FLOAT_EQ(b.y, -8);
    EXPECT_FLOAT_EQ(b.width, 80);
    EXPECT_FLOAT_EQ(b.height, 23);
    EXPECT_FLOAT_EQ(board.width(), 80);

    board.x = 100;
    board.scaleX = -1;   // mirrored about its own origin
    // Here the board's own position and mirroring count. A local x becomes 100 - x, so the right
    // edge at 50 lands on 50 and the left edge at -30 on 130; the width stays 80.
    const Rect m = board.getBounds(nullptr);
    EXPECT_FLOAT_EQ(m.x, 100 - 50);
    EXPECT_FLOAT_EQ(m.width, 80);

    // The pivot is the quad's centre and lands on (10, 10). A quarter turn swaps the sides to 20
    // by 40 around that point, so x runs from 0 to 20 and y from -10 to 30.
    auto q = quad(10, 10, 40, 20);
    q->pivotX = 20;
    q->pivotY = 10;
    q->rotation = static_cast<float>(M_PI / 2);
    const Rect r = q->getBounds(nullptr);
    // A float holds pi / 2 inexactly, so the turned corners are compared with a tolerance.
    EXPECT_NEAR(r.x, 0, 1e-4);
    EXPECT_NEAR(r.y, -10, 1e-4);
    EXPECT_NEAR(r.width, 20, 1e-4);
    EXPECT_NEAR(r.height, 40, 1e-4);

    Sprite empty;
    EXPECT_FLOAT_EQ(empty.width(), 0);
}

TEST(DisplaySize, QuadAndImageKeepTheirOwnSize) {
    Quad bar(10, 4);
    // A quad takes the new width into its own geometry and leaves its scale at 1, unlike the
    // container below.
    bar.setWidth(150);
    EXPECT_FLOAT_EQ(bar.width(), 150);
    EXPECT_FLOAT_EQ(bar.scaleX, 1);

    Image pic(Texture::empty(55, 55));
    pic.setTexture(Texture::empty(20, 30));   // still drawn 55 x 55
    EXPECT_FLOAT_EQ(pic.width(), 55);
    EXPECT_FLOAT_EQ(pic.height(), 55);
    pic.readjustSize();
    EXPECT_FLOAT_EQ(pic.width(), 20);

    Sprite s;   // a container's size goes through its scale
    s.addChild(quad(0, 0, 10, 10));
    // The content is 10 wide, so a width of 30 needs a scale of 3.
    s.setWidth(30);
    EXPECT_FLOAT_EQ(s.scaleX, 3);
}

// ---------------------------------------------------------------- hit testing and touches

class TouchTest : public ::testing::Test {
protected:
    Stage stage{320, 480};
    std::shared_ptr<Sprite> hud = std::make_shared<Sprite>();
    std::shared_ptr<Quad> button = quad(10, 10, 50, 20, "button");
    // Not added during setup; the covering case attaches it later as a sibling above the button.
    std::shared_ptr<Quad> cover = quad(0, 0, 100, 100, "cover");
    std::vector<std::string> log;

    void SetUp() override {
        hud->name = "hud";
        // This puts the button at 110 to 160 across and 110 to 130 down on the stage, so (115,
        // 115) hits it while (5, 5) hits neither it nor the hud.
        hud->x = 100;
        hud->y = 100;
        stage.addChild(hud);
        hud->addChild(button);
    }
    // Logs the listening object's name, a colon and the target's name, so an entry such as
    // hud:button shows a touch on the button passing through the hud. The listener keeps a
    // reference to o, which must therefore outlive the dispatch. An unnamed listener is logged as
    // stage.
    void record(DisplayObject& o) {
        o.addEventListener(DisplayEvents::Touch, [this, &o](Event& e) {
            auto& te = static_cast<TouchEvent&>(e);
            log.push_back((o.name.empty() ? std::string("stage") : o.name) + ":" + te.touches[0].target->name);
        });
    }
};

TEST_F(TouchTest, HitRulesAlongTheParentChain) {
    EXPECT_EQ(stage.hitTest(115, 115), button.get());
    EXPECT_EQ(stage.hitTest(5, 5), &stage) << "nothing hit targets the stage";

    struct Case { const char* what; std::function<void()> change; DisplayObject* expect; };
    // In the mirrored case stage x 115 maps to 160 - 115 = 45 in the hud, inside the button's 10
    // to 60. Without moving the hud to 160 it would map to -15 and miss.
    const std::vector<Case> cases = {
        {"alpha 0 still hits", [&] { button->setAlpha(0); }, button.get()},
        {"invisible", [&] { button->visible = false; }, &stage},
        {"untouchable", [&] { button->touchable = false; }, &stage},
        {"untouchable parent", [&] { hud->touchable = false; }, &stage},
        {"invisible parent", [&] { hud->visible = false; }, &stage},
        {"covered by a later sibling", [&] { hud->addChild(cover); }, cover.get()},
        {"mirrored parent", [&] { hud->scaleX = -1; hud->x = 160; }, button.get()},
    };
    // All changed properties are put back after each case, so no case depends on the one before.
    // Removing the cover does nothing when it was not added.
    for (const auto& c : cases) {
        c.change();
        EXPECT_EQ(stage.hitTest(115, 115), c.expect) << c.what;
        button->setAlpha(1);
        button->visible = hud->visible = true;
        button->touchable = hud->touchable = true;
        hud->scaleX = 1;
        hud->x = 100;
        cover->removeFromParent();
    }
}

TEST_F(TouchTest, BubblesFromTargetToStageAndStopPropagationEndsIt) {
    record(*button);
    record(*hud);
    record(stage);
    stage.processTouch(0, TouchPhase::Began, 115, 115);
    EXPECT_EQ(log, (std::vector<std::string>{"button:button", "hud:button", "stage:button"}));

    // Finishes touch 0 before its id is used again. The log is cleared afterwards because this
    // phase is recorded too.
    stage.processTouch(0, TouchPhase::Ended, 115, 115);
    log.clear();
    // Added after the hud's recording listener, so that one still logs the touch; the stage,
    // further up, gets nothing.
    hud->addEventListener(DisplayEvents::Touch, [](Event& e) { e.stopPropagation(); });
    stage.processTouch(0, TouchPhase::Began, 115, 115);
    EXPECT_EQ(log, (std::vector<std::string>{"button:button", "hud:button"}));
}

TEST_F(TouchTest, MovedAndEndedGoToTheObjectHitAtBeganAndGetTouchFiltersByPhase) {
    std::vector<TouchPhase> seen;
    hud->addEventListener(DisplayEvents::Touch, [&](Event& e) {
        auto& te = static_cast<TouchEvent&>(e);
        // The touch's target is the button, yet asking for the hud finds it because the hud is an
        // ancestor. The cover is outside that chain and gets null.
        EXPECT_NE(te.getTouch(hud.get()), nullptr);
        EXPECT_EQ(te.getTouch(cover.get()), nullptr);
        if (const Touch* t = te.getTouch(hud.get(), TouchPhase::Ended)) {
            EXPECT_FLOAT_EQ(t->globalX, 5);
        }
        seen.push_back(te.touches[0].phase);
    });
    stage.processTouch(3, TouchPhase::Began, 115, 115);
    stage.processTouch(3, TouchPhase::Moved, 5, 5);        // outside the button now
    stage.processTouch(3, TouchPhase::Stationary, 5, 5);
    stage.processTouch(3, TouchPhase::Ended, 5, 5);
    EXPECT_EQ(seen, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary,
                                             TouchPhase::Ended}));
    // A touch whose target left the stage in between goes to the stage.
    seen.clear();
    int stageSaw = 0;
    stage.addEventListener(DisplayEvents::Touch, [&](Event&) { ++stageSaw; });
    stage.processTouch(4, TouchPhase::Began, 115, 115);
    button->removeFromParent();
    stage.processTouch(4, TouchPhase::Ended, 115, 115);
    // The hud sees just the began phase. The stage counts two: that phase by bubbling, and the
    // ended one as its target.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(stageSaw, 2);
}

TEST_F(TouchTest, OnTouchBeganActsOnceATouchBeginsOnTheObjectOrBelowIt) {
    int began = 0;
    hud->onTouchBegan([&] { ++began; });
    stage.processTouch(0, TouchPhase::Began, 115, 115);   // on the button inside
    EXPECT_EQ(began, 1);
    stage.processTouch(0, TouchPhase::Moved, 120, 115);
    stage.processTouch(0, TouchPhase::Stationary, 120, 115);
    stage.processTouch(0, TouchPhase::Ended, 120, 115);
    EXPECT_EQ(began, 1) << "a moved, held or ended touch does nothing";
    stage.processTouch(1, TouchPhase::Began, 5, 5);
    stage.processTouch(1, TouchPhase::Ended, 5, 5);
    EXPECT_EQ(began, 1) << "nor does a touch beside it";

    // An action that takes the event may stop it before the ancestors' listeners.
    button->onTouchBegan([](TouchEvent& e) { e.stopPropagation(); });
    // The button's action runs first and stops the event, so the hud's count stays at 1.
    stage.processTouch(2, TouchPhase::Began, 115, 115);
    EXPECT_EQ(began, 1);
}

TEST_F(TouchTest, SeveralListenersAndRemovalDuringDispatch) {
    int first = 0, second = 0;
    // Declared ahead of the first listener, which captures it by reference; its value arrives when
    // the second listener is added, before a touch is sent.
    int idSecond = 0;
    int idFirst = button->addEventListener(DisplayEvents::Touch, [&](Event&) {
        ++first;
        button->removeEventListener(idFirst);   // first-meeting style: gone after the first touch
        // Removes a listener that is still waiting its turn in the same dispatch. It must not be
        // called any more, so second stays 0.
        button->removeEventListener(idSecond);
    });
    idSecond = button->addEventListener(DisplayEvents::Touch, [&](Event&) { ++second; });
    stage.processTouch(0, TouchPhase::Began, 115, 115);
    stage.processTouch(0, TouchPhase::Ended, 115, 115);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // A listener that takes its target off the stage does not cut the chain short.
    int hudSaw = 0;
    hud->addEventListener(DisplayEvents::Touch, [&](Event&) { ++hudSaw; });
    // The button loses its parent in the middle of the dispatch, and the hud still has to get this
    // event.
    button->addEventListener(DisplayEvents::Touch, [&](Event&) { button->removeFromParent(); });
    stage.processTouch(0, TouchPhase::Began, 115, 115);
    EXPECT_EQ(hudSaw, 1);
}

// ---------------------------------------------------------------- movie clips

TEST(MovieClipTest, HeldFramesViaDurations) {
    MovieClip clip(frames(4), 10);   // 0.1 s a frame
    clip.setFrameDuration(1, 0.5);
    struct Step { double dt; int frame; };
    // Frame 1 lasts from 0.1 to 0.6 s. The running times are 0.05, 0.1, 0.4, 0.59, 0.6 and 0.7, so
    // several steps land right on a frame boundary, where the rounding of summed doubles matters.
    const std::vector<Step> steps = {{0.05, 0}, {0.05, 1}, {0.3, 1}, {0.19, 1}, {0.01, 2}, {0.1, 3}};
    for (const auto& s : steps) {
        clip.advanceTime(s.dt);
        EXPECT_EQ(clip.currentFrame(), s.frame);
    }
    // Three frames of 0.1 s and one of 0.5 s.
    EXPECT_DOUBLE_EQ(clip.totalTime(), 0.8);
}

TEST(MovieClipTest, CompletionEveryPassAndOnceAfterLoopOff) {
    MovieClip clip(frames(3), 10);
    int completions = 0;
    clip.addCompleteListener([&] { ++completions; });
    for (int i = 0; i < 30; ++i) clip.advanceTime(0.1);    // 10 passes of 0.3 s
    EXPECT_EQ(completions, 10);
    // The step that ends the tenth pass also wraps, so the clip stands at its first frame.
    EXPECT_EQ(clip.currentFrame(), 0);

    // The clip plays one more pass, signals it once and stays on its last frame, however many
    // steps follow.
    clip.loop = false;
    for (int i = 0; i < 30; ++i) clip.advanceTime(0.1);
    EXPECT_EQ(completions, 11);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_TRUE(clip.isComplete());

    // One big step passing two whole loops signals both passes.
    MovieClip fast(frames(2), 10);
    int passes = 0;
    fast.addCompleteListener([&] { ++passes; });
    // A loop lasts 0.2 s, so 0.45 s covers two passes and leaves 0.05 s in frame 0.
    fast.advanceTime(0.45);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(fast.currentFrame(), 0);
}

TEST(MovieClipTest, PlayAndPauseKeepTheFrameAndAListenerCanSwitchClips) {
    MovieClip a(frames(5), 10);
    // Frame 2 covers 0.2 to 0.3 s, so the clip stands in its middle. After the pause another 0.1 s
    // leads to 0.35 s, which is frame 3.
    a.advanceTime(0.25);
    EXPECT_EQ(a.currentFrame(), 2);
    a.pause();
    a.advanceTime(1.0);
    EXPECT_EQ(a.currentFrame(), 2);
    a.play();                                  // switching back resumes where it stood
    EXPECT_EQ(a.currentFrame(), 2);
    a.advanceTime(0.1);
    EXPECT_EQ(a.currentFrame(), 3);
    // Unlike pause, stop also goes back to the first frame.
    a.stop();
    EXPECT_EQ(a.currentFrame(), 0);
    EXPECT_FALSE(a.isPlaying());

    // A completion listener that pauses the clip stops the rest of the step.
    MovieClip spawn(frames(2), 10);
    spawn.addCompleteListener([&] { spawn.pause(); });
    // One second would hold five passes of 0.2 s, but the listener pauses the clip at the end of
    // the first, and the remaining time must be dropped.
    spawn.advanceTime(1.0);
    EXPECT_EQ(spawn.currentFrame(), 0);
    EXPECT_FALSE(spawn.isPlaying());

    // The total length is zero here, so the step has to return without trying to use up its time
    // in passes.
    MovieClip none({}, 12);   // no frames: harmless
    none.advanceTime(1);
    EXPECT_EQ(none.numFrames(), 0);
}
