// The spell picker panels over a running game: the offers by the spells the
// hero holds, the selection by the tap map's colour under the finger, the
// learn button, the empty panel with its monster sample, and the HUD picture.
#include <gtest/gtest.h>

#include <algorithm>

#include "../states/GameFixture.h"
#include "hud/HudButton.h"
#include "hud/PickSkill.h"
#include "monsters/Monster.h"
#include "plat/Atlas.h"
#include "skills/Skill.h"
#include "text/KeltoTextField.h"

namespace kelto::test {
namespace {

using C = Configuration;

// Runs each test over a started game whose hero holds no spells. Panels are opened through open(),
// and taps go through the stage, so the picker's own listeners answer them. The members panel and
// done carry the last opened panel and the number of its callbacks between the helpers and the
// tests.
class SpellPicker : public GameTest {
protected:
    void SetUp() override {
        // The base comes first, because start() and hero() need what it builds.
        GameTest::SetUp();
        start(C::EASY);
        hero().resetSkills();
    }
    void TearDown() override {
        // The panel goes before the game it lies over. It is null when a test opened none, and may
        // already be off the stage when a test removed it itself.
        if (panel) panel->removeFromParent(true);
        panel.reset();
        GameTest::TearDown();
    }
    /// A panel of the kind over the game, as its opener would lay it.
    template <class P>
    std::shared_ptr<P> open() {
        // The callback writes to the fixture, so no panel may outlive it. Only the last panel is
        // remembered: a test that opens several must remove the earlier ones itself.
        auto p = std::make_shared<P>([this] { ++done; });
        root->addChild(p);
        panel = p;
        return p;
    }
    /// The centre of an offer, which the tap map paints in its discipline's colour.
    static void tapOffer(float x, float y) { tapAt(x + 28, y + 6 + 28); }
    static void tapLearn() { tapAt(PickSkill::kLearnX + 40, PickSkill::kLearnY + 18); }
    /// A point of the back panel outside the three offers: no colour of the map.
    static void tapBackPanel() { tapAt(PickSkill::kBackX + 4, PickSkill::kBackY + 120); }

    static bool shows(const plat::Image& image, const std::string& frame) {
        // Compares textures rather than names, which relies on the atlas giving an equal texture
        // each time it is asked for a frame.
        return image.texture() == TerrainFactory::textureAtlas->getTexture(frame);
    }
    // Keeps only the records of sound effects, in the order played, and cuts each path after its
    // last slash. A path without a slash stays whole, since npos + 1 is 0.
    static std::vector<std::string> effects() {
        std::vector<std::string> names;
        for (const auto& c : plat::Audio::recorded())
            if (c.op == "effect") names.push_back(c.path.substr(c.path.rfind('/') + 1));
        return names;
    }

    std::shared_ptr<plat::Sprite> panel;
    // Counts callbacks instead of noting one, so that a second call from a closed panel would
    // show.
    int done = 0;
};

// The number of spells held in a discipline picks its next offer: for ice 0 gives Snowball, 1
// Floe, 2 Abomination, and 3 leaves nothing to offer. The rows mix the counts so that a discipline
// reading another's count would fail.
TEST_F(SpellPicker, OneOfferPerDisciplineByTheSpellsHeldAndDoneWhenADisciplineIsFull) {
    struct Row {
        int ice, air, fire;
        const char *iceOffer, *airOffer, *fireOffer;   // nullptr: "Done!"
    };
    const Row rows[] = {
        {0, 0, 0, "Snowball", "Dash", "Flames"},
        {1, 2, 1, "Floe", "Gale", "Rotisserie"},
        {2, 1, 2, "Abomination", "Jump", "Blast"},
        {3, 0, 3, nullptr, "Dash", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.ice << r.air << r.fire);
        // The counts must be set before the panel opens, as the offers are checked with no further
        // call to refresh them.
        hero().setNumSkills(r.ice, r.air, r.fire);
        auto picker = open<PickSkill>();
        const struct {
            const SkillButton& button;
            const char* offer;
            float x;
        } offers[] = {{*picker->iceButton, r.iceOffer, PickSkill::kIceX},
                      {*picker->airButton, r.airOffer, PickSkill::kAirX},
                      {*picker->fireButton, r.fireOffer, PickSkill::kFireX}};
        for (const auto& o : offers) {
            if (!o.offer) {
                // A full discipline keeps its button but has no skill. The text and the pictures
                // are children of the picker, not of the button, so they are placed in the
                // picker's coordinates.
                EXPECT_FALSE(o.button.getSkill());
                ASSERT_TRUE(o.button.doneText);
                EXPECT_EQ(o.button.doneText->text(), "Done!");
                EXPECT_FLOAT_EQ(o.button.doneText->x, o.x + 5);
                EXPECT_FLOAT_EQ(o.button.doneText->y, 160);
                EXPECT_EQ(o.button.doneText->parent(), picker.get());
                // The checks below read the skill, which is null here.
                continue;
            }
            ASSERT_TRUE(o.button.getSkill());
            EXPECT_EQ(name(*o.button.getSkill()->skillType), std::string(o.offer));
            EXPECT_TRUE(shows(*o.button.bitmap, std::string("hud_skillpick_") + o.offer + "_dark"));
            EXPECT_FLOAT_EQ(o.button.bitmap->x, o.x);
            EXPECT_EQ(o.button.bitmap->parent(), picker.get());
            EXPECT_EQ(o.button.glow->parent(), nullptr) << "the glow is made but never shown";
        }
        // Each row opens its own panel; TearDown would reach only the last.
        picker->removeFromParent(true);
    }
}

TEST_F(SpellPicker, TheMapsColourSelectsAnOfferAndAnyOtherColourKeepsTheSelection) {
    auto picker = open<PickSkill>();
    const auto& ice = *picker->iceButton;
    const auto& air = *picker->airButton;
    EXPECT_FALSE(picker->selectedButton);

    // Drops the sounds of starting the game and opening the panel, so the counts below hold only
    // those of the taps.
    plat::Audio::clearRecorded();
    tapOffer(PickSkill::kIceX, PickSkill::kIceY);
    EXPECT_EQ(picker->selectedButton, &ice);
    EXPECT_EQ(effects(), std::vector<std::string>{"Select.wav"});
    EXPECT_TRUE(shows(*ice.bitmap, "hud_skillpick_Snowball_on"));
    EXPECT_TRUE(shows(*picker->grid, "hud_spellpick_grid_ice"));
    // The glow's visible flag follows the selection although the glow has no parent, so the flag
    // alone doesn't mean that anything is drawn.
    EXPECT_TRUE(ice.glow->visible);
    EXPECT_FALSE(ice.selected) << "the flag is never set";
    const auto& log = game().textLogRecord;
    EXPECT_NE(std::find(log.begin(), log.end(), ice.getSkill()->getSkillPickerText()), log.end())
        << "the picker text as a system message";

    // The tap still plays a sound, the second one, even though the selection does not change.
    tapBackPanel();
    EXPECT_EQ(picker->selectedButton, &ice) << "a colour none of the three keeps the selection";
    EXPECT_EQ(effects().size(), 2u);
    EXPECT_TRUE(shows(*ice.bitmap, "hud_skillpick_Snowball_on"));

    // Choosing another offer must also undo the first: its dark frame returns and its glow flag is
    // cleared, which leaves one lit offer at a time.
    tapOffer(PickSkill::kAirX, PickSkill::kAirY);
    EXPECT_EQ(picker->selectedButton, &air);
    EXPECT_TRUE(shows(*ice.bitmap, "hud_skillpick_Snowball_dark"));
    EXPECT_FALSE(ice.glow->visible);
    EXPECT_TRUE(shows(*air.bitmap, "hud_skillpick_Dash_on"));
    EXPECT_TRUE(shows(*picker->grid, "hud_spellpick_grid_air"));
    tapOffer(PickSkill::kFireX, PickSkill::kFireY);
    EXPECT_TRUE(shows(*picker->grid, "hud_spellpick_grid_fire"));
    EXPECT_EQ(done, 0);
}

TEST_F(SpellPicker, LearningGrantsTheSelectedOfferWithItsButtonAndClosesThePanel) {
    // Ice is full and shows "Done!", while one air spell makes Jump the next offer. Only the
    // counts change here: skillArray stays empty, so the spell learned below is its single entry.
    hero().setNumSkills(3, 1, 0);
    auto picker = open<PickSkill>();

    // The learn colour without a selection, and with a "Done!" selection, does nothing.
    plat::Audio::clearRecorded();
    tapLearn();
    // A "Done!" button can be selected and plays the select sound, so learning has to check for a
    // missing skill as well as for a missing selection. The single sound recorded shows that both
    // learn taps were silent.
    tapOffer(PickSkill::kIceX, PickSkill::kIceY);
    ASSERT_EQ(picker->selectedButton, picker->iceButton.get());
    tapLearn();
    EXPECT_EQ(effects(), std::vector<std::string>{"Select.wav"});
    EXPECT_TRUE(hero().skillArray.empty());
    EXPECT_EQ(done, 0);
    EXPECT_GT(picker->numChildren(), 1);

    tapOffer(PickSkill::kAirX, PickSkill::kAirY);
    // Held here because the panel drops its offers on closing, and the checks below compare the
    // granted spell with this very object.
    const auto offer = picker->airButton->getSkill();
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->skillType, SkillType::Jump);
    plat::Audio::clearRecorded();
    tapLearn();
    EXPECT_EQ(effects(), std::vector<std::string>{"Learn_Spell.wav"});
    ASSERT_EQ(hero().skillArray.size(), 1u);
    // The hero receives the offered object itself, not a second one made from its type, and the
    // offer's owner becomes the hero.
    EXPECT_EQ(hero().skillArray[0], offer);
    EXPECT_EQ(offer->getOwner().get(), &hero());
    EXPECT_EQ(game().hud->middleButton->getSkill(), offer) << "the spell has its HUD button";
    EXPECT_EQ(game().hud->numSkills, 1);
    const auto shared = ConfigurationObjects::airSkills;
    EXPECT_TRUE(std::none_of(shared.begin(), shared.end(), [&](const auto& s) { return s == offer; }))
        << "the game's shared spell objects are never handed out";
    EXPECT_EQ(done, 1);
    ASSERT_EQ(picker->numChildren(), 1) << "only the back panel stays";
    EXPECT_EQ(picker->getChildAt(0), picker->back);
    // The panel's own hero figure must leave the scheduler too; otherwise it would go on being
    // advanced after the panel closed.
    EXPECT_FALSE(plat::Runtime::get().display().scheduler().contains(picker->hero.get()));

    // The back panel is still on the stage, so these taps can land on it. They must neither grant
    // the spell twice nor call back again.
    tapLearn();
    tapAt(PickSkill::kBackX + 10, PickSkill::kBackY + 10);
    EXPECT_EQ(done, 1) << "a closed panel no longer listens";
    EXPECT_EQ(hero().skillArray.size(), 1u);
}

TEST_F(SpellPicker, TheEmptyPanelShowsTheIntroducedMonsterAndTheLearnColourEndsIt) {
    auto plain = open<EmptyPickSkill>();
    EXPECT_FALSE(plain->sample);
    EXPECT_FALSE(plain->newMonsterText);
    // Where the full picker has an offer, the empty panel ignores the tap; only the learn colour
    // ends it.
    tapOffer(PickSkill::kIceX, PickSkill::kIceY);
    EXPECT_EQ(done, 0);
    tapLearn();
    EXPECT_EQ(done, 1);
    plain->removeFromParent(true);

    const auto actorsBefore = board().listOfActors.size();
    // Set before opening, because the panel decides then whether to show a sample. The plain panel
    // above, opened without this, has neither sample nor text.
    board().monsterGettingAdded = ActorType::Bat;
    auto withSample = open<EmptyPickSkill>();
    ASSERT_TRUE(withSample->sample && withSample->newMonsterText);
    EXPECT_EQ(withSample->newMonsterText->text(), "New Monster:");
    EXPECT_FLOAT_EQ(withSample->newMonsterText->x, 25);
    EXPECT_FLOAT_EQ(withSample->newMonsterText->y, 435);
    const auto& sample = *withSample->sample;
    EXPECT_TRUE(sample.isOfType(ActorType::Bat));
    EXPECT_EQ(sample.sprite()->parent(), withSample.get());
    // The sample stands at 130, 440 in the panel, moved by the bat's usual sprite offset.
    EXPECT_FLOAT_EQ(sample.sprite()->x, 130.0f + static_cast<float>(C::BatSpriteOffset.x));
    EXPECT_FLOAT_EQ(sample.sprite()->y, 440.0f + static_cast<float>(C::BatSpriteOffset.y));
    // The sample is a real monster object, so each place where the board keeps its actors is
    // searched: the tiles, the actor list by its size, and the monster list by address.
    for (const auto& column : board().matrixOfTiles)
        for (const auto& t : column) EXPECT_NE(t->getActor().get(), &sample) << "on no tile of the board";
    EXPECT_EQ(board().listOfActors.size(), actorsBefore) << "nor among the board's actors";
    const auto& monsters = board().listOfMonsters;
    EXPECT_TRUE(std::none_of(monsters.begin(), monsters.end(), [&](const auto& m) { return static_cast<const Actor*>(m.get()) == &sample; }))
        << "a sample never takes a turn";
}

TEST_F(SpellPicker, TheFakeHudIsItsPictureAndLineAndBuildsWithoutArtToo) {
    FakeHud hud;
    ASSERT_TRUE(hud.hudback && hud.line);
    EXPECT_EQ(hud.line->text(), FakeHud::kLine);
    EXPECT_EQ(hud.line->textColor(), 0xFF0000u);
    EXPECT_EQ(hud.line->textSize(), 24);
    EXPECT_EQ(hud.line->alignment(), "left");

    // These copies keep the art alive while the shared pointers are empty. EXPECT_NO_THROW catches
    // an exception and lets the test go on, so the art is put back even on failure; without that,
    // later tests would run without textures.
    const auto atlas = TerrainFactory::textureAtlas;
    const auto font = TerrainFactory::bitmapFont;
    TerrainFactory::textureAtlas.reset();
    TerrainFactory::bitmapFont.reset();
    EXPECT_NO_THROW(FakeHud{});
    TerrainFactory::textureAtlas = atlas;
    TerrainFactory::bitmapFont = font;
}

} // namespace
} // namespace kelto::test
