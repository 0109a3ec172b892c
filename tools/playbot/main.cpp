// Plays seeded play-mode games headless on the manual clock, each from the
// title, by touches through the stage, and checks after every action that the
// board, the game's lists, the HUD and the screens are whole. A test tool,
// built with the rest but not part of the game.
//
//   kelto_playbot --games N --seed S [--difficulty D] [--quick] [--monsters Kind=N,...]
//
// Game g plays with seed S + g on a store of its own, with a lifetime record
// drawn from the seed (ladder level, placement taken or not, the title's
// warning seen or not), on a screen of the base height or a tall one. From the title the bot goes to the play hub and starts
// a ranked or placement game with Play, or an unranked one through the custom
// picker; now and then it looks into help, the sound toggle or the other front
// pages first. In the game it touches the board (mostly at points that decode
// in both colour maps, half of them toward the exits in the east, now and then
// anywhere), the spell and candy buttons, the menu area and the skip area; it
// sends the device's BACK and MENU keys now and then, and now and then closes
// the window (also under the menu, an overlay, or in the two seconds after
// the hero's defeat) and checks what the new start from the title finds: the
// same game at its level, or no game and the defeat booked. Overlays are
// tapped through: the welcome notes, the level end, the win and the loss, the
// menu and what it opens. The game is done once it has ended back on a hub,
// or after kMaxActions actions in the game. D is the game's own difficulty
// code (1 Easy, 2 Normal, 3 Hard, 5 placement, 6 Madness, 7 Master): the bot
// takes the way there (the hub's Play at a ladder level of that band, or the
// picker). --quick plays in quick play; --monsters gives every level that
// monster mix instead of the difficulty's tables. Each game's hero is given
// two spells drawn from the nine, so that casts are played too, and a quarter
// of the games with a goal start a few points short of it. A broken
// invariant, a game that never settles or a screen it cannot leave prints its
// seed and action number. The last line is "N games, M actions, K broken
// invariants"; the exit status is 1 when K is above 0 or a game hung.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "FixedMixGenerator.h"
#include "Invariants.h"
#include "../common/LogicFrame.h"
#include "TestBoard.h"
#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "hud/Hud.h"
#include "hud/HudButton.h"
#include "hud/HudMenuButon.h"
#include "hud/HudScrollButton.h"
#include "levels/Generator.h"
#include "levels/Tile.h"
#include "plat/Assets.h"
#include "plat/Audio.h"
#include "plat/Clock.h"
#include "plat/Events.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "plat/Storage.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "progress/KeltoProgressManager.h"
#include "save/MetaGameManager.h"
#include "save/MetaGameObject.h"
#include "score/Score.h"
#include "shell/Kelto.h"
#include "shell/ShellServices.h"
#include "shell/Startup.h"
#include "shell/StartupPass.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "sound/SoundManager.h"
#include "states/CustomGameState.h"
#include "states/GameEndStates.h"
#include "states/GameState.h"
#include "states/HelpState.h"
#include "states/LevelEndState.h"
#include "states/MenuState.h"
#include "states/NoteState.h"
#include "states/PlayHubState.h"
#include "states/RecordsState.h"
#include "states/TitleState.h"
#include "terrain/TerrainFactory.h"
#include "ui/Button.h"

using namespace kelto;
using kelto::playbot::Findings;

namespace {

using C = Configuration;

constexpr double kFrame = 1.0 / 60.0;
/// Game time an action in the game may take before the game counts as hung.
constexpr double kSettleLimit = 120.0;
/// Actions in the game after which a game that has not ended is left for the next.
constexpr int kMaxActions = 300;
/// Actions in a row away from the game after which the bot counts itself stuck on a screen.
constexpr int kMaxFrontActions = 120;
/// The hero's spells are the first kinds of SkillType.
constexpr int kHeroSpells = 9;
constexpr int kLadderLevels = 12;
/// The game's own difficulty codes a game is drawn from.
constexpr int kPlayModes[] = {C::EASY, C::NORMAL, C::HARD, C::MASTER, C::MADNESS, C::PLACEMENT};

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

int randomBelow(int n) { return static_cast<int>(plat::Random::next() * n); }
bool chance(double p) { return plat::Random::next() < p; }

template <class T>
const T& pick(const std::vector<T>& from) {
    return from[static_cast<std::size_t>(randomBelow(static_cast<int>(from.size())))];
}

plat::Stage& stage() { return plat::Runtime::get().display().stage(); }

/// One frame of game time as the main loop steps it, without the drawing.
void frame() { keltotools::logicFrame(kFrame); }

/// A touch that begins at a stage point and ends there a frame later, through the display's own dispatch.
void tapAt(float x, float y) {
    stage().processTouch(0, plat::TouchPhase::Began, x, y);
    frame();
    stage().processTouch(0, plat::TouchPhase::Ended, x, y);
}

/// A tap at the middle of what a display object covers on the stage; false when it covers nothing.
bool tapOn(const plat::DisplayObject* o) {
    if (!o || !o->isOnStage()) return false;
    const plat::Rect r = o->getBounds(&stage());
    if (r.width <= 0 || r.height <= 0) return false;
    tapAt(r.x + r.width / 2, r.y + r.height / 2);
    return true;
}

/// A button by the picture on its face.
std::string label(const Button& b) {
    return b.face() && !b.face()->name.empty() ? "the " + b.face()->name + " button" : "a text button";
}

void deviceKey(plat::Key key) {
    plat::KeyEvent event(key);
    plat::Runtime::get().stage().dispatchEvent(event);
}

/// Shown all the way up to the stage.
bool shownOnStage(const plat::DisplayObject& o) {
    for (const plat::DisplayObject* p = &o; p; p = p->parent())
        if (!p->visible || !p->touchable) return false;
    return o.isOnStage();
}

/// The buttons of a screen that a touch would reach: shown, touchable and listening.
std::vector<Button*> liveButtons(const plat::DisplayObject& screen) {
    std::vector<Button*> out;
    std::vector<const plat::DisplayObject*> open{&screen};
    while (!open.empty()) {
        const plat::DisplayObject* o = open.back();
        open.pop_back();
        if (!o->visible || !o->touchable) continue;
        if (auto* b = dynamic_cast<const Button*>(o); b && b->listening() && shownOnStage(*b))
            out.push_back(const_cast<Button*>(b));
        if (auto* s = dynamic_cast<const plat::Sprite*>(o))
            for (const auto& c : s->children()) open.push_back(c.get());
    }
    return out;
}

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

/// The game screen, on the root and the screen on top.
bool gameOnTop() {
    const auto& g = Registry::gameState;
    return g && g->parent() && Registry::currentState == g;
}

/// The screen drawn on top of the root: the last one added (help over the menu lies over the current menu).
State* topScreen() {
    if (!Registry::KELTOMAIN) return nullptr;
    const auto& children = Registry::KELTOMAIN->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* s = dynamic_cast<State*>(it->get()); s && s->visible) return s;
    return Registry::currentState.get();
}

std::string screenName(const State* s) {
    if (!s) return "no screen";
    if (dynamic_cast<const GameState*>(s)) return "the game";
    if (dynamic_cast<const TitleState*>(s)) return "the title";
    if (dynamic_cast<const PlayHubState*>(s)) return "the play hub";
    if (dynamic_cast<const CustomGameState*>(s)) return "the custom picker";
    if (dynamic_cast<const NoteState*>(s)) return "a note";
    if (dynamic_cast<const LevelEndState*>(s)) return "the level end";
    if (dynamic_cast<const GameWinState*>(s)) return "the win";
    if (dynamic_cast<const GameLostState*>(s)) return "the loss";
    if (dynamic_cast<const MenuState*>(s)) return "the menu";
    if (dynamic_cast<const HelpState*>(s)) return "the help";
    return "another screen";
}

/// Which way the bot starts its game from the hub.
struct Route {
    bool custom = false;
    int difficulty = C::NORMAL;   // the picker's button, for a custom game
    /// The bot reset the ladder on the records screen: the hub's Play then starts the placement test.
    bool ladderReset = false;
};

class Bot {
public:
    explicit Bot(const Options& o) : options_(o) {}

    int run() {
        for (long g = 0; g < options_.games; ++g) playGame(static_cast<unsigned long>(g));
        std::printf("windows closed: %ld in play, %ld under the menu, %ld over an overlay, %ld before a defeat's "
                    "game end, %ld before a win's screen\n",
                    closes_.inPlay, closes_.underMenu, closes_.overOverlay, closes_.inDefeat, closes_.inWin);
        std::printf("%ld games, %ld actions, %ld broken invariants\n", options_.games, actions_, broken_);
        return broken_ > 0 || hung_ > 0 ? 1 : 0;
    }

private:
    void playGame(unsigned long g) {
        seed_ = options_.seed + g;
        plat::Random::seed(seed_);
        plat::LocalStore::setBackend(plat::makeMemoryStoreBackend());
        plat::Browser::clearOpened();
        plat::Audio::clearRecorded();
        route_ = storeRecord();
        tall_ = chance(0.5);
        sawGame_ = false;
        granted_ = false;
        defeatSeen_ = false;
        gameActions_ = 0;
        frontStreak_ = 0;
        start();

        for (action_ = 1;; ++action_) {
            ++actions_;
            found_ = Findings();
            act();
            if (!settle()) {
                hang("the game never settles");
                break;
            }
            Findings& broken = found_;
            playbot::checkScreens(broken);
            if (quiet_) playbot::checkGame(broken);
            if (!broken.empty()) {
                report(broken.lines());
                break;
            }
            if (finished()) {
                // The hub animates the game's result.
                for (int i = 0; i < 180; ++i) frame();
                playbot::checkScreens(broken);
                if (!broken.empty()) report(broken.lines());
                break;
            }
            if (frontStreak_ > kMaxFrontActions) {
                hang("stuck on " + screenName(topScreen()));
                break;
            }
            if (gameActions_ >= kMaxActions) break;
        }
        stop();
    }

    /// A lifetime record drawn for this game, stored as a player's would be, and the way to the game.
    Route storeRecord() {
        auto& meta = MetaGameManager::getInstance();
        meta.resetForTest();
        MetaGameObject& record = meta.newMetaGameInformation();
        int level = 1 + randomBelow(kLadderLevels);
        bool placementTaken = chance(0.75);
        Route route{chance(0.5), pickFrom(CustomGameState::kChoices)};
        if (const auto d = options_.difficulty) {
            if (*d == C::PLACEMENT) {
                placementTaken = false;
                route.custom = false;
            } else if (*d == C::MADNESS) {
                route.custom = true;
            } else {
                placementTaken = true;
                level = ladderLevelFor(*d);
            }
            route.difficulty = *d;
        }
        record.setLevel(level);
        if (placementTaken) record.flagPlacementTestAsTaken();
        if (chance(0.8)) record.setHasPlayedStoryMode();
        // The game takes the stored setting as its animation mode: off is quick play.
        if (options_.quick) record.setQuickPlayOff();
        else record.setQuickPlayOn();
        meta.saveMetaGameData();
        meta.resetForTest();
        return route;
    }

    static int pickFrom(const std::array<CustomGameState::Choice, 5>& choices) {
        return choices[static_cast<std::size_t>(randomBelow(static_cast<int>(choices.size())))].difficulty;
    }

    /// A ladder level at which the hub's Play starts a game of the difficulty.
    static int ladderLevelFor(int difficulty) {
        int low = 1, high = C::firstNormalLevel - 1;
        if (difficulty == C::NORMAL) low = C::firstNormalLevel, high = C::firstHardLevel - 1;
        if (difficulty == C::HARD) low = C::firstHardLevel, high = C::firstMasterLevel - 1;
        if (difficulty == C::MASTER) low = C::firstMasterLevel, high = kLadderLevels;
        return low + randomBelow(high - low + 1);
    }

    /// A new start of the game on the stored records: a new root, and the title with its resume test.
    void start() {
        stop();
        MetaGameManager::getInstance().resetForTest();
        KeltoProgressManager::getInstance().resetForTest();
        SoundManager::resetForTest();
        Registry::iOSadjustment = tall_ ? Startup::kTallScreenAdjustment : 0;
        plat::Runtime::get().display().setLogicalSize(stage::kWidth, stage::height());
        root_ = std::make_shared<Kelto>();
        stage().addChild(root_);
        Registry::KELTOMAIN = root_.get();
        ShellServices::checkSaveVersion(root_->currentVersion);
        root_->showTitle();
    }

    /// The window closed: every screen and the game gone, the stores kept.
    void stop() {
        plat::Tweener::reset();
        plat::Runtime::get().display().scheduler().purge();
        Registry::resetAll();
        stage().removeChildren(true);
        root_.reset();
    }

    /// Closing the window: the root hears the deactivation as from the runtime and saves what it may, and
    /// the next start resumes what was saved. A game still being played (under the menu or the level end
    /// too) comes back at its level, its hero on his tile, with its points; a game that is over (a defeat
    /// waiting for its game end, a win, an end-of-game screen) leaves nothing to resume, and a ranked
    /// defeat is booked once.
    void closeAndResume() {
        const GameState* g = Registry::gameState && Registry::gameState->parent() ? Registry::gameState.get() : nullptr;
        const Player* hero = g ? Registry::player : nullptr;
        const State* top = topScreen();
        const bool defeat = hero && hero->gameEndPending();
        const bool over = defeat || (g && g->wonThisGame()) || dynamic_cast<const GameEndState*>(top);
        // A hero who dies on the kill that reaches the goal wins: his game end books no loss.
        const bool lossDue = defeat && Registry::rankedGame && !g->wonThisGame();
        const int losses = lifetimeLosses();
        if (defeat) ++closes_.inDefeat;
        else if (g && g->wonThisGame() && !dynamic_cast<const GameEndState*>(top)) ++closes_.inWin;
        else if (dynamic_cast<const MenuState*>(top)) ++closes_.underMenu;
        else if (top && top != g) ++closes_.overOverlay;
        else ++closes_.inPlay;
        plat::ResponseEvent suspend("keltoDeactivate", nullptr);
        root_->onDeactivate(suspend);

        // The game as the close saved it (a capture may have moved an armed jump's hero). What was still on
        // its way then lands when the game resumes, and may score or move the hero as it does.
        struct Left {
            int level;
            IntPoint tile;
            int points;
            bool settled;
        };
        std::optional<Left> left;
        if (g && !over && hero && hero->getTile() && g->generator && g->score && g->level)
            left = Left{g->generator->currentLevelIndex, hero->getTile()->getCoordinates(), g->score->totalPoints,
                        g->level->listOfMovers.empty() && !hero->isDrowning()};
        start();

        const GameState* resumed = Registry::gameState.get();
        if (over) {
            if (resumed) found_.add("close and resume", "a game that was over is resumed at the next start");
            if (defeat && lifetimeLosses() != losses + (lossDue ? 1 : 0))
                found_.add("close and resume", "the defeat left " + std::to_string(lifetimeLosses()) +
                                                   " losses booked, not " + std::to_string(losses + (lossDue ? 1 : 0)));
            return;
        }
        if (!left) return;
        const Player* back = Registry::player;
        if (!resumed || !resumed->generator || !resumed->score || !back || !back->getTile()) {
            found_.add("close and resume", "the game left in level " + std::to_string(left->level) + " is not resumed");
            return;
        }
        if (resumed->generator->currentLevelIndex != left->level)
            found_.add("close and resume", "the game left in level " + std::to_string(left->level) +
                                               " resumes in level " + std::to_string(resumed->generator->currentLevelIndex));
        if (!left->settled) return;
        if (resumed->score->totalPoints != left->points)
            found_.add("close and resume", "the game left with " + std::to_string(left->points) + " points resumes with " +
                                               std::to_string(resumed->score->totalPoints));
        const IntPoint at = back->getTile()->getCoordinates();
        if (at != left->tile)
            found_.add("close and resume", "the hero left on (" + std::to_string(left->tile.ix()) + ", " +
                                               std::to_string(left->tile.iy()) + ") resumes on (" +
                                               std::to_string(at.ix()) + ", " + std::to_string(at.iy()) + ")");
    }

    static int lifetimeLosses() {
        const MetaGameObject* record = MetaGameManager::getInstance().getMetaGameInformation();
        return record ? record->getLosses() : 0;
    }

    void act() {
        quiet_ = false;
        what_ = "a tap";
        if (gameOnTop()) {
            gameAction();
            return;
        }
        ++frontStreak_;
        State* top = topScreen();
        if (auto* title = dynamic_cast<TitleState*>(top)) titleAction(*title);
        else if (auto* hub = dynamic_cast<PlayHubState*>(top)) hubAction(*hub);
        else if (auto* picker = dynamic_cast<CustomGameState*>(top)) pickerAction(*picker);
        else if (auto* help = dynamic_cast<HelpState*>(top)) helpAction(*help);
        else if (auto* menu = dynamic_cast<MenuState*>(top)) menuAction(*menu);
        else if (dynamic_cast<LevelEndState*>(top) || dynamic_cast<GameEndState*>(top)) overlayAction(*top);
        else if (top) otherAction(*top);
    }

    // ---- In the game ----

    void gameAction() {
        ++gameActions_;
        frontStreak_ = 0;
        if (!granted_) prepareGame();
        GameState& game = *Registry::gameState;
        Hud& hud = *game.hud;
        const double r = plat::Random::next();
        if (r < 0.02) {
            what_ = "the window closed and the game resumed";
            closeAndResume();
        } else if (r < 0.03) {
            const bool menu = chance(0.5);
            what_ = menu ? "the MENU key" : "the BACK key";
            deviceKey(menu ? plat::Key::Menu : plat::Key::Back);
        } else if (r < 0.05) {
            what_ = "a tap on the menu area";
            tapOn(hud.menuButton ? hud.menuButton->bitmap.get() : nullptr);
        } else if (r < 0.06) {
            what_ = "a tap on the skip area";
            tapAt(Hud::kSkipX + 20, Hud::kSkipY + 10 + static_cast<float>(Registry::iOSadjustment));
        } else if (r < 0.14) {
            const int slot = randomBelow(Hud::kSpellSlots);
            what_ = "a tap on spell button " + std::to_string(slot);
            tapOn(hud.getButtonByIndex(slot));
        } else if (r < 0.19) {
            const bool left = chance(0.5);
            what_ = left ? "a tap on the left candy button" : "a tap on the right candy button";
            tapOn(left ? hud.leftScroll.get() : hud.rightScroll.get());
        } else if (r < 0.27) {
            tapAnywhere();
        } else {
            if (points_.all.empty()) points_ = decodablePoints();
            const auto& from = chance(0.5) && !points_.east.empty() ? points_.east : points_.all;
            if (from.empty()) {
                tapAnywhere();
                return;
            }
            const auto [x, y] = pick(from);
            tapAt(static_cast<float>(x), static_cast<float>(y + Registry::iOSadjustment));
            what_ = "a board tap at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }

    /// Once a game: two of the nine spells drawn at random, so that casts are played too, and in a quarter
    /// of the games with a goal a score a few points short of it, so that wins are played too.
    void prepareGame() {
        granted_ = true;
        Player* hero = Registry::player;
        GameState& game = *Registry::gameState;
        startedAsRouted();
        if (!hero) return;
        for (int i = 0; i < 2; ++i) {
            const auto kind = static_cast<SkillType>(randomBelow(kHeroSpells));
            if (hero->hasSkill(kind)) continue;
            auto spell = SkillFactory::newSkill(kind);
            hero->giveSkill(spell);
            game.hud->addSkill(spell);
        }
        if (game.currentGameScoreGoal > 0 && game.score && chance(0.25)) {
            game.score->totalPoints = std::max(game.score->totalPoints, game.currentGameScoreGoal - 1 - randomBelow(4));
            game.hud->updateScore();
        }
    }

    /// The custom picker starts an unranked game of its button's difficulty, the hub's Play a ranked one
    /// (the placement test unranked) of the difficulty the ladder gives.
    void startedAsRouted() {
        const int d = Registry::difficulty;
        const bool wantRanked = !route_.custom && d != C::PLACEMENT;
        if (Registry::rankedGame != wantRanked)
            found_.add("game start", std::string(route_.custom ? "the custom picker" : "the hub's Play") + " started " +
                                         (Registry::rankedGame ? "a ranked" : "an unranked") + " game");
        const int wanted = !route_.custom && route_.ladderReset ? C::PLACEMENT : route_.difficulty;
        if ((route_.custom || options_.difficulty) && d != wanted)
            found_.add("game start", "the game plays at difficulty " + std::to_string(d) + ", not " +
                                         std::to_string(wanted));
    }

    // ---- Away from the game ----

    void press(Button* b) {
        if (!b) return;
        what_ = "a tap on " + label(*b);
        tapOn(b);
    }

    void titleAction(TitleState& title) {
        const double r = plat::Random::next();
        if (r < 0.06) press(title.helpButton.get());
        else if (r < 0.1) press(title.gameMuted ? title.soundOffButton.get() : title.soundOnButton.get());
        else if (r < 0.12) press(title.recordsButton.get());
        else if (r < 0.14) press(title.vantorelButton.get());
        else press(title.playButton.get());
    }

    void hubAction(PlayHubState& hub) {
        if (chance(0.04)) press(hub.backButton.get());
        else press(route_.custom ? hub.customButton.get() : hub.playButton.get());
    }

    void pickerAction(CustomGameState& picker) {
        if (chance(0.04)) {
            press(picker.backButton.get());
            return;
        }
        for (std::size_t i = 0; i < CustomGameState::kChoices.size(); ++i)
            if (CustomGameState::kChoices[i].difficulty == route_.difficulty) press(picker.difficultyButtons[i].get());
    }

    /// Help over the title or the menu: its pages and back, never the tutorial (a story-side game).
    void helpAction(HelpState& help) {
        std::vector<Button*> choices;
        for (Button* b : liveButtons(help))
            if (b != help.playTutorialButton.get()) choices.push_back(b);
        if (choices.empty() || chance(0.5)) press(help.returnToGameButton.get());
        else press(pick(choices));
    }

    /// The confirmation box's two answers while it shows; else mostly back to the game (its button or the
    /// device's BACK), now and then a toggle, help, restart or resign.
    void menuAction(MenuState& menu) {
        const bool confirming = menu.confirmationBox && shownOnStage(*menu.confirmationBox);
        const double r = plat::Random::next();
        if (confirming) {
            press(r < 0.5 ? menu.oButton.get() : menu.bButton.get());
        } else if (r < 0.04) {
            what_ = "the window closed under the menu";
            closeAndResume();
        } else if (r < 0.2) {
            what_ = "the BACK key";
            deviceKey(plat::Key::Back);
        } else if (r < 0.55 && menu.returnToGameButton) {
            press(menu.returnToGameButton.get());
        } else if (const auto buttons = liveButtons(menu); !buttons.empty()) {
            press(pick(buttons));
        } else {
            tapAnywhere();
        }
    }

    /// The level end, the win, the loss: one of their buttons, or a tap anywhere; now and then the window
    /// closed over them.
    void overlayAction(State& overlay) {
        if (chance(0.04)) {
            what_ = "the window closed over " + screenName(&overlay);
            closeAndResume();
            return;
        }
        const auto buttons = liveButtons(overlay);
        if (buttons.empty() || chance(0.3)) tapAnywhere();
        else press(pick(buttons));
    }

    /// A note, a front page: mostly a way back, now and then any button.
    void otherAction(State& screen) {
        const auto buttons = liveButtons(screen);
        if (buttons.empty()) {
            tapAnywhere();
            return;
        }
        std::vector<Button*> back;
        for (Button* b : buttons)
            if (b->kind() == Button::Kind::Back) back.push_back(b);
        Button* chosen = nullptr;
        if (auto* note = dynamic_cast<NoteState*>(&screen); note && note->returnToGameButton && chance(0.9))
            chosen = note->returnToGameButton.get();
        else if (!back.empty() && chance(0.6)) chosen = pick(back);
        else chosen = pick(buttons);
        // Either confirmed reset leaves the ladder at its start, with the placement test not yet taken.
        const auto* records = dynamic_cast<RecordsState*>(&screen);
        const bool resetsLadder =
            records && (chosen == records->resetLadderConfirm.get() || chosen == records->resetAllConfirm.get());
        press(chosen);
        if (resetsLadder) route_.ladderReset = true;
    }

    void tapAnywhere() {
        const int x = randomBelow(static_cast<int>(stage().stageWidth()));
        const int y = randomBelow(static_cast<int>(stage().stageHeight()));
        what_ = "a tap at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
        tapAt(static_cast<float>(x), static_cast<float>(y));
    }

    // ---- Between actions ----

    /// In the game: frames until the hero alone holds the torch, nothing moves and the HUD takes taps again
    /// (the game then is quiet), another screen comes on top, or a won game has left; false when none of that
    /// comes within the limit. Elsewhere: a moment of frames.
    bool settle() {
        if (!gameOnTop()) {
            for (int i = 15 + randomBelow(45); i > 0; --i) frame();
            return true;
        }
        sawGame_ = true;
        for (double t = 0; t < kSettleLimit; t += kFrame) {
            frame();
            if (!gameOnTop()) return true;
            const GameState& g = *Registry::gameState;
            const Player* hero = Registry::player;
            if (hero && hero->gameEndPending() && !defeatSeen_) {
                defeatSeen_ = true;
                // Now and then the window is closed before the defeat's game end, within its two seconds.
                if (chance(0.2)) {
                    for (int i = randomBelow(90); i > 0; --i) frame();
                    what_ += ", then the window closed before the game end";
                    closeAndResume();
                    return true;
                }
            }
            if (g.wonThisGame() || !hero || hero->isDead()) continue;
            if (g.torchHolders.size() == 1 && g.torchHolders[0].get() == hero && g.level->listOfMovers.empty() &&
                g.hud->isActive() && !hero->isDrowning()) {
                quiet_ = true;
                return true;
            }
        }
        return false;
    }

    /// The game has ended and left for a hub or the title.
    bool finished() const {
        if (!sawGame_ || (Registry::gameState && Registry::gameState->parent())) return false;
        const State* s = Registry::currentState.get();
        return dynamic_cast<const PlayHubState*>(s) || dynamic_cast<const CustomGameState*>(s) ||
               dynamic_cast<const TitleState*>(s);
    }

    void hang(const std::string& what) {
        ++hung_;
        report({what}, true);
    }

    /// Each line a broken invariant (or the hang) of this action, printed with the game's seed.
    void report(const std::vector<std::string>& lines, bool isHang = false) {
        if (!isHang) broken_ += static_cast<long>(lines.size());
        for (const auto& b : lines)
            std::fprintf(stderr, "seed %lu (difficulty %d%s%s), action %d (%s), on %s: %s\n", seed_,
                         Registry::difficulty, Registry::rankedGame ? ", ranked" : "", tall_ ? ", tall screen" : "",
                         action_, what_.c_str(),
                         screenName(topScreen()).c_str(), b.c_str());
    }

    Options options_;
    TapPoints points_;
    Route route_;
    /// What the current action broke.
    Findings found_;
    /// What the bot did in the current action, for the report.
    std::string what_;
    std::shared_ptr<Kelto> root_;
    unsigned long seed_ = 0;
    int action_ = 0;
    int gameActions_ = 0;
    int frontStreak_ = 0;
    bool sawGame_ = false;
    bool granted_ = false;
    bool quiet_ = false;
    /// The hero's defeat of this game has been seen waiting for its game end.
    bool defeatSeen_ = false;
    /// The game runs on a tall screen, its stage higher by the adjustment above and below.
    bool tall_ = false;
    long actions_ = 0;
    long broken_ = 0;
    /// The window closes played, by what was on screen.
    struct {
        long inPlay = 0, underMenu = 0, overOverlay = 0, inDefeat = 0, inWin = 0;
    } closes_;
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
    // The help's and the about page's addresses are recorded, never opened.
    plat::Browser::setRecording(true);
    runStartupPass();
    std::string error;
    if (!testboard::loadAtlases(KELTO_DATA_DIR, error)) return usage(error.c_str());
    plat::Assets::setRoot(KELTO_DATA_DIR);
    rt.display().start();
    if (!o.monsters.empty())
        GameState::playModeBuilder = [mix = o.monsters] { return std::make_shared<testboard::FixedMixGenerator>(mix); };

    int status = 0;
    {
        Bot bot(o);
        status = bot.run();
        plat::Tweener::reset();
        Registry::resetAll();
        rt.display().stage().removeChildren(true);
    }
    GameState::playModeBuilder = nullptr;
    TerrainFactory::releaseAll();
    rt.shutdown();
    return status;
}
