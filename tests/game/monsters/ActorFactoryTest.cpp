// The actor factory: every row of the catalogue against a table written from
// the rules, placing, the shadow, the new hero, the squid on floe, the pillar's
// tileset offset, the refused kinds, the bump lines, and every kind's saved
// record, death and looks after loading.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <typeinfo>

#include "assets/AssetNames.h"
#include "behaviors/deathbehaviors/DeathBehavior.h"
#include "behaviors/weightclasses/WeightClass.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "effects/Shadow.h"
#include "game/monsters/MonsterSupport.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "plat/Serial.h"
#include "playercharacters/Player.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/GameState.h"
#include "support/Scenario.h"
#include "terrain/TerrainFactory.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"

using namespace kelto;
using namespace kelto::test;

namespace {

using A = ActorType;
using S = SkillType;
using P = IntPoint;
using Strings = std::vector<std::string>;

// Names the weight class by its dynamic type. dynamic_cast also matches classes derived from the
// one asked for, so a derived class has to be asked for before its base; reordering these lines
// can change the answer. Null gives "none" and a class not listed here gives "other", so neither
// passes for a known one.
std::string weightName(const WeightClass* w) {
    if (!w) return "none";
    if (dynamic_cast<const CutsceneBehavior*>(w)) return "CutsceneBehavior";
    if (dynamic_cast<const Coverweight*>(w)) return "Coverweight";
    if (dynamic_cast<const Argoweight*>(w)) return "Argoweight";
    if (dynamic_cast<const Swimmer*>(w)) return "Swimmer";
    if (dynamic_cast<const YetiWeight*>(w)) return "YetiWeight";
    if (dynamic_cast<const Flier*>(w)) return "Flier";
    if (dynamic_cast<const SHeavy*>(w)) return "SHeavy";
    if (dynamic_cast<const Heavy*>(w)) return "Heavy";
    if (dynamic_cast<const Lightweight*>(w)) return "Lightweight";
    return "other";
}

// The same idea for deaths, with StandardDeath asked last so that a more special death is not
// reported as the standard one. A null pointer fails each cast and ends as "none", as does a death
// of a class not listed.
std::string deathName(const DeathBehavior* d) {
    if (dynamic_cast<const NoPointsDeath*>(d)) return "NoPoints";
    if (dynamic_cast<const SleepyRatDeath*>(d)) return "SleepyRat";
    if (dynamic_cast<const Tutorial2RatDeath*>(d)) return "Tutorial2Rat";
    if (dynamic_cast<const NotAsSleepyRatDeath*>(d)) return "NotAsSleepyRat";
    if (dynamic_cast<const StandardDeath*>(d)) return "Standard";
    return "none";
}

// One expected actor. The weight is given twice, as the code held in weightClass and as the class
// of weightClassObject, because the two do not determine each other: the Jester has the HEAVY code
// but a CutsceneBehavior. A row that leaves out the last two fields expects an actor facing NW and
// asleep.
struct Row {
    A kind;
    const char* name;
    int hp, maxHp;
    int code;
    const char* weight;
    const char* death;
    P offset;
    // Empty means that the kind must have no shadow at all, as for the squid, the pillars and the
    // cover.
    std::optional<P> shadow;
    // Empty means a skill without a type, not a missing skill: the test demands a skill object of
    // every kind, the Troggles included.
    std::optional<S> attack;
    Direction facing = Direction::NW;
    bool awake = false;
};

// Short names for the weight codes, to keep each row of the table readable.
constexpr int T = Actor::TYPICAL, H = Actor::HEAVY, F = Actor::FLIER, SW = Actor::SWIMMER, SH = Actor::S_HEAVY,
              Y = Actor::YETIWEIGHT;

// Written out from the catalogue and shadow tables of the rules, not from the factory's code. The pillar is
// made on a castle level here, whose pillar offset is (-4, -10).
const std::vector<Row>& rows() {
    // The fields are positional, as in Row. Kinds that look alike still need their own rows: Bat
    // and IntroBat differ only in the shadow, (8, 27) against (21, 30). Full health is not a rule
    // either, since a pillar starts with 1 point and a maximum of 0.
    static const std::vector<Row> all = {
        {A::Argo, "Argo", 8, 8, T, "Argoweight", "Standard", {-24, -50}, P{23, -11}, S::Bite, Direction::NE},
        {A::Gwenny, "Gwenny", 1, 1, T, "Lightweight", "Standard", {-20, -42}, P{14, 22}, S::Gwenny_Hurl_Rock},
        {A::CharlesTheSlime, "Charles The Slime", 1, 1, T, "Lightweight", "Standard", {-6, -4}, P{0, -11},
         S::CharlesShove},
        {A::Rat, "Rat", 1, 1, T, "Lightweight", "Standard", {0, -8}, P{-6, -12}, S::Bite},
        {A::Guardian, "Ancient Guardian", 1, 1, H, "SHeavy", "Standard", {-17, -20}, P{2, -18}, S::OktoBite,
         Direction::NE},
        {A::LordVargas, "Summoner", 1, 1, H, "Heavy", "Standard", {-19, -32}, P{12, 16}, S::SummonBlackBat},
        {A::IntroLordVargas, "Summoner", 1, 1, H, "Heavy", "Standard", {-19, -32}, P{12, 16}, S::SummonBlackBat},
        {A::Troggle, "Troggle", 1, 1, H, "Heavy", "Standard", {-36, -51}, P{29, 31}, std::nullopt},
        {A::IntroTroggle, "Troggle", 1, 1, H, "Heavy", "Standard", {-36, -51}, P{29, 31}, std::nullopt},
        {A::FoxyMama, "Foxy", 1, 1, T, "Lightweight", "Standard", {-20, -42}, P{14, 22}, S::Foxy_Hurl_Rock},
        {A::IntroFoxyMama, "Foxy", 1, 1, T, "Lightweight", "Standard", {-20, -42}, P{14, 22}, S::Foxy_Hurl_Rock},
        {A::Lich, "Lich", 1, 1, F, "Flier", "Standard", {-14, -33}, P{8, 9}, S::HealthSap},
        {A::IntroLich, "Lich", 1, 1, F, "Flier", "Standard", {-14, -33}, P{8, 9}, S::HealthSap},
        {A::Brute, "Brute", 1, 1, H, "Heavy", "Standard", {-32, -55}, P{25, 37}, S::BruteShove},
        {A::IntroBrute, "Brute", 1, 1, H, "Heavy", "Standard", {-32, -55}, P{25, 37}, S::BruteShove},
        {A::HarmlessBrute, "Brute", 1, 1, H, "Heavy", "Standard", {-32, -55}, P{25, 37}, S::BruteShove},
        {A::Slime, "Jelly", 1, 1, T, "Lightweight", "Standard", {-6, -4}, P{0, -11}, S::SlimeShove},
        {A::IntroSlime, "Jelly", 1, 1, T, "Lightweight", "Standard", {-6, -4}, P{0, -11}, S::SlimeShove},
        {A::TutorialSlime, "Jelly", 1, 1, T, "Lightweight", "Standard", {-6, -4}, P{0, -11}, S::SlimeShove},
        {A::Trickster, "Trickster", 1, 1, T, "Lightweight", "Standard", {-26, -55}, P{19, 36}, S::TeleSwap},
        {A::IntroTrickster, "Trickster", 1, 1, T, "Lightweight", "Standard", {-26, -55}, P{19, 36}, S::TeleSwap},
        {A::CurseKid, "Curse Kid", 1, 1, T, "Lightweight", "Standard", {-24, -35}, P{18, 15}, S::CurseAttack},
        {A::IntroCurseKid, "Curse Kid", 1, 1, T, "Lightweight", "Standard", {-24, -35}, P{18, 15}, S::CurseAttack},
        {A::Bat, "Bat", 1, 1, F, "Flier", "Standard", {-14, -46}, P{8, 27}, S::BatBite},
        {A::IntroBat, "Bat", 1, 1, F, "Flier", "Standard", {-14, -46}, P{21, 30}, S::BatBite},
        {A::HarmlessBat, "Bat", 1, 1, F, "Flier", "Standard", {-14, -46}, P{8, 27}, S::BatBite},
        {A::Yeti, "Yeti", 9999, 9999, Y, "YetiWeight", "NoPoints", {-40, -60}, P{34, 44}, S::Stomp, Direction::NW,
         true},
        {A::Squid, "Squid", 1, 1, SW, "Swimmer", "NoPoints", {-25, -40}, std::nullopt, S::SquidBite},
        {A::BlackBat, "Licorice Bat", 1, 1, F, "Flier", "NoPoints", {-26, -50}, P{21, 30}, S::BatBite},
        {A::BlackRat, "Licorice Rat", 1, 1, T, "Lightweight", "NoPoints", {0, -8}, P{-6, -12}, S::Bite},
        {A::Jester, "Jester", 1, 1, H, "CutsceneBehavior", "Standard", {-35, -57}, P{29, 36}, S::Bite},
        {A::QuillshActor, "Quillsh", 1, 1, H, "CutsceneBehavior", "Standard", {-31, -53}, P{20, 40}, S::Bite},
        {A::King, "King Omiron", 1, 1, H, "CutsceneBehavior", "Standard", {-23, -56}, P{7, 40}, S::Bite,
         Direction::NW, true},
        {A::Chaunko, "Chaunko", 1, 1, SW, "CutsceneBehavior", "Standard", {-19, -32}, P{12, 16}, S::Bite},
        {A::ChaseChaunko, "Chaunko", 1, 1, SW, "CutsceneBehavior", "Standard", {-19, -32}, P{12, 16}, S::Bite},
        {A::SleepyRat, "Rat", 1, 1, T, "Lightweight", "SleepyRat", {0, -8}, P{-6, -12}, S::Bite},
        {A::NotAsSleepyRat, "Rat", 1, 1, T, "Lightweight", "NotAsSleepyRat", {0, -8}, P{-6, -12}, S::Bite},
        {A::Tutorial2Rat, "Rat", 1, 1, T, "Lightweight", "Tutorial2Rat", {0, -8}, P{-6, -12}, S::Bite},
        {A::Pillar, "Pillar", 1, 0, SH, "SHeavy", "NoPoints", {-4, -10}, std::nullopt, S::Bite},
        {A::Cover, "Portal Cover", 99, 99, T, "Coverweight", "Standard", {0, -10}, std::nullopt, S::Bite},
        {A::JammedPillar, "Pillar", 1, 0, SH, "SHeavy", "NoPoints", {-4, -10}, std::nullopt, S::Bite},
    };
    return all;
}

} // namespace

// Each kind gets a scenario of its own, so the counts of one in the lists below cannot be upset by
// actors made for earlier rows. The hero stands at (2, 2), away from the tile used.
TEST(ActorFactory, EveryRowGivesItsValuesAndIsPlacedListedAndShadowed) {
    for (const Row& r : rows()) {
        SCOPED_TRACE(name(r.kind));
        Scenario s(". . .\n. . .\n. . .K");
        const auto tile = s.tile(1, 1);
        auto actor = ActorFactory::newActor(r.kind, tile);
        ASSERT_TRUE(actor);
        EXPECT_EQ(actor->actorType, r.kind);
        EXPECT_EQ(actor->properName, r.name);
        EXPECT_EQ(actor->hp, r.hp);
        EXPECT_EQ(actor->maxHp, r.maxHp);
        EXPECT_EQ(actor->weightClass, r.code);
        EXPECT_EQ(weightName(actor->weightClassObject.get()), r.weight);
        // The weight object keeps a link back to its actor, which must be the one just made.
        EXPECT_EQ(actor->weightClassObject->actor, actor.get());
        EXPECT_EQ(deathName(actor->deathBehavior.get()), r.death);
        EXPECT_EQ(actor->offset, r.offset);
        EXPECT_EQ(actor->facing, r.facing);
        EXPECT_EQ(actor->awake, r.awake);
        EXPECT_DOUBLE_EQ(actor->getDisplayOrderValue(), 0.5);
        EXPECT_DOUBLE_EQ(actor->originalDisplayOrderValue, 0.5);
        // This one is an ASSERT because the next lines read through the shadow pointer.
        ASSERT_EQ(actor->hasShadow(), r.shadow.has_value());
        if (r.shadow) {
            EXPECT_EQ(actor->shadow->defaultOffset, *r.shadow);
        }

        auto monster = std::dynamic_pointer_cast<Monster>(actor);
        ASSERT_TRUE(monster);
        ASSERT_TRUE(monster->skill);
        EXPECT_EQ(monster->skill->skillType, r.attack);
        EXPECT_EQ(monster->skill->getOwner(), actor);
        // The Troggles' skill has no type to compare, so its cooldown is checked instead.
        if (r.kind == A::Troggle || r.kind == A::IntroTroggle) {
            EXPECT_EQ(monster->skill->maxCooldown, 2);
        }

        // On the tile, in the level's lists once, on the board, and in the upkeep list.
        if (r.kind == A::Squid) {
            // A squid sits in a slot of its own and leaves the actor slot empty, so its tile still
            // counts as actor free.
            EXPECT_EQ(tile->getSquid(), actor);
            EXPECT_TRUE(tile->isActorFree());
        } else {
            EXPECT_EQ(tile->getActor(), actor);
        }
        EXPECT_EQ(actor->getTile(), tile);
        const auto& level = s.level();
        EXPECT_EQ(countOf(level.listOfActors, actor), 1);
        EXPECT_EQ(countOf(level.listOfMonsters, monster), 1);
        // For the updatables presence is enough here, while the other lists must hold the actor
        // exactly once.
        EXPECT_NE(std::find(level.listOfUpdatables.begin(), level.listOfUpdatables.end(), actor),
                  level.listOfUpdatables.end());
        const auto& upkeep = s.game().listOfUpkeepables;
        EXPECT_EQ(countOf(upkeep, actor), 1);
        // The sprite stands at the tile's point plus the kind's offset. Tile (1, 1) gives 50 - 25
        // = 25 across and 43 down, so a Rat with offset (0, -8) is drawn at (25, 35) and Argo with
        // (-24, -50) at (1, -7).
        EXPECT_FLOAT_EQ(actor->sprite()->x, static_cast<float>(50 * 1 - 25 * 1 + r.offset.x));
        EXPECT_FLOAT_EQ(actor->sprite()->y, static_cast<float>(43 * 1 + r.offset.y));
    }
    // Every kind the factory builds is in the table above, but the hero, who has his own test.
    EXPECT_EQ(rows().size() + 1 + 1, ActorFactory::catalogue().size()) << "and the refused Healer";
}

// The atlas painter and the checks of the generated atlases go by the asset list: a look missing from it
// gets no placeholder where its art is missing, and no check of the atlases looks for it.
TEST(ActorFactory, EveryLookOfTheCatalogueIsAClipOfTheAssetList) {
    std::set<std::string> characters, walls;
    // Makes a visitor that fills the given set. It holds the set by reference, so the set must
    // outlive the walk over the names. Entries looked up in another way than by prefix are passed
    // over.
    auto clipsInto = [](std::set<std::string>& clips) {
        return [&clips](const assetnames::Entry& e) {
            if (e.lookup == assetnames::Lookup::Prefix) clips.insert(e.name);
        };
    };
    assetnames::forEachCharacterName(clipsInto(characters));
    assetnames::forEachWallName(clipsInto(walls));
    for (const ActorRow& r : ActorFactory::catalogue()) {
        // A kind without a look has no name to search for.
        if (!r.look) continue;
        // The row itself says which atlas its look belongs to, so a name found only in the other
        // atlas does not count.
        EXPECT_TRUE((r.lookInWallAtlas ? walls : characters).count(r.look)) << name(r.kind) << ": " << r.look;
    }
}

// The harness's atlases hold exactly the names of the asset list, so a clip of a kind that draws the
// placeholder there names frames the list lacks, which no check of the generated atlases looks for.
TEST(ActorFactory, EveryClipOfEveryKindNewOrReadBackIsNamedInTheAssetList) {
    for (const ActorRow& r : ActorFactory::catalogue()) {
        // newActor() throws for a refused kind, which would end the test. The hero is not skipped,
        // so his clips are checked too.
        if (r.refused) continue;
        SCOPED_TRACE(name(r.kind));
        Scenario s(". . .\n. ~ .\n. . .");
        // The squid goes on the water at (1, 1) and the others on the land at (1, 0).
        auto actor = ActorFactory::newActor(r.kind, s.tile(1, r.kind == A::Squid ? 1 : 0));
        auto back = reload(*actor);
        ASSERT_TRUE(back);
        // Loading builds the clips anew, so the new actor and the one read back are both examined;
        // a wrong name could appear in just one of them.
        for (const Actor* a : {actor.get(), back.get()}) {
            ASSERT_TRUE(a->movieClips);
            for (const auto& [key, clip] : *a->movieClips) {
                // A key may be present with no clip behind it, and such entries have no frames to
                // look at.
                if (!clip) continue;
                for (int i = 0; i < clip->numFrames(); ++i) {
                    // texture() answers for the current frame, so the clip is stepped through each
                    // one. Looking only at the first would miss a placeholder further on.
                    clip->setCurrentFrame(i);
                    EXPECT_NE(clip->texture(), TerrainFactory::placeholder()) << "clip " << key << ", frame " << i;
                }
            }
        }
    }
}

// The first pass makes a fake actor with a tile, the second a real one without a tile. Either
// condition alone keeps it off the board, the updatables and the upkeep list, but the shadow is
// made in both cases.
TEST(ActorFactory, FakeOrTilelessActorsAreBuiltAndShadowedButNotPlaced) {
    Scenario s(". .");
    for (bool fake : {true, false}) {
        auto rat = ActorFactory::newActor(A::Rat, fake ? s.tile(0, 0) : nullptr, fake);
        EXPECT_TRUE(s.tile(0, 0)->isActorFree());
        EXPECT_EQ(countOf(s.level().listOfUpdatables, rat), 0);
        EXPECT_TRUE(rat->hasShadow());
        EXPECT_EQ(countOf(s.game().listOfUpkeepables, rat), 0);
        // Only the fake is held to being absent from the actor and monster lists; for the actor
        // without a tile this test makes no claim about them.
        if (fake) {
            // A sample shown off the board: on none of the level's lists, so it never takes a turn.
            EXPECT_EQ(countOf(s.level().listOfActors, rat), 0);
            // The list holds Monster pointers and rat is an Actor pointer, so the comparison is
            // written out in a lambda that compares across the two types.
            EXPECT_EQ(std::count_if(s.level().listOfMonsters.begin(), s.level().listOfMonsters.end(),
                                    [&](const auto& m) { return m == rat; }), 0);
        }
    }
}

TEST(ActorFactory, KindsWithoutARowAndTheHealerAreRefusedWithTheirNameEachForItsReason) {
    // The reasons are there for the reader of a failure: they go into the trace, while the error
    // text itself names just the kind.
    const struct {
        A kind;
        const char* why;
    } refused[] = {
        {A::Abomination, "the hero's form, never an actor of its own"},
        {A::RedFairy, "a fairy: its class is made directly, never by the factory"},
        {A::PurpleFairy, "a fairy: its class is made directly, never by the factory"},
        {A::BlueFairy, "a fairy: its class is made directly, never by the factory"},
        {A::StoneKitten, "a kind no actor is built of"},
        {A::Flame, "a terrain kind"},
        {A::Floe, "a terrain kind"},
        {A::Current, "a terrain kind"},
        {A::Scroll, "a terrain kind"},
        {A::Healer, "its row is kept, but its attack has no skill, so it could not act"},
    };
    for (const auto& [kind, why] : refused) {
        SCOPED_TRACE(std::string(name(kind)) + ": " + why);
        Scenario s(". .");
        const auto actorsBefore = s.level().listOfActors.size();
        // The error is caught by hand because its text is checked as well as its type. ADD_FAILURE
        // is reached only if newActor() returns.
        try {
            ActorFactory::newActor(kind, s.tile(0, 0));
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Oops! That's not a right actor for this factory! ") + name(kind));
        }
        // The count is compared with the one taken before the call, so an actor listed first and
        // refused afterwards would show up here.
        EXPECT_EQ(s.level().listOfActors.size(), actorsBefore) << "nothing half-made is left";
        EXPECT_TRUE(s.tile(0, 0)->isActorFree());
    }
    // row() still finds the Healer although newActor() refuses him. The last check shows the
    // cause: the factory of skills returns null for the attack his row names.
    const ActorRow* healer = ActorFactory::row(A::Healer);
    ASSERT_TRUE(healer) << "kept as data";
    EXPECT_STREQ(healer->properName, "the Healer");
    EXPECT_EQ(healer->offset, IntPoint(-15, -30));
    EXPECT_EQ(SkillFactory::newSkill(*healer->skill), nullptr) << "its attack has no skill";
}

TEST(ActorFactory, ANewHeroReplacesTheOldTakesNothingOfHisAndEvictsTheOccupantWhole) {
    Scenario s(". .R .K");
    // The old hero is hurt and given a spell so that anything carried over would show: the new one
    // must have 7 points and no skills.
    Player& old = static_cast<Player&>(*s.at(2, 0));
    old.hp = 3;
    old.giveSkill(SkillFactory::newSkill(S::Snowball));
    // This pointer keeps the rat alive after its eviction, so the lists and its sprite can still
    // be checked against it.
    auto rat = std::dynamic_pointer_cast<Monster>(s.at(1, 0));
    // The rat is put in the queue of monsters still to move, so the eviction has to clear that
    // list as well as the permanent ones.
    s.level().listOfMonstersToTakeTurn.push_back(rat);

    // The new hero goes on the rat's tile and not on the old hero's, so one call has to replace
    // the hero and evict an occupant.
    auto made = ActorFactory::newActor(A::KELTO, s.tile(1, 0));
    auto* hero = dynamic_cast<Player*>(made.get());
    ASSERT_TRUE(hero);
    EXPECT_EQ(Registry::player, hero);
    EXPECT_EQ(hero->properName, "Prince Kelto");
    EXPECT_EQ(hero->facing, Direction::NE);
    EXPECT_EQ(hero->hp, 7);
    EXPECT_EQ(hero->maxHp, 7);
    EXPECT_EQ(hero->offset, IntPoint(-2, -22));
    ASSERT_TRUE(hero->hasShadow());
    EXPECT_EQ(hero->shadow->defaultOffset, IntPoint(-4, 3));
    EXPECT_TRUE(hero->skillArray.empty()) << "every game starts without spells";
    EXPECT_EQ(s.tile(1, 0)->getActor(), made);

    // The rat that stood there is gone from every list, so it takes no further turns.
    const auto& level = s.level();
    EXPECT_EQ(countOf(level.listOfMonsters, rat), 0);
    EXPECT_EQ(countOf(level.listOfMonstersToTakeTurn, rat), 0);
    EXPECT_EQ(countOf(level.listOfActors, rat), 0);
    EXPECT_EQ(countOf(s.game().listOfUpkeepables, rat), 0);
    // Without a parent the sprite is off the display, so no picture of the rat is left behind.
    EXPECT_EQ(rat->sprite()->parent(), nullptr);
}

TEST(ActorFactory, ASquidMeltsTheFloeItArrivesOnAndAPillarTakesTheTilesetsOffset) {
    Scenario s(". ~f ~");
    auto squid = ActorFactory::newActor(A::Squid, s.tile(1, 0));
    EXPECT_FALSE(s.tile(1, 0)->hasFloe());
    EXPECT_EQ(s.tile(1, 0)->getSquid(), squid);
    // The squid has taken the floe's place on the water but is in its own slot, so the tile stays
    // open to an actor.
    EXPECT_TRUE(s.tile(1, 0)->isActorFree());

    struct Theme {
        int tileset;
        IntPoint offset;
    };
    for (const Theme& t : {Theme{Configuration::Sewer, {4, -17}}, Theme{Configuration::Cellar, {-4, -13}},
                           Theme{Configuration::Dungeon, {-4, -4}}, Theme{Configuration::Cave, {2, -10}},
                           Theme{Configuration::Castle, {-4, -10}}}) {
        Scenario board(". . .");
        // The tileset has to be set before the pillar is made, since the offset and the sprite's
        // place are read straight after the making.
        board.level().setTileset(t.tileset);
        auto pillar = ActorFactory::newActor(A::Pillar, board.tile(1, 0));
        EXPECT_EQ(pillar->offset, t.offset) << board.level().getThemeString();
        // Tile (1, 0) is at 50 across, as row 0 has no shift, so the Sewer pillar with offset 4 is
        // drawn at 54 and the Cave one with 2 at 52.
        EXPECT_FLOAT_EQ(pillar->sprite()->x, static_cast<float>(50 + t.offset.x));
        EXPECT_FALSE(pillar->hasShadow());
    }
}

TEST(ActorFactory, ACourtCharacterSaysItsLineAtEveryBump) {
    // The table points at the conversations themselves, so a change of wording needs no change
    // here.
    const std::pair<A, const std::vector<Dialogue>*> court[] = {
        {A::King, &TextConversations::KingBumped},         {A::Jester, &TextConversations::JesterBumped},
        {A::QuillshActor, &TextConversations::QuillshBumped}, {A::Chaunko, &TextConversations::ChaunkoBumped},
        {A::ChaseChaunko, &TextConversations::ChaseChaunkoBumped},
    };
    for (const auto& [kind, line] : court) {
        SCOPED_TRACE(name(kind));
        Scenario s(". . .");
        ActorFactory::newActor(kind, s.tile(1, 0));
        // Two bumps show that the line is not used up by the first.
        for (int bump = 0; bump < 2; ++bump) {
            // The last conversation is cleared before each bump; otherwise the second round would
            // pass on what the first one left.
            s.services.conversation.reset();
            s.bump(1, 0, Direction::E);
            ASSERT_TRUE(s.services.conversation);
            ASSERT_EQ(s.services.conversation->lines().size(), 1u);
            EXPECT_EQ(s.services.conversation->lines()[0].getText(), line->front().getText());
            EXPECT_EQ(s.services.conversation->lines()[0].getSpeakerID(), line->front().getSpeakerID());
            EXPECT_EQ(s.at(1, 0)->actorType, kind) << "it does not move";
        }
    }
}

// The kinds chosen cover the standard death, the one without points and two of the special rat
// deaths. The expected value is what the new actor has, so this test compares before and after
// loading and leaves the right death for each kind to the table.
TEST(ActorFactory, EachKindHasItsOwnDeathAgainAfterLoading) {
    for (A kind : {A::Rat, A::BlackBat, A::Yeti, A::Pillar, A::SleepyRat, A::Tutorial2Rat, A::CharlesTheSlime}) {
        SCOPED_TRACE(name(kind));
        Scenario s(". . .");
        auto actor = ActorFactory::newActor(kind, s.tile(1, 0));
        std::string error;
        auto back = std::dynamic_pointer_cast<Actor>(
            plat::SerialReader::unserialize(plat::SerialWriter::serialize(*actor, &error), &error));
        // A failed read or an object of another class gives null here, and the error text tells
        // which step went wrong.
        ASSERT_TRUE(back) << error;
        EXPECT_EQ(deathName(back->deathBehavior.get()), deathName(actor->deathBehavior.get()));
        // The link back must lead to the actor that was read, not to the one that was saved.
        EXPECT_EQ(back->deathBehavior->actor, back.get());
    }
}

TEST(ActorFactory, EveryKindItBuildsReadsBackToTheSameTextWithItsKindItsDeathAndItsLooks) {
    int kinds = 0;
    for (const ActorRow& r : ActorFactory::catalogue()) {
        // Refused kinds cannot be built, and the hero is left out because the record is read back
        // as a Monster below.
        if (r.refused || r.kind == A::KELTO) continue;
        SCOPED_TRACE(name(r.kind));
        ++kinds;
        Scenario s(". . .\n. ~ .\n. . .K");
        // The squid gets the water at (1, 1); the others stand on the land at (0, 0).
        auto actor = ActorFactory::newActor(r.kind, s.tile(r.kind == A::Squid ? 1 : 0, r.kind == A::Squid ? 1 : 0));
        // No kind in the table starts out facing SE, so what is saved is an actor that has turned
        // since it was made.
        actor->facing = Direction::SE;
        std::string error;
        const std::string text = plat::SerialWriter::serialize(*actor, &error);
        ASSERT_TRUE(error.empty()) << error;
        auto back = std::dynamic_pointer_cast<Monster>(plat::SerialReader::unserialize(text, &error));
        ASSERT_TRUE(back) << error;
        // Saving the loaded actor again must give the same text to the letter, so a value that was
        // written but lost or altered in reading shows up as a difference.
        EXPECT_EQ(plat::SerialWriter::serialize(*back), text);
        EXPECT_EQ(back->actorType, r.kind) << "the saved kind is kept";
        // typeid on the dereferenced pointers gives the real class and not the declared one. The
        // names are wrapped in strings to compare their letters rather than their addresses.
        EXPECT_EQ(std::string(typeid(*back).name()), std::string(typeid(*actor).name())) << "the same class";
        // The expected name comes from the catalogue's row, put into the words deathName() uses; a
        // kind of death not named in the chain is expected to be Standard.
        EXPECT_EQ(deathName(back->deathBehavior.get()), r.death == DeathKind::NoPoints ? "NoPoints"
                                                          : r.death == DeathKind::SleepyRat ? "SleepyRat"
                                                          : r.death == DeathKind::NotAsSleepyRat ? "NotAsSleepyRat"
                                                          : r.death == DeathKind::Tutorial2Rat ? "Tutorial2Rat"
                                                                                               : "Standard");
        EXPECT_EQ(back->deathBehavior->actor, back.get());
        EXPECT_EQ(back->currentClip, actor->currentClip);
        // The clips it had are rebuilt under the same keys.
        ASSERT_TRUE(back->movieClips);
        // The walk goes over the keys of the original, so clips that only the loaded actor has are
        // not objected to. Keys without a clip are skipped, and just the presence of the key is
        // asked for.
        for (const auto& [key, clip] : *actor->movieClips) {
            if (!clip) continue;
            EXPECT_TRUE(back->movieClips->count(key)) << key;
        }
        // A loaded monster without a skill fails here too, since null does not equal back.
        EXPECT_EQ(back->skill ? back->skill->getOwner() : nullptr, back);
    }
    // A floor against passing with nothing tested: if the catalogue were empty or the skips too
    // wide, the loop would make few checks or none. With the 41 kinds of the table above the count
    // is 41.
    EXPECT_GE(kinds, 40);
}
