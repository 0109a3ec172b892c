// The barrier orb and the tap-to-continue sign stay clear of the HUD's other
// pieces at both screen heights: drawn headless on the generated art, with the
// sign shown and every segment pip lit, the orb's own pixels (its number, rim
// and fill, wherever it covers what lies beneath it) equal the orb drawn
// alone, at every barrier value and Abomination count, and the frame over the
// orb draws nothing in the sign's box.
#include <memory>
#include <string>
#include <vector>

#include "game/states/PlayFixture.h"
#include "hud/HealthBall.h"
#include "hud/SegmentIndicator.h"
#include "support/Canvas.h"

namespace kelto::test {
namespace {

using C = Configuration;

/// The stage drawn by the software renderer at the stage's own size.
std::unique_ptr<Canvas> drawStage() {
    const plat::Stage& stage = plat::Runtime::get().display().stage();
    auto canvas = std::make_unique<Canvas>(static_cast<int>(stage.stageWidth()), static_cast<int>(stage.stageHeight()));
    canvas->drawOnStageColour(stage);
    return canvas;
}

/// A fresh orb showing the hero's state, placed as the HUD places its own, alone over a plain backdrop.
std::unique_ptr<Canvas> orbAlone(const plat::Rect& place, uint32_t backdrop) {
    const plat::Stage& stage = plat::Runtime::get().display().stage();
    auto holder = std::make_shared<plat::Sprite>();
    holder->addChild(std::make_shared<plat::Quad>(stage.stageWidth(), stage.stageHeight(), backdrop));
    auto orb = std::make_shared<HealthBall>();
    orb->x = place.x;
    orb->y = place.y;
    orb->play();
    holder->addChild(orb);
    auto canvas = std::make_unique<Canvas>(static_cast<int>(stage.stageWidth()), static_cast<int>(stage.stageHeight()));
    canvas->drawOnClear(*holder);
    return canvas;
}

class OrbUncovered : public PlayTest, public ::testing::WithParamInterface<int> {
public:
    int adjustment() const override { return GetParam(); }
};

TEST_P(OrbUncovered, TheOrbsPixelsAreThoseOfTheOrbAloneAndTheFrameLeavesTheSignClear) {
    struct Row {
        const char* name;
        int hp;
        int abominationTurns;   // 0: not in the form
    };
    std::vector<Row> rows;
    for (int hp = 0; hp <= 7; ++hp) rows.push_back({"barrier points", hp, 0});
    rows.push_back({"barrier points above the range", 8, 0});
    rows.push_back({"barrier points below the range", -1, 0});
    for (int turns = 1; turns <= 7; ++turns) rows.push_back({"Abomination turns", 7, turns});
    rows.push_back({"more than seven Abomination turns", 3, 9});

    begin(C::NORMAL);
    Hud& hud = *game().hud;
    hud.showSegmentIndicator();
    hud.segmentIndicator->setSegments(C::maxSegments);
    hud.makeTapToContinueTextVisible();
    run(0.1);
    const plat::Stage& stage = plat::Runtime::get().display().stage();
    const plat::Rect place = hud.health->getBounds(&stage);
    ASSERT_FLOAT_EQ(place.y, 60.0f + static_cast<float>(adjustment()));

    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.name) + " " + std::to_string(r.abominationTurns ? r.abominationTurns : r.hp));
        hero().removeEffect(StatusType::Abomination);
        hero().hp = r.hp;
        if (r.abominationTurns) hero().addEffect(StatusType::Abomination, r.abominationTurns);
        hud.health->play();
        const auto hudDrawn = drawStage();
        const auto overBlack = orbAlone(place, 0x000000), overWhite = orbAlone(place, 0xFFFFFF);
        int orbPixels = 0, differing = 0;
        for (int y = static_cast<int>(place.y); y < static_cast<int>(place.y + place.height); ++y)
            for (int x = static_cast<int>(place.x); x < static_cast<int>(place.x + place.width); ++x) {
                const uint32_t alone = overBlack->at(x, y) & 0xFFFFFF;
                if (alone != (overWhite->at(x, y) & 0xFFFFFF)) continue;   // the orb lets the backdrop through
                ++orbPixels;
                if ((hudDrawn->at(x, y) & 0xFFFFFF) != alone) ++differing;
            }
        EXPECT_GT(orbPixels, 900) << "the orb's disc";
        EXPECT_EQ(differing, 0) << "of the orb's " << orbPixels << " pixels";
    }

    // The sign's box, drawn with the frame over the orb and without it.
    const plat::Rect sign = hud.tapToContinueText->getBounds(&stage);
    const auto withFrame = drawStage();
    hud.hudFront->visible = false;
    const auto withoutFrame = drawStage();
    int differing = 0;
    for (int y = static_cast<int>(sign.y); y < static_cast<int>(sign.y + sign.height); ++y)
        for (int x = static_cast<int>(sign.x); x < static_cast<int>(sign.x + sign.width); ++x)
            if ((withFrame->at(x, y) & 0xFFFFFF) != (withoutFrame->at(x, y) & 0xFFFFFF)) ++differing;
    EXPECT_EQ(differing, 0) << "pixels of the tap-to-continue box " << sign.width << " x " << sign.height;
}

INSTANTIATE_TEST_SUITE_P(BothHeights, OrbUncovered, ::testing::Values(0, 44),
                         [](const auto& p) { return "at_" + std::to_string(480 + 2 * p.param); });

} // namespace
} // namespace kelto::test
