/*
 * Turns an actor kind into a finished actor by way of a table with one row of values per kind.
 * newActor finds the row, has build make the bare object, enters it in the level's lists, lets
 * applyRow write the row's values over it, and then puts it on its tile. The table is made on
 * first use and stays constant, so the rows can be handed out by pointer. The running level and
 * the current hero are reached through Registry, and making a hero replaces the one held there.
 * The order inside newActor matters: spells pass on before the old hero is replaced, and values
 * are written before the actor reaches the board.
 */
#include "monsters/ActorFactory.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "behaviors/deathbehaviors/DeathBehavior.h"
#include "behaviors/weightclasses/WeightClass.h"
#include "config/Configuration.h"
#include "config/ConfigurationObjects.h"
#include "core/Registry.h"
#include "effects/Shadow.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Argo.h"
#include "monsters/Bat.h"
#include "monsters/Brute.h"
#include "monsters/CurseKid.h"
#include "monsters/FoxyMama.h"
#include "monsters/IntroMonsters.h"
#include "monsters/Guardian.h"
#include "monsters/Lich.h"
#include "monsters/Monster.h"
#include "monsters/Rat.h"
#include "monsters/SceneActors.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "monsters/Trickster.h"
#include "monsters/TutorialRats.h"
#include "monsters/Yeti.h"
#include "playercharacters/Player.h"
#include "playercharacters/PrinceKelto.h"
#include "services/Service.h"
#include "services/UpkeepList.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "terrain/Pillar.h"
#include "terrain/TerrainFactory.h"
#include "texts/TextConversations.h"

namespace kelto {

namespace {

using C = Configuration;
using A = ActorType;
using W = WeightObject;
using TC = TextConversations;

// The rows hold barrier as an int, hence the cast. The Guardian and the Summoner, Troggle and
// Brute rows share this number, so a change here moves both barrier and maximum of them all.
constexpr int heavyHP = static_cast<int>(C::HeavyHP);

/// A row whose barrier and maximum are the same.
ActorRow kind(A k, const char* name, int hp, int code, W weight, DeathKind death, IntPoint offset,
              std::optional<SkillType> skill, const char* look, double fps) {
    // The empty braces keep the defaults declared in ActorRow for whatever is not passed in:
    // facing NW, asleep, no bump line, text atlas off and not refused. The small wrappers below
    // change those one at a time.
    ActorRow r{};
    r.kind = k;
    r.properName = name;
    r.hp = r.maxHp = hp;
    r.weightCode = code;
    r.weight = weight;
    r.death = death;
    r.offset = offset;
    r.skill = skill;
    r.look = look;
    r.fps = fps;
    return r;
}

// Like the wrappers after it, takes the row by value and hands back the changed copy, so calls can
// nest inside a list. For the King, kind makes a sleeping row, bumpLine adds his line, and awake
// then sets the flag.
ActorRow facing(ActorRow r, Direction d) {
    r.facing = d;
    return r;
}
// Used for the Yeti and the King; the other rows leave their actors asleep at the start.
ActorRow awake(ActorRow r) {
    r.awake = true;
    return r;
}
// Stores the address of the list, not a copy. The rows live until the program ends, so the list
// must live as long; a temporary passed here would leave a dangling pointer.
ActorRow bumpLine(ActorRow r, const std::vector<Dialogue>& line) {
    r.bumpLine = &line;
    return r;
}
// Must wrap kind, which sets both numbers alike. The two pillar rows use it: kind gives them
// barrier 1 and maximum 1, and this lowers only the maximum, to 0.
ActorRow maxHp(ActorRow r, int max) {
    r.maxHp = max;
    return r;
}
ActorRow inWallAtlas(ActorRow r) {
    r.lookInWallAtlas = true;
    return r;
}
// The row stays readable through row, lookFor and deathBehaviorFor; only newActor turns the kind
// away.
ActorRow refused(ActorRow r) {
    r.refused = true;
    return r;
}

// Lists the single kinds first, then the groups that share values, then the rest. Each kind needs
// one row only, since row returns the first match and a second would never be found.
std::vector<ActorRow> makeCatalogue() {
    using S = SkillType;
    // These are the numeric weight codes, separate from the WeightObject in the same row, and the
    // two need not agree. The Guardian has the HEAVY code with an SHeavy object, and the Jester
    // has HEAVY with CutsceneBehavior. Check both when changing a weight.
    const auto T = Actor::TYPICAL, H = Actor::HEAVY, F = Actor::FLIER, Sw = Actor::SWIMMER, SH = Actor::S_HEAVY,
               Y = Actor::YETIWEIGHT;
    const auto Std = DeathKind::Standard, None = DeathKind::NoPoints;
    std::vector<ActorRow> rows{
        facing(kind(A::KELTO, "Prince Kelto", C::keltoMaxHealth, T, W::Lightweight, Std, C::keltoSpriteOffset,
                    std::nullopt, "Kelto", 8.4),
               Direction::NE),
        facing(kind(A::Argo, "Argo", 8, T, W::Argoweight, Std, C::argoSpriteOffset, S::Bite, "Argo", 9),
               Direction::NE),
        kind(A::Gwenny, "Gwenny", 1, T, W::Lightweight, Std, C::foxyMamaSpriteOffset, S::Gwenny_Hurl_Rock, "Gwenny",
             9),
        refused(kind(A::Healer, "the Healer", 1, T, W::Lightweight, Std, C::healerSpriteOffset, S::Injection, "Kelto",
                     12)),
        kind(A::CharlesTheSlime, "Charles The Slime", 1, T, W::Lightweight, Std, C::slimeSpriteOffset,
             S::CharlesShove, "Charles", 6.5),
        kind(A::Rat, "Rat", 1, T, W::Lightweight, Std, C::ratSpriteOffset, S::Bite, "Rat", 6),
        facing(kind(A::Guardian, "Ancient Guardian", heavyHP, H, W::SHeavy, Std, C::guardianSpriteOffset,
                    S::OktoBite, "Bat", 12),
               Direction::NE),
    };
    // Kinds in one loop get equal values but separate rows, because lookups go by exact kind.
    // Their classes may still differ: build makes LordVargas for the first and IntroLordVargas for
    // the second.
    for (A k : {A::LordVargas, A::IntroLordVargas})
        rows.push_back(kind(k, "Summoner", heavyHP, H, W::Heavy, Std, C::lordVargasSpriteOffset, S::SummonBlackBat,
                            "Lordvargas", 11));
    for (A k : {A::Troggle, A::IntroTroggle})
        rows.push_back(kind(k, "Troggle", heavyHP, H, W::Heavy, Std, C::troggleSpriteOffset, S::TroggleCharge,
                            "Troggle", 8));
    for (A k : {A::FoxyMama, A::IntroFoxyMama})
        rows.push_back(kind(k, "Foxy", 1, T, W::Lightweight, Std, C::foxyMamaSpriteOffset, S::Foxy_Hurl_Rock,
                            "foxy", 10));
    for (A k : {A::Lich, A::IntroLich})
        rows.push_back(kind(k, "Lich", 1, F, W::Flier, Std, C::lichSpriteOffset, S::HealthSap, "Lich", 8));
    for (A k : {A::Brute, A::IntroBrute, A::HarmlessBrute})
        rows.push_back(kind(k, "Brute", heavyHP, H, W::Heavy, Std, C::bruteSpriteOffset, S::BruteShove, "Brute", 8));
    for (A k : {A::Slime, A::IntroSlime, A::TutorialSlime})
        rows.push_back(kind(k, "Jelly", 1, T, W::Lightweight, Std, C::slimeSpriteOffset, S::SlimeShove,
                            "Slime_not_flat", 6.5));
    for (A k : {A::Trickster, A::IntroTrickster})
        rows.push_back(kind(k, "Trickster", 1, T, W::Lightweight, Std, C::tricksterSpriteOffset, S::TeleSwap,
                            "trickster", 9));
    for (A k : {A::CurseKid, A::IntroCurseKid})
        rows.push_back(kind(k, "Curse Kid", 1, T, W::Lightweight, Std, C::CurseKidSpriteOffset, S::CurseAttack,
                            "CurseKid", 8));
    for (A k : {A::Bat, A::IntroBat, A::HarmlessBat})
        rows.push_back(kind(k, "Bat", 1, F, W::Flier, Std, C::BatSpriteOffset, S::BatBite, "Bat", 10));
    // Held apart so that these rows land after the looped groups in the finished catalogue.
    const std::vector<ActorRow> rest{
        awake(kind(A::Yeti, "Yeti", 9999, Y, W::YetiWeight, None, C::abominationSpriteOffset, S::Stomp,
                   "abomination", 8)),
        kind(A::Squid, "Squid", 1, Sw, W::Swimmer, None, C::squidSpriteOffset, S::SquidBite, "Squid", 8),
        kind(A::BlackBat, "Licorice Bat", 1, F, W::Flier, None, C::BlackBatSpriteOffset, S::BatBite, "BlackBat", 9),
        kind(A::BlackRat, "Licorice Rat", 1, T, W::Lightweight, None, C::ratSpriteOffset, S::Bite, "BlackRat", 6),
        bumpLine(kind(A::Jester, "Jester", 1, H, W::CutsceneBehavior, Std, C::jesterSpriteOffset, S::Bite, "jester",
                      9),
                 TC::JesterBumped),
        bumpLine(kind(A::QuillshActor, "Quillsh", 1, H, W::CutsceneBehavior, Std, C::quillshSpriteOffset, S::Bite,
                      "Quillshstaff", 9),
                 TC::QuillshBumped),
        awake(bumpLine(kind(A::King, "King Omiron", 1, H, W::CutsceneBehavior, Std, C::kingSpriteOffset, S::Bite,
                            "king", 1),
                       TC::KingBumped)),
        bumpLine(kind(A::Chaunko, "Chaunko", 1, Sw, W::CutsceneBehavior, Std, C::lordVargasSpriteOffset, S::Bite,
                      "Chaunko", 12),
                 TC::ChaunkoBumped),
        bumpLine(kind(A::ChaseChaunko, "Chaunko", 1, Sw, W::CutsceneBehavior, Std, C::lordVargasSpriteOffset, S::Bite,
                      "Chaunko", 12),
                 TC::ChaseChaunkoBumped),
        kind(A::SleepyRat, "Rat", 1, T, W::OfClass, DeathKind::SleepyRat, C::ratSpriteOffset, S::Bite, "Rat", 6),
        kind(A::NotAsSleepyRat, "Rat", 1, T, W::Lightweight, DeathKind::NotAsSleepyRat, C::ratSpriteOffset, S::Bite,
             "Rat", 6),
        kind(A::Tutorial2Rat, "Rat", 1, T, W::OfClass, DeathKind::Tutorial2Rat, C::ratSpriteOffset, S::Bite, "Rat",
             6),
        // The pillar's offset follows the level's tileset.
        maxHp(kind(A::Pillar, "Pillar", 1, SH, W::SHeavy, None, C::pillarOffset, S::Bite, nullptr, 0), 0),
        inWallAtlas(kind(A::Cover, "Portal Cover", 99, T, W::Coverweight, Std, C::portalCoverSpriteOffset, S::Bite,
                         "cover_blue", 12)),
        maxHp(kind(A::JammedPillar, "Pillar", 1, SH, W::SHeavy, None, C::pillarOffset, S::Bite, nullptr, 0), 0),
    };
    rows.insert(rows.end(), rest.begin(), rest.end());
    return rows;
}

// A null result is a valid answer: it tells applyRow to leave the actor's weight object alone. The
// new object gets a plain pointer to the actor, which takes no share in its ownership.
std::shared_ptr<WeightClass> weightFor(const ActorRow& r, Actor* actor) {
    switch (r.weight) {
    case W::Lightweight: return std::make_shared<Lightweight>(actor);
    case W::Heavy: return std::make_shared<Heavy>(actor);
    case W::SHeavy: return std::make_shared<SHeavy>(actor);
    case W::Flier: return std::make_shared<Flier>(actor);
    case W::Swimmer: return std::make_shared<Swimmer>(actor);
    case W::YetiWeight: return std::make_shared<YetiWeight>(actor);
    case W::Argoweight: return std::make_shared<Argoweight>(actor);
    case W::Coverweight: return std::make_shared<Coverweight>(actor);
    case W::CutsceneBehavior: {
        // The empty check must come before front, which is undefined on an empty list. With no
        // line to say, the actor gets an empty text and speaker 0.
        const Dialogue* line = r.bumpLine && !r.bumpLine->empty() ? &r.bumpLine->front() : nullptr;
        return std::make_shared<CutsceneBehavior>(actor, line ? line->getText() : std::string(),
                                                  line ? line->getSpeakerID() : 0);
    }
    // SleepyRat and Tutorial2Rat use this, so whatever weight object their own class set up stays
    // in place.
    case W::OfClass: return nullptr;
    }
    // The switch covers each WeightObject, so only a value outside the enum gets here.
    return nullptr;
}

/// The default clip of a kind built as a plain monster.
std::shared_ptr<plat::MovieClip> lookOf(const ActorRow& r) {
    // The pillar rows have no look, and this keeps their null name from reaching newClip.
    if (!r.look) return nullptr;
    return TerrainFactory::newClip(r.lookInWallAtlas ? TerrainFactory::wallAtlas : TerrainFactory::textureAtlas,
                                   r.look, r.fps);
}

/// Builds the class of the row's kind; a kind without a class of its own is a plain monster.
std::shared_ptr<Actor> build(const ActorRow& r) {
    // Makes the object without any row values; applyRow must follow before it is used. A new kind
    // with its own class needs a case here as well as a row, or it falls through to the default.
    switch (r.kind) {
    case A::KELTO: return std::make_shared<PrinceKelto>();
    case A::Rat: return std::make_shared<Rat>();
    case A::BlackRat: return std::make_shared<BlackRat>();
    case A::Bat: return std::make_shared<Bat>();
    case A::BlackBat: return std::make_shared<BlackBat>();
    case A::HarmlessBat: return std::make_shared<HarmlessBat>();
    case A::Slime: return std::make_shared<Slime>();
    case A::CharlesTheSlime: return std::make_shared<CharlesTheSlime>();
    case A::TutorialSlime: return std::make_shared<TutorialSlime>();
    case A::Brute: return std::make_shared<Brute>();
    case A::HarmlessBrute: return std::make_shared<HarmlessBrute>();
    case A::Squid: return std::make_shared<Squid>();
    case A::Yeti: return std::make_shared<Yeti>();
    case A::CurseKid: return std::make_shared<CurseKid>();
    case A::FoxyMama: return std::make_shared<FoxyMama>();
    case A::Gwenny: return std::make_shared<Gwenny>();
    case A::Lich: return std::make_shared<Lich>();
    case A::Trickster: return std::make_shared<Trickster>();
    case A::Troggle: return std::make_shared<Troggle>();
    case A::LordVargas: return std::make_shared<LordVargas>();
    case A::Pillar: return std::make_shared<Pillar>();
    case A::JammedPillar: return std::make_shared<JammedPillar>();
    case A::Guardian: return std::make_shared<Guardian>();
    case A::Argo: return std::make_shared<Argo>();
    case A::Cover: return std::make_shared<Cover>();
    case A::Chaunko: return std::make_shared<Chaunko>();
    case A::ChaseChaunko: return std::make_shared<ChaseChaunko>();
    case A::King: return std::make_shared<King>();
    case A::Jester: return std::make_shared<Jester>();
    case A::QuillshActor: return std::make_shared<QuillshActor>();
    case A::SleepyRat: return std::make_shared<SleepyRat>();
    case A::NotAsSleepyRat: return std::make_shared<NotAsSleepyRat>();
    case A::Tutorial2Rat: return std::make_shared<Tutorial2Rat>();
    case A::IntroSlime: return std::make_shared<IntroSlime>();
    case A::IntroTrickster: return std::make_shared<IntroTrickster>();
    case A::IntroFoxyMama: return std::make_shared<IntroFoxyMama>();
    case A::IntroBrute: return std::make_shared<IntroBrute>();
    case A::IntroBat: return std::make_shared<IntroBat>();
    case A::IntroTroggle: return std::make_shared<IntroTroggle>();
    case A::IntroLich: return std::make_shared<IntroLich>();
    case A::IntroCurseKid: return std::make_shared<IntroCurseKid>();
    case A::IntroLordVargas: return std::make_shared<IntroLordVargas>();
    // The one branch that hands over the kind and a clip from the row; the classes above are made
    // without arguments.
    default: return std::make_shared<Monster>(r.kind, lookOf(r));
    }
}

// Compares pointers, so the same actor is never entered twice, while two different rats both go
// in. The search walks the whole list.
template <class List, class T>
void listOnce(List& list, const std::shared_ptr<T>& item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Overwrites what the class's constructor set for these fields, so a lasting change to a kind's
// barrier, offset or facing belongs in its row.
void applyRow(Actor& actor, const ActorRow& r) {
    actor.properName = r.properName;
    actor.hp = r.hp;
    actor.maxHp = r.maxHp;
    actor.weightClass = r.weightCode;
    // Null means the row leaves the weight to the class, and setting it would wipe out the class's
    // own object.
    if (auto w = weightFor(r, &actor)) actor.setWeightClassObject(std::move(w));
    actor.setDeathBehavior(ActorFactory::deathBehaviorFor(r.kind, &actor));
    actor.offset = r.offset;
    // The catalogue is built once for the whole run, so it cannot hold a value that depends on the
    // level. With no level running, the row's offset stands.
    if (r.kind == A::Pillar)
        if (const Level* level = Registry::level()) actor.offset = level->correctPillarOffset();
    actor.setDisplayOrderValue(0.5);
    actor.facing = r.facing;
    // The hero's row has the default of false, so copying it would mark him as not awake.
    if (!actor.isPlayer()) actor.awake = r.awake;
}

// Falls back to a default table while the configuration has none. The fallback is static because a
// reference to it is returned.
const ShadowOffsets& shadowTable() {
    static const ShadowOffsets fallback;
    return ConfigurationObjects::shadowOffsets ? *ConfigurationObjects::shadowOffsets : fallback;
}

} // namespace

// Built on the first call and never changed afterwards, so pointers from row stay valid for the
// rest of the run.
const std::vector<ActorRow>& ActorFactory::catalogue() {
    static const std::vector<ActorRow> rows = makeCatalogue();
    return rows;
}

const ActorRow* ActorFactory::row(ActorType kind) {
    for (const ActorRow& r : catalogue())
        if (r.kind == kind) return &r;
    return nullptr;
}

// A kind without a row is treated as Standard, which leaves the switch and shares the final
// return.
std::shared_ptr<DeathBehavior> ActorFactory::deathBehaviorFor(ActorType kind, Actor* actor) {
    const ActorRow* r = row(kind);
    switch (r ? r->death : DeathKind::Standard) {
    case DeathKind::NoPoints: return std::make_shared<NoPointsDeath>(actor);
    case DeathKind::SleepyRat: return std::make_shared<SleepyRatDeath>(actor);
    case DeathKind::NotAsSleepyRat: return std::make_shared<NotAsSleepyRatDeath>(actor);
    case DeathKind::Tutorial2Rat: return std::make_shared<Tutorial2RatDeath>(actor);
    case DeathKind::Standard: break;
    }
    return std::make_shared<StandardDeath>(actor);
}

// Also null for a kind whose row has no look, such as Pillar. A refused kind still gets its clip:
// the Healer yields the "Kelto" frames at 12 per second.
std::shared_ptr<plat::MovieClip> ActorFactory::lookFor(ActorType kind) {
    const ActorRow* r = row(kind);
    return r ? lookOf(*r) : nullptr;
}

std::string ActorFactory::refusal(ActorType kind) {
    return std::string("Oops! That's not a right actor for this factory! ") + name(kind);
}

// With a null tile and fake false, the actor still joins the level's lists but skips placing, the
// upkeep list and the sprite adjustment.
std::shared_ptr<Actor> ActorFactory::newActor(ActorType kind, const std::shared_ptr<Tile>& tile, bool fake) {
    const ActorRow* r = row(kind);
    // Throws before anything is built or listed, so a refused kind leaves the level and the
    // current hero as they were.
    if (!r || r->refused) throw std::runtime_error(refusal(kind));

    std::shared_ptr<Actor> actor = build(*r);
    Level* level = Registry::level();
    // Null when the class does not derive from Monster; such an actor joins only listOfActors and
    // gets no attack here.
    auto monster = std::dynamic_pointer_cast<Monster>(actor);
    // What a class does when it is made: it joins the level's lists, and a monster makes its attack. A
    // fake is a sample shown off the board and joins nothing, or it would take turns on no tile.
    if (level && !fake) {
        listOnce(level->listOfActors, actor);
        if (monster) listOnce(level->listOfMonsters, monster);
    }
    if (monster) {
        // An attack the class has already made wins over the row's. adoptSkill runs in either
        // case, so it must come after this line.
        if (!monster->skill && r->skill) monster->skill = SkillFactory::newSkill(*r->skill);
        monster->adoptSkill();
    }

    if (kind == A::KELTO) {
        auto& hero = static_cast<Player&>(*actor);
        // Has to run while Registry still points at the old hero; once that pointer is replaced,
        // his spells can no longer be reached through it.
        if (Registry::player && Registry::player != &hero) Registry::player->passSkills(hero);
        applyRow(hero, *r);
        // A plain pointer that does not keep the hero alive. The eviction that follows comes
        // before initializeTile, so the old occupant is gone by the time the hero takes the tile.
        Registry::player = &hero;
        // The tile's occupant leaves the game whole, so no ghost of it keeps taking turns.
        if (auto occupant = tile ? tile->getActor() : nullptr; occupant && level) level->evictActor(occupant);
    } else {
        applyRow(*actor, *r);
    }
    // Set from the requested kind before the actor is placed, so the tile and the level already
    // see the right kind.
    actor->actorType = kind;

    if (!fake && tile) {
        // Read before initializeTile, so it records the value left by applyRow and not one changed
        // by placing.
        actor->originalDisplayOrderValue = actor->getDisplayOrderValue();
        actor->initializeTile(tile);
        if (level) level->add(actor, false);
        // A squid cannot live under ice: moving onto its own tile again melts a floe there.
        if (kind == A::Squid) actor->leaveTileAndMoveToNewTile(tile);
        // Comes after the squid's extra move, so the sprite is adjusted once the actor is settled
        // on its tile.
        actor->adjustBitmap();
        Service<UpkeepList>::get().addUpkeepable(actor);
    }
    // Outside the placing block, so fakes and actors without a tile get a shadow too.
    actor->createShadow(shadowTable().get(kind));
    return actor;
}

} // namespace kelto
