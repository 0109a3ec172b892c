#pragma once
// A test-only player of the story: it starts at the title's story button and
// plays level by level through the real shell, game screen and HUD, on the
// generated data and the manual clock. Where the level's input is what is
// tested it taps like a player (the board's screen spots, the HUD's buttons,
// taps through dialogue); elsewhere a walk may take a shortcut. At each story
// index it checks the state the sequence gives that index.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "../states/GameFixture.h"
#include "actors/Actor.h"
#include "generation/StoryLevelCreator.h"
#include "generation/StoryModeGenerator.h"
#include "hud/Hud.h"
#include "hud/HudButton.h"
#include "hud/HudScrollButton.h"
#include "hud/SegmentIndicator.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "skills/Skill.h"
#include "states/TitleState.h"
#include "ui/Button.h"
#include "world/Conversation.h"
#include "world/TileLocator.h"

namespace kelto::test {

/// What the story sequence gives one index once its level stands (with its hero placed).
struct StoryRow {
    int index;
    const std::type_info* script;
    int tileset;
    std::string music;
    bool hudActive;
    Configuration::InputMode inputMode;
    bool segmentsShown;
    std::vector<SkillType> spells;
    std::string objective;
    /// The story index the record holds after the level was built (-2: nothing stored).
    int savedIndex;
    bool tutorialDone;
    bool storyPlayed;
};

/// The story walker: a whole-game fixture with the moves a player makes.
class StoryWalk : public GameTest {
public:
    /// A neutral board spot for taps that only go through dialogue.
    static constexpr float kTapX = 160.0f;
    static constexpr float kTapY = 230.0f;

    /// One runtime frame (input, timers, tweens, clips, the frame event, the drawing).
    static void step() { plat::Runtime::get().step(kFrame); }
    static void steps(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) step();
    }
    /// Frames until cond holds, at most limit seconds of game time; false when it never did.
    static bool waitFor(const std::function<bool()>& cond, double limit) {
        for (double t = 0; t < limit; t += kFrame) {
            if (cond()) return true;
            step();
        }
        return cond();
    }
    static void tap(const plat::DisplayObject& o) {
        const plat::Rect r = o.getBounds(&plat::Runtime::get().display().stage());
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
    }

    static Hud& hud() { return *game().hud; }
    static std::shared_ptr<Conversation> talk() { return hud().currentConversation(); }
    static StoryModeGenerator& story() { return static_cast<StoryModeGenerator&>(*game().generator); }
    static int index() { return story().currentLevelIndex; }
    static IntPoint heroAt() { return hero().getTile()->getCoordinates(); }
    /// Whether the running conversation plays these lines.
    static bool playing(const TextConversations::Conversation& lines) {
        const auto c = talk();
        return c && !c->isEnded() && c->lines().size() == lines.size() &&
               c->lines().front().getText() == lines.front().getText();
    }

    /// The title, then its story button; the game once the intro has played.
    void startFromTheTitle() {
        root->showTitle();
        steps(0.6);
        auto title = std::dynamic_pointer_cast<TitleState>(Registry::currentState);
        ASSERT_TRUE(title);
        tap(*title->storyButton);
        ASSERT_TRUE(waitFor([] { return Registry::gameState && Registry::currentState == Registry::gameState; }, 70.0))
            << "the intro leads to the story";
    }

    /// Taps through the running conversation like a player until it has ended (or limit seconds).
    static bool tapThrough(double limit = 60.0) {
        const auto c = talk();
        if (!c) return false;
        for (double t = 0; t < limit && !c->isEnded(); t += 0.25) {
            tapAt(kTapX, kTapY);
            steps(0.2);
        }
        return c->isEnded();
    }
    /// A tap toward the hero's neighbour, then frames until the turn has closed.
    static void walk(Direction d) {
        tapToward(d);
        settle();
        expectOneActorPerTile();
    }

    /// Whether two actors may stand on this tile of this index, as the story lays them on purpose:
    /// Chaunko brought in over the hidden hero on the opening's teleporter, the Jelly's hidden pillar
    /// under the hero on (6, 8) of the second tutorial, and the hidden pillars that wall the first
    /// tutorial's candy tile in over the pillars that stood there.
    static bool mayShare(int storyIndex, IntPoint at, const std::vector<const Actor*>& actors) {
        const auto all = [&](auto&& pred) { return std::all_of(actors.begin(), actors.end(), pred); };
        const auto heroOrKind = [](ActorType kind) {
            return [kind](const Actor* a) { return a == Registry::player || a->isOfType(kind); };
        };
        const int tutorial = Registry::difficulty == Configuration::TUTORIAL ? storyIndex + 2 : storyIndex;
        if (actors.size() != 2) return false;
        if (tutorial == 2 && at == IntPoint(11, 13)) return all(heroOrKind(ActorType::Chaunko));
        if (tutorial == 4 && at == IntPoint(6, 8)) return all(heroOrKind(ActorType::Pillar));
        const IntPoint aroundTheCandy[] = {{20, 11}, {21, 12}, {21, 13}, {20, 13}, {19, 12}, {19, 11}};
        if (tutorial == 3 && std::find(std::begin(aroundTheCandy), std::end(aroundTheCandy), at) != std::end(aroundTheCandy))
            return all([](const Actor* a) { return a->isOfType(ActorType::Pillar); });
        return false;
    }
    /// No tile holds two actors in its solid slot (a flattened Jelly and a squid keep slots of their
    /// own) outside the places the story means.
    static void expectOneActorPerTile() {
        if (!Registry::gameState || !Registry::gameState->level) return;
        std::map<const Tile*, std::vector<const Actor*>> standing;
        const auto seat = [&](const Actor* a) {
            const auto t = a ? a->getTile() : nullptr;
            if (!t || a->isDead() || static_cast<const Actor*>(t->getSlime().get()) == a ||
                static_cast<const Actor*>(t->getSquid().get()) == a) return;
            auto& on = standing[t.get()];
            if (std::find(on.begin(), on.end(), a) == on.end()) on.push_back(a);
        };
        for (const auto& a : board().listOfActors) seat(a.get());
        seat(Registry::player);
        for (const auto& [tile, actors] : standing) {
            if (actors.size() < 2) continue;
            const IntPoint at = tile->getCoordinates();
            if (mayShare(index(), at, actors)) continue;
            ADD_FAILURE() << actors.size() << " actors on (" << at.ix() << ", " << at.iy() << ") at story index "
                          << index();
        }
    }
    /// Waits for the level after this one (the hero's exit or a script's fade).
    static bool waitForIndex(int next, double limit = 20.0) {
        return waitFor([next] { return index() == next; }, limit);
    }

    /// A shortcut for free play: the hero put on a free land neighbour of the exit at (x, y) (the camera
    /// on him), then the last step tapped; again while the level has not ended (a monster may stand on
    /// the exit: the step bumps it, or he steps aside and back). False when the level never ended.
    static bool stepOntoExit(int x, int y, int attempts = 12) {
        const int from = index();
        for (int i = 0; i < attempts && index() == from; ++i) {
            const auto exit = board().getTileByCoordinates(x, y);
            std::shared_ptr<Tile> beside;
            Direction toward = Direction::E;
            for (Direction d : {Direction::W, Direction::NW, Direction::SW, Direction::E, Direction::NE, Direction::SE}) {
                auto n = TileLocator::newTileInDirection(d, exit);
                if (!n || !(n == hero().getTile() || n->isSafeToWalkTo())) continue;
                beside = n;
                toward = static_cast<Direction>((static_cast<int>(d) + 3) % 6);
                break;
            }
            if (!beside) {
                walk(Direction::W);   // a turn passes, the monsters move on
                continue;
            }
            if (beside != hero().getTile()) {
                hero().leaveTileAndMoveToNewTile(beside);
                hero().adjustBitmap();
                game().centerCamera();
            }
            walk(toward);
            waitFor([from] { return index() != from; }, 3.0);
        }
        return index() != from;
    }

    /// The spell button that holds a spell of class S; none when no button does.
    template <class S>
    static HudButton* buttonOf() {
        for (int slot = 0; slot < Hud::kSpellSlots; ++slot)
            if (HudButton* b = hud().getButtonByIndex(slot); b && std::dynamic_pointer_cast<S>(b->getSkill())) return b;
        return nullptr;
    }
    /// The hero's spells, by kind.
    static std::vector<SkillType> spells() {
        std::vector<SkillType> out;
        for (const auto& s : hero().skillArray)
            if (s && s->skillType) out.push_back(*s->skillType);
        return out;
    }
    /// The story index in the stored record; -2 when none is stored.
    int storedIndex() const {
        auto it = stores->texts.find("KELTOGAMEPROGRESS");
        if (it == stores->texts.end()) return -2;
        auto& progress = KeltoProgressManager::getInstance();
        auto kept = progress.gameProgress;
        progress.resetForTest();
        const bool read = progress.loadGameProgress();
        const int stored = read && progress.gameProgress ? progress.gameProgress->currentStoryModeLevel() : -2;
        progress.gameProgress = kept;
        return stored;
    }

    /// Checks the state of the row's index.
    void check(const StoryRow& row) {
        SCOPED_TRACE(testing::Message() << "story index " << row.index);
        expectOneActorPerTile();
        ASSERT_EQ(index(), row.index);
        ASSERT_TRUE(story().script);
        EXPECT_EQ(typeid(*story().script), *row.script);
        EXPECT_EQ(board().getTheme(), row.tileset);
        EXPECT_EQ(SoundManager::getCurrentlyPlayingMusic(), row.music);
        EXPECT_EQ(hud().active, row.hudActive);
        EXPECT_EQ(Registry::inputMode, row.inputMode);
        EXPECT_EQ(hud().segmentIndicator->visible, row.segmentsShown);
        EXPECT_EQ(spells(), row.spells);
        EXPECT_EQ(Registry::currentObjective.value_or(""), row.objective);
        EXPECT_EQ(storedIndex(), row.savedIndex);
        const MetaGameObject* record = MetaGameManager::getInstance().getMetaGameInformation();
        ASSERT_TRUE(record);
        EXPECT_EQ(record->getHasDoneTutorial(), row.tutorialDone);
        EXPECT_EQ(record->getHasPlayedStoryMode(), row.storyPlayed);
    }
};

} // namespace kelto::test
