// The introduction monsters on the scenario board and the manual clock: each member's scene from its
// waking to the release, the exit tile that skips it, the waking ranges, taps that count and taps that
// do not, a death or a conversation in the middle, a new level cutting it short, and the turn order
// of the members built on the jelly and the trickster.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "config/Configuration.h"
#include "core/KeltoSprite.h"
#include "game/monsters/MonsterSupport.h"
#include "behaviors/weightclasses/WeightClass.h"
#include "monsters/IntroMonsters.h"
#include "plat/Services.h"
#include "monsters/TutorialRats.h"
#include "skills/Skill.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

using namespace kelto;
using namespace kelto::test;

namespace {

using A = ActorType;
using TC = TextConversations;
using Strings = std::vector<std::string>;

/// The hero on (1, 1) and the member on (3, 1), two tiles off; the board beyond is land.
constexpr const char* kBoard = R"(
    . . . . . .
    . .K . . . .
    . . . . . .
)";

// Gives the first line of the conversation now set. It dereferences the services' conversation
// unchecked, so a test has to be sure there is one before calling it.
const Dialogue& lineOf(const Scenario& s) { return s.services.conversation->lines().front(); }

/// The calls of the scene's own services, in order, since the last clear.
Strings sceneCalls(const Scenario& s) {
    static const Strings names = {"becomeInactive", "becomeActive", "makeTapToContinueTextVisible",
                                  "makeTapToContinueTextInvisible", "endConversation", "playConversation",
                                  "addTouchListener", "removeTouchListener", "centerCamera"};
    Strings out;
    for (const auto& c : s.services.calls())
        for (const auto& n : names)
            if (c.rfind(n, 0) == 0) out.push_back(n);
    return out;
}

std::pair<float, float> camera(const Scenario& s) { return {s.level().spriteBitmap->x, s.level().spriteBitmap->y}; }

} // namespace

TEST(IntroMonsters, EachMemberIsItsRosterKindWithItsOwnKindAndScene) {
    struct Row {
        A kind;
        std::function<bool(const Monster&)> isBase;
        const std::vector<Dialogue>& meeting;
        const std::vector<Dialogue>& advice;
        // True where waking sets the skill to its full cooldown; false where the skill keeps the
        // cooldown it had while asleep.
        bool fullCooldownOnWaking;
    };
    const Row rows[] = {
        {A::IntroSlime, [](const Monster& m) { return dynamic_cast<const Slime*>(&m); }, TC::IntroSlimeMeeting,
         TC::IntroSlimeAdvice, false},
        {A::IntroTrickster, [](const Monster& m) { return dynamic_cast<const Trickster*>(&m); },
         TC::IntroTricksterMeeting, TC::IntroTricksterAdvice, true},
        {A::IntroFoxyMama, [](const Monster& m) { return dynamic_cast<const FoxyMama*>(&m); },
         TC::IntroFoxyMamaMeeting, TC::IntroFoxyMamaAdvice, true},
        {A::IntroBrute, [](const Monster& m) { return dynamic_cast<const Brute*>(&m); }, TC::IntroBruteMeeting,
         TC::IntroBruteAdvice, false},
        {A::IntroBat, [](const Monster& m) { return dynamic_cast<const Bat*>(&m); }, TC::IntroBatMeeting,
         TC::IntroBatAdvice, false},
        {A::IntroTroggle, [](const Monster& m) { return dynamic_cast<const Troggle*>(&m); }, TC::IntroTroggleMeeting,
         TC::IntroTroggleAdvice, false},
        {A::IntroLich, [](const Monster& m) { return dynamic_cast<const Lich*>(&m); }, TC::IntroLichMeeting,
         TC::IntroLichAdvice, true},
        {A::IntroCurseKid, [](const Monster& m) { return dynamic_cast<const CurseKid*>(&m); },
         TC::IntroCurseKidMeeting, TC::IntroCurseKidAdvice, true},
        {A::IntroLordVargas, [](const Monster& m) { return dynamic_cast<const LordVargas*>(&m); },
         TC::IntroLordVargasMeeting, TC::IntroLordVargasAdvice, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(name(r.kind));
        Scenario s(kBoard);
        // Input starts on, so the later check that it is off shows the scene's doing. The offset
        // (30, 5) is not zero, so the pan back has to restore the old place and not merely reset
        // it.
        s.services.active = true;
        s.level().spriteBitmap->x = 30;
        s.level().spriteBitmap->y = 5;
        auto m = make(s, r.kind, 3, 1, false);
        ASSERT_TRUE(m);
        EXPECT_TRUE(r.isBase(*m));
        EXPECT_EQ(m->actorType, r.kind);
        EXPECT_TRUE(m->isAsleep());

        // Waking: input frozen with the marker, a stun of one turn, the base's own waking.
        const int cooling = m->skill->getRemainingCooldown();
        m->wakeUp();
        EXPECT_FALSE(m->isAsleep());
        EXPECT_TRUE(m->stunned());
        EXPECT_EQ(m->skill->getRemainingCooldown(), r.fullCooldownOnWaking ? m->skill->maxCooldown : cooling);
        EXPECT_EQ(sceneCalls(s), (Strings{"becomeInactive", "makeTapToContinueTextVisible"}));
        EXPECT_TRUE(s.game().torchHolders.empty()) << "the scene holds no torch";

        // The pan: 2 s until the member stands where the hero stood (hero (1, 1) at (25, 43), the
        // member (3, 1) at (125, 43)).
        s.clearLogs();
        // The steps of 1.95 s and 0.1 s straddle the 2 s of the pan, so its end is checked from
        // both sides. The picture moves by 25 - 125 = -100, which takes x from 30 to -70; y stays,
        // since both stand at 43.
        s.run(1.95);
        EXPECT_TRUE(sceneCalls(s).empty());
        s.run(0.1);
        EXPECT_FLOAT_EQ(camera(s).first, -70);
        EXPECT_FLOAT_EQ(camera(s).second, 5);
        EXPECT_EQ(sceneCalls(s), (Strings{"endConversation", "addTouchListener", "playConversation"}));
        ASSERT_TRUE(s.services.conversation);
        EXPECT_EQ(lineOf(s).getText(), r.meeting.front().getText());
        EXPECT_EQ(lineOf(s).getSpeakerID(), r.meeting.front().getSpeakerID());
        EXPECT_EQ(s.services.conversation->endingMode(), Configuration::GAME);

        // The tap, the pan back, the second line and the release.
        s.clearLogs();
        // The tap starts the return pan, also 2 s long. Input stays off until it has ended, and
        // the advice is already playing when becomeActive is called.
        s.services.touch();
        s.run(1.95);
        EXPECT_FALSE(s.services.active);
        s.run(0.1);
        EXPECT_FLOAT_EQ(camera(s).first, 30);
        EXPECT_FLOAT_EQ(camera(s).second, 5);
        EXPECT_EQ(sceneCalls(s), (Strings{"removeTouchListener", "endConversation", "playConversation",
                                          "becomeActive", "centerCamera"}));
        EXPECT_EQ(lineOf(s).getText(), r.advice.front().getText());
        EXPECT_EQ(lineOf(s).getSpeakerID(), r.advice.front().getSpeakerID());
        EXPECT_TRUE(s.services.active);
    }
}

TEST(IntroMonsters, OnAnExitTileTheMemberIsOnlyStunnedAndWoken) {
    Scenario s(".K .x . .");
    s.services.active = true;
    // He has to stand on the exit before the member wakes. From (1, 0) he is two tiles from it, as
    // in the full scene, so the exit tile and not the distance accounts for the difference.
    s.hero()->leaveTileAndMoveToNewTile(s.tile(1, 0));
    s.hero()->adjustBitmap();
    auto m = make(s, A::IntroBrute, 3, 0, false);
    const auto before = camera(s);
    s.clearLogs();
    m->wakeUp();
    s.run(5);
    EXPECT_FALSE(m->isAsleep());
    EXPECT_TRUE(m->stunned());
    EXPECT_TRUE(sceneCalls(s).empty());
    EXPECT_TRUE(s.services.active);
    EXPECT_EQ(camera(s), before);
}

TEST(IntroMonsters, TheSummonerWakesAtFourTilesTheOthersOnlyNearer) {
    // The hero on (0, 1); members at exactly four tiles and at three.
    Scenario s(". . . . . .\n.K . . . . .");
    auto vargas = make(s, A::IntroLordVargas, 4, 1, false);
    auto slime = make(s, A::IntroSlime, 3, 0, false);
    // Distance adds columns and rows: (4, 1) is 4 + 0 from (0, 1) and (3, 0) is 3 + 1, so both
    // members stand at exactly 4 and their kinds decide who wakes.
    ASSERT_EQ(distanceToHero(*vargas), 4);
    ASSERT_EQ(distanceToHero(*slime), 4);
    s.hero()->checkSleepingActors();
    EXPECT_FALSE(vargas->isAsleep());
    EXPECT_TRUE(slime->isAsleep());
    auto near = make(s, A::IntroSlime, 3, 1, false);
    s.hero()->checkSleepingActors();
    EXPECT_FALSE(near->isAsleep());
    EXPECT_TRUE(slime->isAsleep());
    // One call each for the summoner and the near slime. The second check finds the summoner
    // already awake and must not start its scene again.
    EXPECT_EQ(s.services.count("becomeInactive"), 2) << "each woken member plays its scene";
    s.run(20);
}

TEST(IntroMonsters, OnlyABeginningTouchAfterTheFirstLineHasStartedTurnsTheCameraBack) {
    Scenario s(kBoard);
    auto m = make(s, A::IntroLich, 3, 1, false);
    m->wakeUp();
    s.run(1);
    s.services.touch();
    EXPECT_EQ(s.services.touchListeners(), 0u) << "no one listens during the first pan";
    s.run(1.05);
    ASSERT_EQ(s.services.touchListeners(), 1u);
    const auto there = camera(s);
    s.services.touch(false);
    // This is longer than the pan back, so a moving touch taken for a tap would by now have
    // shifted the camera and turned input on.
    s.run(2.5);
    EXPECT_EQ(camera(s), there) << "a moving touch does nothing";
    EXPECT_FALSE(s.services.active);
    s.services.touch();
    s.run(2.05);
    EXPECT_TRUE(s.services.active);
}

TEST(IntroMonsters, ADeathOrAConversationInTheMiddleDoesNotStopTheScene) {
    Scenario s(kBoard);
    auto m = make(s, A::IntroBat, 3, 1, false);
    m->wakeUp();
    s.run(0.5);
    // It dies 0.5 s into the first pan. The scene runs on the clock and does not need its member
    // alive: at 0.5 + 1.6 = 2.1 s it listens for the tap.
    m->die();
    EXPECT_TRUE(m->isDead());
    s.run(1.6);
    ASSERT_EQ(s.services.touchListeners(), 1u) << "the first line still plays";
    s.services.touch();
    s.run(1);
    // Another conversation starts while the camera glides back: the second line replaces it.
    auto other = std::make_shared<Conversation>(TC::Level1OpeningCutscene, Configuration::GAME);
    // Set straight on the services, 1 s into the pan back, so the scene is not told of it. At 2.05
    // s after the tap the advice must stand in its place.
    s.services.conversation = other;
    s.run(1.05);
    ASSERT_TRUE(s.services.conversation);
    EXPECT_EQ(lineOf(s).getText(), TC::IntroBatAdvice.front().getText());
    EXPECT_TRUE(s.services.active);
}

TEST(IntroMonsters, ANewLevelCutsTheSceneShortWithTheHudActiveAndNoListenerLeft) {
    for (double cutAt : {1.0, 3.0, 5.0}) {
        SCOPED_TRACE(cutAt);
        Scenario s(kBoard);
        auto m = make(s, A::IntroCurseKid, 3, 1, false);
        m->wakeUp();
        s.run(cutAt);
        // The argument tells a beginning touch from a moving one: at 3 s it is false, so the scene
        // keeps waiting with its listener; at 5 s it is true and the pan back begins. At 1 s no
        // touch is sent.
        if (cutAt > 2) s.services.touch(cutAt > 4);   // waiting for the tap at 3 s, panning back at 5 s
        ASSERT_FALSE(s.services.active);
        s.clearLogs();
        // Making a Level is what ends the running scene; the test makes no other call for it. The
        // logs were cleared just before, so the counts below leave out the scene's earlier calls.
        auto next = std::make_shared<Level>();
        EXPECT_TRUE(s.services.active);
        EXPECT_EQ(s.services.touchListeners(), 0u);
        // The marker shows only until the first line; a cut during the first pan hides it.
        EXPECT_EQ(s.services.count("makeTapToContinueTextInvisible"), cutAt < 2 ? 1 : 0);
        // Longer than either pan: a step left on the clock, or a listener still answering the
        // touch, could raise the becomeActive count above 1.
        s.run(5);
        s.services.touch();
        EXPECT_EQ(s.services.count("becomeActive"), 1) << "closed once, and nothing runs later";
    }
}

TEST(IntroMonsters, TheJellyAndTricksterMembersTakeTheirTurnsByDistanceAlone) {
    Scenario s(". . . . . . . .\n.K . . . . . . .");
    make(s, A::Trickster, 6, 1);
    make(s, A::IntroTrickster, 1, 0);
    make(s, A::IntroSlime, 5, 1);
    make(s, A::Slime, 7, 1);
    make(s, A::Rat, 3, 1);
    s.game().addMonstersToTurnList();
    Strings order;
    const auto& list = s.level().listOfMonstersToTakeTurn;
    // Read from the back, the list gives the order of acting. The plain slime comes first from 7
    // tiles away, while the intro slime at 5 stands behind the rat at 3, so it does not share the
    // plain slime's precedence. After the slime the distances run 2, 3, 5, 6.
    for (auto it = list.rbegin(); it != list.rend(); ++it) order.push_back(name((*it)->actorType));
    EXPECT_EQ(order, (Strings{"Slime", "IntroTrickster", "Rat", "IntroSlime", "Trickster"}));
}

TEST(Tutorial2Rat, ARatThatNeverTakesTheRareLookAndDiesIntoTheNextLesson) {
    const int difficulty = Registry::difficulty;
    Registry::difficulty = Configuration::TUTORIAL;
    Scenario s(". .K . . ~");
    // Find a draw that gives an ordinary rat the rare look, then make the tutorial rat on it.
    constexpr unsigned kSeed = 11;
    // Counts the draws that miss, then seeds again and throws away as many, so that the next draw
    // is the hit. If the third draw were the first to hit, before would be 2 and two draws would
    // be discarded.
    plat::Random::seed(kSeed);
    int before = 0;
    while (!Rat::takesRareLook(plat::Random::next(), Configuration::TUTORIAL)) ++before;
    plat::Random::seed(kSeed);
    for (int i = 0; i < before; ++i) plat::Random::next();
    auto rat = make<Rat>(s, A::Tutorial2Rat, 2, 0);
    EXPECT_FALSE(rat->isAZarizeVizari);
    EXPECT_EQ(clipName(*rat, "default"), "Rat");
    EXPECT_EQ(typeid(*rat->weightClassObject), typeid(Lightweight));
    // Made after the tutorial rat from the same sequence, so it gets the look only if the tutorial
    // rat left that draw untouched.
    auto ordinary = make<Rat>(s, A::Rat, 0, 0);
    EXPECT_TRUE(ordinary->isAZarizeVizari) << "the rare draw was still there for an ordinary rat";

    EXPECT_EQ(rat->properName, "Rat");
    // The rat goes from (2, 0) to (3, 0), and the second bump puts it into the water on (4, 0).
    // Its death is what opens the next lesson's conversation.
    s.bump(2, 0, Direction::E);
    EXPECT_EQ(s.at(3, 0), rat) << "bumped like any rat";
    s.bump(3, 0, Direction::E);
    EXPECT_TRUE(rat->isDead()) << "and drowned";
    ASSERT_TRUE(s.services.conversation);
    EXPECT_EQ(lineOf(s).getText(), TC::Tutorial2_8.front().getText());
    EXPECT_EQ(Registry::inputMode, Configuration::GAME) << "play input stays on while the mentor talks";
    EXPECT_TRUE(s.messages().empty());
    Registry::difficulty = difficulty;
}
