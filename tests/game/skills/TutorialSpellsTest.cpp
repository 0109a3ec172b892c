// The practice spells run through their lessons on the harness: the lesson
// line at the selection and the input mode it leaves, the required tap, the
// cast, and what the lesson does next. The recorder keeps the current
// conversation and the input mode as the HUD does; the end of a line and the
// HUD's taking of a required tap are played by the test.
#include <gtest/gtest.h>

#include "config/Configuration.h"
#include "config/DisplayConstants.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "skills/TutorialSpells.h"
#include "terrain/AimingOverlays.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"
#include "world/KeltoSortableSprite.h"
#include "game/skills/SpellTestSupport.h"

namespace kelto::test {
namespace {

/// The HUD's end of the line being played: its ending mode takes over.
void endLine(Scenario& s) {
    // Takes each practice spell from selection through the end of its line and the required tap to
    // what follows. The order matters, as every step leaves an input mode and a current
    // conversation for the next to start from. The mode is static in Registry, while the
    // conversation belongs to the scenario's services. endLine needs a line to be current, and
    // expectLine checks one without ending it.
    ASSERT_TRUE(s.services.conversation);
    // Read before endConversation, because the mode comes from the very conversation that call
    // ends.
    Registry::inputMode = s.services.conversation->endingMode();
    s.services.endConversation();
}

/// A board tap in the direction the lesson asks for: the HUD takes it, back in the normal mode, and the
/// hero casts.
void requiredTap(Scenario& s, Direction d, TiltedDirection t = TiltedDirection::TN) {
    // Set before the tap, not after, so that the mode a test reads next is the one the cast left
    // behind.
    Registry::inputMode = Configuration::GAME;
    tapWith(s, d, t);
}

/// The lesson line now current, with what it asks for.
void expectLine(Scenario& s, const TextConversations::Conversation& lines, Configuration::InputMode endingMode,
                uint32_t colour) {
    const auto c = s.services.conversation;
    // An ASSERT in a helper returns from the helper only; the calling test carries on with its
    // next statement.
    ASSERT_TRUE(c);
    EXPECT_EQ(c->lines().size(), lines.size());
    // The size check above does not stop on failure, so both lists are tested before front() is
    // called on them. Only the number of lines and the text of the first are compared.
    if (!lines.empty() && !c->lines().empty()) {
        EXPECT_EQ(c->lines().front().getText(), lines.front().getText());
    }
    EXPECT_EQ(c->endingMode(), endingMode);
    // Wrapping the expected colour in an optional makes a line without any required colour fail as
    // well.
    EXPECT_EQ(c->requiredColor(), std::optional<uint32_t>(colour));
}

TEST(FakeSnowball, TheLessonAsksForANorthEastThrowPraisesItAndIsThenDone) {
    // A rat two tiles north-east of the hero at (2, 3).
    Scenario s(". . . .\n. . .R .\n. . . .\n. . .K .\n. . . .");
    auto fake = learnSpell(s, SkillType::FakeSnowball);
    ASSERT_TRUE(std::dynamic_pointer_cast<FakeSnowball>(fake));
    s.clearLogs();
    fake->setAsCurrentSpellOrCast();
    EXPECT_EQ(Registry::inputMode, Configuration::CUTSCENE) << "the line pages on taps";
    expectLine(s, TextConversations::TutorialCutsceneStartedCasting, Configuration::REQUIRED_DIRECTION,
               DisplayConstants::NEColor);
    // A line can start in two ways. setCurrentConversation followed by advanceConversation leaves
    // the CUTSCENE mode until the line ends, while setConversation, used for the praise, puts the
    // ending mode in force at once.
    EXPECT_EQ(s.services.count("setCurrentConversation"), 1);
    EXPECT_EQ(s.services.count("advanceConversation"), 1);
    EXPECT_EQ(s.hero()->currentSkill, fake) << "armed as the real Snowball is";
    // The practice spell has a kind of its own but shows the help text of the real Snowball.
    EXPECT_EQ(s.messages(), Strings{Skill::helpMessage(SkillType::Snowball)});

    endLine(s);
    EXPECT_EQ(Registry::inputMode, Configuration::REQUIRED_DIRECTION);
    requiredTap(s, Direction::NE);
    // North-east is (0, -1), so the throw from (2, 3) meets the rat at (2, 1) and bumps it one
    // tile on to (2, 0), where the star marks its changed state.
    EXPECT_EQ(settled(s), Scenario::normalize(". . .R* .\n. . . .\n. . . .\n. . .K .\n. . . ."));
    expectLine(s, TextConversations::TutorialCutsceneSpellCasted, Configuration::REQUIRED_DIRECTION,
               DisplayConstants::NEColor);
    EXPECT_EQ(Registry::inputMode, Configuration::REQUIRED_DIRECTION) << "the praise takes the mode at once";
    EXPECT_TRUE(std::static_pointer_cast<FakeSnowball>(fake)->used);

    // Done: selecting it again does nothing, even once it is ready again.
    endLine(s);
    // Makes the spell ready again, so that the silence below can only come from the finished
    // lesson and not from a running cooldown.
    fake->resetCooldown();
    s.clearLogs();
    fake->setAsCurrentSpellOrCast();
    EXPECT_TRUE(s.services.calls().empty());
    EXPECT_EQ(s.hero()->currentSkill, nullptr);
}

// The lesson counts the tap, not the hit: the throw itself is cancelled for want of a target, yet
// the praise is played and used is set.
TEST(FakeSnowball, AThrowThatFindsNoOneIsPraisedAllTheSameAndTheSpellIsDone) {
    Scenario s(". . . .\n. . . .\n. . .K .\n. . . .");
    auto fake = std::static_pointer_cast<FakeSnowball>(learnSpell(s, SkillType::FakeSnowball));
    fake->setAsCurrentSpellOrCast();
    endLine(s);
    // Drops the help message shown at selection, so that "No targets!" can be expected as the only
    // one.
    s.clearLogs();
    requiredTap(s, Direction::NE);
    EXPECT_EQ(s.messages(), Strings{"No targets!"}) << "the real throw was cancelled";
    EXPECT_EQ(s.hero()->currentSkill, nullptr);
    expectLine(s, TextConversations::TutorialCutsceneSpellCasted, Configuration::REQUIRED_DIRECTION,
               DisplayConstants::NEColor);
    EXPECT_EQ(s.services.count("setConversation"), 1) << "the praise takes the mode at once";
    EXPECT_EQ(Registry::inputMode, Configuration::REQUIRED_DIRECTION) << "the next north-east tap carries the lesson on";
    EXPECT_TRUE(fake->used);
    // Done: selecting it again does nothing.
    endLine(s);
    s.clearLogs();
    fake->setAsCurrentSpellOrCast();
    EXPECT_TRUE(s.services.calls().empty());
    EXPECT_EQ(s.hero()->currentSkill, nullptr);
}

TEST(FakeJump, OneLeapToTheTiltedNorthEastAndTheCandyLeavesOnlyItsOwnSlot) {
    Scenario s(". . . .\n. . . .\n. .K . .\n. . . .");
    auto hero = s.hero();
    auto other = SkillFactory::newSkill(SkillType::Dash);
    auto fake = SkillFactory::newSkill(SkillType::FakeJump);
    ASSERT_TRUE(std::dynamic_pointer_cast<FakeJump>(fake));
    // Candies fill the right slot first. Putting the practice jump second places it on the left,
    // where a removal that simply emptied the right slot would be caught.
    hero->acquireScroll(other);   // the right slot
    hero->acquireScroll(fake);    // the left slot
    ASSERT_EQ(hero->leftScroll, fake);
    s.clearLogs();
    fake->setAsCurrentSpellOrCast();
    EXPECT_EQ(Registry::inputMode, Configuration::REQUIRED_TILTED_DIRECTION) << "the tap is taken during the line";
    expectLine(s, TextConversations::TutorialCutscene13, Configuration::REQUIRED_TILTED_DIRECTION,
               DisplayConstants::TNEColor);
    EXPECT_EQ(s.services.count("setConversation"), 1);
    // Unlike the real Jump, which marks every possible tilted tile, the lesson marks a single one:
    // TNE is (+1, -1), from (1, 2) to (2, 1).
    ASSERT_EQ(fake->highlights.size(), 1u);
    EXPECT_TRUE(std::dynamic_pointer_cast<Highlight>(fake->highlights.front()));
    EXPECT_EQ(fake->highlights.front()->getTile(), s.tile(2, 1));

    // A tap the jump refuses takes no candy away.
    tapWith(s, Direction::NW, TiltedDirection::TN);
    EXPECT_EQ(s.messages().back(), "Can't jump that way!");
    EXPECT_EQ(hero->leftScroll, fake);
    EXPECT_EQ(hero->rightScroll, other);
    EXPECT_EQ(s.services.count("removeScroll"), 0);

    requiredTap(s, Direction::NE, TiltedDirection::TNE);
    EXPECT_EQ(hero->leftScroll, nullptr) << "its own slot";
    EXPECT_EQ(hero->rightScroll, other) << "the other candy stays";
    EXPECT_EQ(s.services.count("removeScroll"), 1);
    // Vortexes lie on the tile he left and on the one he landed on.
    EXPECT_EQ(settled(s), Scenario::normalize(". . . .\n. . .vK .\n. .v . .\n. . . ."));
    // The practice jump is over after one leap; it does not stay armed for a further hop.
    EXPECT_FALSE(fake->isBeingCast());
    EXPECT_EQ(hero->currentSkill, nullptr);
}

TEST(FakeJump, ALeapOntoAVortexWithNoWayOnEndsTheJumpAndTheCandyIsGone) {
    // The candy's only hold after the leap is the hero's armed spell, which the end of the jump drops.
    Scenario s("~ ~ ~ ~ ~\n"
               "~ ~ ~v . ~\n"
               "~ .K ~ ~ ~");
    auto hero = s.hero();
    std::weak_ptr<Skill> candy;
    {
        auto fake = SkillFactory::newSkill(SkillType::FakeJump);
        hero->acquireScroll(fake);
        fake->setAsCurrentSpellOrCast();
        candy = fake;
    }
    requiredTap(s, Direction::NE, TiltedDirection::TNE);
    EXPECT_EQ(hero->currentSkill, nullptr);
    EXPECT_EQ(hero->rightScroll, nullptr);
    // Expired means that the slot, the armed spell and every other holder have let go, and that
    // ending the jump coped with losing the last of them.
    EXPECT_TRUE(candy.expired());
    EXPECT_EQ(hero->hp, Configuration::keltoMaxHealth - Configuration::drowningPenalty);
}

// One cast sets off the whole handover: the real floe is laid, the next line starts, the practice
// spells give way to real ones, and tile (7, 8) gets its pillar if nobody stands there.
TEST(FakeFloe, TheFirstCastHandsOverTheRealSpellsAndHidesAPillar) {
    // Nine rows of eight tiles, with the placeholder in the last column of the last row, which is
    // tile (7, 8).
    const char* board = ". . . . . . . .\n"
                        ". . . . . . . .\n"
                        ". . .K . . . . .\n"
                        ". . . . . . . .\n"
                        ". . . . . . . .\n"
                        ". . . . . . . .\n"
                        ". . . . . . . .\n"
                        ". . . . . . . .\n"
                        ". . . . . . . %s";
    struct Row {
        const char* name;
        const char* at78;
        bool pillar;
    };
    const Row rows[] = {{"a free tile takes the hidden pillar", ".", true},
                        {"a rat on (7, 8) stays and no pillar is made", ".R", false}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        char text[512];
        // The filled board takes well under the 512 characters of the buffer; snprintf would cut
        // off a longer one, losing its last tiles.
        std::snprintf(text, sizeof text, board, r.at78);
        Scenario s(text);
        auto hero = s.hero();
        // Gives the hero a second practice spell, so the check for exactly two real ones shows
        // that both were replaced and not merely added to.
        auto practiceSnowball = learnSpell(s, SkillType::FakeSnowball);
        auto fake = learnSpell(s, SkillType::FakeFloe);
        ASSERT_TRUE(std::dynamic_pointer_cast<FakeFloe>(fake));
        fake->remainingCooldown = 0;
        auto candy = SkillFactory::newSkill(SkillType::Flames);
        hero->acquireScroll(candy);
        s.clearLogs();
        fake->setAsCurrentSpellOrCast();
        EXPECT_EQ(Registry::inputMode, Configuration::CUTSCENE);
        expectLine(s, TextConversations::Tutorial2_55, Configuration::REQUIRED_DIRECTION, DisplayConstants::SEColor);
        endLine(s);
        EXPECT_EQ(Registry::inputMode, Configuration::REQUIRED_DIRECTION);

        requiredTap(s, Direction::SE);
        // South-east is (+1, +1), so two steps from (2, 2) lead to (4, 4).
        EXPECT_TRUE(s.tile(4, 4)->hasFloe()) << "the real floe, two tiles south-east";
        EXPECT_EQ(Registry::inputMode, Configuration::CUTSCENE) << "the next line pages on taps";
        expectLine(s, TextConversations::Tutorial2_6, Configuration::REQUIRED_DIRECTION, DisplayConstants::SEColor);
        // Stops the test on a wrong size, since the next lines index both entries.
        ASSERT_EQ(hero->skillArray.size(), 2u) << "exactly the real Snowball and Floe";
        EXPECT_EQ(std::string(hero->skillArray[0]->serialClassName()), "SnowballSkill");
        EXPECT_EQ(std::string(hero->skillArray[1]->serialClassName()), "FloeSkill");
        for (const auto& spell : hero->skillArray) {
            EXPECT_TRUE(spell->isReady());
            EXPECT_EQ(spell->getOwner(), hero);
        }
        EXPECT_EQ(s.services.count("clearAbilitiesAndScrolls"), 1);
        EXPECT_EQ(s.services.count("addSkill"), 2);
        // The services record a call named clearAbilitiesAndScrolls, yet the hero must still hold
        // his candy afterwards.
        EXPECT_EQ(hero->rightScroll, candy) << "the candy slots are not touched";
        auto standing = s.at(7, 8);
        ASSERT_TRUE(standing);
        // Somebody stands on the tile in both rows, so the type tells whether it is the new pillar
        // or the rat that was there before.
        EXPECT_EQ(standing->isOfType(ActorType::Pillar), r.pillar);
        if (r.pillar) {
            EXPECT_FALSE(standing->sprite()->visible) << "an invisible obstacle";
        }
    }
}

} // namespace
} // namespace kelto::test
