#pragma once
// The game's one place of global state. It names objects owned elsewhere and
// holds the game-wide settings many parts consult. The screen on top and the
// running game are held by shared_ptr so that a screen taken off the root is
// never named by a dangling pointer; everything else is a plain link.
#include <memory>
#include <optional>
#include <string>

#include "config/Configuration.h"

namespace plat { class DisplayObject; class Sprite; }

namespace kelto {

class Kelto;
class State;
class GameState;
class Player;
class Cutscene;
class Level;
class Hud;
class Score;

/// Global state of the game movie: static fields and operations, never instantiated.
class Registry {
public:
    Registry() = delete;

    static inline Kelto* KELTOMAIN = nullptr;
    static inline std::shared_ptr<State> currentState;
    static inline std::shared_ptr<GameState> gameState;
    static inline int difficulty = 0;          // a game-mode code (STORY)
    static inline bool rankedGame = false;
    static inline Configuration::InputMode inputMode = Configuration::GAME;
    static inline bool tutorialInStory = false;
    static inline bool cameraFrozen = false;
    static inline int iOSadjustment = 0;
    static double scale;                       // not a number until start-up measures the screen
    static inline Player* player = nullptr;
    static inline std::shared_ptr<Cutscene> cutscene;
    static inline std::shared_ptr<plat::DisplayObject> tapHere;
    static inline std::optional<std::string> currentObjective;
    static inline std::shared_ptr<plat::Sprite> dialogBox;

    /// The running game's level, HUD and score; none while there is no game.
    static Level* level();
    static Hud* hud();
    static Score* score();

    /// True for every mode but the tutorial, debug and story.
    static bool isPlayMode();
    static void startStoryMode();
    static void startTutorial();

    /// Puts every field back to its value at launch (tests and shutdown).
    static void resetAll();
};

} // namespace kelto
