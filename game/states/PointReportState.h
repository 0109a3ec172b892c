#pragma once
// The kill report: the game's kills by the bonus band each was made at, with
// the share of each band, as the level-end, win and loss overlays show it.
#include <memory>

#include "plat/Display.h"

namespace kelto {

class KeltoTextField;
class Score;

/// Four lines of kills by point band (4 to 1) and their whole-percent shares of the game's kills.
class PointReportState : public plat::Sprite {
public:
    static constexpr int kLineX = 80;
    static constexpr int kFirstLineY = 290;
    static constexpr int kLineStep = 20;

    /// Reads the running game's score once; black lines for the white win overlay.
    explicit PointReportState(bool isBlack = false);

    /// The four lines from the score's counters as they are now; all zero without a score.
    void createPointInfoText(const Score* score);
    /// kills as a whole percentage of the game's kills, cut toward zero; 0 while none was made.
    static int getPercentage(int kills, int totalKills);

    bool textShouldBeBlack;
    std::shared_ptr<KeltoTextField> level4PointsText;
    std::shared_ptr<KeltoTextField> level3PointsText;
    std::shared_ptr<KeltoTextField> level2PointsText;
    std::shared_ptr<KeltoTextField> level1PointsText;
};

} // namespace kelto
