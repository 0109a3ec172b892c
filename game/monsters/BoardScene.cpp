/*
 * Keeps a scene alive and makes sure it gives the HUD back however it finishes. begin() ties the
 * scene to a watch on the tweener's next reset, and that watch owns it, so callers need not keep a
 * pointer. Pans, timers and touches hold it weakly and check running_ before going on. Both end()
 * and a reset go through close(), the one place that undoes what the scene did to the HUD.
 */
#include "monsters/BoardScene.h"

#include "core/KeltoSprite.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Tween.h"
#include "services/HudActivity.h"
#include "services/HudScenes.h"
#include "services/Service.h"

namespace kelto {

std::shared_ptr<BoardScene> BoardScene::begin() {
    std::shared_ptr<BoardScene> scene(new BoardScene());
    scene->running_ = true;
    // The watch keeps the scene until it ends; a new level cuts it short and closes it.
    scene->resetWatch_ = plat::Tweener::watchNextReset([scene] {
        // The watch has fired, so its number is cleared and the destructor has nothing left to
        // forget.
        scene->resetWatch_ = 0;
        scene->close();
    });
    Service<HudActivity>::get().becomeInactive();
    return scene;
}

BoardScene::~BoardScene() {
    if (resetWatch_) plat::Tweener::forgetResetWatch(resetWatch_);
}

// Clearing running_ first makes a second call do nothing and stops steps that are still pending.
void BoardScene::close() {
    if (!running_) return;
    running_ = false;
    if (touchListener_) Service<HudScenes>::get().removeTouchListener(touchListener_);
    touchListener_ = 0;
    auto& hud = Service<HudActivity>::get();
    // Hides the marker only if this scene still counts it as shown.
    if (tapMarker_) hud.makeTapToContinueTextInvisible();
    tapMarker_ = false;
    hud.becomeActive();
}

void BoardScene::showTapToContinue() {
    if (!running_) return;
    Service<HudActivity>::get().makeTapToContinueTextVisible();
    tapMarker_ = true;
}

void BoardScene::end() {
    // Forgetting the watch can drop the last other reference to the scene, and resetWatch_ is
    // still written after that.
    auto keep = shared_from_this();
    close();
    if (resetWatch_) plat::Tweener::forgetResetWatch(resetWatch_);
    resetWatch_ = 0;
}

std::pair<double, double> BoardScene::layerPosition() {
    const Level* level = Registry::level();
    if (!level || !level->spriteBitmap) return {0, 0};
    return {level->spriteBitmap->x, level->spriteBitmap->y};
}

void BoardScene::moveCamera(double x, double y) {
    const Level* level = Registry::level();
    if (!level || !level->spriteBitmap) return;
    level->spriteBitmap->x = static_cast<float>(x);
    level->spriteBitmap->y = static_cast<float>(y);
}

// With the layer at (0, 0), the anchor's midpoint at (100, 200) and the subject's at (160, 120),
// the result is (-60, 80): the subject moves to where the anchor was.
std::pair<double, double> BoardScene::framing(std::pair<double, double> from, const Tile& anchor,
                                              const Tile& subject) {
    return {from.first + (anchor.midPointX() - subject.midPointX()),
            from.second + (anchor.midPointY() - subject.midPointY())};
}

void BoardScene::panTo(double x, double y, std::function<void()> next) {
    if (!running_) return;
    const auto [fromX, fromY] = layerPosition();
    std::weak_ptr<BoardScene> weak = weak_from_this();
    // Each pair is a start and an end value, x first, and the setter receives them in that order.
    // The start is read now, so a pan continues from wherever the last one left the layer.
    plat::Tweener::setter(shared_from_this(), "camera", kPanSeconds, {{fromX, x}, {fromY, y}},
                          [](const std::vector<double>& v) { moveCamera(v[0], v[1]); })
        ->onComplete([weak, next = std::move(next)] {
            auto scene = weak.lock();
            if (scene && scene->running_ && next) next();
        });
}

void BoardScene::waitForTap(std::function<void()> next) {
    if (!running_) return;
    auto& hud = Service<HudScenes>::get();
    // A scene has one listener at a time; a second wait replaces the first, whose step then never
    // runs.
    if (touchListener_) hud.removeTouchListener(touchListener_);
    std::weak_ptr<BoardScene> weak = weak_from_this();
    touchListener_ = hud.addTouchListener([weak, next = std::move(next)](bool began) {
        auto scene = weak.lock();
        if (!began || !scene || !scene->running_ || !scene->touchListener_) return;
        // The listener is removed and its number cleared before next runs, so next may call
        // waitForTap again without its new listener being lost.
        Service<HudScenes>::get().removeTouchListener(scene->touchListener_);
        scene->touchListener_ = 0;
        if (next) next();
    });
}

// The timer itself is not cancelled by end(); it still fires, finds the scene closed and does
// nothing.
void BoardScene::after(double seconds, std::function<void()> next) {
    if (!running_) return;
    std::weak_ptr<BoardScene> weak = weak_from_this();
    plat::Tweener::timer(seconds)->onComplete([weak, next = std::move(next)] {
        auto scene = weak.lock();
        if (scene && scene->running_ && next) next();
    });
}

} // namespace kelto
