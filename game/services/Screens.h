#pragma once
#include <memory>

namespace plat { struct KeyEvent; class DisplayObject; }

namespace kelto {

class State;

/// What lower code asks of the shell: a new game, a screen switched or stacked, the device keys.
class Screens {
public:
    virtual ~Screens() = default;

    /// Starts a fresh game screen.
    virtual void newGame() = 0;
    /// Replaces the screen on top (removeOldFirst) or stacks the screen over it.
    virtual void switchState(std::shared_ptr<State> screen, bool removeOldFirst) = 0;
    /// Makes the running game the screen on top again.
    virtual void returnToGameState() = 0;
    /// Lays the object on top of the root, above every screen, without switching screens; it takes
    /// itself off again.
    virtual void addToRoot(std::shared_ptr<plat::DisplayObject> object) = 0;
    /// Stacks the note screen over the game, showing the note of this index.
    virtual void showNote(int noteIndex) = 0;
    /// A device key released while the game screen listens.
    virtual void handleDeviceKey(plat::KeyEvent& event) = 0;

    /// There is no shell: nothing switches.
    static Screens& noGame();
};

} // namespace kelto
