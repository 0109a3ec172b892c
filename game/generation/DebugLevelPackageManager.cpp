/*
 * Holds the table of debug boards and the current choice among them. The first getInstance call
 * runs the constructor, which walks the rows from packageRows, turns each into a DebugLevelPackage
 * through createDebugPackage and the package's own add calls, then selects a starting one. A row's
 * place in the table is its index for selectDebugLevelPackage. DebugLevelGenerator reads
 * selectedPackage when it builds a level and again when it grants spells, so a selection made
 * between the two would mix two packages.
 */
#include "generation/DebugLevelPackageManager.h"

#include "config/Configuration.h"
#include "core/Kinds.h"
#include "generation/DebugLevelPackage.h"
#include "skills/SkillFactory.h"
#include "sound/SoundManager.h"

namespace kelto {

namespace {
using A = ActorType;
using S = SkillType;
using P = IntPoint;
using Actors = std::vector<DebugLevelActor>;
constexpr int kCastle = Configuration::Castle;
// Used by packages 12 and 13; the other rows leave the tileset at kCastle.
constexpr int kCave = Configuration::Cave;

/// One package as data: every add call it makes, in order. A position outside the rectangle is refused by
/// the add, as it is meant to be (packages 36 and 38 carry such positions). Packages 26, 30 and 49 put
/// two actors on one tile, 34 an actor on the start, 54 and 55 water and a squid on the start, and 35
/// reaches past the board's last row: building lays what fits and skips the rest.
struct PackageRow {
    // Rows name the fields they set, and C++ wants those names in declaration order, so moving a
    // field can break the rows that use it. Fields left out keep these defaults: packages 25, 26,
    // 27, 36 and 38 give no size and are 5 x 5.
    int tileset = kCastle;
    int width = 5;
    int height = 5;
    // Copied into the package without a bounds check, unlike the positions in the lists below.
    P start{0, 0};
    std::vector<S> spells = {};
    // Order matters where two share a tile, as the builder keeps the first: package 26 gets its
    // FoxyMama and skips the Troggle.
    Actors actors = {};
    // One tile may stand in several lists: package 10 has water and a squid on (2, 2). A squid or
    // a pillar can also come through actors, as in packages 16 and 43.
    std::vector<P> pillars = {}, water = {}, floes = {}, flames = {}, currents = {}, squids = {};
};

/// Package 11: on (x, y) with x and y from 1 to 9, a slime where both are even and a current where x is
/// even and y odd.
PackageRow slimeAndCurrentGrid() {
    PackageRow row{.width = 10, .height = 10, .spells = {S::Jump}};
    // Counting from 1 leaves row 0 and column 0 empty, and with them the start at (0, 0).
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y) {
            // Odd columns stay empty, among them x = 9, the exit column. Columns 2, 4, 6 and 8
            // hold 4 slimes and 5 currents each, 16 and 20 in total: (2, 2) is a slime, (2, 3) a
            // current.
            if (x % 2 != 0) continue;
            if (y % 2 == 0) row.actors.push_back({A::Slime, P(x, y)});
            else row.currents.push_back(P(x, y));
        }
    return row;
}

// Shared by packages 54 to 57. This vector and the next are built along with the program's
// globals, so getInstance must not first be called from another file's global initializer, where
// they could still be unconstructed.
const std::vector<S> kFourSpells = {S::Snowball, S::Jump, S::Floe, S::Abomination};
// Shared by packages 20, 28, 29 and 30; the repeats are kept and become five separate spells.
const std::vector<S> kFiveJumps = {S::Jump, S::Jump, S::Jump, S::Jump, S::Jump};

// The table has 59 rows, indices 0 to 58, and the number comments mark every fifth one. Add new
// rows at the end: a row put in earlier shifts the later indices, and with them the package
// numbers quoted in comments and possibly what kSelectedAtStart picks.
std::vector<PackageRow> packageRows() {
    // In the 5 x 5 rectangle of package 36, the rats on (5, 2) and (2, 5) and the water on (-1,
    // 0), (5, 5) and (0, 7) are refused, leaving six rats and one water tile. Package 38 keeps
    // just the water on (0, 0). Repeats pass the add: package 30 stores both rats on (5, 5), and
    // the builder skips the second, so seven stand.
    return {
        // 0
        {.width = 6, .height = 6, .spells = {S::Jump, S::Abomination, S::Snowball},
         .actors = {{A::Troggle, P(4, 2)}, {A::Rat, P(2, 4)}}, .pillars = {P(2, 2)},
         .water = {P(3, 0), P(3, 1), P(0, 4), P(1, 5)}, .floes = {P(3, 0), P(2, 3), P(4, 4)}, .flames = {P(4, 0)},
         .currents = {P(2, 1)}},
        {.width = 6, .height = 6, .actors = {{A::Slime, P(3, 3)}}},
        {.width = 6, .height = 6, .spells = {S::Jump},
         .actors = {{A::Rat, P(2, 0)}, {A::Rat, P(3, 1)}, {A::Rat, P(1, 2)}, {A::Rat, P(4, 2)}, {A::Rat, P(2, 3)},
                    {A::Rat, P(3, 4)}, {A::Rat, P(1, 4)}}},
        {.width = 6, .height = 6, .spells = {S::Jump}, .actors = {{A::Slime, P(3, 2)}}, .currents = {P(2, 2)}},
        {.width = 3, .height = 3, .spells = {S::Floe}, .actors = {{A::Slime, P(1, 1)}}},
        // 5
        {.width = 6, .height = 6, .spells = {S::Blast}, .actors = {{A::Rat, P(3, 2)}, {A::Rat, P(2, 4)}},
         .currents = {P(2, 2)}},
        {.width = 5, .height = 2, .spells = {S::Abomination}, .actors = {{A::Brute, P(2, 0)}, {A::Bat, P(3, 1)}},
         .water = {P(1, 1)}},
        {.width = 8, .height = 8, .start = P(6, 6), .spells = {S::Dash, S::Jump, S::Gale},
         .actors = {{A::Rat, P(1, 1)}, {A::Rat, P(3, 1)}, {A::Rat, P(5, 1)}, {A::Rat, P(2, 3)}, {A::Rat, P(4, 3)},
                    {A::Rat, P(1, 5)}, {A::Rat, P(3, 5)}, {A::Slime, P(2, 1)}, {A::Slime, P(4, 1)},
                    {A::Slime, P(1, 3)}, {A::Slime, P(3, 3)}, {A::Slime, P(5, 3)}, {A::Slime, P(2, 5)}}},
        {.width = 4, .height = 3, .start = P(1, 1), .spells = {S::Floe, S::Dash},
         .actors = {{A::Slime, P(2, 0)}, {A::Slime, P(2, 2)}}},
        {.width = 7, .height = 7, .spells = {S::Dash, S::Gale}, .actors = {{A::Rat, P(4, 1)}, {A::Rat, P(4, 5)}},
         .water = {P(2, 3), P(3, 3), P(2, 4)}, .squids = {P(3, 3)}},
        // 10
        {.width = 4, .height = 4, .spells = {S::Snowball, S::Floe},
         .actors = {{A::BlackBat, P(2, 1)}, {A::Slime, P(1, 2)}}, .water = {P(2, 2)}, .floes = {P(1, 1)},
         .squids = {P(2, 2)}},
        slimeAndCurrentGrid(),
        {.tileset = kCave, .width = 8, .height = 8, .spells = {S::Jump}, .actors = {{A::Yeti, P(5, 5)}}},
        {.tileset = kCave, .width = 2, .height = 2},
        {.width = 8, .height = 8, .actors = {{A::BlackBat, P(4, 4)}}},
        // 15
        {.width = 8, .height = 8, .start = P(6, 6),
         .actors = {{A::Rat, P(1, 1)}, {A::Bat, P(3, 1)}, {A::FoxyMama, P(5, 1)}, {A::Brute, P(1, 3)},
                    {A::Slime, P(3, 3)}, {A::Lich, P(5, 3)}, {A::Troggle, P(1, 5)}, {A::Squid, P(3, 5)},
                    {A::BlackBat, P(5, 5)}, {A::Yeti, P(0, 0)}, {A::Trickster, P(2, 6)}, {A::CurseKid, P(4, 6)}}},
        {.width = 7, .height = 7, .spells = {S::Flames, S::Rotisserie, S::Abomination, S::Snowball, S::Floe},
         .actors = {{A::Slime, P(3, 2)}, {A::CharlesTheSlime, P(2, 4)}, {A::BlackBat, P(4, 4)}, {A::Squid, P(3, 3)}},
         .water = {P(3, 3)}},
        {.width = 7, .height = 7, .spells = {S::Blast, S::Floe, S::Abomination}, .actors = {{A::Brute, P(3, 3)}}},
        {.width = 7, .height = 7, .start = P(2, 2), .spells = {S::Snowball, S::Floe},
         .actors = {{A::BlackBat, P(4, 4)}}, .water = {P(3, 4)}},
        {.width = 7, .height = 7, .start = P(2, 2), .spells = {S::Snowball, S::Floe}, .actors = {{A::Slime, P(4, 2)}},
         .water = {P(4, 4)}, .squids = {P(4, 4)}},
        // 20
        {.width = 10, .height = 10, .start = P(2, 2), .spells = kFiveJumps, .actors = {{A::Slime, P(6, 5)}},
         .water = {P(4, 4), P(5, 6)}, .squids = {P(5, 6)}},
        {.width = 10, .height = 10, .start = P(5, 5), .spells = {S::Gale},
         .actors = {{A::Slime, P(3, 3)}, {A::Slime, P(7, 6)}}, .water = {P(6, 3)}},
        {.width = 10, .height = 10, .start = P(5, 5), .actors = {{A::Slime, P(3, 4)}, {A::Bat, P(7, 3)}},
         .water = {P(4, 7)}, .currents = {P(6, 6)}},
        {.width = 10, .height = 7, .start = P(5, 5), .spells = {S::Floe},
         .actors = {{A::Slime, P(3, 3)}, {A::LordVargas, P(7, 2)}}},
        {.width = 10, .height = 7, .start = P(5, 5), .spells = {S::Floe},
         .actors = {{A::Slime, P(3, 3)}, {A::Brute, P(7, 2)}}},
        // 25
        {.start = P(1, 1), .spells = {S::Abomination, S::Rotisserie, S::Flames, S::Floe}},
        {.start = P(1, 1), .actors = {{A::FoxyMama, P(3, 2)}, {A::Troggle, P(3, 2)}}},
        {.start = P(1, 1), .spells = {S::Rotisserie},
         .actors = {{A::Rat, P(3, 1)}, {A::Rat, P(3, 3)}, {A::Rat, P(1, 3)}, {A::Rat, P(2, 4)}},
         .pillars = {P(2, 2), P(2, 0)}},
        {.width = 10, .height = 10, .start = P(2, 4), .spells = kFiveJumps, .actors = {{A::Slime, P(6, 4)}},
         .pillars = {P(4, 3)}, .water = {P(5, 6)}, .squids = {P(5, 6)}},
        {.width = 10, .height = 10, .start = P(2, 4), .spells = kFiveJumps,
         .actors = {{A::Bat, P(6, 3)}, {A::Slime, P(6, 5)}}, .pillars = {P(4, 4)}, .water = {P(5, 2), P(5, 7)}},
        // 30
        {.width = 10, .height = 10, .start = P(3, 3), .spells = kFiveJumps,
         .actors = {{A::Rat, P(5, 2)}, {A::Rat, P(6, 3)}, {A::Rat, P(5, 5)}, {A::Rat, P(7, 5)}, {A::Rat, P(6, 6)},
                    {A::Rat, P(4, 6)}, {A::Rat, P(7, 2)}, {A::Rat, P(5, 5)}},
         .pillars = {P(4, 4)}, .water = {P(6, 4)}},
        {.width = 10, .height = 10, .start = P(3, 3),
         .spells = {S::Snowball, S::Snowball, S::Snowball, S::Snowball, S::Floe},
         .actors = {{A::Bat, P(6, 2)}, {A::Bat, P(6, 6)}, {A::Bat, P(2, 6)}}, .water = {P(5, 4), P(5, 5), P(4, 5)},
         .squids = {P(5, 5)}},
        {.width = 10, .height = 10, .start = P(3, 3),
         .actors = {{A::Brute, P(6, 3)}, {A::Brute, P(6, 6)}, {A::Brute, P(3, 6)}, {A::Slime, P(5, 5)},
                    {A::Slime, P(7, 4)}}},
        {.width = 10, .height = 10, .start = P(3, 3), .actors = {{A::Brute, P(6, 4)}}},
        {.width = 10, .height = 10, .start = P(4, 4),
         .actors = {{A::Brute, P(4, 4)}, {A::Rat, P(6, 2)}, {A::Rat, P(7, 4)}, {A::Rat, P(6, 6)}, {A::Rat, P(2, 6)},
                    {A::Rat, P(2, 2)}}},
        // 35
        {.width = 20, .height = 20, .start = P(4, 4),
         .actors = {{A::Brute, P(10, 10)}, {A::Rat, P(6, 6)}, {A::Rat, P(12, 4)}, {A::Rat, P(3, 16)},
                    {A::Rat, P(14, 14)}, {A::Rat, P(8, 18)}},
         .pillars = {P(8, 8), P(5, 17)}},
        {.start = P(2, 2),
         .actors = {{A::Rat, P(1, 1)}, {A::Rat, P(3, 1)}, {A::Rat, P(1, 3)}, {A::Rat, P(3, 3)}, {A::Rat, P(2, 0)},
                    {A::Rat, P(0, 2)}, {A::Rat, P(5, 2)}, {A::Rat, P(2, 5)}},
         .water = {P(1, 2), P(-1, 0), P(5, 5), P(0, 7)}},
        {.width = 10, .height = 10, .start = P(4, 4),
         .actors = {{A::Gwenny, P(7, 2)}, {A::Gwenny, P(7, 6)}, {A::Gwenny, P(2, 7)}}},
        {.start = P(2, 2),
         .actors = {{A::Slime, P(1, 1)}, {A::Slime, P(3, 1)}, {A::Slime, P(1, 3)}, {A::Slime, P(3, 3)}},
         .water = {P(0, 0), P(5, 0), P(0, 5), P(6, 6)}},
        {.width = 8, .height = 8, .start = P(6, 6),
         .actors = {{A::FoxyMama, P(2, 2)}, {A::FoxyMama, P(4, 1)}, {A::FoxyMama, P(1, 4)}}},
        // 40
        {.width = 8, .height = 8, .start = P(6, 6), .spells = {S::Flames, S::Rotisserie, S::Dash},
         .actors = {{A::Troggle, P(2, 2)}, {A::Troggle, P(4, 1)}, {A::Troggle, P(1, 4)}}},
        {.width = 8, .height = 8, .start = P(6, 6), .spells = {S::Snowball},
         .actors = {{A::Gwenny, P(2, 2)}, {A::Gwenny, P(4, 1)}, {A::Gwenny, P(1, 4)}, {A::Gwenny, P(3, 4)},
                    {A::Gwenny, P(4, 3)}}},
        {.width = 8, .height = 8, .start = P(6, 6), .spells = {S::Flames},
         .actors = {{A::CharlesTheSlime, P(2, 2)}, {A::CharlesTheSlime, P(4, 1)}, {A::Gwenny, P(1, 4)},
                    {A::Gwenny, P(3, 4)}}},
        {.width = 8, .height = 8, .start = P(6, 6), .spells = {S::Rotisserie, S::Jump},
         .actors = {{A::Rat, P(2, 2)}, {A::Rat, P(4, 1)}, {A::Pillar, P(3, 3)}, {A::Pillar, P(1, 4)}}},
        {.width = 8, .height = 8, .start = P(6, 6), .spells = {S::Jump},
         .actors = {{A::Brute, P(3, 3)}, {A::Yeti, P(1, 1)}}},
        // 45
        {.width = 8, .height = 8, .start = P(6, 6), .spells = {S::Abomination},
         .actors = {{A::Gwenny, P(2, 2)}, {A::Gwenny, P(4, 1)}}},
        {.width = 8, .height = 8, .start = P(6, 6), .spells = {S::Gale, S::Jump, S::Dash},
         .actors = {{A::Rat, P(2, 2)}, {A::Rat, P(4, 1)}, {A::Rat, P(1, 4)}, {A::Rat, P(3, 4)}}},
        {.width = 8, .height = 8, .start = P(6, 6), .spells = {S::Gale, S::Jump, S::Dash},
         .actors = {{A::CurseKid, P(2, 2)}, {A::CurseKid, P(4, 1)}, {A::Slime, P(1, 4)}, {A::Slime, P(3, 4)}}},
        {.width = 8, .height = 8, .start = P(6, 6), .actors = {{A::Lich, P(3, 3)}}},
        {.width = 8, .height = 8, .start = P(6, 6), .spells = {S::Abomination, S::Snowball},
         .actors = {{A::Gwenny, P(3, 3)}, {A::CurseKid, P(3, 3)}}},
        // 50
        {.width = 8, .height = 8, .start = P(6, 6), .spells = {S::Abomination, S::Jump, S::Dash},
         .actors = {{A::Lich, P(3, 3)}, {A::Bat, P(2, 5)}}},
        {.width = 8, .height = 8, .start = P(5, 5), .spells = {S::Rotisserie},
         .actors = {{A::Rat, P(2, 2)}, {A::Rat, P(3, 4)}}},
        {.width = 8, .height = 8, .start = P(5, 5), .spells = {S::Dash},
         .actors = {{A::HarmlessBrute, P(1, 1)}, {A::HarmlessBrute, P(3, 1)}, {A::HarmlessBrute, P(5, 1)},
                    {A::HarmlessBrute, P(1, 3)}, {A::HarmlessBrute, P(3, 3)}, {A::HarmlessBrute, P(1, 5)},
                    {A::HarmlessBrute, P(3, 6)}},
         .pillars = {P(4, 4), P(2, 4)}, .currents = {P(5, 3)}},
        {.width = 8, .height = 8, .start = P(5, 5), .spells = {S::Rotisserie, S::Jump, S::Dash},
         .actors = {{A::Brute, P(2, 2)}, {A::Bat, P(4, 2)}, {A::Slime, P(2, 4)}, {A::FoxyMama, P(4, 6)}},
         .pillars = {P(3, 3)}, .currents = {P(5, 3)}},
        {.width = 8, .height = 8, .start = P(5, 5), .spells = kFourSpells,
         .actors = {{A::Yeti, P(1, 1)}, {A::Brute, P(3, 2)}, {A::CurseKid, P(2, 4)}, {A::CurseKid, P(4, 6)},
                    {A::CurseKid, P(6, 3)}},
         .water = {P(5, 5)}, .squids = {P(5, 5)}},
        // 55
        {.width = 8, .height = 8, .start = P(5, 5), .spells = kFourSpells,
         .actors = {{A::Brute, P(2, 1)}, {A::Brute, P(4, 1)}, {A::Brute, P(1, 3)}, {A::Slime, P(3, 3)},
                    {A::Slime, P(2, 5)}, {A::Slime, P(4, 6)}, {A::Rat, P(6, 2)}},
         .water = {P(5, 5)}, .squids = {P(5, 5)}},
        {.width = 8, .height = 8, .start = P(5, 5), .spells = kFourSpells,
         .actors = {{A::Brute, P(3, 3)}, {A::Rat, P(2, 2)}, {A::Rat, P(4, 6)}}, .pillars = {P(4, 4)}},
        {.width = 8, .height = 8, .start = P(5, 5), .spells = kFourSpells},
        {.width = 8, .height = 8, .start = P(5, 5), .spells = {S::Snowball},
         .actors = {{A::Slime, P(4, 5)}, {A::Bat, P(3, 5)}, {A::Bat, P(2, 5)}, {A::Yeti, P(2, 4)},
                    {A::CharlesTheSlime, P(6, 4)}}},
    };
}
} // namespace

DebugLevelPackageManager& DebugLevelPackageManager::getInstance() {
    // Built on the first call and kept until the program ends. The constructor calls SoundManager
    // and SkillFactory, so neither may call getInstance back while it runs: re-entering the
    // initialization of a local static is undefined.
    static DebugLevelPackageManager manager;
    return manager;
}

DebugLevelPackageManager::DebugLevelPackageManager() {
    // Happens on the first getInstance call and is not repeated for later levels, so music started
    // before that call is stopped by it.
    SoundManager::stopMusic();
    for (const PackageRow& row : packageRows()) {
        // The arguments go height first, then width, and both are int, so a swap would still
        // compile. Package 6, 5 wide and 2 high, would then refuse its Brute on (2, 0) and its Bat
        // on (3, 1). The size has to be in place before the adds below, which check against it.
        auto package = createDebugPackage(row.tileset, row.height, row.width, row.start);
        // Made once here and kept by the package as a pattern for its kind. A null from the
        // factory would be stored too; grantPlayerSkills skips it.
        for (S kind : row.spells) package->addSkill(SkillFactory::newSkill(kind));
        // The result of each add is ignored, so a refused position goes unreported. Only the order
        // inside one list carries over to the board; the order between lists is set by
        // DebugLevelGenerator.
        for (const DebugLevelActor& a : row.actors) package->addActor(a.actorType, a.actorPosition);
        for (const P& p : row.pillars) package->addPillar(p);
        for (const P& p : row.water) package->addWater(p);
        for (const P& p : row.floes) package->addFloe(p);
        for (const P& p : row.flames) package->addFlame(p);
        for (const P& p : row.currents) package->addCurrent(p);
        for (const P& p : row.squids) package->addSquid(p);
    }
    // Needs the filled list. An index out of range would leave selectedPackage as it was, and the
    // false returned here is not looked at.
    selectDebugLevelPackage(kSelectedAtStart);
}

// Puts a package with no entries on the list and returns the same object, so what the caller adds
// afterwards shows in the stored one.
std::shared_ptr<DebugLevelPackage> DebugLevelPackageManager::createDebugPackage(int tileset, int height, int width,
                                                                                const IntPoint& start) {
    auto package = std::make_shared<DebugLevelPackage>();
    package->iTileSet = tileset;
    package->iLevelHeight = height;
    package->iLevelWidth = width;
    package->positionStarting = start;
    arrayDebugLevelPackages.push_back(package);
    return package;
}

bool DebugLevelPackageManager::selectDebugLevelPackage(int index) {
    // With the 59 table rows, 58 is the last index accepted, while 59 and -1 are refused. A
    // refusal keeps the previous selection.
    if (index < 0 || index >= static_cast<int>(arrayDebugLevelPackages.size())) return false;
    // Shares ownership with the list. The change affects the next build or spell grant, not a
    // board already laid.
    selectedPackage = arrayDebugLevelPackages[static_cast<std::size_t>(index)];
    return true;
}

} // namespace kelto
