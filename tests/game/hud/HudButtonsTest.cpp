// The spell and candy buttons on their own, on the scenario harness, with the
// recorder as the HUD they report to.
#include <gtest/gtest.h>

#include "game/playercharacters/HeroSupport.h"
#include "game/skills/SpellTestSupport.h"
#include "hud/HudButton.h"
#include "hud/HudScrollButton.h"
#include "levels/Level.h"
#include "skills/Skill.h"
#include "skills/AirSpells.h"
#include "skills/SkillFactory.h"

using namespace kelto;
using namespace kelto::test;

namespace {

// The count is written after the spell has been given, so the value passed in is the one the test
// starts from; the default 0 is a spell ready to cast. The returned pointer is the spell the hero
// holds, so a test can change its cooldown directly.
std::shared_ptr<Skill> learned(Player& hero, SkillType kind, int remaining = 0) {
    auto s = SkillFactory::newSkill(kind);
    hero.giveSkill(s);
    s->remainingCooldown = remaining;
    return s;
}

// The offset is the base for the places checked in the first test: the picture sits at x 132, and
// the digits at 132 + 18 = 150 and 441 + 14 = 455.
std::shared_ptr<HudButton> buttonFor(const std::shared_ptr<Skill>& spell) {
    auto b = std::make_shared<HudButton>();
    b->setOffset(IntPoint(132, 441));
    b->addSkill(spell);
    return b;
}

// Works like buttonFor, with the place of a candy button. The cancel overlay is expected 5 up and
// 5 left of it, at 256, 416.
std::shared_ptr<HudScrollButton> candyButtonFor(const std::shared_ptr<Skill>& candy) {
    auto b = std::make_shared<HudScrollButton>();
    b->setOffset(IntPoint(261, 421));
    b->addSkill(candy);
    return b;
}

/// The digit shown, -1 for none.
int digitShown(const HudButton& b) {
    // Slots without a picture are skipped. The slot number is taken as the digit, and the scan
    // goes upward, so if two digits were visible the lower one would be reported.
    for (int i = 0; i < HudButton::kDigits; ++i)
        if (b.cooldownText[static_cast<std::size_t>(i)] && b.cooldownText[static_cast<std::size_t>(i)]->visible) return i;
    return -1;
}

// The recorder keeps each call as one line of text. Searching backwards from position 0 matches
// only at the start, and 18 is the length of the prefix with its space. What is left is the
// argument with its quotes, which is why the expected messages carry quotes too.
Strings messages(const ServiceRecorder& r) {
    Strings out;
    for (const auto& c : r.calls())
        if (c.rfind("playSystemMessage ", 0) == 0) out.push_back(c.substr(18));
    return out;
}

} // namespace

TEST(HudButton, PicturesDigitsAndPlaces) {
    Scenario s(".K .");
    auto hero = s.hero();
    auto spell = learned(*hero, SkillType::Snowball);
    auto b = buttonFor(spell);
    EXPECT_TRUE(b->visible);
    EXPECT_EQ(b->bitmap->name, "hud_skillicon_Snowball_on");
    EXPECT_EQ(b->flashBitmap->name, "hud_skillicon_Snowball_glow");
    EXPECT_FALSE(b->flashBitmap->visible);
    EXPECT_FLOAT_EQ(b->bitmap->width(), 55);
    EXPECT_FLOAT_EQ(b->bitmap->x, 132);
    EXPECT_FLOAT_EQ(b->cancelBitmap->y, 441);
    EXPECT_FLOAT_EQ(b->cooldownTextImage->x, 132 + 18);
    EXPECT_FLOAT_EQ(b->cooldownTextImage->y, 441 + 14);
    EXPECT_EQ(b->getChildIndex(b->bitmap.get()), 0);
    EXPECT_EQ(b->getChildIndex(b->cancelBitmap.get()), 1);
    EXPECT_EQ(b->getChildIndex(b->flashBitmap.get()), 2);
    EXPECT_EQ(b->getChildIndex(b->cooldownTextImage.get()), 3);
    // The name ends in the slot's own number; digitShown relies on that match.
    EXPECT_EQ(b->cooldownText[4]->name, "hud_cd_ice_4");

    // Cast with cooldown 4: dark with 4; each orb lowers the digit; the fourth brings the ready picture.
    spell->deplete();
    // The button's pictures are checked after an update() that follows the change to the spell,
    // here and in the loop below.
    b->update();
    EXPECT_EQ(b->bitmap->name, "hud_skillicon_Snowball_dark");
    EXPECT_EQ(digitShown(*b), 4);
    // Four orbs take the count from 4 to 3, 2, 1 and 0. At 0 no digit may be visible, so -1 is
    // expected rather than a shown zero.
    for (int left = 3; left >= 0; --left) {
        spell->handleCooldown();
        b->update();
        EXPECT_EQ(digitShown(*b), left == 0 ? -1 : left);
    }
    EXPECT_EQ(b->bitmap->name, "hud_skillicon_Snowball_on");

    // Disabled and cooling at once: the blank takes the place of the spell's dark picture, while
    // the count of 2 is still read from the spell.
    spell->set_isDisabled(true);
    spell->remainingCooldown = 2;
    b->update();
    EXPECT_EQ(b->bitmap->name, "hud_ice_blank_dark");
    EXPECT_EQ(digitShown(*b), 2) << "the digit stays under the blank";

    // A new spell on the button keeps only its own discipline's digits.
    auto flames = learned(*hero, SkillType::Flames);
    // The new spell goes on without removeSkill() first, so addSkill itself has to clear the old
    // one. Leftover ice digits would raise the child count above 9, and the 2 that was just
    // showing must be gone because Flames is ready.
    b->addSkill(flames);
    ASSERT_EQ(b->cooldownTextImage->numChildren(), 9);
    EXPECT_EQ(b->cooldownText[2]->name, "hud_cd_fire_2");
    EXPECT_EQ(digitShown(*b), -1);

    b->removeSkill();
    EXPECT_FALSE(b->visible) << "a button without a spell is hidden and takes no touches";
}

TEST(HudButton, AGlowFadesOverThreeSecondsAndANewFlashStartsItOver) {
    Scenario s(".K .");
    auto b = buttonFor(learned(*s.hero(), SkillType::Floe));
    b->flash();
    EXPECT_TRUE(b->flashBitmap->visible);
    EXPECT_FLOAT_EQ(b->flashBitmap->alpha(), 1.0f);
    // The first glow would end at 3 seconds. The second flash comes at 2, so at 4 seconds the glow
    // is only 2 seconds old and still visible; at 5.05 it has passed its own 3 seconds.
    s.run(2);
    EXPECT_LT(b->flashBitmap->alpha(), 1.0f);
    b->flash();
    EXPECT_FLOAT_EQ(b->flashBitmap->alpha(), 1.0f);
    s.run(2);
    EXPECT_TRUE(b->flashBitmap->visible) << "the first flash's end does not cut the second short";
    s.run(1.05);
    EXPECT_FALSE(b->flashBitmap->visible);
}

// Each row sets up one situation, clicks once and compares the armed spell, the overlay, the
// messages and the calls to stopCasting. A tap that is ignored differs from one that is refused by
// leaving no message.
TEST(HudButton, ATapArmsCancelsRefusesOrIsIgnored) {
    enum class Setup { Ready, Cooling, ArmedItself, OtherArmed, Frozen, Moving, Disabled };
    struct Row {
        const char* name;
        Setup setup;
        bool hudActive;
        Configuration::InputMode inputMode;
        // The answer the recorder gives when the button asks it to stop casting; it matters only
        // in the rows where the spell is already armed.
        bool cancelAgrees;
        bool armedAfter;        // the tapped spell is the hero's current spell afterwards
        bool overlayAfter;
        Strings messagesSaid;   // by the button (the spell's own help line is left out)
        int stopCastingCalls;
    };
    const char* coolingMsg = "\"That skill is still cooling down!\"";
    const char* busyMsg = "\"Haven't finished using your current skill\"";
    // In the cancelled row the spell is still expected to be armed: the button only asks through
    // stopCasting and hides its overlay on a yes, and the recorder answers without disarming
    // anything.
    const Row rows[] = {
        {"ready: armed", Setup::Ready, true, Configuration::GAME, true, true, true, {}, 0},
        {"ready in REQUIRED_HUD", Setup::Ready, true, Configuration::REQUIRED_HUD, true, true, true, {}, 0},
        {"cooling", Setup::Cooling, true, Configuration::GAME, true, false, false, {coolingMsg}, 0},
        {"its own armed spell: cancelled", Setup::ArmedItself, true, Configuration::GAME, true, true, false, {}, 1},
        {"a refused cancel keeps the overlay", Setup::ArmedItself, true, Configuration::GAME, false, true, true, {}, 1},
        {"another spell armed", Setup::OtherArmed, true, Configuration::GAME, true, false, false, {busyMsg}, 0},
        {"HUD inactive", Setup::Ready, false, Configuration::GAME, true, false, false, {}, 0},
        {"cutscene mode", Setup::Ready, true, Configuration::CUTSCENE, true, false, false, {}, 0},
        {"required direction", Setup::Ready, true, Configuration::REQUIRED_DIRECTION, true, false, false, {}, 0},
        {"advance automatic", Setup::Ready, true, Configuration::ADVANCE_AUTOMATIC, true, false, false, {}, 0},
        {"hero frozen", Setup::Frozen, true, Configuration::GAME, true, false, false, {}, 0},
        {"hero still moving", Setup::Moving, true, Configuration::GAME, true, false, false, {}, 0},
        {"disabled spell", Setup::Disabled, true, Configuration::GAME, true, false, false, {}, 0},
    };
    for (const Row& r : rows) {
        // A new scenario is built for every row, so no armed spell, effect or recorded call
        // carries over from the row before.
        SCOPED_TRACE(r.name);
        Scenario s(".K .R .");
        auto hero = s.hero();
        auto spell = learned(*hero, SkillType::Snowball, r.setup == Setup::Cooling ? 2 : 0);
        auto other = learned(*hero, SkillType::Flames);
        auto b = buttonFor(spell);
        // The spell is armed directly and not by a click, so the overlay that a click would have
        // shown is put up by hand.
        if (r.setup == Setup::ArmedItself) {
            spell->setAsCurrentSpellOrCast();
            b->displayCancelButton();
        }
        if (r.setup == Setup::OtherArmed) other->setAsCurrentSpellOrCast();
        if (r.setup == Setup::Frozen) hero->addEffect(StatusType::Frozen, 1);
        // Being in the level's list of movers is what makes the hero count as still moving.
        if (r.setup == Setup::Moving) s.level().listOfMovers.push_back(hero);
        if (r.setup == Setup::Disabled) spell->set_isDisabled(true);
        // The HUD state, the answer and the input mode are set after the arming above, so they
        // bear on the click alone. The calls are cleared last, or messages from the setup would be
        // counted as the button's.
        s.services.active = r.hudActive;
        s.services.stopCastingAnswer = r.cancelAgrees;
        Registry::inputMode = r.inputMode;
        s.services.clearCalls();

        b->click();
        EXPECT_EQ(hero->currentSkill == spell, r.armedAfter);
        EXPECT_EQ(b->cancelBitmap->visible, r.overlayAfter);
        Strings said = messages(s.services);
        // Arming a ready spell produces exactly one message, its help line. It is checked here and
        // then dropped, so the comparison below can use the row's empty list.
        if (r.setup == Setup::Ready && r.armedAfter) {
            ASSERT_EQ(said.size(), 1u) << "the spell's help line";
            said.clear();
            EXPECT_EQ(s.services.count("updateSkills"), 1);
        }
        EXPECT_EQ(said, r.messagesSaid);
        EXPECT_EQ(s.services.count("stopCasting"), r.stopCastingCalls);
        if (r.setup == Setup::OtherArmed) {
            EXPECT_EQ(hero->currentSkill, other) << "the first stays armed";
        }
        // The hero was put in the list by hand, so he is taken out again before the scenario ends
        // with this pass of the loop.
        if (r.setup == Setup::Moving) s.level().listOfMovers.clear();
    }
}

TEST(HudScrollButton, PictureAndOverlayPlaces) {
    Scenario s(".K .");
    auto hero = s.hero();
    auto candy = SkillFactory::newSkill(SkillType::Dash);
    hero->acquireScroll(candy);
    auto b = candyButtonFor(candy);
    EXPECT_TRUE(b->visible);
    EXPECT_TRUE(b->isFull());
    EXPECT_EQ(b->bitmap->name, "candy_rush");
    EXPECT_FLOAT_EQ(b->bitmap->width(), 37);
    EXPECT_FLOAT_EQ(b->bitmap->height(), 38);
    EXPECT_FLOAT_EQ(b->cancelButton->x, 261 - 5);
    EXPECT_FLOAT_EQ(b->cancelButton->y, 421 - 5);
    EXPECT_FALSE(b->cancelButton->visible);
    EXPECT_EQ(candy->getOwner(), hero);
    // Without a candy the button starts hidden and not full, before any update().
    auto empty = std::make_shared<HudScrollButton>("left");
    EXPECT_FALSE(empty->visible);
    EXPECT_FALSE(empty->isFull());
}

// Unlike a spell button, which refuses while another spell is armed, a candy button cancels that
// spell and arms its candy with the same tap.
TEST(HudScrollButton, ATapSwitchesFromTheArmedSpellOrCancelsItsOwnCandy) {
    Scenario s(".K .R .");
    auto hero = s.hero();
    auto spell = learned(*hero, SkillType::Snowball);
    auto candy = SkillFactory::newSkill(SkillType::Flames);
    hero->acquireScroll(candy);
    auto b = candyButtonFor(candy);
    spell->setAsCurrentSpellOrCast();
    s.services.clearCalls();

    b->click();
    EXPECT_EQ(hero->currentSkill, candy) << "the armed spell is cancelled and the candy armed";
    EXPECT_FALSE(spell->isBeingCast());
    EXPECT_EQ(s.services.count("stopCasting"), 0) << "no \"Spell Canceled.\" for the switch";
    EXPECT_TRUE(b->cancelButton->visible);

    // Cleared again so that the single stopCasting call counted below belongs to the second tap,
    // the one on the candy's own armed button.
    s.services.clearCalls();
    b->click();
    EXPECT_EQ(s.services.count("stopCasting"), 1);
    EXPECT_FALSE(b->cancelButton->visible);
}

TEST(HudScrollButton, ATapWhileAJumpIsUnderWayIsRefusedAndTheJumpGoesOn) {
    Scenario s(". . . . .\n"
               ". . .v . .\n"
               ". .K . . .");
    auto hero = s.hero();
    auto jump = std::static_pointer_cast<JumpSkill>(learnSpell(s, SkillType::Jump));
    jump->setAsCurrentSpellOrCast();
    tapWith(s, Direction::NE, TiltedDirection::TNE);   // the first leap: the jump can no longer be cancelled
    // The test depends on this: before the first leap the jump could still be cancelled, and the
    // tap would switch to the candy as in the test above.
    ASSERT_FALSE(jump->isFirstJump);
    auto candy = SkillFactory::newSkill(SkillType::Flames);
    hero->acquireScroll(candy);
    auto b = candyButtonFor(candy);
    s.services.clearCalls();

    b->click();
    // The order counts: the jump first refuses to be cancelled, then the candy is refused because
    // the jump is still in use.
    EXPECT_EQ(messages(s.services), (Strings{"\"Complete the jump!\"", "\"Haven't finished using your current skill\""}));
    EXPECT_EQ(hero->currentSkill, jump) << "the jump stays armed";
    EXPECT_TRUE(jump->isBeingCast());
    EXPECT_FALSE(candy->isBeingCast());
    EXPECT_FALSE(b->cancelButton->visible) << "the candy is not armed";
    EXPECT_EQ(s.services.count("stopCasting"), 0);
}

// An inactive HUD, cutscene mode and a frozen hero each make a spell button ignore the tap. Here
// all three hold at once and the candy is still armed.
TEST(HudScrollButton, ItActsWhateverTheHudTheModeOrTheFrost) {
    Scenario s(".K .R .");
    auto hero = s.hero();
    auto candy = SkillFactory::newSkill(SkillType::Snowball);
    hero->acquireScroll(candy);
    auto b = candyButtonFor(candy);
    s.services.active = false;
    Registry::inputMode = Configuration::CUTSCENE;
    hero->addEffect(StatusType::Frozen, 1);
    b->click();
    EXPECT_EQ(hero->currentSkill, candy);
    EXPECT_TRUE(b->cancelButton->visible);
}

TEST(HudScrollButton, BothCandiesHeldTheOverlayFollowsTheArmedOne) {
    Scenario s(".K .R .");
    auto hero = s.hero();
    auto first = SkillFactory::newSkill(SkillType::Snowball);
    auto second = SkillFactory::newSkill(SkillType::Flames);
    hero->acquireScroll(first);
    hero->acquireScroll(second);
    EXPECT_EQ(hero->rightScroll, first) << "the right slot holds the first candy received";
    EXPECT_EQ(hero->leftScroll, second);
    auto right = candyButtonFor(first);
    auto left = candyButtonFor(second);
    // The second tap moves the casting from the left candy to the right one. Each button then
    // settles its overlay from the armed skill in update(), so both are updated before the check.
    left->click();
    right->click();
    EXPECT_EQ(hero->currentSkill, first);
    right->update();
    left->update();
    EXPECT_TRUE(right->cancelButton->visible);
    EXPECT_FALSE(left->cancelButton->visible);
}

TEST(HudScrollButton, TheCursedCandyIsUsedAtOnce) {
    Scenario s(".K .");
    auto hero = s.hero();
    auto curse = SkillFactory::newSkill(SkillType::Curse);
    hero->acquireScroll(curse);
    auto b = candyButtonFor(curse);
    s.services.clearCalls();
    // The tap arms nothing that waits for a target: the candy is spent within the click, so
    // afterwards there is neither a current skill nor a candy in the right slot, where the first
    // one received goes.
    b->click();
    EXPECT_EQ(hero->currentSkill, nullptr);
    EXPECT_EQ(hero->rightScroll, nullptr) << "its slot is empty";
    EXPECT_EQ(s.services.count("removeScroll"), 1) << "the HUD is told to put an empty button there";
}
