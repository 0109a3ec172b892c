// The skill factory: every kind's settings, the kinds it makes nothing of, the
// variants and the charge, and the picture names against the asset list.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "skills/monsterSkills/TroggleCharge.h"

using namespace kelto;

namespace {

using S = SkillType;
using D = DisciplineType;
using Dmg = DamageType;

// One row of expected settings. Values are written as plain literals, so a changed setting in the
// factory shows up as a difference here and has to be changed in both places on purpose.
struct Expected {
    S kind;
    D discipline;
    // startCooldown is what remains on a newly made skill. It need not be 0 or equal maxCooldown:
    // the squid's bite starts at 1 out of 2, while the curse attack starts at its full 4.
    int tier, maxCooldown, startCooldown, range, damage;
    Dmg type;
    bool mustBeCast, canBeScroll;
    int duration;
    // The picture names are spelled out because they can't be derived from the kind: Dash uses
    // "candy_rush" and "candy_small_draw", and the small picture of Curse is "scroll".
    const char* candy;
    const char* smallCandy;
    // Compared character by character, double spaces included; empty for the kinds that are never
    // picked as spells, namely Curse and the monster attacks.
    const char* picker;
};

// Written out from the rules' tables, not from the factory's.
const Expected kSkills[] = {
    {S::Snowball, D::Ice, 1, 4, 0, 1, 1, Dmg::CHILL, true, true, 0, "candy_snowball", "candy_small_snowball",
     "Snowball - Launch an ice block in a direction (4)"},
    {S::Floe, D::Ice, 2, 3, 0, 2, 1, Dmg::CHILL, true, false, 0, "candy_floe", "candy_small_floe",
     "Floe - Create Floe in a direction and freeze adjacent monsters. (3)"},
    {S::Abomination, D::Ice, 3, 7, 0, 0, 0, Dmg::NORMAL, true, false, 8, "candy_abomination",
     "candy_small_abomination",
     "Turn into an invincible ice-monster with great strength. Eat floes to extend duration! (7)"},
    {S::Dash, D::Air, 1, 3, 0, 1, 0, Dmg::NORMAL, true, true, 0, "candy_rush", "candy_small_draw",
     "Dash - Zip to a monster or pillar, or switch places with an adjacent monster. (3)"},
    {S::Jump, D::Air, 2, 4, 0, 2, 0, Dmg::NORMAL, true, false, 0, "candy_jump", "candy_small_jump",
     "Jump - Launch yourself through the air.  (4)"},
    {S::Gale, D::Air, 3, 7, 0, 0, 1, Dmg::CHILL, true, false, 0, "candy_gale", "candy_small_gale",
     "Gale - All monsters within 2 tiles are moved 1 tile in a chosen direction (7)"},
    {S::Flames, D::Fire, 1, 4, 0, 2, 0, Dmg::NORMAL, true, true, 0, "candy_flametrap", "candy_small_flame",
     "FireTrap - Create a ring of up to six flames around you on un-occupied tiles (4)"},
    {S::Blast, D::Fire, 3, 5, 0, 4, 0, Dmg::NORMAL, true, false, 0, "candy_blast", "candy_small_blast",
     "Blast - Fire-attack three tiles in a line, and create fires (5)"},
    {S::Rotisserie, D::Fire, 2, 4, 0, 0, 0, Dmg::NORMAL, true, true, 0, "candy_rotisserie", "candy_small_rotisserie",
     "Rotisserie - Rotate (left=clockwise, right=ccw), trailing flame. (4)"},
    {S::Curse, D::Scroll, 0, 2, 0, 1, 1, Dmg::NORMAL, false, false, 0, "candy_curse", "scroll", ""},
    {S::BatBite, D::Monster, 0, 5, 0, 1, 1, Dmg::NORMAL, false, false, 0, "candy_curse", "candy_small_curse", ""},
    {S::CurseAttack, D::Monster, 0, 4, 4, 1, 1, Dmg::NORMAL, false, false, 0, "candy_curse", "candy_small_curse", ""},
    {S::HealthSap, D::Monster, 0, 4, 4, 0, 0, Dmg::NORMAL, false, false, 0, "candy_curse", "candy_small_curse", ""},
    {S::Bite, D::Monster, 0, 5, 0, 1, 1, Dmg::NORMAL, false, false, 0, "candy_curse", "candy_small_curse", ""},
    {S::OktoBite, D::Monster, 0, 2, 0, 1, 1, Dmg::NORMAL, false, false, 0, "candy_curse", "candy_small_curse", ""},
    {S::SquidBite, D::Monster, 0, 2, 1, 1, 1, Dmg::NORMAL, false, false, 0, "candy_curse", "candy_small_curse", ""},
    {S::SlimeShove, D::Monster, 0, 5, 0, 1, 1, Dmg::SHOVE, false, false, 0, "candy_curse", "candy_small_curse", ""},
    {S::Foxy_Hurl_Rock, D::Monster, 0, 5, 5, 4, 1, Dmg::NORMAL, false, false, 0, "candy_curse", "candy_small_curse",
     ""},
    {S::Gwenny_Hurl_Rock, D::Monster, 0, 2, 2, 4, 1, Dmg::NORMAL, false, false, 0, "candy_curse",
     "candy_small_curse", ""},
    {S::Throw, D::Monster, 0, 5, 5, 4, 0, Dmg::NORMAL, false, false, 0, "candy_curse", "candy_small_curse", ""},
    {S::TeleSwap, D::Monster, 0, 5, 0, 2, 0, Dmg::NORMAL, false, false, 0, "candy_curse", "candy_small_curse", ""},
    {S::Stomp, D::Monster, 0, 1, 1, 1, 1, Dmg::NORMAL, false, false, 0, "candy_curse", "candy_small_curse", ""},
    {S::SummonBlackBat, D::Monster, 0, 4, 4, 1, 1, Dmg::NORMAL, false, false, 0, "candy_curse", "candy_small_curse",
     ""},
    {S::BlackBatBite, D::Monster, 0, 5, 0, 1, 2, Dmg::NORMAL, false, false, 0, "candy_curse", "candy_small_curse", ""},
    {S::CharlesShove, D::Monster, 0, 2, 0, 1, 1, Dmg::SHOVE, false, false, 0, "candy_curse", "candy_small_curse", ""},
    {S::BruteShove, D::Monster, 0, 4, 0, 1, 1, Dmg::SHOVE, false, false, 0, "candy_curse", "candy_small_curse", ""},
};

// Gathers the names into a set once, so that each picture can then be looked up by name.
std::set<std::string> characterAtlasNames() {
    std::set<std::string> names;
    assetnames::forEachCharacterName([&](const assetnames::Entry& e) { names.insert(e.name); });
    return names;
}

} // namespace

// Goes through the table and compares a newly made skill with its row, field by field. Nothing has
// used or adopted the skill yet, so it must have no owner and not be in the middle of a cast.
TEST(SkillFactory, EveryKindHasItsSettingsAndReadiness) {
    for (const Expected& e : kSkills) {
        SCOPED_TRACE(name(e.kind));
        auto s = SkillFactory::newSkill(e.kind);
        // Ends the test if the factory gave nothing, since the lines below dereference the skill.
        ASSERT_TRUE(s);
        EXPECT_EQ(s->skillType, e.kind);
        EXPECT_EQ(s->disciplineType, e.discipline);
        EXPECT_EQ(s->tier, e.tier);
        EXPECT_EQ(s->maxCooldown, e.maxCooldown);
        EXPECT_EQ(s->getRemainingCooldown(), e.startCooldown);
        // Readiness follows from the remaining cooldown alone: Snowball starts at 0 and is ready,
        // Stomp starts at 1 and is not.
        EXPECT_EQ(s->isReady(), e.startCooldown == 0);
        EXPECT_EQ(s->range, e.range);
        EXPECT_EQ(s->baseDamage, e.damage);
        EXPECT_EQ(s->damageType, e.type);
        EXPECT_EQ(s->mustBeCast, e.mustBeCast);
        EXPECT_EQ(s->canBeScroll, e.canBeScroll);
        EXPECT_EQ(s->duration, e.duration);
        EXPECT_EQ(s->candyName, e.candy);
        EXPECT_EQ(s->smallCandyName, e.smallCandy);
        EXPECT_EQ(s->skillPickerText, e.picker);
        EXPECT_FALSE(s->getOwner());
        EXPECT_FALSE(s->isBeingCast());
    }
    // Every kind but the charge, Injection and the three variants has a row above.
    EXPECT_EQ(std::size(kSkills), static_cast<std::size_t>(skillTypeCount - 5));
}

TEST(SkillFactory, NoKindAndInjectionGiveNoneAndEachCallIsANewSkill) {
    EXPECT_EQ(SkillFactory::newSkill(std::nullopt), nullptr);
    // Injection is a real kind that the factory makes no skill for, so a caller has to expect a
    // null pointer even when it passes a kind.
    EXPECT_EQ(SkillFactory::newSkill(S::Injection), nullptr);
    auto a = SkillFactory::newSkill(S::Bite);
    auto b = SkillFactory::newSkill(S::Bite);
    // Compares the pointers: equal settings are not enough, the two must be separate objects.
    EXPECT_NE(a, b);
    // Using one up must leave the other ready, which shows that the cooldown belongs to the single
    // skill and not to its kind.
    a->exhaust();
    EXPECT_TRUE(b->isReady());
}

// A variant is asked for by its own kind but reports its parent's, so code that looks at
// skillType, the name or the button picture can't tell the two apart.
TEST(SkillFactory, TutorialVariantsCarryTheirParentsKindAndValues) {
    const std::pair<S, S> variants[] = {{S::FakeSnowball, S::Snowball}, {S::FakeJump, S::Jump}, {S::FakeFloe, S::Floe}};
    for (const auto& [variant, parent] : variants) {
        SCOPED_TRACE(name(variant));
        auto v = SkillFactory::newSkill(variant);
        auto p = SkillFactory::newSkill(parent);
        // Both are needed below, so a missing one of either ends the test.
        ASSERT_TRUE(v && p);
        EXPECT_EQ(v->skillType, parent);
        EXPECT_EQ(v->maxCooldown, p->maxCooldown);
        EXPECT_EQ(v->assetStringHudOn(), p->assetStringHudOn());
        EXPECT_EQ(v->toString(), name(parent));
    }
    auto floe = SkillFactory::newSkill(S::FakeFloe);
    // The loop compares a variant only with its parent, so a wrong value shared by both would pass
    // there. Plain values for one variant pin them down.
    EXPECT_EQ(floe->maxCooldown, 3);
    EXPECT_EQ(floe->assetStringHudOn(), "hud_skillicon_Floe_on");
}

// The charge is asked for by a kind, yet the skill that comes back has none. Code that reads
// skillType from a monster's skill must therefore cope with an empty optional.
TEST(SkillFactory, TheChargeHasNoKindAndIsReadyAtOnce) {
    auto charge = SkillFactory::newSkill(S::TroggleCharge);
    // The settings alone would not show which class was made, so the type is checked as well.
    ASSERT_TRUE(std::dynamic_pointer_cast<TroggleCharge>(charge));
    EXPECT_EQ(charge->skillType, std::nullopt);
    // With no kind there is no name to show, and the result is an empty string.
    EXPECT_EQ(charge->toString(), "");
    EXPECT_EQ(charge->disciplineType, D::Monster);
    // The factory leaves the distance at 0; whoever uses the charge sets it first, as the monster
    // attack test does with 2.
    EXPECT_EQ(charge->range, 0);
    EXPECT_EQ(charge->maxCooldown, 2);
    EXPECT_TRUE(charge->isReady());
    EXPECT_FALSE(charge->mustBeCast);
}

TEST(SkillNames, ToStringAndPictureNames) {
    // Underscores in the kind's name become spaces.
    EXPECT_EQ(SkillFactory::newSkill(S::Foxy_Hurl_Rock)->toString(), "Foxy Hurl Rock");
    EXPECT_EQ(SkillFactory::newSkill(S::FakeSnowball)->toString(), "Snowball");
    auto gale = SkillFactory::newSkill(S::Gale);
    EXPECT_EQ(gale->assetStringHudOn(), "hud_skillicon_Gale_on");
    EXPECT_EQ(gale->assetStringHudOff(), "hud_skillicon_Gale_dark");
    EXPECT_EQ(gale->assetStringHudFlash(), "hud_skillicon_Gale_glow");
    // The first three pictures are named after the kind, but the disabled one after the
    // discipline: Gale belongs to Air and gets "hud_air_blank_dark".
    EXPECT_EQ(gale->assetStringHudDisabled(), "hud_air_blank_dark");
    EXPECT_FALSE(gale->get_isDisabled());
    // The picture names above were read while the flag was still off, so all four can be asked for
    // whatever state the skill is in.
    gale->set_isDisabled(true);
    EXPECT_TRUE(gale->get_isDisabled());
}

// Ties the names the skills build to the asset list. A misspelt or renamed picture fails here,
// with the kind in the trace, and not first when it is to be drawn.
TEST(SkillNames, EveryPictureTheHudAndTheBoardShowIsInTheCharacterAtlas) {
    const auto names = characterAtlasNames();
    auto has = [&](const std::string& n) { return names.count(n) == 1; };
    // The spells sit on spell buttons and lie on the board as candy; the cursed candy only as candy.
    for (S kind : {S::Snowball, S::Floe, S::Abomination, S::Dash, S::Jump, S::Gale, S::Flames, S::Blast,
                   S::Rotisserie}) {
        auto s = SkillFactory::newSkill(kind);
        SCOPED_TRACE(name(kind));
        // All four button states are looked up, so a spell added to this list needs a picture for
        // each of them, as well as both candy pictures.
        EXPECT_TRUE(has(s->assetStringHudOn()));
        EXPECT_TRUE(has(s->assetStringHudOff()));
        EXPECT_TRUE(has(s->assetStringHudFlash()));
        EXPECT_TRUE(has(s->assetStringHudDisabled()));
        EXPECT_TRUE(has(s->candyName));
        EXPECT_TRUE(has(s->smallCandyName));
    }
    // Only its two candy pictures are looked up, the large "candy_curse" and the small "scroll";
    // no button pictures are asked for.
    auto curse = SkillFactory::newSkill(S::Curse);
    EXPECT_TRUE(has(curse->candyName));
    EXPECT_TRUE(has(curse->smallCandyName));
}
