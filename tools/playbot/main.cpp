// Plays seeded play-mode games headless on the manual clock with random taps,
// and checks after every settled action that the board and the game's lists
// are whole. A test tool, built with the rest but not part of the game.
//
//   kelto_playbot --games N --seed S [--difficulty D] [--quick] [--monsters Kind=N,...]
//
// Game g plays with seed S + g. D is the game's own difficulty code (1 Easy,
// 2 Normal, 3 Hard, 5 placement, 6 Madness, 7 Master); without it each game
// draws one. --quick plays in quick play; --monsters gives every level that
// monster mix instead of the difficulty's tables. Taps go to the HUD as board
// touches, mostly at points that decode in both colour maps (half of them
// toward the exits in the east), now and then at any point; now and then the
// hero arms a spell or candy first, or the game is saved and resumed. A level
// end goes on to the next level, a game end starts the next game, and a game
// also ends after kMaxActions actions. Each game's hero is given two spells
// drawn from the nine, so that casts are played too. A broken invariant or
// a game that never settles prints its seed and action number. The last line
// is "N games, M actions, K broken invariants"; the exit status is 1 when K is
// above 0 or a game hung.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "FixedMixGenerator.h"
#include "TestBoard.h"
#include "actors/Actor.h"
#include "config/Configuration.h"
#include "core/Registry.h"
#include "hud/Hud.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "plat/Assets.h"
#include "plat/Audio.h"
#include "plat/Clock.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "plat/Storage.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "progress/KeltoProgressManager.h"
#include "save/MetaGameManager.h"
#include "save/SerializationManager.h"
#include "score/Score.h"
#include "levels/Generator.h"
#include "shell/Kelto.h"
#include "shell/StartupPass.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/GameEndStates.h"
#include "states/GameState.h"
#include "states/LevelEndState.h"
#include "states/NoteState.h"
#include "terrain/Terrain.h"
#include "terrain/TerrainFactory.h"

using namespace kelto;

namespace {

constexpr double kFrame = 1.0 / 60.0;
/// Game time an action may take before the game counts as hung.
constexpr double kSettleLimit = 120.0;
/// Actions after which a game that has not ended is left for the next.
constexpr int kMaxActions = 300;
/// The hero's spells are the first kinds of SkillType.
constexpr int kHeroSpells = 9;
/// The game's own difficulty codes a game is drawn from.
constexpr int kPlayModes[] = {Configuration::EASY,      Configuration::NORMAL,  Configuration::HARD,
                              Configuration::MASTER,    Configuration::MADNESS, Configuration::PLACEMENT};

struct Options {
    long games = 1;
    unsigned long seed = 1;
    std::optional<int> difficulty;
    bool quick = false;
    std::vector<std::pair<ActorType, int>> monsters;
};

int usage(const char* why) {
    std::fprintf(stderr, "kelto_playbot: %s\nusage: kelto_playbot --games N --seed S [--difficulty D] [--quick] "
                         "[--monsters Kind=N,...]\n", why);
    return 2;
}

bool parseNumber(const char* text, long& out) {
    char* end = nullptr;
    out = std::strtol(text, &end, 10);
    return end && *end == '\0' && end != text;
}

/// "Rat=3,Bat=2": the kinds by their names, each count 0 to 99.
bool parseMonsters(const std::string& text, std::vector<std::pair<ActorType, int>>& out, std::string& why) {
    std::stringstream items(text);
    for (std::string item; std::getline(items, item, ',');) {
        const auto eq = item.find('=');
        long n = 0;
        const auto kind = eq == std::string::npos ? std::nullopt : actorTypeFromName(item.substr(0, eq));
        if (!kind || !parseNumber(item.c_str() + eq + 1, n) || n < 0 || n > 99) {
            why = "a monster mix entry is Kind=N with a kind the actor factory knows and N from 0 to 99: " + item;
            return false;
        }
        out.emplace_back(*kind, static_cast<int>(n));
    }
    return !out.empty() || (why = "an empty monster mix", false);
}

void frame() {
    plat::Clock::advance(kFrame);
    plat::MsTimer::advanceAll(kFrame * 1000);
    plat::Tweener::advance(kFrame);
    auto& rt = plat::Runtime::get();
    rt.display().scheduler().advanceTime(kFrame);
    plat::Event enterFrame(plat::RuntimeEvents::EnterFrame);
    rt.stage().dispatchEvent(enterFrame);
}

GameState& game() { return *Registry::gameState; }

/// Points of the stage that decode to a direction in both colour maps, and those of them toward the east.
struct TapPoints {
    std::vector<std::pair<int, int>> all;
    std::vector<std::pair<int, int>> east;
};

TapPoints decodablePoints() {
    TapPoints out;
    const auto& plain = GameState::hexColorMap;
    const auto& tilted = GameState::tiltedColorMap;
    if (!plain || !tilted) return out;
    for (int y = 0; y < plain->height(); y += 2)
        for (int x = 0; x < plain->width(); x += 2) {
            const auto d = GameState::directionOfColor(plain->getPixel(x, y));
            if (!d || !GameState::tiltedDirectionOfColor(tilted->getPixel(x, y))) continue;
            out.all.emplace_back(x, y);
            if (*d == Direction::NE || *d == Direction::E || *d == Direction::SE) out.east.emplace_back(x, y);
        }
    return out;
}

int randomBelow(int n) { return static_cast<int>(plat::Random::next() * n); }

/// What one check found: for each invariant broken, its details in the order found.
class Findings {
public:
    void add(const char* invariant, std::string detail) { found_[invariant].push_back(std::move(detail)); }
    bool empty() const { return found_.empty(); }
    /// One line per invariant broken: its name and first detail, with how many there were.
    std::vector<std::string> lines() const {
        std::vector<std::string> out;
        for (const auto& [invariant, details] : found_)
            out.push_back(invariant + ": " + details.front() +
                          (details.size() > 1 ? " (" + std::to_string(details.size()) + " in all)" : ""));
        return out;
    }

private:
    std::map<std::string, std::vector<std::string>> found_;
};

/// The checks after a settled action.
class Invariants {
public:
    void check(Findings& broken) {
        const GameState& g = game();
        const Level& level = *g.level;
        const Player* hero = Registry::player;
        if (!(g.torchHolders.size() == 1 && g.torchHolders[0].get() == hero))
            broken.add("torch and movers", "the torch list holds " + std::to_string(g.torchHolders.size()) +
                             " actors, not the hero alone");
        if (!level.listOfMovers.empty())
            broken.add("torch and movers", std::to_string(level.listOfMovers.size()) + " actors still among the movers");
        tileSlots(level, hero, broken);
        upkeepList(g, level, broken);
        // A capture disarms an armed spell (a jump under way takes a move first): it is checked once
        // nothing is armed, so that the check itself changes nothing.
        if (!hero || !hero->currentSkill) captureReadsBack(broken);
    }

private:
    static std::string where(const Actor& a) {
        const auto& t = a.getTile();
        return std::string(name(a.actorType)) +
               (t ? " at (" + std::to_string(t->getCoordinates().ix()) + ", " + std::to_string(t->getCoordinates().iy()) + ")"
                  : " off the board");
    }

    /// Each listed actor stands in exactly one slot of its own tile; no slot holds an unlisted actor. The
    /// hero between two leaps of a jump stands in none: he has landed on water or on a monster and leaps
    /// on at his next tap.
    static void tileSlots(const Level& level, const Player* hero, Findings& broken) {
        std::map<const Actor*, std::vector<const Tile*>> slots;
        for (const auto& column : level.matrixOfTiles)
            for (const auto& t : column) {
                if (auto a = t->getActor()) slots[a.get()].push_back(t.get());
                if (auto s = t->getSlime()) slots[s.get()].push_back(t.get());
                if (auto q = t->getSquid()) slots[q.get()].push_back(t.get());
            }
        std::set<const Actor*> listed;
        for (const auto& a : level.listOfActors) {
            if (!a) {
                broken.add("tile slots", "an empty entry in the actor list");
                continue;
            }
            if (!listed.insert(a.get()).second) broken.add("tile slots", where(*a) + " is listed twice");
            if (a.get() == hero && hero->jumpDirection) continue;
            const auto found = slots.find(a.get());
            const std::size_t n = found == slots.end() ? 0 : found->second.size();
            if (n != 1) broken.add("tile slots", where(*a) + " stands in " + std::to_string(n) + " tile slots");
            else if (found->second[0] != a->getTile().get()) broken.add("tile slots", where(*a) + " is in another tile's slot");
        }
        for (const auto& [actor, tiles] : slots)
            if (!listed.count(actor)) broken.add("tile slots", where(*actor) + " stands on the board unlisted");
    }

    /// Each entry once; nothing of a dropped board and no dead actor.
    static void upkeepList(const GameState& g, const Level& level, Findings& broken) {
        std::set<const Upkeepable*> seen;
        for (const auto& u : g.listOfUpkeepables) {
            if (!seen.insert(u.get()).second) broken.add("upkeep list", "an entry twice on the upkeep list");
            const auto* object = dynamic_cast<const AnimatedObject*>(u.get());
            if (!object) continue;
            const auto* actor = dynamic_cast<const Actor*>(object);
            if (actor && actor->isDead()) broken.add("upkeep list", where(*actor) + " is dead but upkept");
            const auto& t = object->getTile();
            const bool onThisBoard = t && level.getTileByCoordinates(t->getCoordinates().ix(), t->getCoordinates().iy()) == t;
            if (!onThisBoard)
                broken.add("upkeep list", std::string(actor ? where(*actor) : "a terrain feature") + " of another board is upkept");
        }
    }

    /// The game in progress, captured now, reads back and writes the same text.
    static void captureReadsBack(Findings& broken) {
        auto& progress = KeltoProgressManager::getInstance();
        if (!progress.captureGameProgress()) {
            broken.add("capture", "the running game refused a capture");
            return;
        }
        auto& sm = SerializationManager::getInstance();
        const std::string text = sm.serializeObject(*progress.gameProgress);
        const auto back = sm.unserializeObject(text);
        if (!back) broken.add("capture", "the capture does not read back");
        else if (sm.serializeObject(*back) != text) broken.add("capture", "the capture read back writes another text");
    }
};

class Bot {
public:
    explicit Bot(const Options& o) : options_(o) {}

    int run() {
        for (long g = 0; g < options_.games; ++g) playGame(static_cast<unsigned long>(g));
        std::printf("%ld games, %ld actions, %ld broken invariants\n", options_.games, actions_, broken_);
        return broken_ > 0 || hung_ > 0 ? 1 : 0;
    }

private:
    void playGame(unsigned long g) {
        seed_ = options_.seed + g;
        plat::Random::seed(seed_);
        plat::Tweener::reset();
        KeltoProgressManager::getInstance().wipeProgress();
        MetaGameObject& record = MetaGameManager::getInstance().newMetaGameInformation();
        record.setLevel(1 + randomBelow(12));
        // The game takes the stored setting as its animation mode: off is quick play.
        if (options_.quick) record.setQuickPlayOff();
        else record.setQuickPlayOn();
        Registry::difficulty = options_.difficulty ? *options_.difficulty : kPlayModes[randomBelow(6)];
        Registry::rankedGame = Registry::difficulty != Configuration::PLACEMENT && plat::Random::next() < 0.5;
        Registry::inputMode = Configuration::GAME;
        Registry::KELTOMAIN->newGame();
        if (points_.all.empty()) points_ = decodablePoints();
        grantSpells();

        for (action_ = 1; action_ <= kMaxActions; ++action_) {
            ++actions_;
            act();
            if (!settle()) {
                ++hung_;
                report({"the game never settles"}, true);
                return;
            }
            if (gameOver()) return;
            if (Registry::currentState.get() != &game()) continue;   // an overlay waits for the next action
            Findings broken;
            invariants_.check(broken);
            if (!broken.empty()) {
                report(broken.lines());
                return;
            }
        }
    }

    void act() {
        if (auto note = std::dynamic_pointer_cast<NoteState>(Registry::currentState)) {
            note->returnToGame();
            return;
        }
        if (auto end = std::dynamic_pointer_cast<LevelEndState>(Registry::currentState)) {
            end->continueToNextLevel();
            return;
        }
        Player* hero = Registry::player;
        if (!hero) return;
        if (plat::Random::next() < 0.03) {
            saveAndResume();
            return;
        }
        armSomething(*hero);
        const double r = plat::Random::next();
        const auto& from = r < 0.5 ? points_.east : points_.all;
        const auto [x, y] = r < 0.9 && !from.empty()
                                ? from[static_cast<std::size_t>(randomBelow(static_cast<int>(from.size())))]
                                : std::pair<int, int>{randomBelow(320), randomBelow(480)};
        plat::TouchEvent touch;
        plat::Touch t;
        t.phase = plat::TouchPhase::Began;
        t.globalX = static_cast<float>(x);
        t.globalY = static_cast<float>(y + Registry::iOSadjustment);
        t.target = game().hud.get();
        touch.touches.push_back(t);
        game().hud->buttonTapHandler(touch);
    }

    /// Two of the nine spells, drawn at random, so that casts are played too.
    static void grantSpells() {
        Player* hero = Registry::player;
        if (!hero) return;
        for (int i = 0; i < 2; ++i) {
            const auto kind = static_cast<SkillType>(randomBelow(kHeroSpells));
            if (hero->hasSkill(kind)) continue;
            auto spell = SkillFactory::newSkill(kind);
            hero->giveSkill(spell);
            game().hud->addSkill(spell);
        }
    }

    /// The game saved as at a suspend, then a new game that resumes it from the store.
    static void saveAndResume() {
        auto& progress = KeltoProgressManager::getInstance();
        if (!progress.captureAndSaveGameProgress()) return;
        progress.resetForTest();
        progress.loadGameProgress();
        Registry::KELTOMAIN->newGame();
    }

    /// Now and then the hero arms a ready spell or candy before the tap, which then casts it.
    static void armSomething(Player& hero) {
        if (hero.currentSkill || plat::Random::next() >= 0.2) return;
        std::vector<std::shared_ptr<Skill>> ready;
        for (const auto& s : hero.skillArray)
            if (s && s->isReady()) ready.push_back(s);
        for (const auto& s : {hero.leftScroll, hero.rightScroll})
            if (s) ready.push_back(s);
        if (ready.empty()) return;
        ready[static_cast<std::size_t>(randomBelow(static_cast<int>(ready.size())))]->setAsCurrentSpellOrCast();
    }

    /// Frames until the hero alone holds the torch, nothing moves and the HUD takes taps again, an overlay
    /// waits or the game is over; false when that does not come within the limit.
    static bool settle() {
        for (double t = 0; t < kSettleLimit; t += kFrame) {
            frame();
            if (gameOver() || Registry::currentState.get() != &game()) return true;
            const GameState& g = game();
            const Player* hero = Registry::player;
            if (!hero || hero->isDead()) continue;
            const bool quiet = g.torchHolders.size() == 1 && g.torchHolders[0].get() == hero &&
                               g.level->listOfMovers.empty() && g.hud->isActive() && !hero->isDrowning();
            if (quiet) return true;
        }
        return false;
    }

    /// Won, or lost with an end screen over the board.
    static bool gameOver() {
        return game().wonThisGame() || std::dynamic_pointer_cast<GameEndState>(Registry::currentState);
    }

    /// Each line a broken invariant (or the hang) of this action, printed with the game's seed.
    void report(const std::vector<std::string>& lines, bool hang = false) {
        if (!hang) broken_ += static_cast<long>(lines.size());
        for (const auto& b : lines)
            std::fprintf(stderr, "seed %lu (difficulty %d%s), action %d: %s\n", seed_, Registry::difficulty,
                         Registry::rankedGame ? ", ranked" : "", action_, b.c_str());
    }

    Options options_;
    Invariants invariants_;
    TapPoints points_;
    unsigned long seed_ = 0;
    int action_ = 0;
    long actions_ = 0;
    long broken_ = 0;
    long hung_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    Options o;
    bool haveGames = false, haveSeed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        long n = 0;
        if (a == "--games" && hasValue && parseNumber(argv[i + 1], n) && n > 0) {
            o.games = n;
            haveGames = true;
            ++i;
        } else if (a == "--seed" && hasValue && parseNumber(argv[i + 1], n) && n >= 0) {
            o.seed = static_cast<unsigned long>(n);
            haveSeed = true;
            ++i;
        } else if (a == "--difficulty" && hasValue && parseNumber(argv[i + 1], n)) {
            bool known = false;
            for (int d : kPlayModes) known = known || d == n;
            if (!known) return usage("--difficulty takes a play-mode code: 1, 2, 3, 5, 6 or 7");
            o.difficulty = static_cast<int>(n);
            ++i;
        } else if (a == "--quick") {
            o.quick = true;
        } else if (a == "--monsters" && hasValue) {
            std::string why;
            if (!parseMonsters(argv[i + 1], o.monsters, why)) return usage(why.c_str());
            ++i;
        } else {
            return usage(("unknown or incomplete argument: " + a).c_str());
        }
    }
    if (!haveGames || !haveSeed) return usage("--games and --seed are required");

    plat::RuntimeConfig cfg;
    cfg.windowWidth = 320;
    cfg.windowHeight = 480;
    cfg.headless = true;
    cfg.realAudio = false;
    auto& rt = plat::Runtime::get();
    if (!rt.init(cfg)) return usage(("cannot start the runtime: " + rt.initError()).c_str());
    plat::LocalStore::setBackend(plat::makeMemoryStoreBackend());
    plat::Audio::setBackend(plat::Audio::makeRecorder());
    runStartupPass();
    std::string error;
    if (!testboard::loadAtlases(KELTO_DATA_DIR, error)) return usage(error.c_str());
    plat::Assets::setRoot(KELTO_DATA_DIR);
    rt.display().start();
    if (!o.monsters.empty())
        GameState::playModeBuilder = [mix = o.monsters] { return std::make_shared<testboard::FixedMixGenerator>(mix); };

    int status = 0;
    {
        auto root = std::make_shared<Kelto>();
        rt.display().stage().addChild(root);
        Registry::KELTOMAIN = root.get();
        Bot bot(o);
        status = bot.run();
        Registry::resetAll();
        rt.display().stage().removeChildren(true);
    }
    GameState::playModeBuilder = nullptr;
    TerrainFactory::releaseAll();
    rt.shutdown();
    return status;
}
