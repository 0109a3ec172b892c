/*
 * Supplies the steps from which level scripts are put together: laying map rows, starting
 * conversations, moving actors, panning and shaking the board, and covering the screen. A derived
 * script lays its board in createLevel and goes on through callbacks wrapped by bound, which hold
 * it weakly, so the builder has to keep the script alive for as long as its steps are to run. What
 * a script puts on the root through addToRoot is remembered and taken off in the destructor.
 */
#include "generation/StoryLevelCreator.h"

#include "actors/Actor.h"
#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/KeltoSprite.h"
#include "core/Registry.h"
#include "core/WhileAlive.h"
#include "generation/StoryModeGenerator.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "plat/Display.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "services/Conversations.h"
#include "services/Screens.h"
#include "services/Service.h"
#include "states/State.h"
#include "world/Conversation.h"

namespace kelto {

StoryLevelCreator::StoryLevelCreator(StoryModeGenerator& generator, std::shared_ptr<Level> board)
    : gen(generator), level(std::move(board)) {}

StoryLevelCreator::~StoryLevelCreator() {
    // An object that has already gone leaves an expired entry; lock turns it into null and the
    // loop passes over it.
    for (const auto& weak : rootObjects_)
        if (auto object = weak.lock()) object->removeFromParent(true);
}

std::shared_ptr<Tile> StoryLevelCreator::tile(int x, int y) const { return level->getTileByCoordinates(x, y); }

void StoryLevelCreator::layRows(std::initializer_list<MapRow> rows) {
    layRows(std::span<const MapRow>(rows.begin(), rows.size()));
}

void StoryLevelCreator::layRows(std::span<const MapRow> rows) {
    // A row {3, 5, 4} turns columns 3 to 6 of row 5 into land; the builder skips any coordinates
    // that have no tile.
    for (const MapRow& r : rows) gen.addTilesAtPoint(r.x, r.y, r.count);
}

Player* StoryLevelCreator::hero() { return StoryModeGenerator::runningHero(); }

std::shared_ptr<Conversation> StoryLevelCreator::conversation(const Lines& lines, Configuration::InputMode endingMode,
                                                              std::optional<uint32_t> requiredColor) {
    return std::make_shared<Conversation>(lines, endingMode, requiredColor);
}

void StoryLevelCreator::setAndAdvance(const std::shared_ptr<Conversation>& c) {
    auto& conversations = Service<Conversations>::get();
    conversations.setConversation(c);
    conversations.advanceConversation();
}

void StoryLevelCreator::makeCurrentAndAdvance(const std::shared_ptr<Conversation>& c) {
    auto& conversations = Service<Conversations>::get();
    conversations.setCurrentConversation(c);
    conversations.advanceConversation();
}

void StoryLevelCreator::endAndPlay(const std::shared_ptr<Conversation>& c) {
    auto& conversations = Service<Conversations>::get();
    conversations.endConversation();
    conversations.playConversation(c);
}

bool StoryLevelCreator::conversationRunning() {
    const auto current = Service<Conversations>::get().currentConversation();
    return current && !current->isEnded();
}

void StoryLevelCreator::triggerOn(int x, int y, const std::shared_ptr<Conversation>& c) {
    if (auto t = tile(x, y)) t->addCutscene(c);
}

void StoryLevelCreator::nextCommand() {
    if (Registry::cutscene) Registry::cutscene->nextCommand();
}

// weak_from_this is empty until a shared_ptr owns the script, so a derived constructor is too
// early to call this. The builder therefore makes the script first and calls createLevel
// afterwards.
std::function<void()> StoryLevelCreator::bound(std::function<void(StoryLevelCreator&)> fn) {
    return whileAlive(weak_from_this(), std::move(fn));
}

void StoryLevelCreator::after(double seconds, std::function<void()> fn) {
    plat::Tweener::timer(seconds)->onComplete(bound([fn = std::move(fn)](StoryLevelCreator&) { fn(); }));
}

void StoryLevelCreator::step(const std::shared_ptr<Actor>& actor, Direction d) {
    if (actor && !actor->isDead()) actor->moveInDirection(d, Actor::NO_TURN, 1);
}

void StoryLevelCreator::step(Player* actor, Direction d) {
    if (actor && !actor->isDead()) actor->moveInDirection(d, Actor::NO_TURN, 1);
}

void StoryLevelCreator::panTo(double x, double y, double seconds, bool linear, std::function<void()> done) {
    const auto& board = level->spriteBitmap;
    // Without a board sprite nothing moves and done is not called, so a caller that hangs its next
    // step on done relies on the sprite being there.
    if (!board) return;
    auto tween = plat::Tweener::to(board, seconds, {{plat::Prop::X, x}, {plat::Prop::Y, y}});
    if (linear) tween->ease(plat::Ease::Linear);
    if (done) tween->onComplete(bound([done](StoryLevelCreator&) { done(); }));
}

void StoryLevelCreator::rumble() {
    const auto& board = level->spriteBitmap;
    if (!board) return;
    // The resting height is read once and each tick sets y from it rather than adding to the
    // current y, so the shake cannot drift: from 40 the board goes to 39, 41, 39 and so on. A
    // vertical pan running at the same time would be overwritten and then undone at the end.
    const float restY = board->y;
    // The callbacks depend on the board alone and do not go through bound, so the height is
    // restored even if the script goes first.
    std::weak_ptr<plat::DisplayObject> weakBoard = board;
    auto tick = std::make_shared<int>(0);
    plat::Tweener::timer(kRumbleTick)
        ->repeat(kRumbleTicks)
        .onRepeat([weakBoard, restY, tick] {
            auto b = weakBoard.lock();
            if (!b) return;
            // Ticks 1, 3, 5, ... lift the board, the even ones lower it.
            b->y = restY + static_cast<float>(((*tick)++ % 2 == 0) ? -kRumbleOffset : kRumbleOffset);
        })
        .onComplete([weakBoard, restY] {
            if (auto b = weakBoard.lock()) b->y = restY;
        });
}

void StoryLevelCreator::addToRoot(const std::shared_ptr<plat::DisplayObject>& object) {
    rootObjects_.push_back(object);
    Service<Screens>::get().addToRoot(object);
}

std::shared_ptr<plat::Quad> StoryLevelCreator::screenQuad(uint32_t rgb, float alpha) {
    auto quad = std::make_shared<plat::Quad>(stage::kWidth, stage::height(), rgb);
    quad->setAlpha(alpha);
    addToRoot(quad);
    return quad;
}

void StoryLevelCreator::goToEndingState() {
    const auto ending = level->endingState;
    if (!ending) return;
    // This goes straight to Screens and not through the script's own addToRoot, so the destructor
    // leaves the ending screen in place; StoryModeGenerator::gameEnded is what removes it.
    Service<Screens>::get().addToRoot(ending);
    ending->init();
}

} // namespace kelto
