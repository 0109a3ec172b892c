// The play-mode run of the window check: from the title through the placement
// test (with the barrier orb at four values), a ranked win with its ladder
// rise, a ranked and a practice loss, the menu and its help, to a practice game
// left in level 2 that a second process of the tool resumes. Shortcuts only
// bring a state closer: the score one kill short of the goal, the hero set
// beside an exit or beside a monster at the water's edge, his barrier at 1 or
// at a value to show, the ladder's experience near a rise.
#include <sys/wait.h>
#include <unistd.h>

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "Window.h"
#include "config/Configuration.h"
#include "hud/HealthBall.h"
#include "hud/Hud.h"
#include "hud/HudMenuButon.h"
#include "levels/Generator.h"
#include "monsters/Monster.h"
#include "plat/Services.h"
#include "save/MetaGameManager.h"
#include "score/Score.h"
#include "states/CustomGameState.h"
#include "states/GameEndStates.h"
#include "states/HelpState.h"
#include "states/LevelEndState.h"
#include "states/MenuState.h"
#include "states/NoteState.h"
#include "states/PlayHubState.h"
#include "states/TitleState.h"
#include "text/KeltoTextField.h"
#include "world/Conversation.h"

// Last: the X11 headers it pulls in define macros (None, Bool, ...) that clash with game names.
#include <SDL_syswm.h>

namespace windowcheck {

namespace {

using namespace kelto;
using Clock = std::chrono::steady_clock;

/// The run's boards, spells and lines follow from this seed.
constexpr uint64_t kSeed = 18;

/// Whether a help overlay is on the display tree: help opened from the menu is laid over it on the root
/// without becoming the screen on top.
bool helpOpen() {
    std::function<bool(plat::DisplayObject&)> walk = [&](plat::DisplayObject& o) {
        if (dynamic_cast<HelpState*>(&o)) return true;
        if (auto* sprite = dynamic_cast<plat::Sprite*>(&o))
            for (const auto& c : sprite->children())
                if (walk(*c)) return true;
        return false;
    };
    return walk(plat::Runtime::get().display().stage());
}

/// Wall-clock samples of one kind, printed as their median at the end of the run.
struct Figure {
    const char* what;
    const char* unit;
    std::vector<double> samples;

    void print() const {
        if (samples.empty()) {
            std::printf("figure: %s: no sample\n", what);
            return;
        }
        auto s = samples;
        std::sort(s.begin(), s.end());
        const double median = s.size() % 2 ? s[s.size() / 2] : (s[s.size() / 2 - 1] + s[s.size() / 2]) / 2;
        std::printf("figure: %s: median %.1f %s of %zu\n", what, median, unit, s.size());
    }
};

/// The figures the run measures.
struct Figures {
    Figure playToFirstFrame{"play tap to level 1's first frame", "ms", {}};
    Figure levelEndToNextFrame{"level-end tap to the next level's first frame", "ms", {}};
    Figure storedGame{"stored size of a captured play game", "bytes", {}};
};

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

/// The stored game in progress, as the saves folder holds it; 0 when there is none.
double storedGameSize(const std::string& saves) {
    std::error_code ec;
    double largest = 0;
    for (const auto& e : std::filesystem::directory_iterator(saves, ec))
        if (e.is_regular_file() && e.path().filename().string().find("KELTOGAMEPROGRESS") != std::string::npos)
            largest = std::max(largest, static_cast<double>(e.file_size()));
    return largest;
}

/// Runs the program with the arguments, no shell between; its exit status, or -1 when it could not run.
int runProgram(const std::vector<std::string>& args) {
    std::fflush(stdout);
    std::fflush(stderr);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// The PNG's pixels as 0xRRGGBB, row by row; empty when it cannot be read.
std::vector<uint32_t> pngPixels(const std::string& file, int& width, int& height) {
    std::vector<uint32_t> pixels;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return pixels;
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgb) return pixels;
    width = rgb->w;
    height = rgb->h;
    pixels.reserve(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch);
        for (int x = 0; x < width; ++x) pixels.push_back(row[x] & 0xFFFFFF);
    }
    SDL_FreeSurface(rgb);
    return pixels;
}

class PlayRun {
public:
    explicit PlayRun(WindowCheck& w) : w_(w) {}

    void run();
    /// A practice game's level 2 with the menu open when the window is closed.
    void leaveUnderTheMenu();
    /// A ranked game whose window is closed in the two seconds after its hero's defeat.
    void closeAfterADefeat();
    void printFigures() const;
    bool leaveLoss();
    bool tapThroughLines();
    bool leaveWin();
    /// One walk of the hero to a free neighbour, the monsters' turns after it.
    bool stepAside();

private:
    WindowCheck& w_;
    Figures figures_;

    bool title();
    /// A first start's Play: the warning, its OK, the title again and Play once more, up to the hub.
    bool throughTheWarningToTheHub();
    /// Clicks the named button that starts a game and waits for its first board drawn.
    bool startGame(const std::string& button);
    bool okOnNote(const char* what);
    bool toLevelEnd();
    bool nextLevelByTap();
    bool openMenu();
    bool loseByHit(const char* what);
    bool winByKill();
    void noteStoredGame();
    bool importMatches(const std::string& moment);
    /// The barrier orb at the values whose lower halves look alike, each after its flash has faded.
    bool orbMoments();
    /// From the custom picker to level 2 of an Easy practice game, one step taken there: the moment named
    /// leftMoment, which a second process compares its resumed game with.
    bool toLevel2OfAPracticeGame(const std::string& leftMoment);
    /// The window closed as a player closes it: the step that sees the quit is the program's last.
    bool closeWindow();
};

bool PlayRun::title() {
    if (!w_.reach<TitleState>("title", 15)) return false;
    w_.step(7.0);
    return true;
}

bool PlayRun::throughTheWarningToTheHub() {
    w_.click("title_playbutton");
    if (!w_.reach<NoteState>("warning")) return false;
    w_.click("hud_okbutton");
    if (!w_.reach<TitleState>("title after the warning")) return false;
    w_.click("title_playbutton");
    if (!w_.reach<PlayHubState>("hub")) return false;
    w_.step(0.5);
    return true;
}

bool PlayRun::startGame(const std::string& button) {
    plat::DisplayObject* o = w_.find(button);
    if (!expect(w_, o != nullptr, "nothing named \"" + button + "\" to start a game")) return false;
    float x, y;
    w_.centreOf(*o, x, y);
    const auto t0 = Clock::now();
    w_.press(x, y, true);
    const bool started = w_.waitFor([] { return game() && game()->level && levelIndex() == 1; }, 5);
    figures_.playToFirstFrame.samples.push_back(msSince(t0));   // the step that built it drew it
    w_.press(x, y, false);
    w_.rt().step(1.0 / 60);
    return expect(w_, started, button + " starts no game");
}

bool PlayRun::okOnNote(const char* what) {
    if (!w_.reach<NoteState>(what)) return false;
    w_.click("hud_okbutton");
    return expect(w_, w_.waitFor(gameOnTop, 3), std::string("the game after ") + what) && settle(w_);
}

bool PlayRun::toLevelEnd() {
    const int before = levelIndex();
    if (!tapThroughLines()) return false;
    for (const auto& row : game()->level->matrixOfTiles)
        for (const auto& exit : row) {
            if (!exit || !exit->isAnActiveExit() || !exit->isSafeToWalkTo()) continue;
            for (Direction d : kAllDirections) {
                auto beside = TileLocator::newTileInDirection(d, exit);
                if (!beside || beside->isAnExit() || !(beside == hero().getTile() || beside->isSafeToWalkTo())) continue;
                if (beside != hero().getTile()) {
                    hero().leaveTileAndMoveToNewTile(beside);
                    hero().adjustBitmap();
                    game()->centerCamera();
                    w_.step(0.1);
                }
                clickTile(w_, *exit);
                return expect(w_, w_.waitFor([] { return top<LevelEndState>() != nullptr; }, 4),
                              "the walk onto the exit of level " + std::to_string(before) + " ends no level");
            }
        }
    return expect(w_, false, "no free tile beside an open exit of level " + std::to_string(before));
}

bool PlayRun::tapThroughLines() {
    // A tap while a line types finishes or skips the line instead of moving the hero.
    for (int i = 0; i < 60; ++i) {
        const auto c = game()->hud ? game()->hud->currentConversation() : nullptr;
        if (!c || c->isEnded()) return settle(w_);
        w_.clickAt(160, 240);
        w_.step(0.2);
    }
    return expect(w_, false, "the lines of level " + std::to_string(levelIndex()) + " never end");
}

bool PlayRun::nextLevelByTap() {
    const int before = levelIndex();
    const auto t0 = Clock::now();
    w_.press(160, 240, true);
    const bool next = w_.waitFor([before] { return gameOnTop() && levelIndex() == before + 1; }, 4);
    figures_.levelEndToNextFrame.samples.push_back(msSince(t0));
    w_.press(160, 240, false);
    w_.rt().step(1.0 / 60);
    if (!expect(w_, next, "the level-end tap builds no next level")) return false;
    noteStoredGame();
    return settle(w_);
}

bool PlayRun::openMenu() {
    const float a = static_cast<float>(Registry::iOSadjustment);
    w_.clickAt(HudMenuButon::kX + HudMenuButon::kWidth / 2, HudMenuButon::kY + a + HudMenuButon::kHeight / 2);
    return w_.reach<MenuState>("menu", 2);
}

bool PlayRun::loseByHit(const char* what) {
    hero().hp = 1;
    hero().takeDamage(1);
    return expect(w_, w_.waitFor([] { return top<GameLostState>() != nullptr; }, 6),
                  std::string("the hit on the last barrier point ends no game: ") + what);
}

bool PlayRun::winByKill() {
    if (!tapThroughLines()) return false;
    // A light monster with open water behind it, and a free tile before it for the hero.
    auto& level = *game()->level;
    for (const auto& m : level.getCopyOfMonsterList()) {
        if (!m || !m->getTile() || m->weightClass != Actor::TYPICAL) continue;
        for (Direction d : kAllDirections) {
            auto behind = TileLocator::newTileInDirection(d, m->getTile());
            auto before = TileLocator::newTileInDirection(directionAt(index(d) + 3), m->getTile());
            if (!behind || !before || !behind->isWater() || behind->hasFloe() || behind->hasSquid()) continue;
            if (!(before == hero().getTile() || before->isSafeToWalkTo()) || before->isAnExit()) continue;
            if (before != hero().getTile()) {
                hero().leaveTileAndMoveToNewTile(before);
                hero().adjustBitmap();
                game()->centerCamera();
                w_.step(0.1);
            }
            Score& score = *game()->score;
            const int goal = game()->currentGameScoreGoal;
            score.totalPoints = std::max(0, goal - score.getBonusPoints());
            clickTile(w_, *m->getTile());
            return expect(w_, w_.waitFor([] { return game() && game()->wonThisGame(); }, 4),
                          "the bump into the water scores no winning kill");
        }
    }
    return expect(w_, false, "no light monster beside open water to bump in");
}

void PlayRun::noteStoredGame() {
    const double size = storedGameSize(w_.out() + "/saves-play");
    if (size > 0) figures_.storedGame.samples.push_back(size);
}

bool PlayRun::importMatches(const std::string& moment) {
    SDL_Window* window = gameWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!expect(w_, window && SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11,
                "no X11 window to capture"))
        return false;
    const std::string ours = w_.out() + "/" + moment + ".png";
    const std::string theirs = w_.out() + "/" + moment + "-import.png";
    std::filesystem::remove(theirs);
    char id[32];
    std::snprintf(id, sizeof id, "0x%lx", static_cast<unsigned long>(info.info.x11.window));
    if (!expect(w_, runProgram({"import", "-window", id, theirs}) == 0, "import -window could not capture the window"))
        return false;
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const auto a = pngPixels(ours, w1, h1);
    const auto b = pngPixels(theirs, w2, h2);
    if (!expect(w_, !a.empty() && !b.empty(), "cannot read " + ours + " or " + theirs)) return false;
    if (!expect(w_, w1 == w2 && h1 == h2,
                "the imported capture is " + std::to_string(w2) + "x" + std::to_string(h2) + ", the tool's PNG " +
                    std::to_string(w1) + "x" + std::to_string(h1)))
        return false;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.size(); ++i) differing += a[i] != b[i];
    std::printf("%-16s %s equals the tool's PNG in %zu of %zu pixels\n", (moment + "/import").c_str(),
                theirs.c_str(), a.size() - differing, a.size());
    return expect(w_, differing == 0, moment + ": the capture by import -window differs from the tool's PNG in " +
                                          std::to_string(differing) + " pixels");
}


bool PlayRun::orbMoments() {
    const float a = static_cast<float>(Registry::iOSadjustment);
    const int before = hero().hp;
    for (const int barrier : {3, 5, 6, 8}) {
        hero().hp = barrier;
        game()->hud->updateHp();
        w_.step(HealthBall::kFlashSeconds + 0.2);
        w_.moment("orb-" + std::to_string(barrier), {
            {"the number in white", {152, 72 + a, 16, 18}, 0xFFFFFF, 8},
            {"the rim in brass beside the number", {139, 74 + a, 4, 14}, 0xE2C27A, 30},
            {"the rail's gold left of the orb", {100, 81 + a, 20, 3}, 0xE6CA8C, 24},
            {"the dark strip above the rail, under the orb's left", {126, 76 + a, 8, 3}, 0x1E2644, 12, true},
        });
    }
    hero().hp = before;
    game()->hud->updateHp();
    w_.step(HealthBall::kFlashSeconds + 0.2);
    return settle(w_);
}

bool PlayRun::leaveLoss() {
    // The way back to the hub is offered once the dimming is over.
    if (!expect(w_, w_.waitFor([] { return top<GameLostState>() && top<GameLostState>()->exitButton; }, 3),
                "the loss screen offers no way back"))
        return false;
    w_.click("hud_backtohub");
    return expect(w_, w_.waitFor([] { return top<GameLostState>() == nullptr; }, 3), "the loss screen is never left");
}

bool PlayRun::leaveWin() {
    w_.clickAt(160, 240);
    return expect(w_, w_.waitFor([] { return top<GameWinState>() == nullptr; }, 3), "the win screen is never left");
}

void PlayRun::run() {
    plat::Random::seed(kSeed);
    const uint32_t white = 0xFFFFFE, green = 0x2E9A4A;
    // The HUD's gold menu tab, at full light and through the covers of the overlays (a half to 0.6 black).
    const plat::Rect menuTab{140, 505, 40, 6};
    const uint32_t tabGold = 0xD8BC7E, tabCovered = 0x615538;
    if (!title()) return;

    // The first start: the warning, then the hub's placement test.
    if (!throughTheWarningToTheHub()) return;
    if (!startGame("hub_playbutton")) return;
    if (!w_.reach<NoteState>("placement note")) return;
    w_.step(0.5);
    w_.moment("placement-note", {
        {"the header in cream", {100, 100, 120, 24}, 0xF4E3B0, 16},
        {"the note's white text", {52, 152, 215, 100}, white, 12},
        {"the OK button", {118, 374, 84, 30}, green, 60},
        {"the game's HUD under the box: its menu tab", menuTab, 0x98855A, 30},
    });
    if (!importMatches("placement-note")) return;
    w_.click("hud_okbutton");
    if (!expect(w_, w_.waitFor(gameOnTop, 3) && settle(w_), "the placement game after its note")) return;
    noteStoredGame();
    w_.step(0.5);
    w_.moment("level-play", {
        {"the goal bar in purple", {262, 135, 10, 30}, Hud::kGoalBarColor, 24},
        {"the hero's blue robe where the camera holds him", {145, 255, 30, 40}, 0x244386, 30},
        {"the menu tab at full light", menuTab, tabGold, 12},
    });
    if (!orbMoments()) return;

    if (!toLevelEnd()) return;
    w_.step(0.5);
    w_.moment("level-end", {
        {"the next level's line in white", {60, 22, 200, 18}, white, 12},
        {"the 4-point line of the kill report", {70, 290, 180, 14}, 0xFFFDC8, 16},
        {"the 2-point line in blue", {70, 332, 180, 14}, 0x1A75F9, 30},
        {"the call to tap in yellow", {40, 428, 240, 16}, 0xEEEE33, 20},
    });
    if (!nextLevelByTap()) return;

    // The menu over level 2, its confirmation and its help.
    if (!openMenu()) return;
    w_.step(0.5);
    const float adj = static_cast<float>(Registry::iOSadjustment);
    w_.moment("menu", {
        {"the menu's label", {131, 141, 60, 25}, 0xF4E3B0, 16},
        {"the sound's light is on", {MenuState::kLightX, 178, 24, 24}, 0xC8FFB8, 24},
        {"the sounds button in blue", {60, 178, 150, 30}, 0x365596, 24},
        {"the resign button in red", {60, 393, 150, 20}, 0x693636, 24},
        {"the panel between the resign and the return buttons", {130, 379 + adj, 60, 2}, 0x191E2F, 12, true},
        {"the panel between the return button and the rim", {150, 419 + adj, 20, 14}, 0x191E2F, 12, true},
        {"the panel's rim below the return button", {150, 436 + adj, 20, 6}, 0xD8B46A, 30},
        {"the HUD under the cover", menuTab, tabCovered, 14},
    });
    w_.click("menu_resign");
    w_.step(0.3);
    w_.moment("menu-confirm", {
        {"the question in grey", {90, 223, 130, 60}, 0xBAB8A3, 16},
        {"the box's OK button", {166, 287, 70, 30}, 0x78B988, 30},
    });
    w_.click("hud_backbutton");   // the box's back, drawn over the menu's own
    if (!expect(w_, top<MenuState>() && !top<MenuState>()->confirmationBox->visible, "the box's back leaves no menu"))
        return;
    w_.click("help");
    if (!expect(w_, w_.waitFor(helpOpen, 2), "the menu's help button opens no help")) return;
    w_.step(0.3);
    w_.moment("menu-help", {
        {"the manual's button in blue", {53, 205, 214, 12}, 0x7E9BD8, 20},
        {"the forum's button in purple", {53, 270, 214, 12}, 0x9B87B8, 20},
        {"the video's button in orange", {53, 335, 214, 12}, 0xCF8774, 20},
        {"the help header in cream", {100, 100, 120, 30}, 0xF4E3B0, 16},
    });
    w_.click("hud_backbutton");
    if (!expect(w_, w_.waitFor([] { return !helpOpen(); }, 2) && top<MenuState>(), "the help's back leaves no menu"))
        return;
    w_.click("hud_backbutton");   // the menu's return
    if (!expect(w_, w_.waitFor(gameOnTop, 2), "the menu's return hands the game back")) return;
    settle(w_);

    // The placement game ends on a hit: its result, then the hub of a ranked player.
    if (!loseByHit("placement")) return;
    w_.step(GameLostState::kDimSeconds + 0.6);
    w_.moment("placement-result", {
        {"the placement label", {50, 90, 220, 25}, 0xF4E3B0, 16},
        {"the starting rank in green", {80, 230, 170, 16}, GameLostState::kAdvancementColor, 30},
        {"the way to the hub in blue", {30, 400, 110, 30}, 0x365596, 24},
    });
    if (!leaveLoss() || !w_.reach<PlayHubState>("hub after the placement")) return;
    w_.step(0.5);
    w_.moment("hub-ranked", {
        {"the ranked-game line in white", {40, 222, 240, 48}, white, 12},
        {"the bar's right part empty", {200, 90, 60, 20}, 0x000000, 8, true},
        {"the bar's left part yellow", {80, 90, 70, 20}, PlayHubState::kBarColor, 10, true},
    });

    // A ranked win, the experience set just short of a rise.
    if (auto* record = MetaGameManager::getInstance().getMetaGameInformation()) record->setXP(90);
    if (!startGame("hub_playbutton")) return;
    if (!w_.reach<NoteState>("ranked note")) return;
    w_.step(0.5);
    w_.moment("ranked-note", {
        {"the goal in the highlight colour", {52, 280, 215, 30}, NoteState::kHighlightColor, 20},
        {"the note's white text", {52, 152, 215, 100}, white, 12},
    });
    w_.click("hud_okbutton");
    if (!expect(w_, w_.waitFor(gameOnTop, 3) && settle(w_), "the ranked game after its note")) return;
    if (!toLevelEnd() || !nextLevelByTap()) return;
    if (!winByKill()) return;
    if (!expect(w_, w_.waitFor([] { return top<GameWinState>() != nullptr; }, 6), "the win screen")) return;
    w_.step(GameWinState::kFadeSeconds + 1.0);
    w_.moment("win", {
        {"the white screen", {0, 470, 320, 60}, 0xFFFFFF, 4},
        {"the victory label in yellow", {40, 100, 240, 45}, 0xFFE064, 16},
        {"Quillsh's teal robe", {215, 200, 40, 60}, 0x2A9A8A, 20},
        {"the kill report's black lines", {150, 290, 150, 80}, 0x000000, 30},
    });
    if (!leaveWin() || !w_.reach<PlayHubState>("hub after the win")) return;
    // The bar fills toward the rise: caught halfway, between the old experience and the full bar.
    w_.step(PlayHubState::kAnimationDelay + 0.05);
    w_.moment("hub-levelup", {
        {"the bar past the old experience", {PlayHubState::kBarX + 200, 90, 14, 16}, PlayHubState::kBarColor, 10, true},
        {"the bar's end not yet reached", {PlayHubState::kBarX + 226, 90, 3, 16}, 0x000000, 8, true},
        {"the experience won in white", {PlayHubState::kChangeTextX, 118, 40, 24}, white, 12},
    });
    w_.step(6.0);

    // A ranked loss.
    if (!startGame("hub_playbutton")) return;
    if (!okOnNote("the ranked note")) return;
    if (!loseByHit("ranked")) return;
    w_.step(GameLostState::kDimSeconds + 0.6);
    w_.moment("loss-ranked", {
        {"the defeat label in red", {80, 50, 160, 30}, 0xFB6868, 16},
        {"Argo's taunt in his colour", {23, 231, 270, 40}, 0xD221F2, 24},
        {"the play-again button in green", {160, 402, 120, 30}, 0x79BA8A, 24},
        {"the way to the hub in blue", {30, 400, 110, 30}, 0x365596, 24},
    });
    if (!leaveLoss() || !w_.reach<PlayHubState>("hub after the loss")) return;
    w_.step(0.5);

    // A practice loss from the custom picker.
    w_.click("hub_custombutton");
    if (!w_.reach<CustomGameState>("custom")) return;
    if (!startGame("custom_easymodebutton")) return;
    if (!expect(w_, w_.waitFor(gameOnTop, 3) && settle(w_), "the practice game")) return;
    if (!loseByHit("practice")) return;
    w_.step(GameLostState::kDimSeconds + 0.6);
    w_.moment("loss-practice", {
        {"the practice score in white", {100, 90, 200, 16}, 0xFBFBFB, 12},
        {"the play-again button in green", {160, 402, 120, 30}, 0x79BA8A, 24},
    });
    if (!leaveLoss() || !w_.reach<PlayHubState>("hub after the practice loss")) return;
    w_.click("hub_custombutton");
    if (!w_.reach<CustomGameState>("custom again")) return;

    // A practice game left in level 2, resumed by a new process.
    if (!toLevel2OfAPracticeGame("left-in-level2")) return;
    if (closeWindow()) noteStoredGame();
}

bool PlayRun::toLevel2OfAPracticeGame(const std::string& leftMoment) {
    if (!startGame("custom_easymodebutton")) return false;
    if (!expect(w_, w_.waitFor(gameOnTop, 3) && settle(w_), "the practice game to resume")) return false;
    if (!toLevelEnd() || !nextLevelByTap()) return false;
    if (!stepAside()) return false;
    w_.step(0.5);
    w_.moment(leftMoment, {});
    return true;
}

bool PlayRun::closeWindow() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    w_.rt().step(1.0 / 60);
    return expect(w_, w_.rt().exitRequested(), "closing the window does not end the program");
}

void PlayRun::leaveUnderTheMenu() {
    plat::Random::seed(kSeed);
    if (!title()) return;
    if (!throughTheWarningToTheHub()) return;
    w_.click("hub_custombutton");
    if (!w_.reach<CustomGameState>("custom")) return;
    if (!toLevel2OfAPracticeGame("menu-left-in-level2")) return;
    if (!openMenu()) return;
    w_.step(0.5);
    w_.moment("menu-closed-in-level2", {
        {"the menu's label", {131, 141, 60, 25}, 0xF4E3B0, 16},
        {"the resign button in red", {60, 393, 150, 30}, 0x693636, 24},
    });
    closeWindow();
}

void PlayRun::closeAfterADefeat() {
    plat::Random::seed(kSeed);
    // A player ranked on the Normal band: no warning, and the hub's Play starts a ranked game.
    if (!title()) return;
    w_.click("title_playbutton");
    if (!w_.reach<PlayHubState>("hub")) return;
    w_.step(0.5);
    if (!startGame("hub_playbutton")) return;
    if (!okOnNote("the ranked note")) return;
    if (!expect(w_, Registry::rankedGame, "the hub's Play starts no ranked game")) return;
    hero().hp = 1;
    hero().takeDamage(1);
    w_.step(1.0);
    if (!expect(w_, hero().gameEndPending() && !top<GameLostState>(), "the defeat's game end is not pending")) return;
    w_.moment("defeat-closed", {});
    closeWindow();
}

bool PlayRun::stepAside() {
    const auto from = hero().getTile();
    for (Direction d : kAllDirections) {
        auto next = TileLocator::newTileInDirection(d, from);
        if (!next || next->isAnExit() || !next->isSafeToWalkTo()) continue;
        clickTile(w_, *next);
        return expect(w_, settle(w_) && hero().getTile() == next, "the hero's step on level 2 went elsewhere");
    }
    return expect(w_, false, "no free tile beside the hero on level 2");
}

void PlayRun::printFigures() const {
    figures_.playToFirstFrame.print();
    figures_.levelEndToNextFrame.print();
    figures_.storedGame.print();
}

} // namespace

void playRun(WindowCheck& w) {
    PlayRun run(w);
    run.run();
    run.printFigures();
}

namespace {

/// The second process resumes level 2 as the first left it: the moment `resumed` against `left`.
void resumedAsLeft(WindowCheck& w, const std::string& left, const std::string& resumed) {
    if (!expect(w, w.waitFor(gameOnTop, 20), "the new process resumes no game")) return;
    if (!expect(w, levelIndex() == 2, "the new process resumes level " + std::to_string(levelIndex()) + ", not 2")) return;
    settle(w);
    w.step(7.0);   // the loader's loading picture is gone
    w.moment(resumed, {
        {"the hero's blue robe where the camera holds him", {145, 255, 30, 40}, 0x244386, 30},
        {"the menu tab of the HUD", {140, 505, 40, 6}, 0xD8BC7E, 12},
    });
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    const auto before = pngPixels(w.out() + "/" + left + ".png", w1, h1);
    const auto after = pngPixels(w.out() + "/" + resumed + ".png", w2, h2);
    if (!expect(w, !before.empty() && w1 == w2 && h1 == h2, "no frame of the game left in level 2 to compare")) return;
    std::size_t same = 0;
    for (std::size_t i = 0; i < before.size(); ++i) same += before[i] == after[i];
    std::printf("%s: %zu of %zu pixels as the game left in level 2 showed them\n", resumed.c_str(), same,
                before.size());
    // The start tile's glow and the hero's arrival effect move; the board, the hero and the HUD do not.
    expect(w, same * 10 >= before.size() * 9, "the resumed game does not look like the one left in level 2");
}

} // namespace

void resumeRun(WindowCheck& w) { resumedAsLeft(w, "left-in-level2", "resumed"); }

void menuCloseRun(WindowCheck& w) { PlayRun(w).leaveUnderTheMenu(); }

void menuResumeRun(WindowCheck& w) {
    resumedAsLeft(w, "menu-left-in-level2", "menu-resumed");
    expect(w, !top<MenuState>(), "the game resumes under a menu");
}

void defeatCloseRun(WindowCheck& w) { PlayRun(w).closeAfterADefeat(); }

void defeatResumeRun(WindowCheck& w) {
    if (!w.reach<TitleState>("title", 15)) return;
    w.step(7.0);
    if (!expect(w, !game() && top<TitleState>(), "the next start resumes the game of the defeated hero")) return;
    const MetaGameObject* record = MetaGameManager::getInstance().getMetaGameInformation();
    if (!expect(w, record && record->getLosses() == 1,
                "the next start finds " + std::to_string(record ? record->getLosses() : -1) + " losses, not 1"))
        return;
    w.moment("defeat-next-title", {
        {"the play button is green", {180, 240, 110, 40}, 0x2E9A4A, 60},
    });
    w.click("title_playbutton");
    if (!w.reach<PlayHubState>("hub")) return;
    w.step(0.5);
    w.moment("defeat-next-hub", {
        {"the games line in grey", {10, 10, 150, 24}, 0xBAB8A3, 16},
    });
    const auto hub = top<PlayHubState>();
    const std::string games = hub && hub->gamesText ? hub->gamesText->text() : "nothing";
    expect(w, games == "Games: 1", "the hub shows " + games + " after the defeat, not Games: 1");
}

int runAgainAs(int argc, char** argv, const std::string& which) {
    std::vector<std::string> args(argv, argv + argc);
    args[0] = "/proc/self/exe";
    for (std::size_t i = 1; i + 1 < args.size(); ++i)
        if (args[i] == "--run") args[i + 1] = which;
    return runProgram(args);
}

} // namespace windowcheck
