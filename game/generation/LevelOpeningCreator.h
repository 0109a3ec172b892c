#pragma once
// Story index 2, the throne room: the screen opens from black and the camera
// pans down the hall; Chaunko brings the hero in through the teleporter, the
// King speaks, Quillsh joins and the quest is set. The player then walks the
// hall until he steps back onto the teleporter, where Quillsh hands him his
// staff, he warps away and the screen fades to the next level.
#include <memory>

#include "generation/StoryLevelCreator.h"
#include "generation/ThroneRoom.h"

namespace plat { class Quad; }

namespace kelto {

class Actor;
class KeltoTextField;

/// The opening cinematic's script: the throne room, its timeline and its exit scene.
class LevelOpeningCreator : public StoryLevelCreator {
public:
    static constexpr IntPoint kTeleporter = throne_room::kPad;
    static constexpr int kWallX = throne_room::kWallX;
    static constexpr int kWallY = throne_room::kWallY;
    /// The board sprite's x and y (before the tall-screen adjustment) showing the top of the hall, and
    /// showing the teleporter.
    static constexpr double kCameraStartX = -90;
    static constexpr double kCameraStartY = 330;
    static constexpr double kHeroCameraX = -90;
    static constexpr double kHeroCameraY = -339;
    /// The first moment of the timeline comes this long after the level is made.
    static constexpr double kCameraSet = 0.01;
    static constexpr double kFirstCoverFade = 7.0;
    static constexpr double kSecondCoverFade = 4.0;
    static constexpr double kPan = 8.0;
    static constexpr double kCoverPillarOrder = 0.4;
    static constexpr double kQuillshOrderAtTeleporter = 0.51;

    using StoryLevelCreator::StoryLevelCreator;

    void createLevel() override;

    // The opening cutscene's commands.
    /// The black cover and the camera at the top of the hall; the timeline runs on to the first lines.
    void startCamera();
    /// Quillsh walks in and the quest is set.
    void quillshMovesIn();
    /// The King's last line hands the board to the player.
    void releasePlayer();

    // The exit cutscene's commands, on the teleporter.
    void quillshStopsKelto();
    void quillshWalksToKelto();
    void keltoReceivesStaff();
    void keltoWarpsOut();
    void goToFadeOut();

    std::shared_ptr<Actor> quillshActor;
    std::shared_ptr<Actor> kingActor;
    std::shared_ptr<Actor> chaunkoActor;
    std::shared_ptr<plat::Quad> blackQuad;
    std::shared_ptr<KeltoTextField> firstCaption;
    std::shared_ptr<KeltoTextField> secondCaption;

private:
    double cameraStartY() const;
    double heroCameraY() const;
    void layBoard();
    void coverFadeStarts();
    void firstCaptionDone();
    void panDownTheHall();
    void showSkipButton();
    void chaunkoArrives();
    void keltoArrives();
    void walkIn();
    void firstLines();
    std::shared_ptr<KeltoTextField> caption(int x, int y, uint32_t color);
};

} // namespace kelto
