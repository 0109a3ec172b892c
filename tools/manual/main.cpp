// Writes the player's manual, one HTML page, into the game data:
//   kelto_manual <data folder>      writes <data folder>/manual/index.html
// The spells, the monsters, the ladder and the figures quoted in the text are
// read from the game's own tables (the spell lists and rows, the actor
// catalogue, the rank names and score goals, the rule figures of the texts),
// so the page says what the build it ships with does.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>

#include "actors/Actor.h"
#include "../common/Toolkit.h"
#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "config/ConfigurationObjects.h"
#include "core/Kinds.h"
#include "core/Utils.h"
#include "monsters/ActorFactory.h"
#include "shell/Main.h"
#include "skills/SkillFactory.h"
#include "texts/TextFigures.h"

namespace {

using namespace kelto;
using C = Configuration;

// For names and texts that go into the page as plain words. The page's own HTML literals must not
// pass through here, or their tags would show up as text.
std::string escaped(std::string_view text) { return keltotools::xmlEscape(text); }

/// A text of the manual with the game's rule figures filled in; a figure the game does not know stops
/// the build.
std::string filled(std::string_view t) {
    std::string out = TextFigures::fill(t);
    // Matches braces that directly enclose one identifier, so {flameTimer} is caught while a style
    // rule such as { color: #2a4d69; } is not, because a space follows its brace. That matters
    // because page() sends its stylesheet through this function too; a rule written as {name}
    // without spaces or a colon would be taken for a figure. Being static, the pattern is compiled
    // once.
    static const std::regex kLeftOver(R"(\{[A-Za-z_][A-Za-z0-9_]*\})");
    // Only the first leftover is reported, with its braces, so several misspelt figures come to
    // light one run at a time.
    if (std::smatch m; std::regex_search(out, m, kLeftOver))
        throw std::runtime_error("a figure the game does not know: " + m.str());
    return out;
}

/// A filled text for a table cell, made safe for HTML.
std::string cell(std::string_view t) { return escaped(filled(t)); }

/// What each spell does, in the manual's words; the name, discipline and recharge come from the game.
const std::map<SkillType, std::string_view> kSpellTexts = {
    {SkillType::Snowball,
     "Throws a block of ice along a line. The first monster in it is frozen for {snowballFreezeDuration} turns "
     "and knocked back a tile; whoever stands beside it is frozen for {iceSpellAdjacentFreezeDuration} turn, "
     "you too when the target is next to you."},
    {SkillType::Floe,
     "Lays floe on six tiles around the tile two steps away and freezes the monsters on them for "
     "{iceSpellAdjacentFreezeDuration} turn. Floe over water can be walked on; it melts after {floeMeltTimer} "
     "turns. Floe laid on a flame puts the flame out."},
    {SkillType::Abomination,
     "Turns you into the Abomination for {AbominationDuration} turns and freezes the monsters beside you. As the "
     "Abomination you cannot be frozen, and your bumps freeze and throw most monsters."},
    {SkillType::Dash,
     "Zips you up to the first monster or pillar in a line, or swaps you with a monster right beside you, and "
     "leaves air vortexes along the way."},
    {SkillType::Jump,
     "Carries you two tiles through the air, over water and monsters, toward the point you tap, and leaves "
     "vortexes. Landing on a vortex lets you jump again; once in the air you must finish the jump."},
    {SkillType::Gale,
     "Blows every monster near you {galePushDistance} tile the way you tap (fliers twice as far) and leaves "
     "vortexes under them."},
    {SkillType::Flames,
     "Sets a ring of flames on the free tiles two steps around you. Monsters caught in the ring trail fire for "
     "{smokeyFlavorDuration} turn. A flame burns the next one to stand in it, or goes out after {flameTimer} "
     "turns."},
    {SkillType::Rotisserie,
     "Spins the monsters beside you one place around you (tap to the right for clockwise, to the left for the "
     "other way) and makes them trail fire."},
    {SkillType::Blast,
     "Strikes the three tiles of a line, killing most monsters there and setting the tiles alight, and kicks "
     "you back a tile: look behind you first."},
};

/// The monsters of the manual in its order, each with how it acts and how it is beaten; the names, the
/// weights and the attacks' recharge come from the actor catalogue.
struct MonsterText {
    // Key for both the catalogue row and the check in monsterRows() that no kind is left out.
    ActorType kind;
    // Views a string literal, which lives as long as the program. It goes through cell(), so
    // figures in braces are filled in, and a tag written here would appear as text instead of
    // taking effect.
    std::string_view text;
};
// The rows of the manual's table come out in exactly this order, one for each entry, so a kind
// entered twice would be printed twice. Kinds outside the Madness mix may be listed as well, but
// each entry needs a row in the actor catalogue or the manual is not written.
const MonsterText kMonsterTexts[] = {
    {ActorType::Rat, "Walks up, bites for 1 point of barrier, then backs away while its bite recharges. Bump it "
                     "into the water."},
    {ActorType::Slime, "Shoves you a tile when it stands beside you, so mind the water at your back. Bumped, it "
                       "slides a tile and lies flat: a flat jelly launches whoever steps on it two tiles on, and "
                       "stands up after {SlimeTimeUntilReady} turns. Bump it into the water, where it drowns "
                       "instead."},
    {ActorType::CharlesTheSlime, "A jelly whose shove throws you {charlesShoveDistance} tiles. It never lies flat: "
                                 "bump it into the water."},
    {ActorType::Bat, "Flies over the water two tiles a turn, bites and backs off. A bump throws it two tiles, but a "
                     "push does not drown a flier: freeze it first (a frozen flier falls, and drowns in the water), or "
                     "get it onto an air vortex, which kills a flying monster."},
    {ActorType::Trickster, "Swaps places with you from up to {TeleSwapMaxDistance} tiles away, and always moves "
                           "last. Watch where a swap would leave you, and bump it into the water."},
    {ActorType::FoxyMama, "Throws rocks from {rangedAttackRange} tiles away in a straight line and backs off when "
                          "you come close. Come at her from off her lines, or freeze her, then bump her into the "
                          "water."},
    {ActorType::Gwenny, "Throws a rock along a straight line that costs you a point of barrier and knocks you back "
                        "a tile: keep the water out from behind you when she is in line with you. Bump her into "
                        "the water."},
    {ActorType::Brute, "Heavy: your bump moves it only while it stands on floe or on an air vortex. Its shove "
                       "costs you a point of barrier and throws you two tiles. Lay floe under it or lure it onto "
                       "a vortex, then bump it into the water; fire burns it as well."},
    {ActorType::Troggle, "Heavy. When you stand in line with it, one or two tiles off, it warms up for a turn and "
                         "then charges down that line, into whatever stands there: step aside. A pillar stops the charge. Bump it on floe "
                         "or a vortex into the water, or burn it."},
    {ActorType::Lich, "A flier that drains a point of your barrier from up to {lichDrainDistance} tiles away, "
                      "whatever stands between. Deal with it first: freeze it and bump it into the water, or catch "
                      "it with a vortex or a flame."},
    {ActorType::CurseKid, "Steps up and curses you: a point of barrier and a cursed candy in a free candy slot. "
                          "Bump it into the water before it reaches you."},
    {ActorType::LordVargas, "Heavy. Whenever its summons is ready, its next step leaves a licorice bat or licorice rat "
                            "on the tile behind it. "
                            "Bump it on floe or a vortex into the water, or burn it, before the board fills."},
    {ActorType::BlackRat, "The Summoner's spawn: a rat in all but its name, worth no points."},
    {ActorType::BlackBat, "The Summoner's spawn: a bat in all but its name, worth no points."},
    {ActorType::Squid, "Lives in the water and bites when you stand beside it. The first thing to land on it is "
                       "thrown back; a second in the same turn drowns and takes the squid with it. A second "
                       "drowning in the same water calls up a new squid."},
    {ActorType::Yeti, "Cannot be harmed, frozen, pushed or drowned. It acts every other turn, laying floe as it "
                      "walks, and kills you if it acts while you stand beside it: keep away from it."},
    {ActorType::Argo, "The last foe of the story. His force field holds while his three portals bring monsters: "
                      "bump a cover onto each portal; with two covers in place his field drops, and he must then be "
                      "bumped into the water."},
};

/// How far the hero's bump moves the kind, from the weight its catalogue row gives it.
const char* bumpWords(const ActorRow& r) {
    // The result goes into the table without escaping, so these phrases must stay free of HTML
    // special characters. They restate the game's bump rule by hand: if the distance for a weight
    // changes in the game, its phrase has to be changed here. A weight without a case gives an
    // empty cell, not an error.
    switch (r.weight) {
    case WeightObject::Lightweight: return "1 tile";
    case WeightObject::Flier: return "2 tiles";
    case WeightObject::Heavy: return "only on floe or a vortex";
    case WeightObject::YetiWeight: return "never";
    case WeightObject::Swimmer: return "cannot be bumped";
    case WeightObject::Argoweight: return "1 tile, once his field is down";
    default: return "";
    }
}

// Makes one table row for each spell in kinds, in the order of that list. The parameter is a
// template in disguise, so any range of SkillType will do, whatever its size. The discipline is
// inserted unescaped, which suits the plain words page() passes in.
std::string spellRows(const char* discipline, const auto& kinds) {
    std::string out;
    for (SkillType k : kinds) {
        const SkillRow* row = SkillFactory::row(k);
        const auto textOf = kSpellTexts.find(k);
        // A spell added to one of the game's lists needs an entry in kSpellTexts as well; until it
        // has one, no manual is produced at all. The reverse is not checked: a text whose spell is
        // in none of the three lists is simply not printed.
        if (!row || textOf == kSpellTexts.end())
            throw std::runtime_error(std::string("no manual text or spell row for ") + name(k));
        // The five cells must stay in the order of the heading row in page(): name, discipline,
        // tier, recharge, description. Tier and recharge are read from the spell's row, so a
        // change of balance reaches the manual without an edit here.
        out += "<tr><td>" + escaped(name(k)) + "</td><td>" + discipline + "</td><td>" + std::to_string(row->tier) +
               "</td><td>" + std::to_string(row->maxCooldown) + "</td><td>" + cell(textOf->second) + "</td></tr>\n";
    }
    return out;
}

// Works in two passes: the first only checks that the texts cover the game's monsters, the second
// prints the texts. Splitting them lets the table keep its own order and hold more kinds than the
// Madness list.
std::string monsterRows() {
    // Every kind that Madness mixes is a kind a play game meets; each must have its entry.
    for (ActorType k : C::allMonsters) {
        // A plain search through the whole table for every kind; with so few entries nothing
        // faster is needed. The flag has to start again at false for each kind, or one match would
        // vouch for all the kinds after it.
        bool listed = false;
        for (const MonsterText& m : kMonsterTexts) listed = listed || m.kind == k;
        if (!listed) throw std::runtime_error(std::string("no manual entry for the monster ") + name(k));
    }
    std::string out;
    for (const MonsterText& m : kMonsterTexts) {
        // The row supplies the name shown to the player and the weight behind the bump column. The
        // error below uses name() instead, because without a row there is no properName to show.
        const ActorRow* row = ActorFactory::row(m.kind);
        if (!row) throw std::runtime_error(std::string("no catalogue row for ") + name(m.kind));
        out += "<tr><td>" + escaped(row->properName) + "</td><td>" + bumpWords(*row) + "</td><td>" + cell(m.text) +
               "</td></tr>\n";
    }
    return out;
}

// Each constant is the first level of its band, so the comparisons are strict: level
// firstNormalLevel itself is already Normal, and the one before it is still Easy. The tests rely
// on the three constants rising in this order. There is no upper limit; everything from
// firstMasterLevel on is Master.
const char* difficultyAt(int ladderLevel) {
    if (ladderLevel < C::firstNormalLevel) return "Easy";
    if (ladderLevel < C::firstHardLevel) return "Normal";
    if (ladderLevel < C::firstMasterLevel) return "Hard";
    return "Master";
}

// Lists the ladder from level 1 to one level past firstMasterLevel. The two Master rows at the end
// let the reader see the step between goals that the paragraph after the table describes for all
// later levels.
std::string ladderRows() {
    std::string out;
    for (int level = 1; level <= C::firstMasterLevel + 1; ++level)
        out += "<tr><td>" + std::to_string(level) + "</td><td>" + escaped(Utils::rankName(level)) + "</td><td>" +
               difficultyAt(level) + "</td><td>" + std::to_string(Utils::getScoreGoal(level)) + "</td></tr>\n";
    return out;
}

// Joins the page from pieces that only make sense in this order: a literal ends just after a
// table's heading row, the row builders add the rows, and the next literal begins by closing that
// table. A piece moved or dropped leaves a table open. Any missing text, row or figure throws out
// of here, so a page is returned whole or not at all.
std::string page() {
    // The first Master level as text, used twice in the ladder paragraph. Being a std::string, it
    // also lets the chain of + there begin with a literal.
    const std::string m = std::to_string(C::firstMasterLevel);
    // The raw literal ends at the first closing parenthesis directly followed by a double quote,
    // so that pair cannot be used in the prose. Further down it is interrupted to insert the
    // waiting time: durationKillTimer is divided by 60000 to turn milliseconds into minutes, as
    // whole numbers, so 300000 gives 5 and 90000 gives 1.
    std::string p = R"(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Kelto: the manual</title>
<style>
body { font-family: sans-serif; max-width: 52em; margin: 2em auto; padding: 0 1em; line-height: 1.45;
       color: #222; background: #f7f5ee; }
h1, h2 { color: #2a4d69; }
table { border-collapse: collapse; margin: 1em 0; }
th, td { border: 1px solid #bbb; padding: 0.3em 0.6em; vertical-align: top; text-align: left; }
th { background: #e3e0d3; }
kbd { border: 1px solid #999; border-radius: 3px; padding: 0 0.3em; background: #fff; }
</style>
</head>
<body>
<h1>Kelto</h1>
<p>A turn-based tactics game on boards of hexagonal tiles bordered by water and holes. You guide Prince Kelto,
who walks, bumps monsters into the water and casts ice, air and fire spells.</p>

<h2 id="goal">The goal</h2>
<p>Each turn Kelto either walks one tile or bumps the monster beside him. A bump pushes a monster one tile away
(a flier two), and a monster pushed into the water drowns. When he has moved, every awake monster acts, one after
another. Nothing moves until you do, so take your time.</p>
<p>Before moving he may cast spells: a cast never ends his turn. A spell that has been cast recharges only as
Kelto collects the orbs lying on the board; each orb takes one step off the recharge of every spell.
Candies lying on tiles are spells that work once; he carries two. Scrolls lying on tiles are notes, one
hundred in all, which can be read again from the records screen.</p>
<p>His barrier is his life: at most {keltoMaxHealth} points. Bites, throws and curses take points from it, and so
does falling into the water or running out of moves ({drowningPenalty} point). When it is gone the game is lost.
Each level ends at its exit tiles; leaving by an exit gives back {keltoEndLevelHealthBonus} points of barrier.</p>
<p>Monsters sleep until Kelto comes within {monsterAwakenRange} tiles. Each kill scores points: 1 to 4, by how
full the segment bar at the side is. Kills fill the bar, every turn without points drains {segmentDrainTimer}
segment, and leaving by an exit adds {keltoEndLevelSegmentBonus}. A ranked game is won by reaching its score
goal.</p>

<h2 id="controls">Mouse, touch and keys</h2>
<p>The game is played by tapping: a click of the left mouse button is a tap, and so is a touch on a touch screen.
To walk or bump, tap anywhere on the board in the direction you want to go: the game takes the direction from
Kelto toward the point you tap, one of the six ways out of his tile. The Jump spell reads the same tap as one of
six jumps of two tiles.</p>
<p>The spell buttons run along the bottom of the screen. Tap one to arm its spell (a spell that needs no aim is
cast at once), then tap the board in the direction to cast it; tap the armed button again to put it away. A
dark button shows the orbs it still needs. The candies Kelto carries sit above them and work the same way.
A tap at the very bottom in the middle of the screen opens the in-game menu: sound, music, quick play, help,
restart and resign.</p>
<table id="keys">
<tr><th>Key</th><th>Device key</th><th>What it does</th></tr>
<tr><td><kbd>Escape</kbd></td><td>BACK</td><td>Closes the in-game menu.</td></tr>
<tr><td><kbd>F1</kbd></td><td>MENU</td><td>Opens the in-game menu during play.</td></tr>
<tr><td><kbd>F11</kbd> or <kbd>Alt</kbd>+<kbd>Enter</kbd></td><td></td><td>Switches full screen on and off.</td></tr>
</table>
<p>When the window is minimised the game saves the game in progress and waits behind a "tap to continue" screen; left there
for )" + std::to_string(Main::durationKillTimer / 60000) + R"( minutes, it closes. Closing the window saves the game
in progress too.</p>

<h2 id="spells">Spells</h2>
<p>Three disciplines of three spells each. The recharge is the number of orbs a spell needs after it has been
cast. In play mode Kelto starts with no spells and is given them over the first levels, one tier 3 spell among
them.</p>
<table id="spell-list">
<tr><th>Spell</th><th>Discipline</th><th>Tier</th><th>Recharge (orbs)</th><th>What it does</th></tr>
)";
    // Fills the figures in everything gathered so far. It covers only what is in p at this moment;
    // each piece added later has to bring its figures already filled, as the table rows do through
    // cell().
    p = filled(p);
    // The label and the list are paired by hand in these three calls, so a spell is shown under
    // the discipline of the list it is in. Their order is the order of the table.
    p += spellRows("Ice", ConfigurationObjects::iceSkillKinds);
    p += spellRows("Air", ConfigurationObjects::airSkillKinds);
    p += spellRows("Fire", ConfigurationObjects::fireSkillKinds);
    // This piece is added as it stands, without filled(): a figure in braces put into it would
    // reach the reader unfilled. Wrap it like the pieces below before using one here.
    p += R"(</table>
<p>Air vortexes throw on whoever steps onto them, and kill a flying monster; a heavy monster on a vortex or on
floe can be bumped. A flame burns the next one to stand in it for a point of damage.</p>

<h2 id="monsters">Monsters</h2>
<p>Almost every monster has a single point of barrier: drowning, a flame or a Blast kills it. A monster tinted
grey is still recharging its attack.</p>
<table id="monster-list">
<tr><th>Monster</th><th>A bump moves it</th><th>How it acts and how it is beaten</th></tr>
)";
    p += monsterRows();
    // Closes the monster table and opens the ladder table. Counts such as the fourteen story
    // levels are typed into the prose and do not follow the game's tables, so they need an edit
    // when the story changes.
    p += filled(R"(</table>

<h2 id="modes">Story, tutorial, practice and the ladder</h2>
<p><b>Story</b>: fourteen levels in a fixed order, with cutscenes and dialogue, from the chase to the
ending. <b>Tutorial</b>: two short levels that teach walking, bumping and the first spells; start it from the
title screen's help (Interactive tutorial).</p>
<p><b>Ranked play</b> climbs a ladder. The first ranked game is the placement test, whose points set the level
you start on. After that each ranked game is played at the difficulty of your ladder level and is won by
reaching its score goal:</p>
<table id="ladder">
<tr><th>Ladder level</th><th>Rank</th><th>Difficulty</th><th>Score goal</th></tr>
)");
    p += ladderRows();
    const auto number = [](int v) { return std::to_string(v); };
    // The whole chain is joined before filled() runs, so the figure in braces inside it is filled
    // as well, while the numbers from the configuration go in directly. Every + needs a
    // std::string on one side; two neighbouring literals would not compile. The loss penalties are
    // negated because the sentence already says what a loss costs: a constant of -8 reads as 8.
    // The 100 and 50 experience points are typed in by hand. Angle brackets meant for the reader
    // are written as entities, since this text is not escaped.
    p += filled(R"(</table>
<p>Every level from )" + m + R"( on is a Master rank, each goal )" + number(C::masterModeExtraPerLevel) +
                R"( points above the one before. A win earns {XPGainedForWin} experience, with a bonus of )" +
                number(C::winStreakBonus1) + ", " + number(C::winStreakBonus2) + " or " +
                number(C::winStreakBonus3OrHigher) + R"( on top for a winning streak (below level )" + m +
                R"(). A loss costs )" + number(-C::easyLossXPPenalty) + " on Easy, " + number(-C::normalLossXPPenalty) +
                " on Normal, " + number(-C::hardLossXPPenalty) + " on Hard and " + number(-C::masterLossXPPenalty) +
                R"( on Master; resigning or restarting a ranked game counts as a loss.
At 100 experience you rise a level and start it at 50; below 0 you fall a level.</p>
<p><b>Practice</b> games (the custom game on the play screen) have no score goal and change nothing on the
ladder: Easy, Normal, Hard, Master, and Madness, where every level is a random mix of monsters, holes and
pillars. The best score of each difficulty but Madness is kept.</p>

<h2 id="saves">Where saves live</h2>
<p>The game in progress, the lifetime record (ladder, scores, notes found, settings) and the save-format version
are kept as one <code>&lt;name&gt;.store</code> file each in <code>$XDG_DATA_HOME/Kelto/Kelto/</code>, by
default <code>~/.local/share/Kelto/Kelto/</code>. A game in progress is saved as it goes, and the title screen
takes it up again at the next start. Only one copy of the game runs on that folder at a time.</p>
</body>
</html>
)");
    return p;
}

} // namespace

// Returns 0 when the page is written, 1 when building or writing it throws, and 2 when the command
// line is not exactly one folder, so a build script can tell wrong usage from a failed check.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kelto_manual <data folder>\n");
        return 2;
    }
    try {
        // The page is finished before the output file is touched, so a failed check leaves an
        // earlier manual as it was.
        const std::string manual = page();
        // The path operator adds the separator itself, so the folder may be given with or without
        // a trailing slash.
        const std::filesystem::path file = std::filesystem::path(argv[1]) / assetnames::kManualPage;
        keltotools::writeText(file.string(), manual);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelto_manual: %s\n", e.what());
        return 1;
    }
    return 0;
}
