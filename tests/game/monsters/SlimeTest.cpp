// Jellies on the scenario harness: the shove and when it is held back, the flattening after a bump,
// the springboard, the flat time, Charles the Slime, and the tutorial jelly's lessons.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "config/Configuration.h"
#include "game/monsters/MonsterSupport.h"
#include "game/playercharacters/HeroSupport.h"
#include "monsters/Slime.h"
#include "plat/Services.h"
#include "skills/Skill.h"
#include "support/CountOf.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

using namespace kelto;
using namespace kelto::test;

TEST(SlimeShove, TheHeroIsShovedOnlyWhenHeCanBeMovedAndIsNeitherFrozenNorAnAbomination) {
    struct Row {
        const char* name;
        const char* board;   // the hero at (1, 0), the jelly at (2, 0)
        bool abomination, cooling;
        bool shoved;
    };
    const Row rows[] = {
        {"room behind him", ". .K .J", false, false, true},
        {"a wall behind him", "# .K .J", false, false, false},
        {"a wall behind him, on a vortex", "# .vK .J .", false, false, true},
        {"an actor behind him", ".R .K .J", false, false, false},
        {"frozen", ". .K* .J", false, false, false},
        {"an Abomination", ". .K .J", true, false, false},
        {"the shove cooling", ". .K .J", false, true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.board);
        auto jelly = at<Slime>(s, 2, 0);
        if (r.abomination) s.hero()->addEffect(StatusType::Abomination, 3);
        if (r.cooling) jelly->skill->exhaust();
        EXPECT_EQ(monsterTurn(s, *jelly), 1) << "the torch goes once, through the hero when shoved";
        EXPECT_EQ(where(*jelly), "2,0") << "it never moves beside him";
        if (!r.cooling) {
            EXPECT_EQ(jelly->facing, Direction::W);
        }
        const auto m = s.messages();
        EXPECT_EQ(countOf(m, "Jelly shoves Kelto"), r.shoved ? 1 : 0);
        if (r.shoved) {
            EXPECT_EQ(jelly->skill->getRemainingCooldown(), 5);
        } else {
            EXPECT_EQ(where(*s.hero()), "1,0");
        }
    }
}

TEST(SlimeFlattening, ABumpedJellyFlattensWhereThePushEndsAndLiesFlatFourUpkeeps) {
    struct Row {
        const char* name;
        const char* before;
        const char* after;
        bool flattened;
    };
    const Row rows[] = {
        {"a free tile behind", ".K .J . .", ".K . .s .", true},
        {"an actor behind", ".K .J .R", ".K .s .R", true},
        {"a wall behind", ".K .J #", ".K .s #", true},
        {"open water behind", ".K .J ~", ".K . ~m", false},
        {"frozen", ".K .J* . .", ".K . .J* .", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.before);
        s.bump(1, 0, Direction::E);
        EXPECT_EQ(s.emptied, 1) << "the monster turn goes on";
        EXPECT_EQ(s.board(), Scenario::normalize(r.after));
        const auto sounds = s.sounds();
        EXPECT_EQ(countOf(sounds, "SlimeFlatten"), r.flattened ? 1 : 0);
    }

    Scenario s(".K .J . .");
    s.bump(1, 0, Direction::E);
    auto jelly = at<Slime>(s, 2, 0);
    ASSERT_TRUE(jelly && jelly->flattened);
    EXPECT_DOUBLE_EQ(jelly->getDisplayOrderValue(), 0.409);
    EXPECT_EQ(jelly->currentClip, "flattened");
    for (int upkeep = 1; upkeep <= 3; ++upkeep) {
        s.turnUpkeep();
        EXPECT_TRUE(jelly->flattened) << "upkeep " << upkeep;
        EXPECT_EQ(monsterTurn(s, *jelly), 1) << "a flat jelly loses its turn";
    }
    s.turnUpkeep();
    EXPECT_FALSE(jelly->flattened);
    EXPECT_EQ(s.board(), Scenario::normalize(".K . .J ."));
    EXPECT_DOUBLE_EQ(jelly->getDisplayOrderValue(), 0.5);
    EXPECT_EQ(jelly->currentClip, "default");
}

TEST(SlimeFlattening, ABumpThatLeavesTheJellyWhereItStandsLeavesNoFlatteningForLater) {
    // Frozen and boxed in, it cannot flatten: its next walk must end standing.
    Scenario s(".K .J* .R\n. . . .");
    auto jelly = at<Slime>(s, 1, 0);
    s.bump(1, 0, Direction::E);
    EXPECT_FALSE(jelly->heldFunction);
    jelly->removeEffect(StatusType::Frozen);
    s.game().torchHolders.clear();
    EXPECT_EQ(monsterTurn(s, *jelly), 1);
    EXPECT_FALSE(jelly->flattened);
}

TEST(SlimeSpringboard, WhatLandsOnAFlatJellyIsLaunchedTwoTilesAndTheJellyStandsUp) {
    struct Row {
        const char* name;
        const char* before;
        int mover;   // column of the actor that walks east onto the jelly at (1, 0)
        const char* after;
    };
    const Row rows[] = {
        {"the hero", ".K .s . . .", 0, ". .J . .K ."},
        {"a rat", ".R .s . . . .K", 0, ". .J . .R . .K"},
        {"a yeti kills it", ".Y .s . . . .K", 0, ". .fY . . . .K"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.before);
        auto jelly = at<Slime>(s, 1, 0);
        if (s.hero()->getCoordinates().ix() == r.mover) {
            tapHero(s, Direction::E);
        } else {
            auto walker = at(s, r.mover, 0);
            if (auto yeti = std::dynamic_pointer_cast<Monster>(walker); yeti && yeti->isOfType(ActorType::Yeti))
                s.turnUpkeep(), monsterTurn(s, *yeti);   // its first turn is a rest
            EXPECT_EQ(monsterTurn(s, *walker), 1);
        }
        EXPECT_EQ(s.board(), Scenario::normalize(r.after));
        if (!jelly->isDead()) {
            EXPECT_TRUE(jelly->stunned()) << "it loses its next turn";
            EXPECT_EQ(monsterTurn(s, *jelly), 1);
            EXPECT_EQ(where(*jelly), "1,0");
        }
    }
}

TEST(SlimeSpringboard, WhoLandsOnAFlatJellyWithoutBeingLaunchedStandsInTheTilesSlot) {
    {
        // A wall beside the jelly turns the launch back; a squid throws the rat onto the jelly again,
        // which launches no one twice in a turn: the rat's landing ends on the jelly's tile.
        Scenario s("~q .R .s #");
        auto rat = s.at(1, 0);
        s.act(rat, [&] { rat->moveInDirection(Direction::E, Actor::PASS_WHEN_CLEAR); });
        EXPECT_EQ(s.board(), Scenario::normalize("~q . .sR #"));
        EXPECT_EQ(s.at(2, 0), rat);
    }
    {
        // An actor that jellies do not launch lands on one and stays there.
        Scenario s(".G:E . .s .");
        auto king = s.at(0, 0);
        s.act(king, [&] { king->getBounced(); });
        EXPECT_EQ(s.board(), Scenario::normalize(". . .sG ."));
        EXPECT_EQ(s.at(2, 0), king);
    }
}

TEST(SlimeSpringboard, AJellyWhoseTileIsTakenStaysFlatUntilTheTileIsClear) {
    Scenario s(".sK . .\n. . .");
    auto jelly = s.tile(0, 0)->getSlime();
    ASSERT_TRUE(jelly);
    for (int upkeep = 1; upkeep <= 6; ++upkeep) s.turnUpkeep();
    EXPECT_TRUE(jelly->flattened) << "the hero stands on it";
    EXPECT_EQ(jelly->slimeTimer, 1);
    tapHero(s, Direction::E);
    s.turnUpkeep();
    EXPECT_FALSE(jelly->flattened);
    EXPECT_EQ(s.at(0, 0), jelly);
}

TEST(Charles, ShovesTwoTilesNeverFlattensAndRunsFasterAfterLoading) {
    Scenario s(". . .K .S . .");
    auto charles = at(s, 3, 0);
    EXPECT_EQ(monsterTurn(s, *charles), 1);
    EXPECT_EQ(where(*s.hero()), "0,0");
    EXPECT_EQ(charles->skill->getRemainingCooldown(), 2);
    EXPECT_TRUE(s.messages().empty()) << "no system message for his shove";

    s.bump(3, 0, Direction::E);
    EXPECT_EQ(where(*charles), "4,0");
    EXPECT_EQ(s.at(4, 0), charles) << "standing, not flat";
    const auto sounds = s.sounds();
    EXPECT_EQ(countOf(sounds, "SlimeFlatten"), 0);
    EXPECT_EQ(charles->properName, "Charles The Slime");

    EXPECT_DOUBLE_EQ(clipFps(*charles, "default"), 6.5);
    auto back = reload(*charles);
    EXPECT_DOUBLE_EQ(clipFps(*back, "default"), 7);
    EXPECT_DOUBLE_EQ(back->movieClips->at("default")->frameDuration(0), 1.0 / 7);
}

TEST(Charles, TheMentorRemarksNowAndThenOnWakingShovingAndDying) {
    struct Event {
        const char* name;
        const std::vector<Dialogue>* line;
        std::function<void(Scenario&, Monster&)> run;
    };
    const Event events[] = {
        {"waking", &TextConversations::CharlesHello,
         [](Scenario&, Monster& c) {
             c.awake = false;
             c.wakeUp();
         }},
        {"shoving", &TextConversations::CharlesPraise, [](Scenario& s, Monster& c) { monsterTurn(s, c); }},
        {"dying", &TextConversations::CharlesLament, [](Scenario&, Monster& c) { c.takeDamage(1); }},
    };
    for (const Event& e : events) {
        SCOPED_TRACE(e.name);
        int remarks = 0;
        for (uint64_t seed = 1; seed <= 100; ++seed) {
            Scenario s(". . .K .S");
            auto charles = at(s, 3, 0);
            plat::Random::seed(seed);
            e.run(s, *charles);
            if (!s.services.conversation) continue;
            ++remarks;
            ASSERT_EQ(s.services.conversation->lines().size(), 1u);
            EXPECT_EQ(s.services.conversation->lines()[0].getText(), (*e.line)[0].getText());
        }
        EXPECT_GT(remarks, 5);
        EXPECT_LT(remarks, 40) << "about one in five";
    }
}

namespace {

/// Land over rows 6 to 10 and columns 4 to 11, as the second tutorial's floor around its start.
std::string tutorialFloor() {
    std::string text;
    for (int y = 0; y <= 10; ++y) {
        for (int x = 0; x <= 11; ++x) text += (y >= 6 && x >= 4) ? ". " : "~ ";
        text += "\n";
    }
    return text;
}

int pillarsOn(Scenario& s, int x, int y) {
    int n = 0;
    for (const auto& m : s.level().listOfMonsters)
        if (m->isOfType(ActorType::Pillar) && m->getTile() == s.tile(x, y)) ++n;
    return n;
}

} // namespace

TEST(TutorialSlime, ItsShoveLeavesOneHiddenPillarOnTheStartHoweverOftenItShoves) {
    Scenario s(tutorialFloor());
    auto hero = ActorFactory::newActor(ActorType::KELTO, s.tile(7, 8));
    auto jelly = make<Slime>(s, ActorType::TutorialSlime, 8, 8);
    EXPECT_EQ(monsterTurn(s, *jelly), 1);
    EXPECT_EQ(where(*hero), "6,8");
    EXPECT_EQ(pillarsOn(s, 6, 8), 1);
    auto pillar = s.at(6, 8);
    ASSERT_TRUE(pillar && pillar->isOfType(ActorType::Pillar));
    EXPECT_FALSE(pillar->sprite()->visible);

    // The hero steps back beside it: later shoves, cooling or not, add no second pillar.
    hero->leaveTileAndMoveToNewTile(s.tile(7, 8));
    for (int turn = 0; turn < 3; ++turn) {
        jelly->skill->resetCooldown();
        monsterTurn(s, *jelly);
        hero->leaveTileAndMoveToNewTile(s.tile(7, 8));
    }
    EXPECT_EQ(pillarsOn(s, 6, 8), 1);
}

TEST(TutorialSlime, ItsBumpStartsTheSpringboardLessonAndALandingTakesTheHighlightAway) {
    Scenario s(tutorialFloor());
    ActorFactory::newActor(ActorType::KELTO, s.tile(7, 8));
    auto jelly = make<Slime>(s, ActorType::TutorialSlime, 8, 8);
    s.bump(8, 8, Direction::E);
    EXPECT_TRUE(jelly->flattened);
    EXPECT_EQ(where(*jelly), "9,8");
    EXPECT_EQ(Registry::inputMode, Configuration::CUTSCENE);
    auto lesson = s.services.conversation;
    ASSERT_TRUE(lesson);
    EXPECT_EQ(lesson->lines().size(), TextConversations::Tutorial2_3.size());
    EXPECT_EQ(lesson->endingMode(), Configuration::REQUIRED_DIRECTION);
    EXPECT_EQ(lesson->requiredColor(), Configuration::EColor);
    EXPECT_EQ(lesson->highlightTile(), s.tile(9, 8));
    EXPECT_EQ(s.services.count("advanceConversation"), 1);

    // The lesson's end lights the tile; the hero walks east onto the jelly and the light goes.
    lesson->highlightTile()->addHighlight();
    s.services.endConversation();
    Registry::inputMode = Configuration::GAME;
    tapHero(s, Direction::E);
    ASSERT_TRUE(s.tile(9, 8)->highlight.lock());
    tapHero(s, Direction::E);
    EXPECT_FALSE(s.tile(9, 8)->highlight.lock());
    EXPECT_EQ(where(*s.hero()), "11,8") << "launched two tiles on";
}

TEST(SlimeSpringboard, AMonsterThatStepsOnWhileTheLaunchedOneDiesAtTakeOffKeepsItsPlace) {
    // The rat launched west burns to death on the flame as it takes off; its death hands the turn to
    // the next rat, which steps onto the jelly's tile before the launch call has returned.
    Scenario s(R"(
        . . . . .
        .K .h ~ .s .R
        ~ ~ ~ .R
    )");
    auto jelly = at<Slime>(s, 3, 1);
    auto first = s.at(4, 1);
    auto second = at(s, 3, 2);
    const auto engine = s.game().onTorchListEmpty;
    bool secondActed = false;
    s.game().onTorchListEmpty = [&] {
        engine();
        if (secondActed) return;
        secondActed = true;
        second->nowTakingTurn();
        second->takeTurn();
    };
    s.act(first, [&] { first->moveInDirection(Direction::W, Actor::PASS_WHEN_CLEAR); });
    ASSERT_TRUE(secondActed);
    EXPECT_TRUE(first->isDead());
    // The jelly lay flat under the second rat's step and launched it on; it stands up behind it.
    EXPECT_EQ(s.board(), Scenario::normalize(R"(
        . . . .R .
        .K . ~ .J .
        ~ ~ ~ .
    )"));
    EXPECT_EQ(s.at(3, 0), second);
    EXPECT_EQ(s.at(3, 1), jelly);
    EXPECT_FALSE(jelly->flattened);
}

TEST(SlimeFlattening, AJellyBumpedOntoAFlatJellyThatCannotLaunchItStaysStandingAndLeavesTheSlotToTheOther) {
    // The flat jelly launches the bumped one east, a wall right ahead turns the launch back, and the
    // bump's flattening comes due while both are on one tile that has a single slime slot.
    Scenario s(". .K .J .s #");
    auto bumped = at<Slime>(s, 2, 0);
    auto flat = s.tile(3, 0)->getSlime();
    ASSERT_TRUE(bumped && flat);
    tapHero(s, Direction::E);
    s.run(3);
    EXPECT_EQ(s.board(), Scenario::normalize(".J .K . .s #"));
    EXPECT_EQ(s.tile(3, 0)->getSlime(), flat);
    EXPECT_TRUE(flat->flattened);
    EXPECT_EQ(s.at(0, 0), bumped);
    EXPECT_FALSE(bumped->flattened);
}
