#pragma once
// Story index 13, the fight against the boss in the throne room. An opening
// scene fades in from black: the boss taunts, the camera pans to Quillsh, whom
// the boss turns into a toy, the hero screams, the boss raises his force field
// and pushes the covers off their portals. Then the hero bumps the covers back
// and knocks the boss into the water; the boss's death fades the screen to
// white and the story goes on to the ending.
#include <memory>

#include "core/IntPoint.h"
#include "generation/StoryLevelCreator.h"

namespace plat { class Quad; }

namespace kelto {

class Actor;
class Argo;

/// The boss fight's script: the throne room with its portals and covers, and its nine-step scene.
class LevelBossFightCreator : public StoryLevelCreator {
public:
    static constexpr IntPoint kStart{9, 9};
    static constexpr IntPoint kArgo{8, 7};
    static constexpr IntPoint kQuillsh{7, 5};
    static constexpr double kFadeIn = 5.0;
    static constexpr double kPanToQuillsh = 5.0;
    /// The board's y that brings Quillsh's figure into view; its x stays.
    static constexpr double kQuillshViewY = -10.0;
    static constexpr double kToyWait = 2.0;
    static constexpr double kPanBack = 2.5;
    static constexpr double kScreamDelay = 1.0;
    static constexpr double kObjectiveDelay = 6.0;
    static constexpr double kWhiteFade = 6.0;
    static constexpr double kWhiteHold = 3.0;

    using StoryLevelCreator::StoryLevelCreator;

    /// The room, its flames, orbs, figure, covers, portals and boss; the HUD inactive; the scene's
    /// first step.
    void createLevel() override;

    // The scene, in order; the last one runs at the boss's death.
    void fadeIn();
    void panOverToQuillsh();
    void argoTalks3();
    void argoTalks4();
    void argoTalks5();
    void argoMovesThePillars();
    void argoTalks6();
    void activateShield();
    void argoDefeated();

    // Chained within the steps.
    void fadeInPart2(const std::shared_ptr<plat::Quad>& quad);
    void argoTalks1();
    void quillshBecomesAToy();
    void panBackToKelto();
    void argoTalks2();
    void playScream();
    void whiteForAFewSeconds();
    void nextLevel();

    std::shared_ptr<Argo> argo;
    std::shared_ptr<Actor> quillshToy;
    double originalX = 0;
    double originalY = 0;
    /// The white of the boss's defeat, taken off by its own handle when the ending is built.
    std::shared_ptr<plat::Quad> whiteQuad;

private:
    bool defeated_ = false;
};

} // namespace kelto
