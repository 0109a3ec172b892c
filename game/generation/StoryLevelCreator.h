#pragma once
// The form every story and tutorial level script shares. A script is made by
// the story builder with the builder and the new board, lays its board in
// createLevel, and lives on only through what it hands out: cutscene commands,
// timers and tile triggers. Everything it hands out holds it weakly, so a step
// of a level that is gone does nothing. Objects it lays on the root go with it.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "config/Configuration.h"
#include "core/IntPoint.h"
#include "texts/TextConversations.h"
#include "world/Cutscene.h"
#include "world/Direction.h"

namespace plat { class DisplayObject; class Quad; }

namespace kelto {

class Actor;
class Conversation;
class Level;
class Player;
class StoryModeGenerator;
class Tile;

/// One row of a hand-made map: count land tiles eastward from (x, y).
struct MapRow {
    int x;
    int y;
    int count;
};

/// A story level's script: builds its board, then runs on through its steps.
class StoryLevelCreator : public std::enable_shared_from_this<StoryLevelCreator> {
public:
    /// The rumble's ticks, their spacing and how far the board shakes.
    static constexpr int kRumbleTicks = 20;
    static constexpr double kRumbleTick = 0.05;
    static constexpr double kRumbleOffset = 1.0;

    StoryLevelCreator(StoryModeGenerator& gen, std::shared_ptr<Level> level);
    virtual ~StoryLevelCreator();
    StoryLevelCreator(const StoryLevelCreator&) = delete;
    StoryLevelCreator& operator=(const StoryLevelCreator&) = delete;

    /// Lays the board on the new, all-water level and starts what opens it.
    virtual void createLevel() = 0;

    StoryModeGenerator& gen;
    std::shared_ptr<Level> level;

protected:
    using Lines = TextConversations::Conversation;

    // ---- The board ----
    std::shared_ptr<Tile> tile(int x, int y) const;
    std::shared_ptr<Tile> tile(const IntPoint& p) const { return tile(p.ix(), p.iy()); }
    /// The rows, in their order, through the builder's row builder.
    void layRows(std::initializer_list<MapRow> rows);
    void layRows(std::span<const MapRow> rows);
    /// The running game's hero; none before the game has made him (never a hero of an earlier game).
    static Player* hero();

    // ---- Conversations ----
    static std::shared_ptr<Conversation> conversation(const Lines& lines, Configuration::InputMode endingMode,
                                                      std::optional<uint32_t> requiredColor = std::nullopt);
    /// Made current with its ending mode in force at once, then its first line.
    static void setAndAdvance(const std::shared_ptr<Conversation>& c);
    /// Made current with the input mode left as it is, then its first line.
    static void makeCurrentAndAdvance(const std::shared_ptr<Conversation>& c);
    /// Any running conversation ended, then this one played (its lines in input mode GAME).
    static void endAndPlay(const std::shared_ptr<Conversation>& c);
    /// The HUD's current conversation has not ended yet.
    static bool conversationRunning();
    /// A conversation trigger on the tile.
    void triggerOn(int x, int y, const std::shared_ptr<Conversation>& c);

    // ---- Steps ----
    /// The running cutscene's next step.
    static void nextCommand();
    /// fn, run only while this script lives.
    std::function<void()> bound(std::function<void(StoryLevelCreator&)> fn);
    template <class S>
    std::function<void()> bound(void (S::*fn)()) {
        return bound([fn](StoryLevelCreator& self) { (static_cast<S&>(self).*fn)(); });
    }
    /// A cutscene of the script's own commands, in order.
    template <class S>
    std::shared_ptr<Cutscene> cutsceneOf(std::initializer_list<void (S::*)()> commands);
    /// Runs fn after seconds on the tweening clock, while this script lives.
    void after(double seconds, std::function<void()> fn);
    template <class S>
    void after(double seconds, void (S::*fn)()) {
        after(seconds, bound(fn));
    }
    /// A scripted step of one tile that passes no turn.
    static void step(const std::shared_ptr<Actor>& actor, Direction d);
    static void step(Player* actor, Direction d);

    // ---- The camera and the screen ----
    /// The board sprite moved from where it is to (x, y) over seconds; then done, if given.
    void panTo(double x, double y, double seconds, bool linear, std::function<void()> done = {});
    /// The board shakes a pixel up and down for a second and is put back where it was.
    void rumble();
    /// Laid on top of the root; taken off again when the script goes, if still there.
    void addToRoot(const std::shared_ptr<plat::DisplayObject>& object);
    /// A full-stage quad of the colour at alpha, laid on the root.
    std::shared_ptr<plat::Quad> screenQuad(uint32_t rgb, float alpha);
    /// The level's ending screen laid on the root and started: the fade to the next level.
    void goToEndingState();

private:
    std::vector<std::weak_ptr<plat::DisplayObject>> rootObjects_;
};

template <class S>
std::shared_ptr<Cutscene> StoryLevelCreator::cutsceneOf(std::initializer_list<void (S::*)()> commands) {
    std::vector<std::function<void()>> steps;
    for (auto command : commands) steps.push_back(bound(command));
    return std::make_shared<Cutscene>(std::move(steps));
}

} // namespace kelto
