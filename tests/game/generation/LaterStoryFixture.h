#pragma once
// A story game on the real shell and game screen, for the levels from the
// sewers to the ending: a test-only jump to a story index as a level change
// reaches it, the runtime stepped frame by frame (so the HUD types its lines),
// taps through the dialogue, and look-ups of the board and what was played.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../states/GameFixture.h"
#include "generation/StoryModeGenerator.h"
#include "monsters/Monster.h"
#include "plat/Audio.h"
#include "world/Conversation.h"
#include "world/Cutscene.h"
#include "world/Upkeepable.h"

namespace kelto::test {

class LaterStoryTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Registry::tutorialInStory = false;
        start(Configuration::STORY);
        tapThrough();   // the chase's lines, so that no conversation of index 1 runs on
        hero().play("default");   // with the staff, as the opening leaves him
    }

    static StoryModeGenerator& story() { return static_cast<StoryModeGenerator&>(*game().generator); }
    /// The level of the story index, built by a level change from the one before it.
    static void goTo(int index) {
        story().currentLevelIndex = index - 1;
        game().nextLevel();
    }
    /// Frames for seconds as the runtime runs them (clocks, timers, tweens, clips and the frame event, so
    /// the HUD types its lines), without drawing them.
    static void step(double seconds) {
        for (long i = std::lround(seconds / kFrame); i > 0; --i) {
            frame();
            plat::Event enterFrame(plat::RuntimeEvents::EnterFrame);
            plat::Runtime::get().stage().dispatchEvent(enterFrame);
        }
    }
    static std::shared_ptr<Tile> at(int x, int y) { return board().getTileByCoordinates(x, y); }
    static std::shared_ptr<Actor> actorOn(int x, int y) {
        const auto t = at(x, y);
        return t ? t->getActor() : nullptr;
    }
    static IntPoint heroAt() { return hero().getCoordinates(); }
    /// The hero set down on (x, y) without a turn, the camera on him: a shortcut to the place a test
    /// starts from.
    static void putHeroOn(int x, int y) {
        hero().leaveTileAndMoveToNewTile(at(x, y));
        hero().setBitmap();
        game().centerCamera();
    }
    static std::shared_ptr<Conversation> current() { return game().hud ? game().hud->currentConversation() : nullptr; }
    /// Taps on the dialogue box until the current conversation has ended (at most limit taps).
    static void tapThrough(int limit = 60) {
        const auto c = current();
        for (int i = 0; c && !c->isEnded() && i < limit; ++i) {
            tapAt(160, 40);
            step(kFrame);
        }
        step(1.2);   // the end comes a second after the last line
    }
    /// Runs the level's cutscene until its command of this index (from 0) has started, tapping through
    /// every line a tap may move on, as a player would; false when that never came within limit seconds.
    static bool runSceneTo(int command, double limit = 120) {
        for (double t = 0; t < limit; t += kFrame) {
            const auto scene = Registry::cutscene;
            if (scene && scene->index >= command) return true;
            const auto c = current();
            if (c && !c->isEnded() && Registry::inputMode == Configuration::ADVANCE_CUTSCENE) {
                tapAt(160, 40);
                t += kFrame;
            } else {
                step(kFrame);
            }
        }
        return Registry::cutscene && Registry::cutscene->index >= command;
    }
    /// Frames until the running cutscene has moved past the command it is on, at most limit seconds; the
    /// seconds that took, or -1 when it never moved on. Nothing is tapped, so only a timed command moves.
    static double secondsOnThisCommand(double limit = 10) {
        const auto scene = Registry::cutscene;
        if (!scene) return -1;
        const int command = scene->index;
        for (double t = 0; t < limit; t += kFrame) {
            if (scene->index > command) return t;
            step(kFrame);
        }
        return scene->index > command ? limit : -1;
    }
    /// The effect sounds played since the audio log was cleared, by name.
    static std::vector<std::string> sounds() {
        std::vector<std::string> out;
        for (const auto& call : plat::Audio::recorded()) {
            if (call.op != "effect") continue;
            std::string name = call.path;
            if (const auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
            if (const auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
            out.push_back(name);
        }
        return out;
    }
    static bool played(const std::string& name) {
        const auto all = sounds();
        return std::find(all.begin(), all.end(), name) != all.end();
    }
    static bool upkept(const void* object) {
        return std::any_of(game().listOfUpkeepables.begin(), game().listOfUpkeepables.end(),
                           [object](const auto& u) { return static_cast<const void*>(u.get()) == object; });
    }
    static bool listedMonster(const Actor* actor) {
        const auto& m = board().listOfMonsters;
        const auto& t = board().listOfMonstersToTakeTurn;
        const auto same = [actor](const auto& p) { return p.get() == actor; };
        return std::any_of(m.begin(), m.end(), same) || std::any_of(t.begin(), t.end(), same);
    }
    /// The first actor of the kind on the board, or none.
    static std::shared_ptr<Actor> first(ActorType kind) {
        for (const auto& a : board().listOfActors)
            if (a && a->isOfType(kind)) return a;
        return nullptr;
    }
    /// The root's children from the bottom up.
    std::vector<std::shared_ptr<plat::DisplayObject>> rootChildren() const {
        std::vector<std::shared_ptr<plat::DisplayObject>> out;
        for (int i = 0; i < root->numChildren(); ++i) out.push_back(root->getChildAt(i));
        return out;
    }
    /// The quads laid on the root, bottom up.
    std::vector<std::shared_ptr<plat::Quad>> rootQuads() const {
        std::vector<std::shared_ptr<plat::Quad>> out;
        for (const auto& c : rootChildren())
            if (auto q = std::dynamic_pointer_cast<plat::Quad>(c)) out.push_back(q);
        return out;
    }
};

} // namespace kelto::test
