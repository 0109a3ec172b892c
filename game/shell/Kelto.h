#pragma once
// The root sprite of the game: it prepares the game once it is on the stage,
// holds every screen as a child, switches screens, and answers the loader's
// suspend and resume messages.
#include <memory>

#include "plat/Display.h"
#include "plat/Events.h"
#include "services/Screens.h"

namespace kelto {

class State;

/// The root of the display framework and the keeper of the screens: from its making on, the shell
/// that lower code reaches through the Screens slot.
class Kelto : public plat::Sprite, public Screens {
public:
    static constexpr int kCurrentVersion = 18;

    Kelto();
    ~Kelto() override;

    /// The game's own dispatcher; the loader sends "onResumeButton" to it.
    plat::EventDispatcher ownedEventDispatcher;
    /// The loader's dispatcher, learnt from the last deactivate message.
    plat::EventDispatcher* parentEventDispatcher = nullptr;
    int currentVersion = kCurrentVersion;

    /// Prepares the game once the root is on the stage.
    void onAdded();
    /// Puts up the first title screen; called once the atlases are in.
    void showTitle();
    /// Replaces the screen on top (removeOldFirst) or stacks s over it.
    void switchState(std::shared_ptr<State> s, bool removeOldFirst = true) override;
    /// Starts a fresh game screen; destroyOld replaces the screen on top, otherwise the game is
    /// stacked over it.
    void newGame(bool destroyOld);
    void newGame() override { newGame(true); }
    /// Makes the running game the screen on top again; the screens over it leave the root.
    void returnToGameState() override;
    void addToRoot(std::shared_ptr<plat::DisplayObject> object) override { addChild(std::move(object)); }
    /// The device keys: BACK and MENU through KeyboardHotkeys.
    void handleDeviceKey(plat::KeyEvent& event) override;
    /// Traces the request: the game has no note screen to stack.
    void showNote(int noteIndex) override;

    // The game's side of the suspend handshake.
    void onDeactivate(plat::ResponseEvent& event);
    void onDeactivateRendering();
    void onKeltoReactivate();
    void onResumeButton();
    /// A notice about the saves (SaveNotices) waiting while a front-end screen that waits for the player
    /// is on top is laid over it in a note, one at a time; the running game's HUD tells its own.
    void tellSaveNotice();

private:
    int stageListeners_[4] = {0, 0, 0, 0};
};

} // namespace kelto
