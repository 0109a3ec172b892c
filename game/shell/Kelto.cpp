#include "shell/Kelto.h"

#include "core/Registry.h"
#include "core/SaveNotices.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "plat/Tween.h"
#include "services/Service.h"
#include "shell/KeyboardHotkeys.h"
#include "shell/ShellServices.h"
#include "states/GameState.h"
#include "states/NoteState.h"
#include "states/TitleState.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

Kelto::Kelto() {
    AllServices::fill(this);
    ownedEventDispatcher.addEventListener("onResumeButton", [this](plat::Event&) { onResumeButton(); });
    stageListeners_[3] = plat::Runtime::get().stage().addEventListener(plat::RuntimeEvents::EnterFrame,
                                                                       [this](plat::Event&) { tellSaveNotice(); });
}

Kelto::~Kelto() {
    auto& stage = plat::Runtime::get().stage();
    for (int id : stageListeners_)
        if (id) stage.removeEventListener(id);
    if (Registry::KELTOMAIN == this) Registry::KELTOMAIN = nullptr;
    AllServices::empty(this);
}

void Kelto::onAdded() {
    Registry::KELTOMAIN = this;
    ShellServices::checkSaveVersion(currentVersion);
    TerrainFactory::init([this] { showTitle(); });
    auto& stage = plat::Runtime::get().stage();
    stageListeners_[0] = stage.addEventListener("keltoDeactivate", [this](plat::Event& e) {
        if (auto* msg = dynamic_cast<plat::ResponseEvent*>(&e)) onDeactivate(*msg);
    });
    stageListeners_[1] = stage.addEventListener("deactivateRendering", [this](plat::Event&) { onDeactivateRendering(); });
    stageListeners_[2] = stage.addEventListener("keltoReactivate", [this](plat::Event&) { onKeltoReactivate(); });
}

void Kelto::showTitle() {
    ShellServices::loadGameProgress();
    plat::Tweener::reset();
    plat::Runtime::get().display().scheduler().purge();
    auto title = std::make_shared<TitleState>();
    switchState(title);
    title->init();
}

void Kelto::switchState(std::shared_ptr<State> s, bool removeOldFirst) {
    if (removeOldFirst && Registry::currentState && Registry::currentState->parent() == this &&
        Registry::currentState != s)
        removeChild(Registry::currentState.get(), true);
    Registry::currentState = s;
    if (s) addChild(s);
}

void Kelto::newGame(bool destroyOld) {
    if (Registry::gameState) Registry::gameState->destroy();
    plat::Tweener::reset();
    plat::Runtime::get().display().scheduler().purge();
    auto game = std::make_shared<GameState>();
    Registry::gameState = game;
    switchState(game, destroyOld);
    game->init();
}

void Kelto::returnToGameState() {
    const auto game = Registry::gameState;
    if (!game || game == Registry::currentState) return;
    // What lies over the game goes with the screen on top: the help opened from the menu, a note the
    // menu was opened over. Left on the root, each would end up beneath the game, one more each time.
    game->dropOverlays();
    switchState(game, true);
}

void Kelto::handleDeviceKey(plat::KeyEvent& event) { KeyboardHotkeys::handleKeyPress(event); }

void Kelto::showNote(int noteIndex) { switchState(std::make_shared<NoteState>(-1, noteIndex), false); }

void Kelto::onDeactivate(plat::ResponseEvent& event) {
    // A defeat waiting out its two seconds, or a win waiting for its screen, ends now, before the mute:
    // the result is booked and its game wiped whether or not the program comes back, and the end
    // screen's music is the one remembered.
    if (Registry::gameState) Registry::gameState->finishPendingGameEnd();
    ShellServices::muteAllSuspend();
    ShellServices::captureAndSaveProgress();
    parentEventDispatcher = event.originatingDispatcher;
    if (parentEventDispatcher) {
        plat::ResponseEvent reply("keltocompletesave", &ownedEventDispatcher);
        parentEventDispatcher->dispatchEvent(reply);
    }
}

void Kelto::tellSaveNotice() {
    if (!SaveNotices::pending()) return;
    const auto top = Registry::currentState;
    if (!top || !top->waitsForPlayer() || top->parent() != this) return;
    const SaveNotices::Notice notice = SaveNotices::take();
    switchState(std::make_shared<NoteState>(notice.heading, notice.text), false);
}

void Kelto::onDeactivateRendering() { plat::Runtime::get().display().stop(); }

void Kelto::onKeltoReactivate() {
    PLAT_TRACE("Kelto", "onKeltoReactivate", "Reactiveate!");
    plat::Runtime::get().display().renderOnce();
}

void Kelto::onResumeButton() {
    plat::Runtime::get().display().start();
    ShellServices::unmuteAllSuspend();
}

} // namespace kelto
