// The HUD drawn headless on the generated art in three moments of a game,
// written to PNG and checked at sampled places: a fresh play game; a spell
// armed beside a cooling one with both candy slots full; a line of Quillsh
// with his portrait and an objective banner.
#include <cstdlib>
#include <filesystem>

#include "game/states/GameFixture.h"
#include "hud/HudButton.h"
#include "hud/HudScrollButton.h"
#include "hud/ObjectiveText.h"
#include "hud/Portrait.h"
#include "plat/Assets.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "text/KeltoTextField.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

namespace kelto::test {
namespace {

using C = Configuration;
using TC = TextConversations;

struct Rgb {
    int r, g, b;
};
Rgb rgb(uint32_t p) { return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)}; }

/// Pixels of a stage area (the window is the stage, point for point) that pass the test.
template <class Pred>
int count(const plat::Bitmap& frame, plat::Rect area, Pred pred) {
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
            if (x >= 0 && y >= 0 && x < frame.width() && y < frame.height() && pred(rgb(frame.getPixel(x, y)))) ++n;
    return n;
}

/// The w x h area dx, dy from a widget's offset.
plat::Rect near(IntPoint at, float dx, float dy, float w, float h) {
    return {static_cast<float>(at.x) + dx, static_cast<float>(at.y) + dy, w, h};
}

bool light(Rgb p) { return p.r > 200 && p.g > 200 && p.b > 180; }
bool red(Rgb p) { return p.r > 170 && p.g < 80 && p.b < 80; }
bool blue(Rgb p) { return p.b > 170 && p.r < 90 && p.g < 150; }
bool yellow(Rgb p) { return p.r > 200 && p.g > 180 && p.b < 150; }
bool gold(Rgb p) { return p.r > 200 && p.g > 170 && p.b > 100 && p.b < 150; }
bool paleBlue(Rgb p) { return p.r > 150 && p.g > 200 && p.b > 220; }
bool grey(Rgb p) { return std::abs(p.r - p.g) < 20 && std::abs(p.g - p.b) < 20 && p.r > 110 && p.r < 230; }
bool quillshBlue(Rgb p) { return p.b > 200 && p.g > 150 && p.r < 110; }

/// The mean of red, green and blue over an area.
double brightness(const plat::Bitmap& frame, plat::Rect area) {
    double sum = 0;
    int n = 0;
    count(frame, area, [&](Rgb p) {
        sum += (p.r + p.g + p.b) / 3.0;
        ++n;
        return true;
    });
    return n ? sum / n : 0;
}

/// The same area of two frames differs in this many pixels.
int differing(const plat::Bitmap& a, const plat::Bitmap& b, plat::Rect area) {
    int n = 0;
    for (int y = static_cast<int>(area.y); y < static_cast<int>(area.y + area.height); ++y)
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x)
            if ((a.getPixel(x, y) & 0xFFFFFF) != (b.getPixel(x, y) & 0xFFFFFF)) ++n;
    return n;
}

class HudRender : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        folder = std::string(KELTO_DATA_DIR) + "/../hud_pictures";
        std::filesystem::create_directories(folder);
    }
    /// Draws a frame through the runtime and writes it to the folder.
    std::shared_ptr<plat::Bitmap> picture(const std::string& name) {
        auto& rt = plat::Runtime::get();
        rt.step(kFrame);
        auto frame = rt.readFrame();
        EXPECT_TRUE(frame);
        if (frame) {
            EXPECT_TRUE(frame->savePng(folder + "/" + name + ".png"));
        }
        return frame;
    }
    std::string folder;
};

} // namespace

TEST_F(HudRender, ThreeMomentsOfAGame) {
    start(C::NORMAL);
    ASSERT_TRUE(settle());
    run(14);
    emptyHanded();
    Hud& hud = *game().hud;
    auto fresh = picture("fresh_game");
    ASSERT_TRUE(fresh);
    // 13 segments: the grey band is lit and the digit says 3; the score is 0; no spell, no candy.
    EXPECT_GT(count(*fresh, {180, 85, 70, 16}, grey), 60) << "grey pips";
    EXPECT_EQ(count(*fresh, {0, 85, 130, 16}, blue), 0) << "no blue pip below the grey band";
    EXPECT_GT(count(*fresh, {21, 102, 16, 20}, yellow), 20) << "the bonus digit";
    EXPECT_GT(count(*fresh, {286, 99, 13, 18}, light), 20) << "the score digit";
    EXPECT_GT(count(*fresh, {139, 60, 42, 42}, gold), 100) << "the barrier orb";
    for (const HudButton* b : {hud.middleButton.get(), hud.leftButton.get()})
        EXPECT_EQ(count(*fresh, near(b->offset, 5, 5, 45, 45), light), 0) << "an empty spell slot";

    auto snowball = SkillFactory::newSkill(SkillType::Snowball);
    auto floe = SkillFactory::newSkill(SkillType::Floe);
    for (const auto& s : {snowball, floe}) {
        hero().giveSkill(s);
        hud.addSkill(s);
    }
    floe->deplete();
    hero().acquireScroll(SkillFactory::newSkill(SkillType::Dash));
    hero().acquireScroll(SkillFactory::newSkill(SkillType::Blast));
    hud.updateSkills();
    const plat::Rect button = near(hud.middleButton->offset, 27, 27, 0, 0);
    tapAt(button.x, button.y);
    ASSERT_EQ(hero().currentSkill, snowball);
    auto armed = picture("spell_armed");
    ASSERT_TRUE(armed);
    const IntPoint middle = hud.middleButton->offset, left = hud.leftButton->offset;
    EXPECT_GT(count(*armed, near(middle, 5, 5, 45, 45), red), 40) << "the cancel mark over the armed spell";
    EXPECT_EQ(count(*armed, near(left, 5, 5, 45, 45), red), 0) << "no cancel mark on the cooling one";
    EXPECT_GT(count(*armed, near(left, 18, 14, 20, 26), paleBlue), 40) << "the cooling spell's digit";
    EXPECT_EQ(count(*fresh, near(left, 18, 14, 20, 26), paleBlue), 0);
    EXPECT_GT(differing(*fresh, *armed, near(middle, 0, 0, 55, 55)), 500);
    for (const HudScrollButton* c : {hud.leftScroll.get(), hud.rightScroll.get()}) {
        EXPECT_GT(differing(*fresh, *armed, near(c->offset, 0, 0, 37, 38)), 200) << c->side << " candy";
        EXPECT_FALSE(c->cancelButton->visible);
    }

    hud.endConversation();
    hud.playConversation(std::make_shared<Conversation>(
        std::vector<Dialogue>{Dialogue("Bump the Jelly into the water, Kelto!", TC::QUILLSH)}, C::GAME), true);
    hud.playObjectiveText(TC::levelOneObjective, 0);
    for (int i = 0; i < 100; ++i) plat::Runtime::get().step(kFrame);
    auto talk = picture("quillsh_line");
    ASSERT_TRUE(talk);
    EXPECT_GT(count(*talk, {10, 1, 225, 70}, quillshBlue), 5 * count(*fresh, {10, 1, 225, 70}, quillshBlue) + 300)
        << "the line in Quillsh's colour";
    EXPECT_FLOAT_EQ(hud.allPortraits[TC::QUILLSH]->x, 220);
    EXPECT_GT(differing(*fresh, *talk, {230, 0, 80, 70}), 1000) << "his portrait in the top right";
    EXPECT_GT(count(*talk, {67, 134, 180, 85}, light), 150) << "the banner's text";
    EXPECT_LT(brightness(*talk, {67, 134, 180, 8}), brightness(*fresh, {67, 134, 180, 8})) << "over its dim rectangle";
}

} // namespace kelto::test
