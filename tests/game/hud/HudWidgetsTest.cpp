// The HUD's widgets on their own, on the scenario harness and the manual clock:
// the barrier orb, the segment bar, the bonus digit, the objective banner and
// the portraits.
#include <gtest/gtest.h>

#include <set>

#include "game/playercharacters/HeroSupport.h"
#include "hud/BonusPointNumber.h"
#include "hud/HealthBall.h"
#include "hud/ObjectiveText.h"
#include "hud/Portrait.h"
#include "hud/SegmentIndicator.h"
#include "plat/Tween.h"
#include "text/KeltoTextField.h"
#include "texts/TextConversations.h"

using namespace kelto;
using namespace kelto::test;

namespace {

// Lists the direct children in list order, so comparing with an exact list also checks what lies
// above what, and that nothing else is left on the sprite.
std::vector<std::string> childNames(const plat::Sprite& sprite) {
    std::vector<std::string> names;
    for (const auto& c : sprite.children()) names.push_back(c->name);
    return names;
}

// Reads each pip's own visible flag and collects its index, counted from 0: a bar of one segment
// gives {0}.
std::set<int> litPips(const SegmentIndicator& bar) {
    std::set<int> lit;
    for (int i = 0; i < SegmentIndicator::kPips; ++i)
        if (bar.allPips[static_cast<std::size_t>(i)]->visible) lit.insert(i);
    return lit;
}

// Both ends are included: range(1, 8) holds eight pips. With from above to the set is empty.
std::set<int> range(int from, int to) {
    std::set<int> r;
    for (int i = from; i <= to; ++i) r.insert(i);
    return r;
}

} // namespace

// Outside the form the barrier picks both frames; in the form the turns left pick them, but the
// barrier still decides whether there is a flash. The two fallbacks differ: with nine turns the
// orb falls to frame 00 and the flash to 01. A barrier of 9 also gives orb 00, yet no flash.
TEST(HealthBall, FramesByBarrierAndForm) {
    struct Row {
        const char* name;
        int hp;
        int abominationTurns;   // 0: not in the form
        const char* orb;
        const char* flash;      // nullptr: no flash
    };
    const Row rows[] = {
        {"full barrier", 7, 0, "hud_healthball_07", nullptr},
        {"three points", 3, 0, "hud_healthball_03", "hud_healthballflash_03"},
        {"none left", 0, 0, "hud_healthball_00", "hud_healthballflash_00"},
        {"outside the range", 9, 0, "hud_healthball_00", nullptr},
        {"the form at full barrier", 7, 4, "hud_abomhealth_04", nullptr},
        {"the form below full barrier", 5, 4, "hud_abomhealth_04", "hud_abomhealthflash_04"},
        {"the form with more than seven turns", 2, 9, "hud_abomhealth_00", "hud_abomhealthflash_01"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // A new scenario for each row, so that an Abomination effect from one row can't reach the
        // next.
        Scenario s(".K");
        auto hero = s.hero();
        hero->hp = r.hp;
        if (r.abominationTurns) hero->addEffect(StatusType::Abomination, r.abominationTurns);
        auto orb = std::make_shared<HealthBall>();
        orb->play();
        orb->playFlashHealth();
        EXPECT_EQ(childNames(*orb), r.flash ? Strings({r.orb, r.flash}) : Strings({r.orb}));
    }
}

// A map without a K has no hero to read, and the orb must take the full frame instead of failing.
TEST(HealthBall, WithoutAHeroTheOrbIsFullAndNeverFlashes) {
    Scenario s(".");
    auto orb = std::make_shared<HealthBall>();
    orb->play();
    orb->playFlashHealth();
    EXPECT_EQ(childNames(*orb), Strings({"hud_healthball_07"}));
}

// On the test's clock the first flash runs from 0 to 2.2 s and the second from 1.0 to 3.2 s. The
// checks fall at 1.0, 2.25 and 3.25 s, so each flash is seen to end by its own start time.
TEST(HealthBall, EachFlashFadesOverTwoPointTwoSecondsAndLeavesByItself) {
    Scenario s(".K");
    auto hero = s.hero();
    auto orb = std::make_shared<HealthBall>();
    hero->hp = 5;
    orb->play();
    orb->playFlashHealth();
    // The orb's flashHealth points to the newest flash only. This copy keeps the first one
    // reachable after the next call replaces it.
    auto first = orb->flashHealth;
    s.run(1.0);
    hero->hp = 3;   // a thrown hero loses two points in two refreshes
    orb->play();
    orb->playFlashHealth();
    auto second = orb->flashHealth;
    // The second play() swaps the orb's picture and puts the new one above the fading flash; the
    // old 05 picture is gone, while both flashes are still there.
    EXPECT_EQ(childNames(*orb), Strings({"hud_healthballflash_05", "hud_healthball_03", "hud_healthballflash_03"}));
    EXPECT_GT(first->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(second->alpha(), 1.0f);
    s.run(1.25);   // the first flash's 2.2 s are over
    EXPECT_EQ(orb->getChildIndex(first.get()), -1);
    EXPECT_NE(orb->getChildIndex(second.get()), -1);
    s.run(1.0);
    EXPECT_EQ(childNames(*orb), Strings({"hud_healthball_03"}));
}

// The rows sit on the edges of the bands: 0 to 1, 2 to 9, 10 to 13 and 14 to 15. A count lights
// the pips from its band's first one up to index count - 1, and the lower bands go dark: 10 lights
// pip 9 alone.
TEST(SegmentIndicator, OnlyTheBandOfTheCountIsLit) {
    struct Row {
        int segments;
        std::set<int> lit;
        int band;
    };
    const Row rows[] = {
        {0, {}, 1},          {1, {0}, 1},          {2, {1}, 2},           {9, range(1, 8), 2},
        {10, {9}, 3},        {13, range(9, 12), 3}, {14, {13}, 4},         {15, {13, 14}, 4},
    };
    Scenario s(".");
    for (const Row& r : rows) {
        auto bar = std::make_shared<SegmentIndicator>(r.segments);
        // Takes effect at once, with no walk: no time is run before the checks.
        bar->setSegments(r.segments);
        EXPECT_EQ(litPips(*bar), r.lit) << r.segments;
        EXPECT_EQ(bar->getFakeBonusPoints(), r.band) << r.segments;
    }
}

TEST(SegmentIndicator, WalksOneSegmentPerStepAndReportsTheBandItShows) {
    Scenario s(".");
    std::vector<int> shown;
    // Declared before it is made because the callback reads it through a reference. The
    // constructor must not call the callback, since the pointer is still null then.
    std::shared_ptr<SegmentIndicator> bar;
    bar = std::make_shared<SegmentIndicator>(9, [&] { shown.push_back(bar->getFakeBonusPoints()); });
    bar->setSegments(9);
    bar->newSegmentsTarget(14);
    std::vector<int> counts;
    // Five steps lead from 9 to 14. The sixth shows that the bar stops at its target while the
    // callback still comes.
    for (int step = 0; step < 6; ++step) {
        s.run(0.15);
        counts.push_back(bar->displayedSegments);
    }
    EXPECT_EQ(counts, (std::vector<int>{10, 11, 12, 13, 14, 14}));
    // The callback comes after the count has changed: the step to 10 already reports band 3, the
    // step to 14 band 4. Exactly six entries also mean that neither the constructor nor
    // setSegments called it.
    EXPECT_EQ(shown, (std::vector<int>{3, 3, 3, 3, 4, 4})) << "the digit is set at every step";
    EXPECT_EQ(litPips(*bar), std::set<int>{13});

    // A new target during a walk turns it at the next step; a drain to 9 lights every blue pip.
    bar->newSegmentsTarget(12);
    // One step goes from 14 to 13 before the target drops to 9; four of the next five steps reach
    // 9 and the last leaves it there.
    s.run(0.15);
    bar->newSegmentsTarget(9);
    s.run(0.15 * 5);
    EXPECT_EQ(bar->displayedSegments, 9);
    EXPECT_EQ(litPips(*bar), range(1, 8));
    EXPECT_EQ(shown.back(), 2);
}

TEST(SegmentIndicator, AResetStopsTheBarAndKicksNeverDoubleItsPace) {
    Scenario s(".");
    auto bar = std::make_shared<SegmentIndicator>(2);
    bar->setSegments(2);
    // The reset drops the pending step. A new target is only stored and starts no chain, but it is
    // kept: the later kicks walk towards this 12.
    plat::Tweener::reset();
    bar->newSegmentsTarget(12);
    s.run(1.0);
    EXPECT_EQ(bar->displayedSegments, 2) << "after a reset without a kick the bar stands still";
    EXPECT_EQ(litPips(*bar), std::set<int>{1});

    // A new board and its builder both kick after the same reset: one chain, one step per 0.15 s.
    bar->kickStart();
    bar->kickStart();
    // Four steps from 2 give 6; two chains side by side would have reached 10. The extra 0.01 s
    // keeps rounding from holding back the last step.
    s.run(0.15 * 4 + 0.01);
    EXPECT_EQ(bar->displayedSegments, 6);
    plat::Tweener::reset();
    bar->kickStart();
    s.run(0.15 * 2 + 0.01);
    EXPECT_EQ(bar->displayedSegments, 8) << "the kick right after a reset always starts a chain";
}

// One digit goes through all rows, so each number replaces the one before. The -1 for "none shown"
// is only the state at the start: giving -1 shows 0.
TEST(BonusPointNumber, ShowsOneDigitAndZeroForAnyOtherNumber) {
    Scenario s(".");
    BonusPointNumber digit;
    EXPECT_EQ(digit.visibleNumber(), -1) << "all hidden at first";
    const std::pair<int, int> rows[] = {{3, 3}, {0, 0}, {4, 4}, {7, 0}, {-1, 0}};
    for (auto [given, shown] : rows) {
        digit.setVisibleNumber(given);
        EXPECT_EQ(digit.visibleNumber(), shown) << given;
    }
}

TEST(ObjectiveText, FadesInAfterItsDelayAndSinksAwaySixSecondsLater) {
    Scenario s(".");
    auto hud = std::make_shared<plat::Sprite>();
    // The last argument moves every part down by 44; the delay of 2 s counts from play().
    auto banner = std::make_shared<ObjectiveText>("OBJECTIVE:\nBump the Jelly\ninto the water.", 2, 44);
    hud->addChild(banner);
    banner->play();
    EXPECT_EQ(Registry::currentObjective, banner->text) << "the objective is set at once";
    EXPECT_FALSE(banner->touchable);
    s.run(1.9);
    EXPECT_FLOAT_EQ(banner->textField->alpha(), 0.0f);
    EXPECT_TRUE(s.sounds().empty());
    // Now at 2.6 s: the delay is over and the fade-in complete. The backing quad stops at 0.4, so
    // what lies behind still shows through.
    s.run(0.2 + 0.5);
    EXPECT_EQ(s.sounds(), Strings({"objective"}));
    EXPECT_FLOAT_EQ(banner->textField->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(banner->shadowText->alpha(), 1.0f);
    EXPECT_NEAR(banner->quad->alpha(), 0.4f, 1e-4);
    EXPECT_FLOAT_EQ(banner->quad->x, 67);
    EXPECT_FLOAT_EQ(banner->quad->y, 134 + 44);
    EXPECT_FLOAT_EQ(banner->textField->x, 61);
    EXPECT_FLOAT_EQ(banner->textField->y, 143 + 44 - 5);
    EXPECT_FLOAT_EQ(banner->shadowText->x, 62);
    EXPECT_FLOAT_EQ(banner->shadowText->y, 144 + 44 - 5);
    s.run(8.0 - 2.6 - 0.1);   // just before 2 + 6 s
    EXPECT_FLOAT_EQ(banner->textField->alpha(), 1.0f);
    // 8.5 s, midway through the last second, in which the banner sinks; the next run ends at 9.1
    // s, just past its removal.
    s.run(0.6);
    EXPECT_GT(banner->textField->y, 143 + 44 - 5);
    EXPECT_EQ(banner->parent(), hud.get()) << "still sinking";
    s.run(0.6);
    EXPECT_EQ(banner->parent(), nullptr) << "gone at delay + 7 s";
    EXPECT_TRUE(banner->disposed());
    EXPECT_EQ(Registry::currentObjective, banner->text) << "the objective stays until it is cleared";
}

TEST(ObjectiveText, EmptyTextShowsNothingAndTwoBannersKeepTheirOwnTimes) {
    Scenario s(".");
    auto hud = std::make_shared<plat::Sprite>();
    Registry::currentObjective = "old";
    auto none = std::make_shared<ObjectiveText>("", 0);
    hud->addChild(none);
    none->play();
    // Even an empty text replaces the old objective. Without a fade there is also no removal, so
    // the banner stays a child of the HUD until someone takes it off.
    EXPECT_EQ(Registry::currentObjective, "");
    s.run(8);
    EXPECT_TRUE(s.sounds().empty());
    EXPECT_EQ(none->parent(), hud.get());

    auto first = std::make_shared<ObjectiveText>("first", 0);
    hud->addChild(first);
    first->play();
    s.run(2);
    auto second = std::make_shared<ObjectiveText>("second", 0);
    hud->addChild(second);
    second->play();
    // The first banner ended at 7 s. The second began at 2 s, so it is 5.5 s old here, still fully
    // shown, and ends at 9 s.
    s.run(5.5);   // 7.5 s after the first
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(second->parent(), hud.get());
    EXPECT_FLOAT_EQ(second->textField->alpha(), 1.0f);
    s.run(2);
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(countOf(s.sounds(), "objective"), 2);
}

TEST(ObjectiveText, AResetBeforeItAppearsMeansItNeverShows) {
    Scenario s(".");
    auto hud = std::make_shared<plat::Sprite>();
    auto banner = std::make_shared<ObjectiveText>("OBJECTIVE", 6);
    hud->addChild(banner);
    banner->play();
    s.run(1);
    plat::Tweener::reset();
    // Long enough to pass the delay of 6 s. The sound and the fade were pending and went with the
    // reset; the objective had been set directly by play() and remains.
    s.run(10);
    EXPECT_TRUE(s.sounds().empty());
    EXPECT_FLOAT_EQ(banner->textField->alpha(), 0.0f);
    EXPECT_EQ(Registry::currentObjective, "OBJECTIVE");
}

TEST(Portrait, SlidesInToItsSpeakersPlaceAndTurnsBackWhenCalledAgain) {
    Scenario s(".");
    struct Row {
        int speaker;
        const char* frame;
        float x;
    };
    // Kelto has no frame of his own in this table and rests at 320, the x where every portrait
    // starts, so his slide moves nothing.
    const Row rows[] = {
        {TextConversations::QUILLSH, "portrait_quillsh", 220}, {TextConversations::KELTO, "portrait_quillsh", 320},
        {TextConversations::CHAUNKO, "portrait_chaunko", 203}, {TextConversations::KING, "portrait_king", 215},
        {TextConversations::CURSEKID, "portrait_cursekid", 231}, {TextConversations::JESTER, "portrait_jester", 200},
    };
    for (const Row& r : rows) {
        auto p = std::make_shared<Portrait>(r.speaker, 44);
        EXPECT_FALSE(p->visible);
        EXPECT_FLOAT_EQ(p->x, 320);
        EXPECT_FLOAT_EQ(p->y, 44 - 18);
        EXPECT_EQ(p->bitmap->name, r.frame);
        p->slideIn();
        EXPECT_TRUE(p->isActive());
        EXPECT_TRUE(p->visible);
        s.run(1.5);
        EXPECT_FLOAT_EQ(p->x, r.x) << r.speaker;
    }
    auto quillsh = std::make_shared<Portrait>(TextConversations::QUILLSH, 0);
    quillsh->slideIn();
    s.run(1.5);
    quillsh->becomeInactive();
    // Stops partway through the slide-out. If that movement went on beside the new slide-in, both
    // would set x and the portrait might not end at 220.
    s.run(0.3);
    EXPECT_GT(quillsh->x, 220);
    EXPECT_TRUE(quillsh->visible) << "sliding away it stays shown";
    quillsh->slideIn();
    s.run(1.5);
    EXPECT_FLOAT_EQ(quillsh->x, 220) << "a slide-in replaces the slide-out under way";
    // A speaker without a place of its own gets a default x.
    EXPECT_FLOAT_EQ(Portrait::restingXOf(42), 184);
}
