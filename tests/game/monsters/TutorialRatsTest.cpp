// The first tutorial's two rats on the scenario board: the sleeping rat that stays frozen and drowns
// into the first lesson, and the second rat's bites, its one step, the practice Snowball it hands over
// and the cooldown lesson its death starts.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "behaviors/deathbehaviors/DeathBehavior.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "core/Utils.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/TutorialRats.h"
#include "playercharacters/Player.h"
#include "skills/Skill.h"
#include "states/GameState.h"
#include "support/Scenario.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

using namespace kelto;
using namespace kelto::test;

namespace {

using A = ActorType;
using TC = TextConversations;
using Strings = std::vector<std::string>;

/// A board of land `width` by `height` with the given tokens placed on it.
std::string board(int width, int height, const std::vector<std::pair<std::pair<int, int>, std::string>>& cells) {
    // Rows come first in the index, then columns. Each cell starts as plain land, so the callers
    // name only the exceptions.
    std::vector<std::vector<std::string>> rows(static_cast<std::size_t>(height),
                                               std::vector<std::string>(static_cast<std::size_t>(width), "."));
    // A position is given as column then row, the reverse of the index order: {{11, 5}, ".K"}
    // lands in rows[5][11]. The index is unchecked, so a position must lie inside width by height.
    for (const auto& [at, token] : cells) rows[static_cast<std::size_t>(at.second)][static_cast<std::size_t>(at.first)] = token;
    std::string out;
    for (const auto& row : rows) {
        for (const auto& c : row) out += c + " ";
        out += "\n";
    }
    return out;
}

/// The input mode as one test leaves it.
struct InputMode {
    // Registry::inputMode is static, and the lessons leave it at CUTSCENE or REQUIRED_HUD. A
    // destructor puts GAME back even when an ASSERT leaves the test early. It sets GAME itself,
    // not the mode found at the start.
    ~InputMode() { Registry::inputMode = Configuration::GAME; }
};

} // namespace

TEST(SleepyRat, StaysFrozenForTheWholeTutorialAndNeverActs) {
    Scenario s(". .K");
    auto rat = std::static_pointer_cast<Monster>(ActorFactory::newActor(A::SleepyRat, s.tile(0, 0)));
    EXPECT_TRUE(rat->isAsleep());
    ASSERT_TRUE(rat->isFrozen());
    EXPECT_EQ(rat->getEffect(StatusType::Frozen)->duration, 999);
    EXPECT_EQ(rat->currentClip, "frozen");
    EXPECT_FALSE(rat->movieClips->count("cracked")) << "the last frozen turn keeps the frozen look";

    // The cooldown is started here so that the check after the loop has a count to compare. The
    // frozen turns and their upkeeps must leave it alone.
    rat->skill->exhaust();
    const int cooling = rat->skill->getRemainingCooldown();
    for (int turn = 0; turn < 3; ++turn) {
        // False on the first turn and true on the next two, so the freeze is shown to hold a
        // waking rat as well as a sleeping one.
        rat->awake = turn > 0;
        s.act(rat, [&] { rat->takeTurn(); });
        // With one upkeep after each turn the freeze runs down from 999 through 998 and 997 to
        // 996.
        rat->upkeep();
    }
    // Each frozen turn still gives the torch up, so a rat that does nothing does not hold up the
    // others.
    EXPECT_EQ(s.emptied, 3);
    EXPECT_EQ(s.at(0, 0), rat);
    EXPECT_EQ(rat->getEffect(StatusType::Frozen)->duration, 996) << "one turn a turn";
    EXPECT_EQ(rat->skill->getRemainingCooldown(), cooling) << "its attack waits while it is frozen";
    EXPECT_EQ(s.hero()->hp, Configuration::keltoMaxHealth) << "it never bites";

    // A Snowball's or a Floe's freeze does not shorten it.
    rat->freeze(Configuration::snowballFreezeDuration);
    rat->freeze(Configuration::iceSpellAdjacentFreezeDuration);
    // The count already stands at 996, so this catches a freeze that restarts it at 999 as well as
    // one that cuts it to the spell's own length.
    EXPECT_EQ(rat->getEffect(StatusType::Frozen)->duration, 996);
}

TEST(SleepyRat, DrownedItStartsTheFirstLessonInCutsceneMode) {
    InputMode restore;
    // The lesson highlights (11, 8), so the board must be at least 12 by 9. At this size that tile
    // is the last one.
    Scenario s(board(12, 9, {{{0, 0}, ".K"}, {{1, 0}, "."}, {{2, 0}, "~"}}));
    auto rat = ActorFactory::newActor(A::SleepyRat, s.tile(1, 0));
    // The push east takes the rat from (1, 0) into the water at (2, 0), which is what kills it.
    s.bump(1, 0, Direction::E);
    EXPECT_TRUE(rat->isDead());
    EXPECT_EQ(Registry::inputMode, Configuration::CUTSCENE);
    ASSERT_TRUE(s.services.conversation);
    EXPECT_EQ(s.services.conversation->lines().front().getText(), TC::TutorialCutsceneRatDead.front().getText());
    EXPECT_EQ(s.services.conversation->endingMode(), Configuration::GAME);
    EXPECT_EQ(s.services.conversation->highlightTile(), s.tile(11, 8));
    EXPECT_EQ(s.services.count("setCurrentConversation"), 1);
    EXPECT_EQ(s.services.count("advanceConversation"), 1);
    // The rat dies without a message or a kill to score, and leaves nobody holding the torch.
    EXPECT_TRUE(s.messages().empty());
    EXPECT_EQ(s.services.count("addKill"), 0);
    EXPECT_TRUE(s.game().torchHolders.empty());
}

TEST(NotAsSleepyRat, BitesEveryTurnItStartsBesideTheHeroUnfrozen) {
    struct Row {
        const char* what;
        std::function<void(Monster&)> state;
        // True when both turns bite, false when neither does.
        bool bites;
    };
    const Row rows[] = {
        {"asleep", [](Monster&) {}, true},
        {"awake", [](Monster& m) { m.awake = true; }, true},
        {"stunned by a bump", [](Monster& m) { m.stun(1); }, true},
        {"cooling after a bite", [](Monster& m) { m.skill->exhaust(); }, true},
        {"frozen", [](Monster& m) { m.freeze(2); }, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Scenario s(". .K .");
        auto rat = std::static_pointer_cast<Monster>(ActorFactory::newActor(A::NotAsSleepyRat, s.tile(2, 0)));
        r.state(*rat);
        // No upkeep is called between the two turns, so the stun and the cooldown are not given
        // time to wear off. The rat has to bite in spite of them.
        for (int turn = 0; turn < 2; ++turn) s.act(rat, [&] { rat->takeTurn(); });
        // Each bite costs 1, so two turns cost 2. A rat that spent its first turn waking up would
        // cost only 1 and fail here.
        EXPECT_EQ(s.hero()->hp, Configuration::keltoMaxHealth - (r.bites ? 2 : 0));
        EXPECT_EQ(s.at(2, 0), rat);
        EXPECT_EQ(s.emptied, 2);
    }
    // Away from the hero it only passes.
    Scenario s(".K . . .");
    auto rat = std::static_pointer_cast<Monster>(ActorFactory::newActor(A::NotAsSleepyRat, s.tile(3, 0)));
    s.act(rat, [&] { rat->takeTurn(); });
    EXPECT_EQ(s.at(3, 0), rat);
    EXPECT_EQ(s.emptied, 1);
}

TEST(NotAsSleepyRat, StepsTowardTheHeroOnceInItsLifeAndOnlyWhileHeStandsOnTheLureTile) {
    // The hero on (11, 5), the rat two tiles below on (11, 7).
    Scenario s(board(13, 9, {{{11, 5}, ".K"}}));
    auto rat = std::static_pointer_cast<NotAsSleepyRat>(ActorFactory::newActor(A::NotAsSleepyRat, s.tile(11, 7)));
    s.act(rat, [&] { rat->takeTurn(); });
    EXPECT_TRUE(rat->moved);
    // Only the distance is checked, down from 2 to 1. Which neighbouring tile the step chose is
    // left open.
    EXPECT_EQ(Utils::getDistanceFromActorToActor(*rat, *s.hero()), 1) << "one step toward him";
    const auto besideHim = rat->getTile();
    s.act(rat, [&] { rat->takeTurn(); });
    EXPECT_EQ(rat->getTile(), besideHim);
    // Two turns cost one point: the turn of the step has no bite, and the turn beside him has no
    // step.
    EXPECT_EQ(s.hero()->hp, Configuration::keltoMaxHealth - 1) << "then it bites";

    // The hero elsewhere: no step at all.
    Scenario t(board(13, 9, {{{10, 5}, ".K"}}));
    auto other = std::static_pointer_cast<NotAsSleepyRat>(ActorFactory::newActor(A::NotAsSleepyRat, t.tile(10, 7)));
    t.act(other, [&] { other->takeTurn(); });
    EXPECT_EQ(t.at(10, 7), other);
    // The flag stays false, so a turn without the lure does not use up the one step.
    EXPECT_FALSE(other->moved);
}

TEST(NotAsSleepyRat, TheFirstPushHandsOverThePracticeSnowballAndNoLaterOne) {
    InputMode restore;
    Scenario s(".K . . . .");
    auto rat = std::static_pointer_cast<NotAsSleepyRat>(ActorFactory::newActor(A::NotAsSleepyRat, s.tile(1, 0)));
    auto hero = s.hero();
    s.bump(1, 0, Direction::E);
    EXPECT_EQ(s.at(2, 0), rat) << "the push itself";
    EXPECT_TRUE(rat->gaveSnowball);
    ASSERT_EQ(hero->skillArray.size(), 1u);
    EXPECT_EQ(hero->skillArray[0]->skillType, SkillType::Snowball) << "the practice Snowball reads Snowball";
    EXPECT_EQ(hero->skillArray[0]->getRemainingCooldown(), 0);
    const Strings hud = {"addSkill skill", "playHudFlashes Snowball", "setConversation conversation",
                         "advanceConversation"};
    Strings seen;
    // Keeping just the listed entries lets other calls come between them, while order and repeats
    // still count: a second "addSkill skill" would make seen longer than hud.
    for (const auto& c : s.services.calls())
        if (std::find(hud.begin(), hud.end(), c) != hud.end()) seen.push_back(c);
    EXPECT_EQ(seen, hud);
    EXPECT_NE(std::find(s.sounds().begin(), s.sounds().end(), "Learn_Spell"), s.sounds().end());
    ASSERT_TRUE(s.services.conversation);
    EXPECT_EQ(s.services.conversation->lines().front().getText(),
              TC::TutorialCutsceneReceiveSnowball.front().getText());
    EXPECT_EQ(s.services.conversation->requiredColor(), Configuration::SpotColor1);
    EXPECT_EQ(Registry::inputMode, Configuration::REQUIRED_HUD) << "set at once";

    // The first push logged its own addSkill, so the count of 0 below needs an empty log to start
    // from.
    s.clearLogs();
    s.bump(2, 0, Direction::E);
    EXPECT_EQ(s.at(3, 0), rat);
    EXPECT_EQ(hero->skillArray.size(), 1u);
    EXPECT_EQ(s.services.count("addSkill"), 0);
}

TEST(NotAsSleepyRat, ItsDeathStartsTheCooldownLessonAndGivesControlBackAfterFiveSeconds) {
    InputMode restore;
    // The lesson highlights (16, 11), the last tile of a board 17 by 12.
    Scenario s(board(17, 12, {{{0, 0}, ".K"}, {{2, 0}, "~"}}));
    auto rat = ActorFactory::newActor(A::NotAsSleepyRat, s.tile(1, 0));
    // Read afresh on each call, because the lesson sets the pointer and its end clears it. A copy
    // taken once would not follow those changes.
    const auto conversation = [&] { return s.services.conversation; };

    s.bump(1, 0, Direction::E);
    const double died = s.emptiedAt;   // the death gives the torch up
    EXPECT_TRUE(rat->isDead());
    EXPECT_EQ(Registry::inputMode, Configuration::CUTSCENE);
    ASSERT_TRUE(conversation());
    EXPECT_EQ(conversation()->lines().size(), TC::TutorialCutsceneSecondRatDead.size());
    // The first rat's lesson ends in GAME, this one in CUTSCENE, so reading it to the end does not
    // give control back. The delay tested below does.
    EXPECT_EQ(conversation()->endingMode(), Configuration::CUTSCENE);
    EXPECT_EQ(conversation()->highlightTile(), s.tile(16, 11));
    EXPECT_TRUE(s.messages().empty()) << "no message";
    EXPECT_EQ(s.services.count("addKill"), 0) << "no points";
    EXPECT_EQ(s.services.count("sortActorsInDisplayList"), 1);
    EXPECT_TRUE(s.game().torchHolders.empty());
    EXPECT_TRUE(std::find(s.level().listOfMonsters.begin(), s.level().listOfMonsters.end(), rat) ==
                s.level().listOfMonsters.end());

    // The bump may itself run the clock on after the death, so that time is taken off. Had 0.5 s
    // gone by, this would run 4.4 s and stop 4.9 s after the death.
    s.run(4.9 - (s.now() - died));
    EXPECT_EQ(s.services.count("becomeActive"), 0);
    EXPECT_EQ(Registry::inputMode, Configuration::CUTSCENE);
    // This goes from 4.9 to 5.1 s after the death, across the five-second mark.
    s.run(0.2);
    EXPECT_EQ(s.services.count("endConversation"), 1);
    EXPECT_EQ(s.services.count("becomeActive"), 1);
    EXPECT_EQ(Registry::inputMode, Configuration::GAME);
    EXPECT_FALSE(conversation()) << "the lesson ends if still running";
}
