/*
 * Builds a game board from a text fixture, drives the game's clocks by hand and gives the outcome
 * back as text for tests to compare. The constructor installs the shared game state (atlases,
 * registry, audio recorder), then reads the fixture cell by cell and clears the logs. A test acts
 * through act or bump, which step frames until the board is quiet, and reads board, messages and
 * sounds. The destructor takes the shared state down again; because that state is global, two
 * scenarios must not be alive at once.
 */
#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "actors/Actor.h"
#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "config/ConfigurationObjects.h"
#include "core/Registry.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/ActorFactory.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "plat/Audio.h"
#include "plat/Clock.h"
#include "plat/Services.h"
#include "plat/Runtime.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "progress/SavedClasses.h"
#include "sound/SoundManager.h"
#include "states/GameState.h"
#include "plat/Assets.h"
#include "plat/Atlas.h"
#include "skills/SkillFactory.h"
#include "terrain/Scroll.h"
#include "terrain/TerrainFactory.h"
#include "world/TileLocator.h"

namespace kelto::test {

namespace {

// Seconds per simulated frame; stepFrame multiplies it by 1000 for the timers that count in
// milliseconds.
constexpr double kFrame = 1.0 / 60.0;

/// The kind of each actor letter (the factory gives it the catalogue's values).
const std::map<char, ActorType>& actorLetters() {
    // Case matters: 'S' is a solid actor here, 's' a flattened slime in the slot letters. Each
    // kind may have one letter only, because board() walks this map backwards from kind to letter
    // and would print both.
    static const std::map<char, ActorType> kinds{
        {'K', ActorType::KELTO}, {'R', ActorType::Rat},    {'L', ActorType::BlackRat}, {'B', ActorType::Bat},
        {'H', ActorType::Brute}, {'Y', ActorType::Yeti},   {'P', ActorType::Pillar},   {'J', ActorType::Slime},
        {'C', ActorType::Cover}, {'A', ActorType::Argo},   {'G', ActorType::King},
        {'E', ActorType::BlackBat}, {'S', ActorType::CharlesTheSlime}, {'U', ActorType::CurseKid},
        {'F', ActorType::FoxyMama}, {'W', ActorType::Gwenny},  {'I', ActorType::Lich},
        {'T', ActorType::Trickster}, {'O', ActorType::Troggle}, {'V', ActorType::LordVargas},
    };
    return kinds;
}

/// The letters of the two slots that are not the solid actor's: a flattened jelly and a squid.
const std::map<char, ActorType>& slotLetters() {
    static const std::map<char, ActorType> kinds{{'s', ActorType::Slime}, {'q', ActorType::Squid}};
    return kinds;
}

/// An atlas holding every frame of the names given (a clip prefix gets its frames numbered from
/// 0001), each the same small square, so that the game's clip names resolve as on the generated atlas.
std::shared_ptr<plat::TextureAtlas> listedAtlas(const char* imagePath, const std::map<std::string, int>& prefixes,
                                                const std::vector<std::string>& exact) {
    // All frames share this one square, so names and frame counts are real but pictures cannot be
    // told apart by their pixels.
    auto page = plat::Bitmap::blank(20, 20, 0xFFFF00FF);
    std::string xml = std::string("<TextureAtlas imagePath=\"") + imagePath + "\">";
    auto frame = [&xml](const std::string& name) {
        // The name goes into the XML as it is, so it must hold no quote, ampersand or angle
        // bracket.
        xml += "<SubTexture name=\"" + name + "\" x=\"0\" y=\"0\" width=\"20\" height=\"20\"/>";
    };
    for (const auto& [prefix, frames] : prefixes)
        for (int i = 1; i <= frames; ++i) {
            char number[16];
            // Four digits counted from 1: the prefix "actor_" with 3 frames gives actor_0001 to
            // actor_0003.
            std::snprintf(number, sizeof number, "%04d", i);
            frame(prefix + number);
        }
    for (const auto& name : exact) frame(name);
    xml += "</TextureAtlas>";
    return std::make_shared<plat::TextureAtlas>(plat::Texture::fromBitmap(*page), xml);
}

template <class List>
void collect(const List& names, std::map<std::string, int>& prefixes, std::vector<std::string>& exact) {
    for (const assetnames::AtlasName& n : names) {
        if (n.lookup == assetnames::Lookup::Exact) {
            exact.emplace_back(n.name);
        } else {
            // A new prefix starts at 0. The largest count asked for wins and at least one frame is
            // made, so entries asking for 0, 4 and 2 leave 4.
            int& frames = prefixes[std::string(n.name)];
            frames = std::max({frames, n.minFrames, 1});
        }
    }
}

/// The character atlas: every name of the asset list's character atlas, and the harness's own "actor_"
/// clip.
const std::shared_ptr<plat::TextureAtlas>& characterAtlas() {
    // Built once per process and kept by this static pointer, so the reset in the destructor only
    // drops the factory's share and the next scenario reuses the atlas.
    static const auto atlas = [] {
        std::map<std::string, int> prefixes{{Scenario::actorClipPrefix, 3}};
        std::vector<std::string> exact;
        assetnames::forEachCharacterName([&](const assetnames::Entry& n) {
            if (n.lookup == assetnames::Lookup::Exact) {
                exact.push_back(n.name);
            } else {
                int& frames = prefixes[n.name];
                frames = std::max({frames, n.minFrames, 1});
            }
        });
        return listedAtlas("KeltoCharacters.png", prefixes, exact);
    }();
    return atlas;
}

/// The wall atlas: the per-tileset features (exits, orbs, splashes, pillars) and the other wall-sheet clips.
const std::shared_ptr<plat::TextureAtlas>& wallAtlas() {
    static const auto atlas = [] {
        std::map<std::string, int> prefixes;
        std::vector<std::string> exact;
        for (auto set : assetnames::kTilesets)
            for (auto feature : assetnames::kTileFeatures) prefixes[std::string(set) + std::string(feature)] = 2;
        // Runs after the tileset features, so a name listed in both can raise the count of 2 but
        // not lower it.
        collect(assetnames::kWallOthers, prefixes, exact);
        return listedAtlas("wallsheet.png", prefixes, exact);
    }();
    return atlas;
}

// Looks the atlas up at call time, so the constructor must have installed it before any actor is
// prepared.
std::shared_ptr<plat::MovieClip> clip() {
    return TerrainFactory::newClip(TerrainFactory::textureAtlas, Scenario::actorClipPrefix, 10);
}

/// Terrain letters: how each is laid on a tile (by the tile's own rules) and how it is seen there.
struct TerrainLetter {
    char letter;
    // Empty for 's' and 'q', which the factory puts on the tile; calling it for them would throw.
    std::function<void(Tile&)> lay;
    // Used in both directions: to check that a fixture's terrain stayed on its tile, and to print
    // the tile in board().
    std::function<bool(const Tile&)> present;
};

const std::vector<TerrainLetter>& terrainLetters() {
    // The order here is the order in which board() prints a tile's letters: a flame and an exit
    // read "hx" however the fixture wrote them. The list never changes after it is made, so the
    // parser may keep pointers into it.
    static const std::vector<TerrainLetter> letters{
        {'f', [](Tile& t) { t.addFloe(); }, [](const Tile& t) { return t.hasFloe(); }},
        {'v', [](Tile& t) { t.addCurrent(); }, [](const Tile& t) { return t.hasCurrent(); }},
        {'h', [](Tile& t) { t.addFlame(); }, [](const Tile& t) { return t.hasFlame(); }},
        {'x', [](Tile& t) { t.giveExit(); }, [](const Tile& t) { return t.isAnExit(); }},
        {'o', [](Tile& t) { t.giveOrb(); }, [](const Tile& t) { return t.hasActiveOrb(); }},
        {'c', [](Tile& t) { t.addScroll(); }, [](const Tile& t) { return t.hasScroll() && !t.scroll.lock()->isNote(); }},
        {'n', [](Tile& t) { t.addNote(); }, [](const Tile& t) { return t.hasScroll() && t.scroll.lock()->isNote(); }},
        // A drowning on a tile without the mark moves the level's one mark there.
        {'m', [](Tile& t) { t.tallyDrowning(); }, [](const Tile& t) { return t.isBubbling(); }},
        {'s', nullptr, [](const Tile& t) { return t.hasSlime(); }},
        {'q', nullptr, [](const Tile& t) { return t.hasSquid(); }},
    };
    return letters;
}

// The name must match enumName exactly, case included; anything else gives nullopt, which the
// parser turns into an error.
std::optional<Direction> directionNamed(const std::string& n) {
    for (Direction d : kAllDirections)
        if (n == enumName(d)) return d;
    return std::nullopt;
}

/// A factory-made actor as the harness shows it: awake, with the clips of the frozen look.
void prepare(Actor& actor) {
    actor.awake = true;
    // Adds only the looks the actor lacks, so clips the factory gave it are kept.
    for (const char* look : {"frozen", "cracked"})
        if (!actor.movieClips || !actor.movieClips->count(look)) actor.addMovieClip(clip(), look);
}

} // namespace

Scenario::Scenario(const std::string& fixture) {
    // A fixed seed before anything is built, so that each scenario draws the same random sequence.
    plat::Random::seed(7);
    registerSavedClasses();
    TileLocator::initNeighbors();
    // The atlases have to stand before the fixture is read, since preparing an actor makes clips
    // from them.
    TerrainFactory::wallAtlas = wallAtlas();
    TerrainFactory::textureAtlas = characterAtlas();
    plat::Audio::setBackend(plat::Audio::makeRecorder());
    plat::Audio::clearRecorded();
    Registry::inputMode = Configuration::GAME;
    // The shared candy spells a candy letter draws from, as the start-up pass makes them.
    if (ConfigurationObjects::candySkills.empty() || !ConfigurationObjects::candySkills.front()) {
        // The list is static and outlives a scenario, so later ones normally find it filled.
        // Clearing first keeps a list with an empty front entry from growing beyond one spell per
        // kind.
        ConfigurationObjects::candySkills.clear();
        for (SkillType k : ConfigurationObjects::candySkillKinds)
            ConfigurationObjects::candySkills.push_back(SkillFactory::newSkill(k));
    }
    game_ = std::make_shared<GameState>();
    Registry::gameState = game_;
    game_->level = std::make_shared<Level>();
    game_->level->fillMatrixWithNewTiles();
    services.level = game_->level;
    // Records how often the torch list ran empty and at what scenario time, for tests that check
    // when a turn ends.
    game_->onTorchListEmpty = [this] {
        ++emptied;
        emptiedAt = now_;
    };

    std::istringstream rows(fixture);
    std::string line;
    int y = -1;
    bool started = false;
    while (std::getline(rows, line)) {
        std::istringstream cells(line);
        std::string token;
        // Blank lines before the first row are skipped, as a raw string usually opens with one.
        // After that a blank line counts as a row and moves y on.
        if (!started && line.find_first_not_of(" \t") == std::string::npos) continue;
        started = true;
        ++y;
        int x = -1;
        // Cells are split at white space, so indentation means nothing and a cell's column is its
        // place in the line.
        while (cells >> token) {
            ++x;
            auto t = tile(x, y);
            if (!t) throw std::invalid_argument("fixture cell off the board: " + token);
            std::size_t i = 0;
            // The first character is the ground: '.' floor, '#' wall, '~' the tile as it was made.
            // Everything after it is laid on top, from left to right.
            const char ground = token[i++];
            if (ground == '.') t->setIfTile(true);
            else if (ground == '#') t->makeWall();
            else if (ground != '~') throw std::invalid_argument("fixture cell without ground: " + token);
            std::shared_ptr<Actor> actor;
            std::vector<const TerrainLetter*> laid;
            for (; i < token.size(); ++i) {
                const char c = token[i];
                auto letter = std::find_if(terrainLetters().begin(), terrainLetters().end(),
                                           [c](const TerrainLetter& l) { return l.letter == c; });
                // Slots are tried before terrain because 's' and 'q' stand in both tables and have
                // no lay function there.
                if (auto slot = slotLetters().find(c); slot != slotLetters().end()) {
                    auto m = ActorFactory::newActor(slot->second, t);
                    prepare(*m);
                    // The squid shares this branch; the cast leaves it alone and flattens the
                    // slime.
                    if (auto slime = std::dynamic_pointer_cast<Slime>(m)) slime->becomeFlattened();
                } else if (letter != terrainLetters().end()) {
                    letter->lay(*t);
                    laid.push_back(&*letter);
                } else if (auto k = actorLetters().find(c); k != actorLetters().end()) {
                    // The first test catches a second letter in this cell, the second an actor
                    // already standing on the tile.
                    if (actor || t->hasAnActor()) throw std::invalid_argument("fixture cell with two actors: " + token);
                    actor = ActorFactory::newActor(k->second, t);
                    prepare(*actor);
                } else if (c == '*' && actor) {
                    actor->freeze(2);
                } else if (c == 'z' && actor) {
                    // Takes back the waking done in prepare. Like '*' and ':', it must follow its
                    // actor's letter; before it, the character is reported as unknown.
                    actor->awake = false;
                } else if (c == ':' && actor) {
                    // The facing takes the rest of the token, so it has to come last, after any
                    // '*' or 'z'.
                    const auto d = directionNamed(token.substr(i + 1));
                    if (!d) throw std::invalid_argument("fixture facing unknown: " + token);
                    actor->facing = *d;
                    break;
                } else {
                    throw std::invalid_argument(std::string("fixture letter unknown: ") + c + " in " + token);
                }
            }
            // A tile may refuse a feature, or lose it to what came after (a squid melts a floe).
            for (const TerrainLetter* l : laid)
                if (!l->present(*t))
                    throw std::invalid_argument(std::string("fixture terrain the tile does not keep: ") + l->letter +
                                                " in " + token);
        }
    }
    // Drops the calls and sounds caused by laying out the board, so the logs begin with the test's
    // own actions.
    services.clearCalls();
    plat::Audio::clearRecorded();
}

Scenario::~Scenario() {
    // Pending animations and tweens go first, while the level they may act on still exists. Then
    // the registry, the game and the services let go of their shares; the torch callback captures
    // this scenario, so the game should not outlive it.
    plat::Runtime::get().display().scheduler().purge();
    plat::Tweener::reset();
    Registry::player = nullptr;
    Registry::gameState.reset();
    game_->level.reset();
    services.level.reset();
    game_.reset();
    TerrainFactory::wallAtlas.reset();
    TerrainFactory::textureAtlas.reset();
    plat::Audio::clearRecorded();
}

Level& Scenario::level() const { return *game_->level; }

std::shared_ptr<Tile> Scenario::tile(int x, int y) const { return level().getTileByCoordinates(x, y); }

std::shared_ptr<Actor> Scenario::at(int x, int y) const {
    auto t = tile(x, y);
    return t ? t->getActor() : nullptr;
}

// A tile can hold several pieces. The solid actor is preferred, then the squid, then the slime.
std::shared_ptr<Actor> Scenario::piece(int x, int y) const {
    auto t = tile(x, y);
    if (!t) return nullptr;
    if (auto a = t->getActor()) return a;
    if (auto q = t->getSquid()) return q;
    return t->getSlime();
}

void Scenario::act(const std::shared_ptr<Actor>& holder, const std::function<void()>& action) {
    // The torch is handed over before the action, so that the turn counts as busy from the start;
    // a null holder gets none.
    if (holder) game_->addTorch(holder);
    action();
    settle();
}

void Scenario::bump(int x, int y, Direction d) {
    auto target = at(x, y);
    // A failed ASSERT leaves only this function; the calling test goes on with the failure
    // recorded.
    ASSERT_TRUE(target) << "no actor to bump at " << x << "," << y;
    act(target, [&] { target->getAttacked(d); });
}

void Scenario::stepFrame() {
    // Scenario time, clock, timers, tweens and display animations move in this fixed order, all by
    // the same frame.
    now_ += kFrame;
    plat::Clock::advance(kFrame);
    plat::MsTimer::advanceAll(kFrame * 1000);
    plat::Tweener::advance(kFrame);
    plat::Runtime::get().display().scheduler().advanceTime(kFrame);
}

void Scenario::settle(double limit) {
    double t = 0;
    int quiet = 0;
    // Two quiet frames in a row: a zero-length timer completes on the frame after it was made.
    while (t < limit && quiet < 2) {
        // Even an idle board takes two frames here, about 0.033 seconds. Any torch or mover seen
        // after a frame sets the count back to zero.
        stepFrame();
        t += kFrame;
        quiet = (game_->torchHolders.empty() && level().listOfMovers.empty()) ? quiet + 1 : 0;
    }
    // The time spent includes the two quiet frames at the end.
    lastSettle = t;
    EXPECT_TRUE(level().listOfMovers.empty()) << "movers left after settling";
}

void Scenario::run(double seconds) {
    // Rounded, because a division such as 0.1 / kFrame may fall just short of 6 and would lose a
    // frame if cut off. Unlike settle, this runs on whether or not the board is quiet.
    const long frames = std::lround(seconds / kFrame);
    for (long i = 0; i < frames; ++i) stepFrame();
}

// Null until a player is registered; the cast is unchecked and relies on the registry holding a
// Player.
std::shared_ptr<Player> Scenario::hero() const {
    return Registry::player ? std::static_pointer_cast<Player>(Registry::player->self()) : nullptr;
}

void Scenario::turnUpkeep() {
    // Everything registers through the upkeep service, which the game screen keeps in order.
    auto& list = game_->listOfUpkeepables;
    // Read the length afresh: what joins during the walk is upkept in the same walk.
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Copied rather than referenced, since an upkeep that adds to the list may move its
        // elements.
        auto entry = list[i];
        entry->upkeep();
    }
}

void Scenario::upkeep() {
    // Walks a copy, so an actor that joins meanwhile waits for the next call, in contrast to
    // turnUpkeep. Death is checked at each actor's own turn, which passes over one killed earlier
    // in the walk.
    const auto actors = level().listOfActors;
    for (const auto& a : actors)
        if (a && !a->isDead()) a->upkeep();
}

std::string Scenario::board() const {
    std::vector<std::vector<std::string>> grid;
    int lastRow = -1;
    for (int y = 0; y < level().height; ++y) {
        std::vector<std::string> row;
        int lastCol = -1;
        for (int x = 0; x < level().width; ++x) {
            const auto t = tile(x, y);
            // Wall is asked before floor, so a tile that is both prints as '#'.
            std::string cell(1, t->isAWall ? '#' : t->isTile ? '.' : '~');
            for (const auto& l : terrainLetters())
                if (l.present(*t)) cell += l.letter;
            if (auto a = t->getActor()) {
                for (const auto& [letter, kind] : actorLetters())
                    if (kind == a->actorType) cell += letter;
                if (a->isFrozen()) cell += '*';
                // A player that is not awake is printed without the mark. Facing is not printed at
                // all.
                if (!a->awake && !a->isPlayer()) cell += 'z';
            }
            if (cell != "~") lastCol = x;
            row.push_back(cell);
        }
        // Cuts the bare '~' cells after the last one with content: "~ . ~ ~" becomes "~ .". A row
        // of nothing else becomes an empty line, kept only if a later row has content.
        row.resize(static_cast<std::size_t>(lastCol + 1));
        if (lastCol >= 0) lastRow = y;
        grid.push_back(row);
    }
    std::string out;
    for (int y = 0; y <= lastRow; ++y) {
        std::string line;
        for (const auto& c : grid[static_cast<std::size_t>(y)]) line += (line.empty() ? "" : " ") + c;
        out += line + "\n";
    }
    return out;
}

std::string Scenario::print() const {
    std::istringstream in(board());
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::string out;
    // Each row is indented two spaces more than the one below it: three rows get 4, 2 and 0.
    for (std::size_t y = 0; y < lines.size(); ++y) out += std::string((lines.size() - 1 - y) * 2, ' ') + lines[y] + "\n";
    return out;
}

// Brings expected text into the form board() prints: single spaces, no indentation, no blank lines
// at either end. Blank lines between rows stay, as they stand for rows.
std::string Scenario::normalize(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    bool started = false;
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        std::istringstream cells(l);
        std::string line, c;
        while (cells >> c) line += (line.empty() ? "" : " ") + c;
        if (!started && line.empty()) continue;
        started = true;
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (const auto& l : lines) out += l + "\n";
    return out;
}

std::vector<std::string> Scenario::messages() const {
    std::vector<std::string> out;
    const std::string head = "playSystemMessage \"";
    // Cuts off the head and the closing quote: playSystemMessage "Hi" has 22 characters, the head
    // 19, which leaves 22 - 19 - 1 = 2.
    for (const auto& c : services.calls())
        if (c.rfind(head, 0) == 0) out.push_back(c.substr(head.size(), c.size() - head.size() - 1));
    return out;
}

std::vector<std::string> Scenario::sounds() const {
    std::vector<std::string> out;
    for (const auto& call : plat::Audio::recorded()) {
        if (call.op != "effect") continue;
        std::string name = call.path;
        // The folder goes before the extension, so a dot in a folder name cannot cut the name
        // short: "a.b/hit.wav" gives "hit".
        if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
        if (auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
        out.push_back(name);
    }
    return out;
}

void Scenario::clearLogs() {
    services.clearCalls();
    plat::Audio::clearRecorded();
    emptied = 0;
    // Marks that the torch list has not emptied since; scenario time itself runs on.
    emptiedAt = -1;
}

} // namespace kelto::test
