#pragma once
// Story indices 11 and 12, the caves. Index 11 is a generated cave strip,
// entered by a fade from black after the fall at the end of the sewers. Index
// 12 is hand-made: the only way into the boss's chamber is one trigger tile,
// where the throne scene starts: the hero throws the boss's statue into the
// water, the cave rumbles, the boss arrives with three monsters, speaks and
// vanishes, and the arrival tile becomes the level's exit.
#include <memory>

#include "core/IntPoint.h"
#include "core/Kinds.h"
#include "generation/GeneratedStoryLevels.h"
#include "generation/StoryLevelCreator.h"

namespace plat { class Image; }

namespace kelto {

class Actor;

/// Story index 11: the generated cave strip, its fade from black and its opening lines 3 s in.
class LevelSevenCreator : public GeneratedStoryLevelCreator {
public:
    static constexpr double kOpeningDelay = 3.0;
    static constexpr double kFadeIn = 5.0;

    LevelSevenCreator(StoryModeGenerator& gen, std::shared_ptr<Level> level);
    void createLevel() override;
    /// A black quad on the root fading to clear over 5 s, then taken off.
    void fadeIn();
    void playOpeningConversation();
};

/// Story index 12: the cave throne level and its eleven-step throne scene.
class LevelEightCreator : public StoryLevelCreator {
public:
    static constexpr IntPoint kStart{6, 5};
    static constexpr IntPoint kTrigger{17, 12};
    static constexpr IntPoint kStatue{19, 16};
    /// The water tile the statue is thrown into.
    static constexpr IntPoint kSplash{19, 12};
    static constexpr IntPoint kCurseKid{14, 5};
    static constexpr IntPoint kNote{20, 18};
    static constexpr IntPoint kStatueOffset{14, 9};
    /// Where the statue's picture sits within its actor's sprite.
    static constexpr IntPoint kStatuePicture{3, -11};
    static constexpr double kStatueOrder = 0.6;
    /// The chamber picture: its place on the board sprite and its display order.
    static constexpr IntPoint kChamberAt{274, 474};
    static constexpr double kChamberOrder = 0.5;
    static constexpr const char* kChamberPicture = "assets/pics/actors/argochamber.png";

    using StoryLevelCreator::StoryLevelCreator;

    void createLevel() override;

    // The throne scene, in order.
    void quillshSeesTheThrone();
    void keltoWalksOver();
    void quillshIsMad();
    void keltoThrowsAToy();
    void keltoThrowsAToyPart2();
    void quillshStillMad();
    void screenRumbles();
    void argoSpawns();
    void argoComplains();
    void argoDefendsHimself();
    void quillshSaysWeAreDoomed();
    void freePlayer();

    /// The five explosions of the boss's arrival, 0.3 s apart around the trigger tile.
    void playExplosions();
    void playAnExplosion(int offsetX, int offsetY, const std::shared_ptr<Tile>& anchor);
    /// The chamber picture, under the actors and over the floor.
    void addArgoLevelPiece();

    std::shared_ptr<Actor> statue;
    std::shared_ptr<Actor> argo;
    std::shared_ptr<plat::Image> bg;

private:
    /// The actor on (x, y) when nothing stands there, else on the nearest free land tile.
    std::shared_ptr<Actor> placeNear(ActorType kind, IntPoint at);
};

} // namespace kelto
