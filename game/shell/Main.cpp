/*
 * Runs the loader from start-up through suspension and resume. start() registers the listeners,
 * asks for two pictures and starts a zero-length timer, whose callback runs the start-up pass,
 * then Startup::added(), then the timer that takes the loading picture down. A deactivate sends
 * keltoDeactivate over the stage. The reply arrives on eventDispatcher as keltocompletesave, and
 * only that reply starts the kill timer, asks for drawing to stop and shows the overlay. The tap
 * on the overlay undoes this through the dispatcher that the reply named.
 */
#include "shell/Main.h"

#include "config/Stage.h"
#include "shell/StartupPass.h"
#include "plat/Assets.h"
#include "plat/Runtime.h"
#include "plat/Services.h"

namespace kelto {

Main::Main()
    : killTimer(durationKillTimer, [this] { killApp(); }),
      gameMovieTimer_(0, [this] { onCompleteHandler(); }),
      loadingTimer_(durationLoadingText, [this] { removeLoading(); }) {}

Main::~Main() {
    *alive_ = false;
    // The stage's listeners capture this as a raw pointer, so they must be gone before the loader
    // is. An id of 0 means start() never registered that listener.
    auto& stage = plat::Runtime::get().stage();
    for (int id : runtimeListeners_)
        if (id) stage.removeEventListener(id);
    if (goButton_) goButton_->removeFromParent(true);
    if (loadingText_) loadingText_->removeFromParent(true);
}

void Main::start() {
    auto& runtime = plat::Runtime::get();
    runtime.display().stage().color = 0x000000;
    auto& stage = runtime.stage();
    runtimeListeners_[0] = stage.addEventListener(plat::RuntimeEvents::Deactivate, [this](plat::Event&) { onDeactivate(); });
    runtimeListeners_[1] = stage.addEventListener(plat::RuntimeEvents::Activate, [this](plat::Event&) { onReactivate(); });
    eventDispatcher.addEventListener("keltocompletesave", [this](plat::Event& e) {
        // An event of another class sent under this name is ignored, since onCompleteSave() needs
        // the reply's originatingDispatcher.
        if (auto* reply = dynamic_cast<plat::ResponseEvent*>(&e)) onCompleteSave(*reply);
    });
    // The game side is part of this program; "loading" it is one deferred step.
    gameMovieTimer_.start();
    // Held weakly, so a pending load does not prolong the flag's life: once the loader is gone the
    // pointer has expired, and the raw this beside it is not touched.
    std::weak_ptr<bool> alive = alive_;
    plat::Assets::loadBitmapAsync("loadingtext.png", [this, alive](plat::BitmapPtr bmp) {
        if (!alive.expired() && *alive.lock()) onLoadingLoaded(bmp);
    });
    plat::Assets::loadBitmapAsync("taptocontinue.png", [this, alive](plat::BitmapPtr bmp) {
        if (!alive.expired() && *alive.lock()) onTapLoaded(bmp);
    });
    // No background time to ask for: a desktop process keeps running in the background anyway.
}

// removeLoading() detaches the picture but keeps the pointer, so only the parent tells whether it
// is on screen.
bool Main::loadingShown() const { return loadingText_ && loadingText_->parent() != nullptr; }

void Main::onLoadingLoaded(const std::shared_ptr<plat::Bitmap>& bmp) {
    // A picture that arrives after its time is up must not cover the game.
    if (!bmp || loadingRemoved_) return;
    auto& runtime = plat::Runtime::get();
    const float sw = static_cast<float>(runtime.fullScreenWidth());
    const float sh = static_cast<float>(runtime.fullScreenHeight());
    loadingText_ = std::make_shared<plat::Image>(plat::Texture::fromBitmap(*bmp));
    // Each axis is scaled by its own factor, so the picture stretches with the screen. On a
    // 640-pixel-wide screen with a logical width of 320, a 200-pixel picture becomes 400 wide and
    // is centred at x = 120.
    loadingText_->setWidth(sw / stage::kWidth * bmp->width());
    loadingText_->setHeight(sh / stage::kBaseHeight * bmp->height());
    loadingText_->x = (sw - loadingText_->width()) / 2.0f;
    loadingText_->y = (sh - loadingText_->height()) / 2.0f;
    loadingText_->name = "LoadingText";
    loadingText_->smoothing = true;
    runtime.nativeLayer().addChild(loadingText_);
}

void Main::onTapLoaded(const std::shared_ptr<plat::Bitmap>& bmp) {
    // A failed load leaves the texture empty, and showOverlay() then shows the dimmed screen
    // without the picture.
    if (bmp) tapToContinue_ = plat::Texture::fromBitmap(*bmp);
}

void Main::onCompleteHandler() {
    // Order matters: added() makes the root, so the static tables must be filled before it. The
    // loading timer starts last, so its 6500 ms count from the moment the root is up.
    runStartupPass();
    startup_.added();
    loadingTimer_.start();
}

void Main::removeLoading() {
    // Set even when no picture has arrived yet, because onLoadingLoaded() reads it to drop a late
    // one.
    loadingRemoved_ = true;
    if (loadingText_) loadingText_->removeFromParent();
}

void Main::onDeactivate() {
    auto& runtime = plat::Runtime::get();
    runtime.setKeepAwake(false);
    // The loader's own dispatcher travels with the message; it is the one on which start() listens
    // for the save reply.
    plat::ResponseEvent msg("keltoDeactivate", &eventDispatcher);
    runtime.stage().dispatchEvent(msg);
}

void Main::onCompleteSave(plat::ResponseEvent& reply) {
    killTimer.start();
    // Kept as a raw pointer without ownership, so the game's dispatcher has to exist until the tap
    // that uses it.
    gameDispatcher = reply.originatingDispatcher;
    auto& runtime = plat::Runtime::get();
    plat::ResponseEvent msg("deactivateRendering", &eventDispatcher);
    runtime.stage().dispatchEvent(msg);
    showOverlay();
}

void Main::showOverlay() {
    // A second save reply replaces the overlay instead of stacking another on top, which would
    // need two taps.
    if (goButton_) goButton_->removeFromParent(true);
    auto& runtime = plat::Runtime::get();
    const float sw = static_cast<float>(runtime.fullScreenWidth());
    const float sh = static_cast<float>(runtime.fullScreenHeight());
    goButton_ = std::make_shared<plat::Sprite>();
    goButton_->name = "TapToContinueOverlay";
    auto dim = std::make_shared<plat::Quad>(sw, sh, 0x000000);
    dim->setAlpha(0.5f);
    goButton_->addChild(dim);
    if (tapToContinue_) {
        auto tap = std::make_shared<plat::Image>(tapToContinue_);
        tap->x = (sw - tap->width()) / 2.0f;
        tap->y = (sh - tap->height()) / 2.0f;
        goButton_->addChild(tap);
    }
    goButton_->onTouchBegan([this](plat::TouchEvent& e) { onClickButton(e); });
    runtime.nativeLayer().addChild(goButton_);
}

void Main::onClickButton(plat::Event& event) {
    if (!goButton_) return;
    // Hold the overlay until this handler returns: it runs inside the overlay's own dispatch.
    auto keep = goButton_;
    goButton_->removeFromParent(true);
    goButton_.reset();
    event.stopPropagation();
    // Without this the count begun in onCompleteSave() would run on and exit a game that has been
    // resumed.
    killTimer.reset();
    if (gameDispatcher) {
        plat::ResponseEvent msg("onResumeButton", &eventDispatcher);
        gameDispatcher->dispatchEvent(msg);
    }
}

void Main::onReactivate() {
    auto& runtime = plat::Runtime::get();
    runtime.setKeepAwake(true);
    // The first activate belongs to the start itself, with no suspension to undo, so it is only
    // noted. Later ones are announced to the game, but the overlay stays until it is tapped.
    if (!beenStarted) {
        beenStarted = true;
        return;
    }
    plat::ResponseEvent msg("keltoReactivate", &eventDispatcher);
    runtime.stage().dispatchEvent(msg);
}

void Main::killApp() {
    try {
        plat::Runtime::get().exit();
    } catch (...) {
        // The request to exit may fail on some platforms; the loader carries on regardless.
    }
}

} // namespace kelto
