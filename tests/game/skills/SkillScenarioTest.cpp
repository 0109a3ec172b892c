// Skills on the scenario harness: both cooldown clocks, the tint and the ready
// flash, arming with highlights and help messages, cancelling, using a candy,
// the target scan and saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "actors/Actor.h"
#include "effects/AnimatedEffect.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "plat/Atlas.h"
#include "plat/Assets.h"
#include "plat/Display.h"
#include "playercharacters/Player.h"
#include "save/SerializationManager.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "support/Scenario.h"
#include "terrain/AimingOverlays.h"
#include "terrain/Terrain.h"
#include "terrain/TerrainFactory.h"
#include "world/TileLocator.h"

using namespace kelto;
using namespace kelto::test;

namespace {

using Strings = std::vector<std::string>;
using T = TerrainType;

// Checks skills from the outside: each test sets up a small text board, gives the hero or a
// monster a fresh skill, drives it, and compares cooldowns, tints, sounds, messages and
// highlights. Highlights become sorted strings through highlightsOf and lookOf, so a whole overlay
// fits one expectation. Coloured tile highlights are told apart by their texture, so tests that
// name them install the selector atlas after building the board and before the highlights are
// made. Logs are cleared right before the step under test, which keeps calls made during setup out
// of the counts.
std::shared_ptr<Monster> monsterAt(Scenario& s, int x, int y) { return std::dynamic_pointer_cast<Monster>(s.at(x, y)); }

/// Gives the monster a new attack of the kind, owned by it.
std::shared_ptr<Skill> arm(const std::shared_ptr<Monster>& m, SkillType kind) {
    // The field must be filled before adoptSkill, which takes no argument and so can only work on
    // the skill the monster already holds.
    m->skill = SkillFactory::newSkill(kind);
    m->adoptSkill();
    return m->skill;
}

/// A spell of the kind given to the hero, with its remaining cooldown.
std::shared_ptr<Skill> learn(Player& p, SkillType kind, int remaining = 0) {
    // The cooldown is written straight into the field after the spell is given, so a test can
    // start from a chosen value without a cast and its sounds or flashes.
    auto s = SkillFactory::newSkill(kind);
    p.giveSkill(s);
    s->remainingCooldown = remaining;
    return s;
}

// Matches by coordinates, not by tile pointer. A null tile counts as zero effects, and so does an
// effect that stands on no tile.
int effectsOn(Scenario& s, const std::shared_ptr<Tile>& tile) {
    int n = 0;
    for (const auto& o : s.level().listOfUpdatables)
        if (auto e = std::dynamic_pointer_cast<AnimatedEffect>(o); e && tile && e->getTile() &&
                                                                   e->getTile()->getCoordinates() == tile->getCoordinates())
            ++n;
    return n;
}

/// A wall atlas holding the four tile selectors, each its own frame, so a highlight shows which it is.
void useSelectorAtlas() {
    // Four frames of 10 by 10 lie side by side at x = 0, 10, 20 and 30, hence the page of 40 by
    // 10. The pixels can stay blank because lookOf compares texture handles, not what is drawn.
    auto page = plat::Bitmap::blank(40, 10, 0);
    std::string xml = "<TextureAtlas imagePath=\"wallsheet.png\">";
    int x = 0;
    for (const char* d : {"generic", "ice", "air", "fire"}) {
        xml += std::string("<SubTexture name=\"hud_selector_") + d + "_0001\" x=\"" + std::to_string(x) +
               "\" y=\"0\" width=\"10\" height=\"10\"/>";
        x += 10;
    }
    xml += "</TextureAtlas>";
    // The atlas is a static shared by every board, so it is replaced as a whole; a test that
    // depends on these four frames calls this helper itself.
    TerrainFactory::wallAtlas = std::make_shared<plat::TextureAtlas>(plat::Texture::fromBitmap(*page), xml);
}

/// The kind a highlight was laid as, told from its picture: selectors by their frames, arrows by name.
std::string lookOf(Terrain& h) {
    // With an image named overlay_arrow_ice_right the rest is "ice_right", the cut falls at 3 + 1
    // = 4, and the halves "ice_" and "right" give "IceArrowRight".
    if (auto* arrow = dynamic_cast<Arrow*>(&h)) {
        // Element keys keep their trailing underscore, so elements and directions can share one
        // map without clashing.
        static const std::map<std::string, std::string> parts = {
            {"ice_", "Ice"},          {"air_", "Air"},        {"fire_", "Fire"},           {"upright", "UpRight"},
            {"right", "Right"},       {"downright", "DownRight"}, {"downleft", "DownLeft"}, {"left", "Left"},
            {"upleft", "UpLeft"}};
        const std::string rest = arrow->imageString.substr(std::string("overlay_arrow_").size());
        // Without an underscore, find returns npos and adding one wraps to 0. The first half is
        // then empty, and parts.at throws instead of returning a wrong name.
        const auto cut = rest.find('_') + 1;
        return parts.at(rest.substr(0, cut)) + "Arrow" + parts.at(rest.substr(cut));
    }
    if (dynamic_cast<Highlight*>(&h)) {
        // A highlight without a clip leaves this null; it then matches no element and is reported
        // as a plain "Highlight", as the generic selector is.
        const auto shown = h.currentMovieClip() ? h.currentMovieClip()->texture() : nullptr;
        // Each prefix has exactly one frame in the selector atlas, so comparing with the first
        // frame is enough. The check for an empty list guards front() when another atlas without
        // these names is installed.
        for (const auto& [prefix, kind] : std::map<std::string, std::string>{{"hud_selector_ice_", "IceHighlight"},
                                                                            {"hud_selector_air_", "AirHighlight"},
                                                                            {"hud_selector_fire_", "FireHighlight"}})
            if (const auto frames = TerrainFactory::wallAtlas->getTextures(prefix); shown && !frames.empty() &&
                                                                                    shown == frames.front())
                return kind;
        return "Highlight";
    }
    // Overlays that are neither arrows nor highlights, such as GaleOverlay or RotisserieOverlay,
    // go by the name of their terrain type.
    return name(h.getTerrainType());
}

/// The highlights a skill holds, as "Kind@x,y".
Strings highlightsOf(const Skill& skill) {
    Strings out;
    for (const auto& h : skill.highlights) {
        const auto c = h->getTile()->getCoordinates();
        out.push_back(lookOf(*h) + "@" + std::to_string(c.ix()) + "," + std::to_string(c.iy()));
    }
    // Sorting frees the tests from the order in which a skill lays its highlights. Expected lists
    // must therefore be written in sorted order too, "IceArrowRight@3,3" before
    // "IceHighlight@5,3".
    std::sort(out.begin(), out.end());
    return out;
}

// An actor without a clip yields 0, which equals neither the grey nor the white the tests expect,
// so a lost clip fails the check.
uint32_t tint(const Actor& a) {
    auto clip = const_cast<Actor&>(a).currentMovieClip();
    return clip ? clip->color : 0;
}

} // namespace

// The freeze is looked at after each upkeep has shortened it. Frozen for 3, the rat is still
// frozen after the first two upkeeps, so the count reads 5, 5 and then 4; frozen for 1, it has
// thawed by the end of the first and loses no step.
TEST(SkillCooldown, AMonsterAttackCountsUpkeepsButNotThoseAfterWhichItIsStillFrozen) {
    struct Row {
        const char* name;
        int freezeTurns;
        bool asleep;
        std::vector<int> remainingAfterEachUpkeep;
    };
    // The awake and asleep rows run one upkeep past zero, so a count that went negative or a
    // second ready flash would show up.
    const Row rows[] = {
        {"awake", 0, false, {4, 3, 2, 1, 0, 0}},
        {"asleep", 0, true, {4, 3, 2, 1, 0, 0}},
        {"frozen for 3", 3, false, {5, 5, 4, 3, 2, 1, 0}},
        {"frozen for 1", 1, false, {4, 3, 2, 1, 0}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(". .R");
        auto rat = monsterAt(s, 1, 0);
        auto bite = arm(rat, SkillType::Bite);
        rat->awake = !r.asleep;
        bite->exhaust();
        EXPECT_EQ(bite->getRemainingCooldown(), 5);
        EXPECT_EQ(tint(*rat), 0x777777u) << "grey while cooling";
        if (r.freezeTurns) rat->freeze(r.freezeTurns);
        std::vector<int> seen;
        for (std::size_t i = 0; i < r.remainingAfterEachUpkeep.size(); ++i) {
            s.upkeep();
            seen.push_back(bite->getRemainingCooldown());
            // Checked inside the loop because the final count alone could not tell a flash that
            // came too early from one at the right moment.
            if (!bite->isReady()) {
                EXPECT_EQ(effectsOn(s, rat->getTile()), 0) << "no flash until it is ready";
            }
        }
        EXPECT_EQ(seen, r.remainingAfterEachUpkeep);
        EXPECT_EQ(effectsOn(s, rat->getTile()), 1) << "one flash when it becomes ready";
        EXPECT_EQ(tint(*rat), 0xFFFFFFu);
    }
}

// Turns and recharge are two separate clocks for a hero spell. Upkeep leaves it alone, and each
// handleCooldown call takes one step: 0 stays 0 in silence, 1 becomes 0 with sound and flash, 3
// becomes 2 in silence.
TEST(SkillCooldown, AHeroSpellStepsOnlyThroughItsRechargeAndAReadyOneStaysSilent) {
    Scenario s(". .K");
    Player& p = *s.hero();
    auto ready = learn(p, SkillType::Snowball, 0);
    auto almost = learn(p, SkillType::Floe, 1);
    auto far = learn(p, SkillType::Dash, 3);
    // Three upkeeps would bring the cooldown of 3 exactly to zero if turns counted, so an
    // unchanged 3 is clear proof.
    for (int i = 0; i < 3; ++i) s.upkeep();
    EXPECT_EQ(far->getRemainingCooldown(), 3) << "turns do not recharge a spell";
    s.clearLogs();
    for (const auto& spell : {ready, almost, far}) spell->handleCooldown();
    EXPECT_EQ(ready->getRemainingCooldown(), 0);
    EXPECT_EQ(almost->getRemainingCooldown(), 0);
    EXPECT_EQ(far->getRemainingCooldown(), 2);
    EXPECT_EQ(s.sounds(), Strings{"Cooldown"}) << "only the spell that became ready";
    EXPECT_EQ(s.services.count("playHudFlashes"), 1);
    EXPECT_EQ(s.services.count("playHudFlashes Floe"), 1);
    EXPECT_EQ(tint(p), 0xFFFFFFu) << "the hero is never greyed";
}

// Two patterns recur in the rows. A spell that picks a target lays an arrow on the hero's own tile
// and a highlight on the target, while one that picks a direction lays six arrows on his tile.
// Jump and Flames mark the six tilted tiles instead.
TEST(SkillCasting, ArmingShowsTheKindsHelpAndHighlightsAndCancellingTakesThemAway) {
    struct Row {
        SkillType kind;
        std::string help;
        Strings highlights;
    };
    // The hero at (3, 3) with a rat two tiles east; every other tile around is land.
    const Row rows[] = {
        {SkillType::Snowball, "BUMP and FREEZE selected target for 6 turns. Anyone adjacent is frozen for 1 turn.",
         {"IceArrowRight@3,3", "IceHighlight@5,3"}},
        {SkillType::Floe, "Freeze 6 nearby tiles, adding slippery FLOE and freezing monsters for 1 turn.",
         {"IceArrowDownLeft@3,3", "IceArrowDownRight@3,3", "IceArrowLeft@3,3", "IceArrowRight@3,3",
          "IceArrowUpLeft@3,3", "IceArrowUpRight@3,3"}},
        {SkillType::Abomination,
         "Tap to freeze nearby actors/become an invincible, monster-tossing Abomination(6 turns).",
         {"FakeAbomination@3,3"}},
        {SkillType::Dash, "Zip to a monster/pillar OR swap places with an adjacent actor, trailing Vortexes.",
         {"AirArrowRight@3,3", "AirHighlight@5,3"}},
        {SkillType::Jump, "Choose a direction to jump and trail Vortexes.",
         {"AirHighlight@1,2", "AirHighlight@2,1", "AirHighlight@2,4", "AirHighlight@4,2", "AirHighlight@4,5",
          "AirHighlight@5,4"}},
        {SkillType::Gale, "BUMP all nearby monsters 1 tile in a direction, adding Vortexes to destination.",
         {"AirArrowDownLeft@3,3", "AirArrowDownRight@3,3", "AirArrowLeft@3,3", "AirArrowRight@3,3",
          "AirArrowUpLeft@3,3", "AirArrowUpRight@3,3", "GaleOverlay@3,3"}},
        {SkillType::Flames, "Tap anywhere to place Flames on all highlighted tiles.",
         {"FireHighlight@1,2", "FireHighlight@2,1", "FireHighlight@2,4", "FireHighlight@4,2", "FireHighlight@4,5",
          "FireHighlight@5,4"}},
        {SkillType::Blast, "Blast a line of tiles, killing monsters, leaving flames, and kicking you backward.",
         {"FireArrowDownLeft@3,3", "FireArrowDownRight@3,3", "FireArrowLeft@3,3", "FireArrowRight@3,3",
          "FireArrowUpLeft@3,3", "FireArrowUpRight@3,3"}},
        {SkillType::Rotisserie, "Spin adjacent monsters in a\ndirection, causing them to trail flame for 1 turn.",
         {"RotisserieOverlay@3,3"}},
    };
    // On this hex grid east is (+1, 0), north-east (0, -1) and south-east (+1, +1). A tilted tile
    // is the sum of two neighbouring steps: north-east plus east leads from (3, 3) to (4, 2).
    // Seven rows and columns keep all six of them on land.
    const char* board = R"(
        . . . . . . .
        . . . . . . .
        . . . . . . .
        . . . .K . .R .
        . . . . . . .
        . . . . . . .
        . . . . . . .)";
    for (const Row& r : rows) {
        SCOPED_TRACE(name(r.kind));
        Scenario s(board);
        useSelectorAtlas();
        Player& p = *s.hero();
        auto spell = learn(p, r.kind);
        // Taken after the spell is learned, so that the difference after arming comes from the
        // highlights alone.
        const auto before = s.level().listOfUpdatables.size();
        s.clearLogs();
        spell->setAsCurrentSpellOrCast();
        EXPECT_EQ(s.messages(), Strings{r.help});
        EXPECT_TRUE(spell->isBeingCast());
        EXPECT_EQ(p.currentSkill, spell);
        EXPECT_EQ(highlightsOf(*spell), r.highlights);
        EXPECT_EQ(s.level().listOfUpdatables.size(), before + r.highlights.size()) << "each on the level";

        s.clearLogs();
        EXPECT_TRUE(spell->cancelCast());
        EXPECT_FALSE(spell->isBeingCast());
        EXPECT_EQ(p.currentSkill, nullptr);
        EXPECT_TRUE(spell->highlights.empty());
        // Highlights are held twice, by the skill and by the level. Cancelling has to clear both,
        // or overlays would stay on the board with no skill left to remove them.
        EXPECT_EQ(s.level().listOfUpdatables.size(), before);
        EXPECT_EQ(s.sounds(), Strings{"cantcast"});
        EXPECT_TRUE(spell->isReady()) << "a cancel costs nothing";
    }
}

// The scan runs along the straight lines from the hero and stops at the first actor: with two rats
// in a row only (2, 0) is marked. Water does not stop it, three tiles is the most it could reach
// here since the rat four away is missed, and a yeti still serves the dash when it is not
// adjacent.
TEST(SkillCasting, TheTargetScanDropsPillarsBesideTheHeroAndYetisForTheSnowball) {
    struct Row {
        const char* name;
        const char* board;
        Strings snowball;
        Strings dash;
    };
    const Row rows[] = {
        {"a yeti two tiles away", ". .K . .Y", {}, {"AirArrowRight@1,0", "AirHighlight@3,0"}},
        {"a yeti beside him", ". .K .Y", {}, {}},
        {"a pillar beside him", ". .K .P", {}, {}},
        {"a pillar two tiles away", ". .K . .P", {"IceArrowRight@1,0", "IceHighlight@3,0"},
         {"AirArrowRight@1,0", "AirHighlight@3,0"}},
        {"a rat four tiles away", ". .K . . . .R", {}, {}},
        {"a rat behind a rat", ". .K .R .R", {"IceArrowRight@1,0", "IceHighlight@2,0"},
         {"AirArrowRight@1,0", "AirHighlight@2,0"}},
        {"a rat across water, west", "~R ~ .K", {"IceArrowLeft@2,0", "IceHighlight@0,0"},
         {"AirArrowLeft@2,0", "AirHighlight@0,0"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        // Both spells run on a fresh board for each row, so the arming of one cannot leave
        // highlights or a current skill behind for the other.
        for (SkillType kind : {SkillType::Snowball, SkillType::Dash}) {
            Scenario s(r.board);
            useSelectorAtlas();
            auto spell = learn(*s.hero(), kind);
            s.clearLogs();
            spell->setAsCurrentSpellOrCast();
            EXPECT_EQ(highlightsOf(*spell), kind == SkillType::Snowball ? r.snowball : r.dash) << name(kind);
            EXPECT_EQ(s.messages().size(), 1u) << "the help shows with or without a target";
        }
    }
}

TEST(SkillCasting, AJumpAmongSurroundedTilesShowsNothingAndBetweenHopsShowsTheSteps) {
    // Alone on his tile: no tilted tile has a free land neighbour.
    Scenario walled("~\n~\n~\n~ ~ ~ .K");
    auto jump = learn(*walled.hero(), SkillType::Jump);
    jump->setAsCurrentSpellOrCast();
    EXPECT_TRUE(jump->highlights.empty());

    // Between hops: the free land beside him, or else the way back.
    Scenario s(". .R .\n. .K .R\n~ ~ .R");
    useSelectorAtlas();
    Player& p = *s.hero();
    auto hop = learn(p, SkillType::Jump);
    // Setting the direction by hand puts the hero in the state between two hops. Of the neighbours
    // of (1, 1) only (0, 0) and (0, 1) are free land; the others hold rats or are water, and the
    // land at (2, 0) is not adjacent.
    p.jumpDirection = TiltedDirection::TSE;
    hop->createHighlights();
    EXPECT_EQ(highlightsOf(*hop), (Strings{"AirHighlight@0,0", "AirHighlight@0,1"}));
    Scenario boxed("~ .R ~\n.R .K .R\n~ .R .R");
    useSelectorAtlas();
    Player& q = *boxed.hero();
    auto back = learn(q, SkillType::Jump);
    // He came by TN, a step of (-1, -2), so the way back is (+1, +2): from (1, 1) to (2, 3). That
    // lies below the written rows and still counts as a tile.
    q.jumpDirection = TiltedDirection::TN;
    back->createHighlights();
    EXPECT_EQ(highlightsOf(*back), Strings{"AirHighlight@2,3"}) << "nowhere to step: the way back";
    // Coming by TS, the way back is (0, -1), a negative row. The empty result also shows that
    // createHighlights drops the highlight left by the previous call.
    q.jumpDirection = TiltedDirection::TS;
    back->createHighlights();
    EXPECT_EQ(highlightsOf(*back), Strings{}) << "the way back lies off the board";
}

// Curse acts within setAsCurrentSpellOrCast itself, so there is no tap and no armed state in
// between. Each candy costs one health, as the step from 6 to 5 with the second one shows.
TEST(SkillCasting, TheCursedCandyIsCastAtOnceAndNeverArmed) {
    Scenario s(". .K .");
    Player& p = *s.hero();
    auto curse = SkillFactory::newSkill(SkillType::Curse);
    p.acquireScroll(curse);
    s.clearLogs();
    curse->setAsCurrentSpellOrCast();
    EXPECT_EQ(s.messages(), Strings{"Cast Curse!"});
    EXPECT_EQ(p.currentSkill, nullptr);
    EXPECT_EQ(p.hp, 6);
    EXPECT_EQ(p.rightScroll, nullptr) << "a used candy leaves its slot";
    EXPECT_EQ(s.services.count("playConversation"), 1);
    const auto sounds = s.sounds();
    EXPECT_EQ(countOf(sounds, "OrbCollect"), 1);

    // While a conversation plays the jibe is dropped; the bite and the sound still happen.
    auto another = SkillFactory::newSkill(SkillType::Curse);
    p.acquireScroll(another);
    const auto running = s.services.conversation;
    // Without this stop, two null conversations would compare equal below and the check would pass
    // without proving anything.
    ASSERT_TRUE(running);
    another->setAsCurrentSpellOrCast();
    EXPECT_EQ(s.services.conversation, running);
    EXPECT_EQ(p.hp, 5);
}

// The first candy acquired goes to the right slot and the second to the left, so the order of the
// two acquireScroll calls decides which is which.
TEST(SkillCandy, UsingACandyEmptiesOnlyItsSlotAndTakesTheCandyLyingUnderTheHero) {
    struct Row {
        const char* name;
        bool useRight;
        bool candyUnderHero;
    };
    const Row rows[] = {
        {"right, nothing under him", true, false},
        {"left, nothing under him", false, false},
        {"right, a candy under him", true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Scenario s(r.candyUnderHero ? ". .cK ." : ". .K .");
        Player& p = *s.hero();
        auto right = SkillFactory::newSkill(SkillType::Snowball);
        auto left = SkillFactory::newSkill(SkillType::Floe);
        p.acquireScroll(right);
        p.acquireScroll(left);
        ASSERT_EQ(p.rightScroll, right);
        ASSERT_EQ(p.leftScroll, left);
        auto used = r.useRight ? right : left;
        used->setAsCurrentSpellOrCast();
        // Arming alone leaves the candy in its slot; exhaust is the step that ends the cast, frees
        // the slot and lets the candy on the ground move in.
        used->exhaust();
        EXPECT_EQ(p.currentSkill, nullptr);
        EXPECT_TRUE(used->highlights.empty());
        EXPECT_EQ(r.useRight ? p.leftScroll : p.rightScroll, r.useRight ? left : right) << "the other slot stays";
        // A reference to the hero's slot, since the checks need what the slot holds after the
        // candy was used.
        auto& freed = r.useRight ? p.rightScroll : p.leftScroll;
        if (r.candyUnderHero) {
            EXPECT_TRUE(freed && freed != used) << "the lying candy fills the freed slot";
            EXPECT_FALSE(s.tile(1, 0)->hasScroll());
        } else {
            EXPECT_EQ(freed, nullptr);
        }
        EXPECT_GE(s.services.count("removeScroll"), 1);
        // The HUD refresh has to be the last call, after the slots have reached their final state,
        // or it would draw a candy that is already gone.
        EXPECT_EQ(s.services.calls().back(), "updateSkills");
    }
}

// A pick moves the hero only if it lies on a straight line from him, and then by a single step
// toward it, not onto it.
TEST(SkillCasting, ARandomHighlightMoveStepsAlongALineOnly) {
    Scenario s(". . .\n. .K .\n. . .");
    Player& p = *s.hero();
    auto floe = learn(p, SkillType::Floe);
    floe->highlightedRandomMove();
    EXPECT_TRUE(s.level().listOfMovers.empty()) << "no highlights, no move";
    floe->setAsCurrentSpellOrCast();   // six arrows, all on his own tile: no line to any
    floe->highlightedRandomMove();
    EXPECT_EQ(p.getTile(), s.tile(1, 1));
    floe->cancelCast();

    Scenario line(". .K . .R");
    Player& q = *line.hero();
    auto snowball = learn(q, SkillType::Snowball);
    snowball->setAsCurrentSpellOrCast();
    // The highlight on the rat is the only one off his tile; draw until it is picked.
    for (int i = 0; i < 20 && q.getTile() == line.tile(1, 0); ++i) {
        snowball->highlightedRandomMove();
        line.settle();
    }
    // From (1, 0) toward the highlight at (3, 0), one step ends at (2, 0).
    EXPECT_EQ(q.getTile(), line.tile(2, 0));
}

// Owner, cast state and highlights are absent from the member list, so a record cannot bring them
// back. Adding, removing or reordering a saved member means changing the list here as well.
TEST(SkillSave, MembersInOrderAndARestoredSkillIsNeitherArmedNorHighlighted) {
    Scenario s(". .K . .R");
    Player& p = *s.hero();
    auto spell = learn(p, SkillType::Snowball, 2);
    spell->set_isDisabled(true);
    spell->setAsCurrentSpellOrCast();
    Strings names;
    for (const auto& m : spell->serialMembers()) names.push_back(m.memberName());
    EXPECT_EQ(names, (Strings{"tier", "disciplineType", "skillType", "maxCooldown", "remainingCooldown", "baseDamage",
                              "damageType", "range", "duration", "hudImage", "hudImageInactive", "mustBeCast",
                              "skillPickerText", "candyName", "smallCandyName", "canBeScroll", "flagIsDisabled"}));
    auto& sm = SerializationManager::getInstance();
    const std::string text = sm.serializeObject(*spell);
    auto back = std::dynamic_pointer_cast<Skill>(sm.unserializeObject(text));
    ASSERT_TRUE(back);
    // Saving the restored skill must give the same text, which covers the members that are not
    // compared one by one.
    EXPECT_EQ(sm.serializeObject(*back), text);
    EXPECT_FALSE(back->isBeingCast());
    EXPECT_TRUE(back->highlights.empty());
    EXPECT_FALSE(back->getOwner());
    EXPECT_TRUE(back->get_isDisabled());
    EXPECT_EQ(back->getRemainingCooldown(), 2);

    // The charge's missing kind is written as none and read back as none.
    auto charge = SkillFactory::newSkill(SkillType::TroggleCharge);
    auto chargeBack = std::dynamic_pointer_cast<Skill>(sm.unserializeObject(sm.serializeObject(*charge)));
    ASSERT_TRUE(chargeBack);
    // The restored object is still a TroggleCharge although its kind is empty, because the record
    // carries the class name separately from skillType.
    EXPECT_EQ(chargeBack->skillType, std::nullopt);
    EXPECT_EQ(chargeBack->serialClassName(), std::string("TroggleCharge"));
}
