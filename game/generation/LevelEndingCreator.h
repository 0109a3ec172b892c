#pragma once
// Story index 14, the ending: the throne room again with the court gathered
// in it. The screen fades in from white, three conversations play by
// themselves while the hero takes a few scripted steps, the screen fades to
// black, the story's saved progress is wiped, one more completed story is
// counted and the credits start in their end-of-story form.
#include <memory>

#include "core/IntPoint.h"
#include "generation/StoryLevelCreator.h"

namespace plat { class Quad; }

namespace kelto {

/// The ending's script: the court in the throne room and the walk to the credits.
class LevelEndingCreator : public StoryLevelCreator {
public:
    static constexpr IntPoint kStart{9, 9};
    static constexpr IntPoint kKing{8, 7};
    static constexpr IntPoint kJesters[] = {{6, 7}, {10, 7}};
    static constexpr IntPoint kChaunko{11, 10};
    static constexpr IntPoint kQuillsh{7, 9};
    static constexpr double kHeroOrder = 0.5;
    static constexpr double kWhiteFade = 3.0;
    static constexpr double kStepApart = 0.5;
    static constexpr double kBeforeQuillshStops = 1.0;
    static constexpr double kStepBackDelay = 0.1;
    static constexpr double kBeforeLastLines = 1.0;
    static constexpr double kBeforeFade = 14.0;
    static constexpr double kBlackFade = 8.0;

    using StoryLevelCreator::StoryLevelCreator;

    /// Every pending tween cleared, the HUD inactive, the room and the court, the first lines set,
    /// and the scene's first step.
    void createLevel() override;

    // The scene, in order.
    void whiteFadeIn();
    void keltoWalksDownOnce();
    void keltoMovesBack();

    // Chained within the steps.
    void startScene();
    void keltoMovesDownAgain();
    void keltoMovesDownAThirdTime();
    void quillshStopsKelto();
    void quillshTalksAboutArgo();
    void fadeOut();
    void goToCredits();

    std::shared_ptr<plat::Quad> whiteQuad;
    std::shared_ptr<plat::Quad> blackQuad;
};

} // namespace kelto
