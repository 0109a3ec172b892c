/*
 * Lists the game's kills by point value with each band's share of the total, one text line per
 * band. The constructor takes the counters from the running game, or none if there is no game, and
 * createPointInfoText builds the lines from them.
 */
#include "states/PointReportState.h"

#include <string>

#include "config/Configuration.h"
#include "core/Registry.h"
#include "score/Score.h"
#include "states/GameState.h"
#include "text/KeltoTextField.h"

namespace kelto {

using C = Configuration;

PointReportState::PointReportState(bool isBlack) : textShouldBeBlack(isBlack) {
    const auto& game = Registry::gameState;
    createPointInfoText(game ? game->score.get() : nullptr);
}

// Adds four new fields on every call without removing earlier ones, so it is meant to run once per
// report. The lines stand at y 290, 310, 330 and 350, highest band first.
void PointReportState::createPointInfoText(const Score* score) {
    const int total = score ? score->totalKillsThisLevel : 0;
    struct Band {
        int points;
        int kills;
        uint32_t color;
        std::shared_ptr<KeltoTextField>* field;
    };
    const Band bands[] = {
        {4, score ? score->allLevel4Kills : 0, C::textcolor4points, &level4PointsText},
        {3, score ? score->allLevel3Kills : 0, C::textcolor3points, &level3PointsText},
        {2, score ? score->allLevel2Kills : 0, C::textcolor2points, &level2PointsText},
        {1, score ? score->allLevel1Kills : 0, C::textcolor1points, &level1PointsText},
    };
    for (int i = 0; i < 4; ++i) {
        const Band& b = bands[i];
        auto field = KeltoTextField::create(kLineX, kFirstLineY + i * kLineStep, 300, 250, 19,
                                            textShouldBeBlack ? 0x000000 : b.color);
        field->setText(std::to_string(b.points) + " Point Kills: " + std::to_string(b.kills) + " (" +
                       std::to_string(getPercentage(b.kills, total)) + "%)");
        addChild(field);
        *b.field = field;
    }
}

int PointReportState::getPercentage(int kills, int totalKills) {
    // Without a kill the quotient is undefined; converting it to an integer would be too.
    if (totalKills <= 0) return 0;
    // Dividing as doubles keeps the fraction that integer division would drop: 1 kill of 3 gives
    // 33, not 0. Because of the cut, three equal bands add up to 99.
    return static_cast<int>(static_cast<double>(kills) / static_cast<double>(totalKills) * 100.0);
}

} // namespace kelto
