// The story in the real window: the intro played to its end, the chase, the
// opening, both tutorials and the boss's opening played by clicks on the board,
// the HUD and the dialogue as a player plays them; the play levels between
// them left by a shortcut (the hero set beside the exit, the last step clicked)
// and the boss drowned. Long stretches that only run on timers go by without
// drawing every frame, so the whole story stays a short run.
#include "StoryRun.h"
#include "../common/LogicFrame.h"

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "config/Configuration.h"
#include "config/DisplayConstants.h"
#include "core/Registry.h"
#include "generation/CaveLevelCreators.h"
#include "generation/LevelBossFightCreator.h"
#include "generation/LevelSixCreator.h"
#include "generation/StoryModeGenerator.h"
#include "hud/Hud.h"
#include "hud/HudButton.h"
#include "hud/HudScrollButton.h"
#include "hud/ObjectiveText.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Argo.h"
#include "plat/Assets.h"
#include "plat/Clock.h"
#include "plat/Display.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "skills/TutorialSpells.h"
#include "states/ArgoOpening.h"
#include "states/CreditsState.h"
#include "states/GameEndStates.h"
#include "states/GameState.h"
#include "states/NoteState.h"
#include "states/TitleState.h"
#include "text/KeltoTextField.h"
#include "texts/TextConversations.h"
#include "ui/Button.h"
#include "world/Conversation.h"
#include "world/Cutscene.h"
#include "world/TileLocator.h"

namespace windowcheck {
namespace {

using namespace kelto;

/// Frames drawn (and window events taken in) while time passes between clicks: one in this many.
constexpr int kDrawEvery = 60;
constexpr uint64_t kSeed = 19;

using C = Configuration;
using D = Direction;
using TC = TextConversations;
using DC = DisplayConstants;

/// The dialogue box's lines, where a speaker's colour shows.
constexpr plat::Rect kLines{10, 45, 225, 60};

/// Game time for the story's long stretches: logic every frame, the window drawn and polled in a few.
class Pace {
public:
    explicit Pace(WindowCheck& w) : w_(w) {}

    void frame() {
        if (++frames_ % kDrawEvery == 0) w_.rt().step(kStep);
        else keltotools::logicFrame(kStep);
    }
    void pass(double seconds) {
        for (long i = std::lround(seconds / kStep); i > 0; --i) frame();
    }
    /// Frames until cond holds, at most limit seconds of game time; false when it never did.
    bool waitFor(const std::function<bool()>& cond, double limit) {
        for (double t = 0; t < limit; t += kStep) {
            if (cond()) return true;
            frame();
        }
        return cond();
    }

private:
    WindowCheck& w_;
    long frames_ = 0;
};

Level& board() { return *game()->level; }
Hud& hud() { return *game()->hud; }
StoryLevelCreator& script() { return *static_cast<StoryModeGenerator&>(*game()->generator).script; }
IntPoint heroAt() { return hero().getTile()->getCoordinates(); }

/// Whether the running conversation plays these lines.
bool playing(const TextConversations::Conversation& lines) {
    const auto c = game() && game()->hud ? hud().currentConversation() : nullptr;
    return c && !c->isEnded() && c->lines().size() == lines.size() &&
           c->lines().front().getText() == lines.front().getText();
}

/// The story played by the mouse, level by level.
class StoryPlayer {
public:
    explicit StoryPlayer(WindowCheck& w) : w_(w), pace_(w) {}

    /// Frames until the hero alone holds the torch and nothing on the board moves.
    bool settle() {
        return pace_.waitFor(settled, 10.0);
    }
    /// A click on the hero's neighbour in the direction, then the turn to its end.
    void walk(D d) {
        const auto next = TileLocator::newTileInDirection(d, hero().getTile());
        if (!next) {
            w_.fail("no tile to walk to from the hero's");
            return;
        }
        clickTile(w_, *next);
        settle();
    }
    void walkAll(std::initializer_list<D> ds) {
        for (D d : ds) walk(d);
    }
    /// Clicks through the running conversation as a player clicks through it.
    bool tapThrough(const char* what) {
        const auto c = hud().currentConversation();
        const auto lines = c ? static_cast<int>(c->lines().size()) : 0;
        for (int i = 0; c && i < 4 * lines + 8 && !c->isEnded(); ++i) {
            // Past its last line a conversation ends by itself a second later.
            if (c->currentDialogueIndex >= lines) {
                pace_.waitFor([&c] { return c->isEnded(); }, 2);
                break;
            }
            // A player reads the whole line before the click.
            pace_.waitFor([&c] { return c->currentTextIndex >= c->currentTextLength(); }, 5);
            if (Hud::canClickThroughThisCutscene()) {
                w_.clickAt(160, 230);
                pace_.pass(0.1);
            } else {
                // Lines of free play move on by their own timer; a click would go to the board.
                pace_.waitFor([&c, i = c->currentDialogueIndex] { return c->currentDialogueIndex != i; }, 5);
            }
        }
        return expect(w_, c && c->isEnded(), std::string("no lines to click through at ") + what);
    }
    /// A scene clicked through wherever its lines wait for a click, until done holds.
    bool tapThroughScene(const std::function<bool()>& done, double limit, const char* what) {
        for (double t = 0; t < limit; t += 0.25) {
            if (done()) return true;
            const auto c = hud().currentConversation();
            if (c && !c->isEnded() && Registry::inputMode == C::ADVANCE_CUTSCENE) tapThrough(what);
            else pace_.pass(0.25);
        }
        return expect(w_, done(), std::string("the scene never ended: ") + what);
    }
    /// Frames until cond holds, at most limit seconds; a failure named what when it never did.
    bool await(const std::function<bool()>& cond, double limit, const std::string& what) {
        return expect(w_, pace_.waitFor(cond, limit), what);
    }
    bool reachIndex(int next, double limit, const char* what) {
        return expect(w_, pace_.waitFor([next] { return levelIndex() == next; }, limit),
                      std::string("never reached story index ") + std::to_string(next) + " (" + what + ")");
    }

    /// The shortcut through free play: the hero set on a free neighbour of the exit (the camera on him)
    /// and the last step clicked; again while a monster on the way keeps the level going.
    bool stepOntoExit(const IntPoint& exitAt) {
        const int from = levelIndex();
        for (int i = 0; i < 12 && levelIndex() == from; ++i) {
            const auto exit = board().getTileByCoordinates(exitAt.ix(), exitAt.iy());
            std::shared_ptr<Tile> beside;
            D toward = D::E;
            for (D d : {D::W, D::NW, D::SW, D::E, D::NE, D::SE}) {
                auto n = TileLocator::newTileInDirection(d, exit);
                if (!n || !(n == hero().getTile() || n->isSafeToWalkTo())) continue;
                beside = n;
                toward = static_cast<D>((static_cast<int>(d) + 3) % 6);
                break;
            }
            if (!beside) {
                passATurn();
                continue;
            }
            if (beside != hero().getTile()) putHeroOn(beside);
            walk(toward);
            pace_.waitFor([from] { return levelIndex() != from; }, 3.0);
        }
        if (levelIndex() != from) return true;
        const IntPoint at = heroAt();
        w_.fail("the hero never left story index " + std::to_string(from) + " by the exit on (" +
                std::to_string(exitAt.ix()) + ", " + std::to_string(exitAt.iy()) + "); he stands on (" +
                std::to_string(at.ix()) + ", " + std::to_string(at.iy()) + ")");
        return false;
    }
    /// A step onto any free neighbour, so that the monsters move on.
    void passATurn() {
        for (D d : {D::W, D::NW, D::SW, D::E, D::NE, D::SE})
            if (auto n = TileLocator::newTileInDirection(d, hero().getTile()); n && n->isSafeToWalkTo()) {
                walk(d);
                return;
            }
    }
    bool leaveByAnExit() {
        const auto exits = board().getEveryTileThat([](const Tile& t) { return t.isAnActiveExit(); });
        if (!expect(w_, !exits.empty(), "a play level without an exit")) return false;
        const int from = levelIndex();
        return stepOntoExit(exits.front()->getCoordinates()) && reachIndex(from + 1, 20, "its exit");
    }
    static void putHeroOn(const std::shared_ptr<Tile>& t) {
        hero().leaveTileAndMoveToNewTile(t);
        hero().adjustBitmap();
        game()->centerCamera();
    }

    template <class S>
    static HudButton* buttonOf() {
        for (int slot = 0; slot < Hud::kSpellSlots; ++slot)
            if (HudButton* b = hud().getButtonByIndex(slot); b && std::dynamic_pointer_cast<S>(b->getSkill())) return b;
        return nullptr;
    }

    /// Each part in story order; a part that fails ends the run, as the parts after it start where it ends.
    void play() {
        using Part = bool (StoryPlayer::*)();
        for (Part part : {&StoryPlayer::theIntro, &StoryPlayer::theChase, &StoryPlayer::theOpening,
                          &StoryPlayer::theFirstTutorial, &StoryPlayer::theSecondTutorial,
                          &StoryPlayer::theFirstPlayLevel, &StoryPlayer::aLostStory, &StoryPlayer::toTheSewer,
                          &StoryPlayer::theCaves, &StoryPlayer::theBoss, &StoryPlayer::theEnd})
            if (!(this->*part)()) return;
    }

private:
    /// The intro on the screen, watched to its end.
    bool theIntro() {
        if (!expect(w_, top<ArgoOpening>() != nullptr, "the story does not begin with its intro")) return false;
        return await(gameOnTop, 70, "the intro leads to no game");
    }

    /// Index 1: the shout clicked through, then east along the corridor to the teleporter.
    bool theChase() {
        if (!reachIndex(1, 2, "the chase")) return false;
        pace_.pass(1.0);
        w_.moment("chase", {
            {"Chaunko's shout in his colour", kLines, DC::textChaunkoColor, 30},
            {"Chaunko's red robe", {45, 255, 30, 30}, 0xC0584A, 30},
            {"the corridor's castle floor", {100, 290, 150, 30}, 0xC4AE91, 20},
        });
        if (!tapThrough("the chase's shout")) return false;
        pace_.waitFor([] { return Registry::inputMode == C::GAME; }, 2);
        for (int i = 0; i < 8 && levelIndex() == 1; ++i) walk(D::E);
        return reachIndex(2, 5, "the chase's end");
    }

    /// Index 2: the pan, the throne room's lines, the walk back to the teleporter and the staff.
    bool theOpening() {
        pace_.pass(10.5);   // halfway down the hall
        w_.moment("opening-pan", {
            {"the hall's red carpet", {0, 260, 100, 60}, 0x932835, 30},
            {"the throne's gold", {85, 135, 60, 25}, 0xB0802F, 30},
            {"the King's white beard", {150, 295, 30, 30}, 0xF6DCC0, 20},
        });
        if (!await([] { return playing(TC::OpeningCutscenePreQuillsh); }, 25, "the opening's first lines"))
            return false;
        pace_.pass(1.5);
        w_.moment("opening-throne", {
            {"the King's line in his yellow", kLines, DC::textKingColor, 40},
            {"the skip button's letters", {275, 138, 35, 15}, 0xEDEDEE, 20},
        });
        if (!tapThrough("the opening's first lines")) return false;
        if (!await([] { return playing(TC::OpeningCutscenePostQuillsh); }, 5, "Quillsh's entrance"))
            return false;
        if (!tapThrough("Quillsh's entrance")) return false;
        pace_.waitFor([] { return Registry::inputMode == C::GAME; }, 2);
        walkAll({D::SE, D::SE, D::SW, D::SW});
        if (!await([] { return playing(TC::OpeningCutsceneExit2); }, 12, "the exit scene")) return false;
        if (!tapThrough("the exit scene")) return false;
        pace_.pass(0.5);
        w_.moment("opening-staff", {
            {"Quillsh's line in his blue", kLines, DC::textQuillshColor, 30},
            {"the teleporter's glow under the hero", {145, 295, 30, 20}, 0x81B5B2, 25},
        });
        for (const auto* lines : {&TC::OpeningCutsceneExit3, &TC::OpeningCutsceneExit4}) {
            if (!await([lines] { return playing(*lines); }, 3, "the staff's lines")) return false;
            if (!tapThrough("the staff's lines")) return false;
        }
        return reachIndex(3, 12, "the fade to the first tutorial");
    }

    /// Index 3: walking, the frozen rat, the awake rat, the Snowball, the power tiles and the Jump candy.
    bool theFirstTutorial() {
        if (!tapThrough("the first tutorial's welcome")) return false;
        pace_.waitFor([] { return Registry::inputMode == C::GAME; }, 2);
        walkAll({D::E, D::NE, D::E});
        if (!tapThrough("the first lesson")) return false;
        pace_.pass(0.5);
        if (!expect(w_, Registry::inputMode == C::REQUIRED_DIRECTION && Registry::tapHere, "the first lesson's marker"))
            return false;
        w_.moment("tutorial1-lesson", {
            {"the tap-here marker", {195, 180, 25, 25}, 0xFFE040, 30},
            {"Quillsh's lesson in his blue", kLines, DC::textQuillshColor, 30},
        });
        walk(D::NE);   // the frozen rat bumped into the water
        if (!tapThrough("the frozen rat")) return false;
        walkAll({D::E, D::SE, D::E});
        if (!tapThrough("the awake rat")) return false;
        walk(D::NE);
        if (!tapThrough("the bite")) return false;
        walk(D::NE);
        const bool asked = pace_.waitFor([] { return Registry::inputMode == C::REQUIRED_HUD; }, 3);
        if (!expect(w_, asked && buttonOf<FakeSnowball>(), "the Snowball's lesson")) return false;
        clickOn(w_, *buttonOf<FakeSnowball>());
        pace_.pass(0.5);
        if (!tapThrough("the Snowball's lesson")) return false;
        walk(D::NE);   // the throw
        if (!await([] { return playing(TC::TutorialCutsceneSecondRatDead); }, 5, "the second rat's end"))
            return false;
        if (!tapThrough("the second rat's end")) return false;
        pace_.waitFor([] { return Registry::inputMode == C::GAME; }, 6);
        walkAll({D::NE, D::NE, D::E, D::SE, D::SE, D::SW, D::SW, D::SE, D::SE});
        if (!tapThrough("the power tiles")) return false;
        walkAll({D::SE, D::E, D::E});
        if (!tapThrough("the candy's tile")) return false;
        walk(D::E);
        if (!tapThrough("the candy")) return false;
        if (!expect(w_, Registry::inputMode == C::REQUIRED_HUD, "the candy's lesson")) return false;
        clickOn(w_, *hud().rightScroll);
        if (!await([] { return Registry::inputMode == C::REQUIRED_TILTED_DIRECTION; }, 8, "the candy's jump"))
            return false;
        pace_.pass(0.5);
        w_.moment("tutorial1-jump", {
            {"the armed candy's cancel mark", {265, 425, 30, 30}, 0xFF4A4A, 30},
            {"the Snowball on the middle button", {140, 440, 40, 40}, 0x7FBADA, 25},
        });
        clickTile(w_, *board().getTileByCoordinates(21, 11));
        settle();
        return reachIndex(4, 10, "the jump onto the exit");
    }

    /// Index 4: the Jelly's bump and springboard, the Floe, the rat, then the exit.
    bool theSecondTutorial() {
        walk(D::E);   // the Jelly bumps him back
        if (!tapThrough("the Jelly's bump")) return false;
        walkAll({D::E, D::E});
        if (!tapThrough("the flat Jelly")) return false;
        walkAll({D::E, D::E});   // the springboard
        if (!tapThrough("the springboard")) return false;
        walk(D::SE);
        if (!expect(w_, Registry::inputMode == C::REQUIRED_HUD && buttonOf<FakeFloe>(), "the Floe's lesson"))
            return false;
        clickOn(w_, *buttonOf<FakeFloe>());
        pace_.pass(0.5);
        if (!tapThrough("the Floe's lesson")) return false;
        walk(D::SE);   // the cast
        pace_.pass(0.5);
        w_.moment("tutorial2-floe", {
            {"the floe's ice", {200, 320, 60, 40}, 0xBEE4F7, 20},
            {"the Floe on the left button", {80, 455, 40, 40}, 0x8FCEEF, 25},
        });
        if (!tapThrough("the floe")) return false;
        walk(D::SE);
        if (!tapThrough("the floe crossed")) return false;
        walk(D::SE);   // the rat bumped into the water
        if (!await([] { return playing(TC::Tutorial2_8); }, 3, "the rat's end")) return false;
        if (!tapThrough("the rat's end")) return false;
        pace_.waitFor([] { return Registry::inputMode == C::GAME; }, 2);
        return stepOntoExit({19, 11}) && reachIndex(5, 10, "the second tutorial's exit");
    }

    /// Index 5: the story's welcome note, its first lines and the objective.
    bool theFirstPlayLevel() {
        auto note = top<NoteState>();
        if (!expect(w_, note != nullptr, "no welcome note over the first play level")) return false;
        clickOn(w_, *note->returnToGameButton);
        if (!await(gameOnTop, 2, "the welcome note stays")) return false;
        const bool shown = pace_.waitFor([] {
            const auto& banner = hud().objectiveText;
            return banner && banner->textField && banner->textField->alpha() >= 1.0f;
        }, StoryModeGenerator::kLevelOneObjectiveDelay + 2);
        if (!expect(w_, shown, "no objective over the first play level")) return false;
        w_.moment("level5-objective", {
            {"the objective's white words", {90, 190, 140, 60}, 0xFFFFFF, 20},
            {"the banner's dim back", {70, 240, 15, 15}, 0x16403A, 16, true},
        });
        return true;
    }

    /// The hero beaten on the first play level: the loss, its click to the title, the story resumed there.
    bool aLostStory() {
        pace_.waitFor([] { return !hud().objectiveText || !hud().objectiveText->parent(); }, 10);
        hero().takeDamage(hero().hp);
        if (!await([] { return top<StoryLostState>() != nullptr; }, 6, "no story loss")) return false;
        pace_.pass(4.5);   // the grey cover, the failure label and the continue line
        w_.moment("story-loss", {
            {"the grey cover over the board", {20, 300, 40, 40}, StoryLostState::kGrey, 4, true},
            {"Quillsh's black line", {40, 150, 150, 60}, 0x000000, 30},
            {"the continue line", {60, 450, 200, 30}, StoryLostState::kContinueColor, 20},
        });
        clickOn(w_, *top<StoryLostState>()->cover);
        if (!await([] { return top<TitleState>() != nullptr; }, 3, "the loss leads to no title"))
            return false;
        pace_.pass(1.0);
        clickOn(w_, *top<TitleState>()->storyButton);
        return await(gameOnTop, 5, "the lost story does not resume") && reachIndex(5, 1, "the resume");
    }

    /// Indices 5 to 10 by their exits, then the sewer's trigger and the fall.
    bool toTheSewer() {
        tapThroughScene([] { return Registry::inputMode == C::GAME; }, 20, "the resumed level's lines");
        for (const auto& m : board().getCopyOfMonsterList())
            if (m->isOfType(ActorType::IntroSlime)) m->die();   // the Jelly knocked into the water
        for (int i = 5; i < 10; ++i)
            if (!leaveByAnExit()) return false;
        tapThroughScene([] { return Registry::inputMode == C::GAME; }, 20, "the sewer's lines");
        putHeroOn(board().getTileByCoordinates(23, 9));
        walk(D::SE);
        if (!expect(w_, heroAt() == LevelSixCreator::kTrigger, "the sewer's trigger")) return false;
        const bool falling = tapThroughScene([] { return hero().sprite()->alpha() < 0.6f; }, 60, "the sewer's scene");
        if (!falling) return false;
        w_.moment("sewer-fall", {
            {"the sinkhole's black", {130, 275, 15, 15}, 0x0D1714, 20},
            {"the falling hero's blue", {150, 285, 30, 30}, 0x567AB5, 30},
        });
        return tapThroughScene([] { return levelIndex() == 11; }, 60, "the fall");
    }

    /// Indices 11 and 12: the first cave by its exit; the throne's trigger, the boss's appearance and the
    /// way back.
    bool theCaves() {
        if (!leaveByAnExit()) return false;
        putHeroOn(board().getTileByCoordinates(17, 11));
        walk(D::SW);
        if (!expect(w_, heroAt() == LevelEightCreator::kTrigger, "the throne's trigger")) return false;
        bool seen = false;
        const bool done = tapThroughScene([&] {
            auto& cave = dynamic_cast<LevelEightCreator&>(script());
            if (!seen && cave.argo && cave.argo->sprite() && cave.argo->sprite()->visible) {
                seen = true;
                pace_.pass(1.0);
                w_.moment("cave-argo", {
            {"the boss's line in his colour", kLines, DC::textArgoColor, 30},
            {"the boss's purple robe", {140, 170, 30, 30}, 0x3B1A53, 25},
            {"the arrival's pink burst", {190, 235, 30, 30}, 0xC58AC1, 30},
        });
            }
            return Registry::inputMode == C::GAME && Registry::cutscene && Registry::cutscene->index == 10;
        }, 60, "the throne scene");
        if (!done || !expect(w_, seen, "the boss never showed in the cave")) return false;
        return stepOntoExit({6, 5}) && reachIndex(13, 20, "the cave's way back");
    }

    /// Index 13: the boss's opening clicked through, the field, the boss drowned and the white.
    bool theBoss() {
        auto& boss = dynamic_cast<LevelBossFightCreator&>(script());
        if (!tapThroughScene([] { return Registry::inputMode == C::GAME && Registry::cutscene->index == 7; }, 90,
                             "the boss's opening"))
            return false;
        pace_.pass(1.0);
        w_.moment("boss-field", {
            {"the boss's line in his colour", kLines, DC::textArgoColor, 30},
            {"the force field's pink rim", {150, 205, 20, 15}, 0xF1AED7, 30},
            {"the force field's purple edge", {100, 150, 15, 20}, 0x692A9B, 30},
        });
        if (!expect(w_, boss.argo != nullptr, "no boss to fight")) return false;
        boss.argo->drown();
        pace_.pass(LevelBossFightCreator::kWhiteFade + 1.0);
        w_.moment("boss-white", {
            {"white over everything", {0, 0, 320, 560}, 0xFFFFFF, 4, true},
        });
        return reachIndex(14, 12, "the boss's defeat");
    }

    /// Index 14, the credits and the title.
    bool theEnd() {
        pace_.pass(20.0);
        w_.moment("ending-walk", {
            {"Chaunko's line in his colour", kLines, DC::textChaunkoColor, 30},
            {"the King's red robe", {150, 170, 20, 20}, 0xAD2939, 30},
        });
        if (!await([] { return top<CreditsState>() != nullptr; }, 80, "the ending leads to no credits"))
            return false;
        pace_.pass(CreditsState::kScrollTime + CreditsState::kSecondLineDelay + CreditsState::kLineFade);
        w_.moment("credits-thanks", {
            {"the thank-you line", {60, 200, 200, 16}, 0xFFFFFF, 10},
            {"the line on play mode", {35, 240, 250, 16}, 0xFFFFFF, 10},
        });
        return await([] { return top<TitleState>() != nullptr; }, 30, "the credits lead to no title");
    }

    WindowCheck& w_;
    Pace pace_;
};

} // namespace

void storyRun(WindowCheck& w) {
    // The generated levels on the way are the same on every run.
    plat::Random::seed(kSeed);
    const double gameStart = plat::Clock::now();
    const uint64_t wallStart = SDL_GetTicks64();
    StoryPlayer(w).play();
    std::printf("the story: %.0f s of game time in %.1f s\n", plat::Clock::now() - gameStart,
                static_cast<double>(SDL_GetTicks64() - wallStart) / 1000.0);
}

} // namespace windowcheck
