// The monster attacks on the scenario harness: each attack's effect on the
// hero and the board, its sounds and messages, its cooldown, and who holds the
// torch until the turn goes on; the summon's alternation and the charge.
#include <gtest/gtest.h>

#include <algorithm>

#include "actors/Actor.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "playercharacters/Player.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/GameState.h"
#include "support/Scenario.h"

using namespace kelto;
using namespace kelto::test;

namespace {

using Strings = std::vector<std::string>;
using S = SkillType;

// Gives the monster an attack of the wanted kind in place of its own, so one board letter can
// serve for many attacks. The skill is assigned before adoptSkill, which takes no argument and
// works on what the monster then holds. The returned pointer is that same skill, so a test can
// read its cooldown later.
std::shared_ptr<Skill> arm(const std::shared_ptr<Monster>& m, SkillType kind) {
    m->skill = SkillFactory::newSkill(kind);
    m->adoptSkill();
    return m->skill;
}

/// Whether every name of `part` comes in `all`, in the same order.
bool inOrder(const Strings& part, const Strings& all) {
    // Other names may come in between: {"Rocket", "Laugh"} is found in {"Rocket", "Bump", "Laugh"}
    // but not in {"Laugh", "Rocket"}. An empty part is found in any list.
    auto it = all.begin();
    for (const auto& p : part) {
        it = std::find(it, all.end(), p);
        if (it == all.end()) return false;
        // Steps past the match, so a name listed twice has to be heard twice.
        ++it;
    }
    return true;
}

// Compares addresses, so it asks about this very actor and not about one of the same type.
bool holds(Scenario& s, const Actor& a) {
    const auto& h = s.game().torchHolders;
    return std::any_of(h.begin(), h.end(), [&](const auto& t) { return t.get() == &a; });
}

/// Runs the attack as its owner's rule does: the attack, then the owner gives its torch up.
void attack(Scenario& s, const std::shared_ptr<Monster>& owner, std::optional<Direction> d,
            const std::function<void()>& rightAfter = {}) {
    s.act(owner, [&] {
        owner->skill->execute(d);
        // Runs between the attack and the handover, the one moment when a test can still see who
        // the attack itself left holding the torch. The check is needed because calling an empty
        // std::function throws.
        if (rightAfter) rightAfter();
        owner->nextEnemy();
    });
}

} // namespace

// Each row arms the monster at (ox, 0) with one kind, attacks once and checks board, health, logs,
// cooldown and torch. Rows that leave the hero unharmed end at 7 health, so 6 means one point
// lost. A frozen hero loses none, and the gwenny's rock that pushes him one tile when he is free
// does not move him.
TEST(MonsterAttack, EachAttackHitsMovesAndHandsTheTorchOnAsItsKindSays) {
    // Who holds the torch right after the attack, before the owner's rule gives its own up.
    // A stone that moves nothing leaves the torch with the hero until his next action.
    enum class Torch { StaysWithOwner, HeroWhileHeMoves, HeroKeepsIt };
    const Torch moves = Torch::HeroWhileHeMoves, kept = Torch::HeroKeepsIt;
    struct Row {
        const char* name;
        S kind;
        const char* before;
        int ox;   // the owner stands at (ox, 0)
        // Left empty where the attack is given no direction; in this table only the brute's shove
        // names one.
        std::optional<Direction> dir;
        const char* after;
        int hp;
        Strings messages;
        // Only the sounds that must be heard, in order. Others may sound too, and an empty list
        // asks for none.
        Strings sounds;
        Torch torch = Torch::StaysWithOwner;
    };
    const Row rows[] = {
        {"bite", S::Bite, ". .R .K .", 1, {}, ". .R .K .", 6, {}, {"Bite"}},
        {"bite on a frozen hero", S::Bite, ". .R .K* .", 1, {}, ". .R .K* .", 7, {}, {"abomination_nodamage"}},
        {"bat bite", S::BatBite, ". .B .K", 1, {}, ". .B .K", 6, {}, {"Bite"}},
        {"guardian's bite", S::OktoBite, ". .R .K", 1, {}, ". .R .K", 6, {}, {"Bite"}},
        {"squid bite", S::SquidBite, ". .R .K", 1, {}, ". .R .K", 6, {}, {"Bite", "squidattack"}},
        {"barrier sap", S::HealthSap, ".R . .K", 0, {}, ".R . .K", 6, {"1 Barrier destroyed by a Lich"}, {"LichSap"}},
        {"barrier sap on a frozen hero", S::HealthSap, ".R . .K*", 0, {}, ".R . .K*", 7,
         {"1 Barrier destroyed by a Lich"}, {"abomination_nodamage", "LichSap"}},
        {"jelly shove", S::SlimeShove, ".R:E .K . .", 0, {}, ".R . .K .", 7, {}, {"Bump"}, moves},
        {"big jelly shove", S::CharlesShove, ".R:E .K . . .", 0, {}, ".R . . .K .", 7, {}, {"SlimeLaunch"}, moves},
        {"brute shove", S::BruteShove, ".H .K . . .", 0, Direction::E, ".H . . .K .", 6, {}, {"SlimeLaunch"}, moves},
        {"foxy's rock", S::Foxy_Hurl_Rock, ".R . .K .", 0, {}, ".R . .K .", 6, {}, {"Monster_Throw_Stone"}},
        {"gwenny's rock", S::Gwenny_Hurl_Rock, ".R . .K .", 0, {}, ".R . . .K", 6, {}, {"Monster_Throw_Stone"}, moves},
        {"gwenny's rock, blocked", S::Gwenny_Hurl_Rock, ".R . .K .R", 0, {}, ".R . .K .R", 6, {},
         {"Monster_Throw_Stone"}, kept},
        {"gwenny's rock at a frozen hero", S::Gwenny_Hurl_Rock, ".R . .K* .", 0, {}, ".R . .K* .", 7, {},
         {"Monster_Throw_Stone", "abomination_nodamage"}, kept},
        {"place swap", S::TeleSwap, ". .R . .K", 1, {}, ". .K . .R", 7, {"Trickster magically swaps places with Kelto"},
         {"Rocket", "Laugh"}},
        {"an attack with no move of its own", S::Throw, ".R .K", 0, {}, ".R .K", 7, {}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.before);
        auto owner = std::dynamic_pointer_cast<Monster>(s.at(r.ox, 0));
        ASSERT_TRUE(owner);
        auto skill = arm(owner, r.kind);
        Player& hero = *s.hero();
        // Cleared after arming, so that only what the attack itself causes is compared.
        s.clearLogs();
        bool heroHeld = false, ownerHeld = true;
        attack(s, owner, r.dir, [&] {
            // Read inside the callback because nextEnemy follows at once, and by then the owner's
            // torch is gone.
            heroHeld = holds(s, hero);
            ownerHeld = holds(s, *owner);
        });
        EXPECT_EQ(s.board(), Scenario::normalize(r.after));
        EXPECT_EQ(hero.hp, r.hp);
        EXPECT_EQ(s.messages(), r.messages);
        EXPECT_TRUE(inOrder(r.sounds, s.sounds())) << ::testing::PrintToString(s.sounds());
        // Measured against the skill's own maximum, which differs from kind to kind. An attack
        // that did no damage, such as a bite on a frozen hero, still costs the full cooldown.
        EXPECT_EQ(skill->getRemainingCooldown(), skill->maxCooldown) << "on cooldown after use";
        EXPECT_EQ(ownerHeld, r.torch == Torch::StaysWithOwner);
        EXPECT_EQ(heroHeld, r.torch != Torch::StaysWithOwner);
        // Together the three torch checks tell the cases apart. With StaysWithOwner the owner
        // alone holds it and nobody does at the end. With HeroWhileHeMoves the hero holds it and
        // has given it up by the end of the act. With HeroKeepsIt he still holds it then.
        EXPECT_EQ(s.game().torchHolders.empty(), r.torch != Torch::HeroKeepsIt);
    }
}

// Candy and damage are separate effects: with both slots full he gets no candy but still loses a
// point, and when frozen he loses nothing but still gets the candy.
TEST(MonsterAttack, TheCurseGivesACandyToAFreeSlotAndHurtsUnlessHeIsProtected) {
    struct Row {
        const char* name;
        bool frozen;
        int fullSlots;
        bool candyExpected;
        int hp;
    };
    const Row rows[] = {
        {"free slots", false, 0, true, 6},
        {"right slot taken", false, 1, true, 6},
        {"both slots taken", false, 2, false, 6},
        {"frozen, a slot free", true, 0, true, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.frozen ? ".R .K*" : ".R .K");
        auto owner = std::dynamic_pointer_cast<Monster>(s.at(0, 0));
        arm(owner, S::CurseAttack);
        Player& hero = *s.hero();
        std::vector<std::shared_ptr<Skill>> held;
        for (int i = 0; i < r.fullSlots; ++i) {
            // The right slot fills first and the left second, so held[0] ends up in the right slot
            // and held[1] in the left.
            held.push_back(SkillFactory::newSkill(S::Dash));
            hero.acquireScroll(held.back());
        }
        attack(s, owner, {});
        // The first slot still free: right when none was filled, left when one was. With two
        // filled this choice is not used.
        const auto& slot = r.fullSlots == 0 ? hero.rightScroll : hero.leftScroll;
        if (r.candyExpected) {
            ASSERT_TRUE(slot);
            // What lands in the slot is of kind Curse, not the CurseAttack the monster used.
            EXPECT_EQ(slot->skillType, S::Curse);
        } else {
            // The same two objects must still be there, so the curse may not push out a scroll he
            // already holds.
            EXPECT_EQ(hero.rightScroll, held[0]);
            EXPECT_EQ(hero.leftScroll, held[1]);
        }
        EXPECT_EQ(hero.hp, r.hp);
        EXPECT_TRUE(s.game().torchHolders.empty());
    }
}

// The trickster stands on the exit at x 4 and the hero at x 3, so it is the swap that puts him on
// the exit, without a step of his own.
TEST(MonsterAttack, ASwapOntoAnExitEndsTheLevelAndAStompEndsTheHero) {
    Scenario s(". .R . .K .xR");
    auto trickster = std::dynamic_pointer_cast<Monster>(s.at(4, 0));
    arm(trickster, S::TeleSwap);
    Player& hero = *s.hero();
    s.clearLogs();
    attack(s, trickster, {});
    EXPECT_EQ(hero.getTile(), s.tile(4, 0));
    EXPECT_EQ(s.services.count("levelEndSegmentIncrease"), 1) << "the level ends at once";
    EXPECT_TRUE(inOrder({"Rocket", "Laugh", "levelend"}, s.sounds()));

    Scenario yard(". .Y .K");
    auto yeti = std::dynamic_pointer_cast<Monster>(yard.at(1, 0));
    arm(yeti, S::Stomp)->resetCooldown();
    Player& victim = *yard.hero();
    // Kept before the attack, because the hero is dead by the time the picture's place is checked.
    const auto heroTile = victim.getTile();
    yard.clearLogs();
    attack(yard, yeti, {});
    EXPECT_EQ(yard.messages().front(), "Stomped by a Yeti");
    EXPECT_TRUE(inOrder({"levelend"}, yard.sounds())) << "the hero's death";
    // The tile and the picture are checked apart: the yeti still belongs to x 1 although it is
    // drawn at the hero's x 3.
    EXPECT_EQ(yeti->getTile(), yard.tile(1, 0)) << "its tile stays";
    EXPECT_FLOAT_EQ(yeti->sprite()->x, static_cast<float>(heroTile->midPointX() + yeti->offset.x))
        << "its picture lands on the hero's tile";
    EXPECT_TRUE(yard.level().listOfMovers.empty());
}

// The summoner at (1, 1) has the hero to the east, water to the south-west and a flame to the
// south-east. The loops try the refused directions first and then the allowed ones, with the same
// skill throughout.
TEST(MonsterAttack, SummonsAlternateBatAndRatAndNeedRoom) {
    Scenario s(". . . .\n. .R .K .\n. ~ .h .");
    auto summoner = std::dynamic_pointer_cast<Monster>(s.at(1, 1));
    auto summon = arm(summoner, S::SummonBlackBat);
    // Lists the summoned kinds in the order of the level's monster list. The summoner is of
    // neither kind, so the list starts out empty.
    auto kinds = [&] {
        Strings out;
        for (const auto& m : s.level().listOfMonsters)
            if (m->isOfType(ActorType::BlackBat) || m->isOfType(ActorType::BlackRat)) out.push_back(name(m->actorType));
        return out;
    };
    // Taken, then water: nothing at all happens and the attack stays ready.
    for (Direction d : {Direction::E, Direction::SW}) {
        summon->resetCooldown();
        s.clearLogs();
        attack(s, summoner, d);
        EXPECT_TRUE(kinds().empty());
        EXPECT_TRUE(s.sounds().empty());
        EXPECT_TRUE(summon->isReady());
    }
    // A flame does not stop it; then the next two on free land.
    const Direction ways[] = {Direction::SE, Direction::NE, Direction::W};
    for (Direction d : ways) {
        // Each summon leaves a cooldown of 4, so it is cleared before the next. Clearing it does
        // not restart the alternation, as the bat, rat, bat order below shows.
        summon->resetCooldown();
        s.clearLogs();
        attack(s, summoner, d);
        // The same sound is expected for the rat as for the bats.
        EXPECT_EQ(s.sounds().front(), "bat_summon");
        EXPECT_EQ(summon->getRemainingCooldown(), 4);
    }
    EXPECT_EQ(kinds(), (Strings{"BlackBat", "BlackRat", "BlackBat"}));
    EXPECT_TRUE(s.game().torchHolders.empty());
}

// With range 2 the troggle ends on (1, 0) if the hero is at (2, 0), and on (2, 0) if the way is
// free. He is also hurt when merely next to the final tile: (3, 1) touches (2, 0) and costs a
// point, (5, 1) does not.
TEST(MonsterAttack, TheChargeHurtsWhatIsInTheWayAndTheHeroAtItsEnd) {
    struct Row {
        const char* name;
        const char* board;
        bool onVortex;
        int troggleX, troggleY;   // where it ends
        int hp;
        bool ratDies;
        bool troggleDrowns = false;
        Direction way = Direction::E;
    };
    // The troggle is made at (0, 0) and charges two tiles, east unless said.
    const Row rows[] = {
        {"a rat between", ". .R .K", false, 1, 0, 6, true},
        {"nothing between", ". . .K", false, 1, 0, 6, false},
        {"no hero on the line, ending beside him", ". . . .\n~ ~ ~ .K", false, 2, 0, 6, false},
        {"no hero on the line, ending away from him", ". . . . .\n~ ~ ~ ~ ~ .K", false, 2, 0, 7, false},
        {"from a vortex: thrown instead", ". .R . . . . .K", true, 2, 0, 7, true},
        {"stopped at once by water: it steps in", ". ~ . .K", false, 1, 0, 7, false, true},
        {"off the board at once: it stays", ". .K", false, 0, 0, 6, false, false, Direction::NE},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        if (r.onVortex) s.tile(0, 0)->addCurrent();
        auto troggle = std::dynamic_pointer_cast<Monster>(ActorFactory::newActor(ActorType::Troggle, s.tile(0, 0)));
        ASSERT_TRUE(troggle);
        // Fetched before the charge, as the troggle may end on this very tile. In some rows it is
        // null or the hero, so it is used only where a rat is expected to die.
        auto rat = s.at(1, 0);
        Player& hero = *s.hero();
        s.clearLogs();
        s.act(troggle, [&] {
            // The charge is made with range 0, so the distance has to be set before it is
            // executed.
            troggle->skill->range = 2;
            troggle->skill->execute(r.way);
        });
        EXPECT_EQ(troggle->isDead(), r.troggleDrowns);
        if (!r.troggleDrowns) {
            EXPECT_EQ(troggle->getTile(), s.tile(r.troggleX, r.troggleY));
            EXPECT_FALSE(troggle->heldFunction) << "the held check runs once and is cleared";
        }
        EXPECT_EQ(hero.hp, r.hp);
        if (r.ratDies) {
            ASSERT_TRUE(rat);
            EXPECT_TRUE(rat->isDead());
        }
        // The cooldown is due even when the charge goes nowhere or ends in the water.
        EXPECT_EQ(troggle->skill->getRemainingCooldown(), 2);
        EXPECT_TRUE(s.game().torchHolders.empty()) << "the charge's own move gives the torch up";
    }
}
