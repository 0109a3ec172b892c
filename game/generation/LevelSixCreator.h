#pragma once
// Story index 10, the sewer pipe level: a hand-made sewer with no working
// exit. Ending a turn at the entrance of the pipe's rooms starts the pipe
// scene: the hero strikes the jammed pipe, the sewer rumbles, a sinkhole opens
// under the pipe, the hero falls in and the screen fades to the caves.
#include <memory>

#include "core/IntPoint.h"
#include "generation/StoryLevelCreator.h"

namespace kelto {

class Actor;

/// The sewer pipe level's script: its map, its actors and the twelve steps of the pipe scene.
class LevelSixCreator : public StoryLevelCreator {
public:
    static constexpr IntPoint kStart{8, 8};
    /// The only way into the eastern rooms, where the pipe scene starts.
    static constexpr IntPoint kTrigger{24, 10};
    static constexpr IntPoint kPipe{26, 12};
    static constexpr IntPoint kTroggle{13, 6};
    static constexpr int kSquids = 2;
    static constexpr IntPoint kPillarOffset{4, -20};
    static constexpr IntPoint kPipeOffset{1, -20};
    /// The small hole lowers the pipe's picture; the big one moves it onto the hole.
    static constexpr int kSmallHoleDrop = 20;
    static constexpr IntPoint kBigHoleShift{-51, -42};
    /// Just under the hero's 0.5, so that he falls in front of the hole.
    static constexpr double kBigHoleOrder = 0.49;
    static constexpr double kStepDelay = 1.5;
    static constexpr double kStepWait = 2.5;
    static constexpr double kStrikeWait = 1.0;
    static constexpr double kRumbleWait = 3.0;
    static constexpr double kHoleWait = 1.0;
    static constexpr double kFall = 5.0;
    static constexpr double kFallDrop = 50.0;

    using StoryLevelCreator::StoryLevelCreator;

    /// The opening lines, the western part, its orbs, pad, squids and Troggle, then the eastern rooms,
    /// the pillars, the pipe, the fade and the trigger.
    void createLevel() override;

    // The pipe scene, in order.
    void quillshSeesThePipe();
    void keltoMovesNextToPipe();
    void quillshSaysCarefully();
    void keltoWhacksThePipe();
    void quillshIsAngry();
    void screenRumbles();
    void quillshSaysWhatIsThat();
    void holeOpensUp();
    void quillshSaysOhGreat();
    void keltoFallsDownSinkHole();
    void quillshSaysOhDear();
    void advanceToNextLevel();

    std::shared_ptr<Actor> jammedPillar;

private:
    /// Squid picks on a tile that the eastern rooms make land are lost, like occupied ones.
    static bool isEasternLand(int x, int y);
};

} // namespace kelto
