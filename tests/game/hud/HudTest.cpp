// The HUD of a real game on the headless runtime: its pieces, the touch router
// by input mode, piece, activity and frost, the spell and candy slots, the
// score digits and goal bar, system messages, the skip path, and the colour
// maps' silence under every control.
#include <algorithm>
#include <set>

#include "game/states/GameFixture.h"
#include "hud/BonusPointNumber.h"
#include "hud/HealthBall.h"
#include "hud/HudButton.h"
#include "hud/HudMenuButon.h"
#include "hud/HudScrollButton.h"
#include "hud/ObjectiveText.h"
#include "hud/Portrait.h"
#include "hud/SegmentIndicator.h"
#include "levels/Generator.h"
#include "monsters/ActorFactory.h"
#include "plat/Assets.h"
#include "score/Score.h"
#include "skills/Skill.h"
#include "skills/SkillFactory.h"
#include "states/MenuState.h"
#include "states/NoteState.h"
#include "states/TextLogState.h"
#include "support/CountOf.h"
#include "text/KeltoTextField.h"
#include "texts/TextConversations.h"
#include "world/Conversation.h"
#include "world/Cutscene.h"

namespace kelto::test {
namespace {

using C = Configuration;
using TC = TextConversations;
using Strings = std::vector<std::string>;

// Looked up through the current game at each call. A test that starts a game per row must take its
// reference after start(), as the router table does inside its loop.
Hud& hud() { return *GameTest::game().hud; }

/// The middle of a piece on the stage.
std::pair<float, float> middleOf(const plat::DisplayObject& piece) {
    // Bounds are asked for in the stage's space because the pieces are nested: a button's bitmap
    // sits inside the button, which sits inside the HUD, while a tap needs stage coordinates.
    const plat::Rect r = piece.getBounds(&plat::Runtime::get().display().stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// This taps a point, not the object: whatever lies on top at the piece's middle receives the
// touch. The skip test relies on that when its black cover takes the later taps.
void tapOn(const plat::DisplayObject& piece) {
    const auto [x, y] = middleOf(piece);
    GameTest::tapAt(x, y);
}

/// Frames in which the game screen also types its dialogue, as the runtime's frame does.
void play(double seconds) {
    // Rounded to the nearest whole frame, so that a quotient falling just under a whole number
    // does not lose a frame. The timing checks below leave 0.1 s or more on either side of a
    // threshold.
    for (long i = std::lround(seconds / GameTest::kFrame); i > 0; --i) {
        GameTest::frame();
        GameTest::game().update();
    }
}

// A spell has to be handed over twice, to the hero and to the HUD, or its button stays empty. The
// returned pointer lets a test compare it with the hero's current skill by identity.
std::shared_ptr<Skill> giveSpell(SkillType kind) {
    auto spell = SkillFactory::newSkill(kind);
    GameTest::hero().giveSkill(spell);
    hud().addSkill(spell);
    return spell;
}

// One call is enough here, unlike for a spell: the HUD's candy slot is already filled when
// acquireScroll returns, which the candy test reads directly afterwards.
std::shared_ptr<Skill> giveCandy(SkillType kind) {
    auto candy = SkillFactory::newSkill(kind);
    GameTest::hero().acquireScroll(candy);
    return candy;
}

// Starts each test from a settled practice game with no spell, no candy and no line playing, so
// that the first spell given lands in the middle button and the first candy in the right slot.
class HudGame : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        start(C::NORMAL);
        ASSERT_TRUE(settle());
        run(14);   // any opening line has ended
        emptyHanded();
    }
};

// The same start on the tall stage, but the hero keeps what the first level gave him. The layout
// test therefore has both filled and empty spell buttons to look at.
class TallHudGame : public TallGameTest {
protected:
    void SetUp() override {
        TallGameTest::SetUp();
        start(C::NORMAL);
        ASSERT_TRUE(settle());
        run(14);
    }
};

} // namespace

TEST_F(TallHudGame, ThePiecesStackInTheirOrderAtTheirPlaces) {
    Hud& h = hud();
    // The extra height that the pieces are shifted down by on this stage. The health ball's 60
    // becomes 104, while the frame's two bitmaps, placed at a - 44, stay at 0.
    const int a = 44;
    const std::vector<const plat::DisplayObject*> order = {
        h.hudBack.get(),       h.allPortraits[0].get(), h.allPortraits[11].get(), h.scoreWinThresholdBack.get(),
        h.scoreWinThreshold.get(), h.health.get(),      h.segmentIndicator.get(), h.hudFront.get(),
        h.bonusPointNumber.get(),  h.middleButton.get(), h.leftButton.get(),      h.rightButton.get(),
        h.leftestButton.get(),     h.rightestButton.get(), h.leftScroll.get(),    h.rightScroll.get(),
        h.menuButton.get(),        h.scoreText.get(),   h.textFeedText.get(),     h.tapToContinueText.get(),
        h.textLogButton.get()};
    // Starts below the first valid index, so a piece at child 0 passes. Indices have to rise but
    // need not be consecutive, so pieces missing from the list may sit between two listed ones.
    int last = -1;
    for (const auto* piece : order) {
        const int at = h.getChildIndex(piece);
        EXPECT_GT(at, last) << "piece " << (piece->name.empty() ? "?" : piece->name);
        last = at;
    }
    struct Place {
        const plat::DisplayObject* piece;
        float x, y;
    };
    // Positions are written as the base value plus a, so the shift can be told from the layout
    // itself. The skip button has its place here although it is not yet a child of the HUD.
    const Place places[] = {
        {h.hudBack.get(), 0, a - 44.0f},     {h.hudFront.get(), 0, a - 44.0f},
        {h.allPortraits[3].get(), 320, a - 18.0f}, {h.scoreWinThresholdBack.get(), 260, 90.0f + a},
        {h.health.get(), 139, 60.0f + a},    {h.segmentIndicator.get(), 0, 85.0f + a},
        {h.bonusPointNumber.get(), 21, 102.0f + a}, {h.textFeedText.get(), 10, 1.0f + a},
        {h.tapToContinueText.get(), 10, 62.0f + a}, {h.textLogButton.get(), 0, static_cast<float>(a)},
        {h.skipButton.get(), 270, 87.0f + a}, {h.menuButton->bitmap.get(), 127, 456.0f + a},
    };
    for (const Place& p : places) {
        EXPECT_FLOAT_EQ(p.piece->x, p.x) << p.piece->name;
        EXPECT_FLOAT_EQ(p.piece->y, p.y) << p.piece->name;
    }
    // Buttons are compared by their offset, not by x and y. The middle one's 397 becomes 441 with
    // the shift of 44.
    const std::pair<HudButton*, IntPoint> buttons[] = {{h.middleButton.get(), {132, 397}}, {h.leftButton.get(), {70, 418}},
                                                       {h.rightButton.get(), {194, 418}}, {h.leftestButton.get(), {3, 424}},
                                                       {h.rightestButton.get(), {261, 424}}};
    for (auto [button, at] : buttons) {
        EXPECT_EQ(button->offset, IntPoint(at.ix(), at.iy() + a));
        // The first level's spells fill the buttons from the middle; the others are built empty.
        EXPECT_EQ(button->visible, button->getSkill() != nullptr);
    }
    EXPECT_EQ(h.leftScroll->offset, IntPoint(21, 378 + a));
    EXPECT_EQ(h.rightScroll->offset, IntPoint(261, 377 + a));
    EXPECT_EQ(h.leftScroll->side, "left");
    EXPECT_EQ(h.skipButton->parent(), nullptr) << "the skip button is built hidden and not added";
    EXPECT_FALSE(h.skipButton->visible);
    EXPECT_FALSE(h.hudBack->smoothing);
    EXPECT_FALSE(h.hudFront->smoothing);
    EXPECT_EQ(h.textFeedText->textWidth(), 225);
    EXPECT_EQ(h.textFeedText->textSize(), 19);
    EXPECT_FALSE(h.scoreWinThreshold->visible) << "a practice game has no goal";
    EXPECT_TRUE(h.scoreWinThresholdBack->visible);
    EXPECT_TRUE(h.segmentIndicator->visible);
    EXPECT_EQ(h.bonusPointNumber->visibleNumber(), 3) << "13 segments at the start";

    // White means untinted. Losing activity tints the frame with the disabled colour, and
    // regaining it has to bring back plain white, not merely set the flag.
    EXPECT_EQ(h.hudFront->color, 0xFFFFFFu);
    h.becomeInactive();
    EXPECT_EQ(h.hudFront->color, C::hudColorDisabled);
    EXPECT_FALSE(h.isActive());
    h.becomeActive();
    EXPECT_EQ(h.hudFront->color, 0xFFFFFFu);
}

// Five spells and two candies fill every slot, so each button has its bitmap showing before its
// area is scanned pixel by pixel against the two colour maps.
TEST_F(HudGame, TheMapsGiveNoDirectionUnderAnyControl) {
    Hud& h = hud();
    giveSpell(SkillType::Snowball);
    giveSpell(SkillType::Floe);
    giveSpell(SkillType::Flames);
    giveSpell(SkillType::Dash);
    giveSpell(SkillType::Jump);
    giveCandy(SkillType::Gale);
    giveCandy(SkillType::Blast);
    // The skip button has no parent until this call, and its bounds are taken relative to the
    // stage below, so it must be added first.
    h.makeSkipSceneVisible();
    std::vector<const plat::DisplayObject*> controls = {h.middleButton->bitmap.get(), h.leftButton->bitmap.get(),
                                                        h.rightButton->bitmap.get(),  h.leftestButton->bitmap.get(),
                                                        h.rightestButton->bitmap.get(), h.leftScroll->bitmap.get(),
                                                        h.rightScroll->bitmap.get(),  h.leftScroll->cancelButton.get(),
                                                        h.rightScroll->cancelButton.get(), h.menuButton->bitmap.get(),
                                                        h.skipButton.get()};
    const auto& stage = plat::Runtime::get().display().stage();
    for (const auto* control : controls) {
        const plat::Rect r = control->getBounds(&stage);
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
                // The mask drops the top byte of the pixel, leaving the 24-bit colour that the
                // direction lookups take.
                const auto plain = GameState::directionOfColor(GameState::hexColorMap->getPixel(x, y) & 0xFFFFFF);
                const auto tilted =
                    GameState::tiltedDirectionOfColor(GameState::tiltedColorMap->getPixel(x, y) & 0xFFFFFF);
                ASSERT_FALSE(plain && tilted) << control->name << " at " << x << "," << y;
            }
    }
}

// Every row plays one touch in a fresh game that has a spell in the middle button, a candy in the
// right slot and a two-line conversation still typing its first line. Each possible result is then
// checked both ways: it must happen if the row lists it and must not happen otherwise.
TEST_F(HudGame, TheRouterByModePieceActivityAndFrost) {
    enum class Piece { Board, Spell, Candy, Menu, Skip };
    // Nothing is a label for the reader: no check looks for it, so a row listing it and a row with
    // an empty list demand the same, that none of the other six results occur.
    enum class Outcome { Walks, SpellArmed, CandyArmed, MenuOpens, SkipStarts, LineCompleted, Nothing };
    struct Row {
        C::InputMode mode;
        Piece piece;
        bool active;
        bool frozen;
        // A list, because one touch can do two things: in a cutscene a tap on the candy arms it
        // and also completes the line being typed.
        std::vector<Outcome> outcomes;
    };
    using O = Outcome;
    // Candy, menu and skip answer even when the HUD is inactive or the hero is frozen, while frost
    // swallows a touch on the board or on a spell. A change to the router that moves one of these
    // checks ahead of another shows up as a differing row.
    const Row rows[] = {
        {C::GAME, Piece::Board, true, false, {O::Walks}},
        {C::GAME, Piece::Board, false, false, {O::Nothing}},
        {C::GAME, Piece::Board, true, true, {}},
        {C::GAME, Piece::Spell, true, false, {O::SpellArmed}},
        {C::GAME, Piece::Spell, false, false, {O::Nothing}},
        {C::GAME, Piece::Spell, true, true, {}},
        {C::GAME, Piece::Candy, false, false, {O::CandyArmed}},
        {C::GAME, Piece::Candy, true, true, {O::CandyArmed}},
        {C::GAME, Piece::Menu, false, false, {O::MenuOpens}},
        {C::GAME, Piece::Menu, true, false, {O::MenuOpens}},
        {C::GAME, Piece::Menu, true, true, {O::MenuOpens}},
        {C::GAME, Piece::Skip, true, false, {O::SkipStarts}},
        {C::GAME, Piece::Skip, false, false, {O::SkipStarts}},
        {C::GAME, Piece::Skip, true, true, {O::SkipStarts}},
        {C::CUTSCENE, Piece::Board, true, false, {O::LineCompleted}},
        {C::CUTSCENE, Piece::Spell, true, false, {O::LineCompleted}},
        {C::CUTSCENE, Piece::Candy, true, false, {O::CandyArmed, O::LineCompleted}},
        {C::CUTSCENE, Piece::Board, true, true, {}},
        {C::CUTSCENE, Piece::Skip, true, false, {O::SkipStarts, O::LineCompleted}},
        {C::CUTSCENE, Piece::Menu, false, false, {O::MenuOpens}},
        {C::ADVANCE_CUTSCENE, Piece::Board, true, false, {O::LineCompleted}},
        {C::REQUIRED_HUD, Piece::Board, true, false, {O::Nothing}},
        {C::REQUIRED_HUD, Piece::Spell, true, false, {O::SpellArmed}},
        {C::REQUIRED_DIRECTION, Piece::Spell, true, false, {O::Nothing}},
        {C::REQUIRED_DIRECTION, Piece::Board, true, false, {O::Nothing}},
        {C::REQUIRED_TILTED_DIRECTION, Piece::Board, true, false, {O::Nothing}},
        {C::REQUIRED_TILTED_DIRECTION, Piece::Candy, false, false, {O::CandyArmed}},
        {C::ADVANCE_AUTOMATIC, Piece::Board, true, false, {O::Walks}},
        {C::ADVANCE_AUTOMATIC, Piece::Spell, true, false, {O::Nothing}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(r.mode) << " piece " << static_cast<int>(r.piece)
                                        << " active " << r.active << " frozen " << r.frozen);
        KeltoProgressManager::getInstance().resetForTest();   // a fresh game, not the last one resumed
        start(C::NORMAL);
        ASSERT_TRUE(settle());
        run(14);
        emptyHanded();
        Hud& h = hud();
        auto spell = giveSpell(SkillType::Snowball);
        auto candy = giveCandy(SkillType::Floe);
        // The first line has to be long: LineCompleted is read from the typing position, so a
        // short line could finish by itself and look as if the touch had completed it. The second
        // line is there so that skipping ahead would be visible in the dialogue index.
        auto line = std::make_shared<Conversation>(
            std::vector<Dialogue>{Dialogue("A line long enough to be typing still.", TC::QUILLSH), Dialogue("Next.", 3)},
            C::CUTSCENE);
        h.setCurrentConversation(line);
        line->advance();
        // Set after the conversation has been started, because starting one can set the input mode
        // itself, as the ADVANCE_CUTSCENE scene further down shows. Set earlier, the row's mode
        // could be overwritten.
        Registry::inputMode = r.mode;
        if (!r.active) h.becomeInactive();
        if (r.frozen) hero().addEffect(StatusType::Frozen, 1);
        if (r.piece == Piece::Skip) h.makeSkipSceneVisible();
        // Both snapshots are taken after all the preparation, so the differences below belong to
        // the touch alone. The log is copied, not referenced, since it grows during the touch.
        const auto tileBefore = hero().getTile();
        const auto logBefore = game().textLogRecord;

        switch (r.piece) {
        // The Walks rows need a free tile to the east of the hero in a fresh game; the tap itself
        // is the same in every mode.
        case Piece::Board: tapToward(Direction::E); break;
        // The row's single spell is in the middle button and its single candy in the right slot,
        // since those are filled first.
        case Piece::Spell: tapOn(*h.middleButton->bitmap); break;
        case Piece::Candy: tapOn(*h.rightScroll->bitmap); break;
        case Piece::Menu: tapOn(*h.menuButton->bitmap); break;
        case Piece::Skip: tapOn(*h.skipButton); break;
        }
        settle(5);
        const auto& has = r.outcomes;
        auto expects = [&](O o) { return std::find(has.begin(), has.end(), o) != has.end(); };
        // Comparing two booleans makes each line check absence as strictly as presence, so an
        // unexpected walk fails a row that expects a menu.
        EXPECT_EQ(hero().getTile() != tileBefore, expects(O::Walks));
        EXPECT_EQ(hero().currentSkill == spell, expects(O::SpellArmed));
        EXPECT_EQ(hero().currentSkill == candy, expects(O::CandyArmed));
        EXPECT_EQ(static_cast<bool>(std::dynamic_pointer_cast<MenuState>(Registry::currentState)), expects(O::MenuOpens));
        EXPECT_EQ(static_cast<bool>(h.skipFade), expects(O::SkipStarts));
        // The line counts as completed once the typing position has reached its last character.
        EXPECT_EQ(line->currentTextIndex >= line->currentTextLength() - 1, expects(O::LineCompleted));
        EXPECT_EQ(line->currentDialogueIndex, 0) << "one touch never skips a line";
        // Counted as a difference, so that a message already in the log does not count as the
        // touch's. A frozen hero loses the turn whichever piece was touched, even when the menu
        // opens or a candy is armed.
        const int unfrozen = countOf(game().textLogRecord, "Unfrozen") - countOf(logBefore, "Unfrozen");
        EXPECT_EQ(unfrozen, r.frozen && r.active ? 1 : 0) << "a frozen hero loses exactly one turn";
        if (r.frozen && r.active) {
            EXPECT_FALSE(hero().isFrozen());
        }
        // An opened menu is the current state; it is closed here so that the next row does not
        // start its game beneath it.
        if (auto menu = std::dynamic_pointer_cast<MenuState>(Registry::currentState)) menu->exit();
    }
}

// The check shows itself in two ways at once: the hero loses one point and the message is logged
// once. The modes in which a touch only clicks through a conversation, and an inactive HUD, must
// leave both unchanged.
TEST_F(HudGame, EveryBoardTouchButAClickThroughAsksWhetherTheHeroIsOutOfMoves) {
    // The hero walled in by pillars, with no spell and no candy: a touch moves nothing, so only the
    // HUD's own check after it can find him out of moves.
    struct Row {
        C::InputMode mode;
        bool active;
        bool checked;
    };
    const Row rows[] = {{C::GAME, true, true},          {C::REQUIRED_HUD, true, true},
                        {C::ADVANCE_AUTOMATIC, true, true}, {C::CUTSCENE, true, false},
                        {C::ADVANCE_CUTSCENE, true, false}, {C::GAME, false, false}};
    const std::string outOfMoves = "No moves. Lose 1 Barrier and return to start.";
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "mode " << static_cast<int>(r.mode) << " active " << r.active);
        KeltoProgressManager::getInstance().resetForTest();
        start(C::NORMAL);
        ASSERT_TRUE(settle());
        run(14);
        emptyHanded();
        // Tiles that are missing, not walkable or already occupied block the hero anyway, so
        // pillars go on the remaining neighbours. The null test must come first because there may
        // be no tile in a direction.
        for (Direction d : kAllDirections) {
            const auto next = TileLocator::newTileInDirection(d, hero().getTile());
            if (next && next->isWalkable() && next->isActorFree()) ActorFactory::newActor(ActorType::Pillar, next);
        }
        Registry::inputMode = r.mode;
        if (!r.active) hud().becomeInactive();
        // Read after the pillars are placed and the mode is set, so that the loss of one is due to
        // the tap.
        const int hp = hero().hp;
        const auto logBefore = game().textLogRecord;
        tapToward(Direction::E);
        settle(5);
        EXPECT_EQ(hero().hp, r.checked ? hp - 1 : hp);
        EXPECT_EQ(countOf(game().textLogRecord, outOfMoves) - countOf(logBefore, outOfMoves), r.checked ? 1 : 0);
    }
}

// The fill order is middle, left, right, leftest, rightest, the same order in which
// getButtonByIndex numbers them from 0 to 4. The sixth spell, Gale, is offered last and must leave
// the count at 5.
TEST_F(HudGame, SpellSlotsFillInOrderAndASixthIsIgnored) {
    Hud& h = hud();
    const SkillType kinds[] = {SkillType::Snowball, SkillType::Floe, SkillType::Flames, SkillType::Dash,
                               SkillType::Jump, SkillType::Gale};
    std::vector<std::shared_ptr<Skill>> given;
    for (SkillType k : kinds) given.push_back(giveSpell(k));
    const HudButton* slots[] = {h.middleButton.get(), h.leftButton.get(), h.rightButton.get(), h.leftestButton.get(),
                                h.rightestButton.get()};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(slots[i]->getSkill(), given[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(h.getButtonByIndex(i), slots[i]);
    }
    EXPECT_EQ(h.numSkills, 5);
    EXPECT_TRUE(h.noEmptyButtons());
    // The candy slots have index constants of their own, but the spell button lookup answers null
    // for them, so a caller must not expect a button back.
    EXPECT_EQ(h.getButtonByIndex(Hud::LEFTSCROLL), nullptr);

    // The kind's buttons glow when it is ready again; candy never does.
    h.playHudFlashes(SkillType::Flames);
    // Flames was the third spell given, so its button is the right one; the middle one holds
    // Snowball and must stay dark.
    EXPECT_TRUE(h.rightButton->flashBitmap->visible);
    EXPECT_FALSE(h.middleButton->flashBitmap->visible);

    // Clearing resets the count and hides the five buttons, so that the next spell starts again
    // from the middle.
    h.clearAbilitiesAndScrolls();
    EXPECT_EQ(h.numSkills, 0);
    for (const auto* b : slots) EXPECT_FALSE(b->visible);
}

TEST_F(HudGame, CandiesFillTheRightSlotFirstAndAUsedOneLeavesAnEmptyButton) {
    Hud& h = hud();
    auto first = giveCandy(SkillType::Snowball);
    auto second = giveCandy(SkillType::Flames);
    EXPECT_EQ(h.rightScroll->getSkill(), first);
    EXPECT_EQ(h.leftScroll->getSkill(), second);
    EXPECT_TRUE(h.noEmptyScrollButtons());
    // Offered straight to the HUD, without the hero, so it is the HUD's own refusal that is
    // tested.
    h.addScroll(SkillFactory::newSkill(SkillType::Dash));
    EXPECT_EQ(h.rightScroll->getSkill(), first) << "a third candy is ignored";

    // A shared copy keeps the old button alive after the HUD has put a new one in its slot.
    // Without it the checks that it is hidden and has been replaced would have nothing to look at.
    const auto usedButton = h.rightScroll;
    // The hero's slot is emptied by hand because removeScroll is told about the HUD's side. Both
    // must be free again before the third candy below can go to the right.
    hero().rightScroll.reset();
    h.removeScroll(first.get());
    EXPECT_FALSE(usedButton->visible);
    EXPECT_NE(h.rightScroll, usedButton) << "a new empty button takes the slot";
    EXPECT_FALSE(h.rightScroll->isFull());
    EXPECT_EQ(h.getChildIndex(h.rightScroll.get()), h.numChildren() - 1) << "added on top";
    // The same pointer a second time: the candy is still alive through first, but no button holds
    // it any more, so the call must find nothing and leave the left slot alone.
    h.removeScroll(first.get());
    EXPECT_EQ(h.leftScroll->getSkill(), second) << "removing a candy no button holds changes nothing";

    auto third = giveCandy(SkillType::Dash);
    EXPECT_EQ(h.rightScroll->getSkill(), third) << "the next candy goes right again";
}

TEST_F(HudGame, TheCursedCandyIsEatenAtOnceAndItsSlotStaysEmpty) {
    Hud& h = hud();
    giveCandy(SkillType::Curse);
    // Taken before the tap, since eating the candy hides this button; the slot itself is read
    // again through the HUD afterwards.
    const auto button = h.rightScroll;
    tapOn(*button->bitmap);
    EXPECT_FALSE(button->visible);
    EXPECT_FALSE(h.rightScroll->isFull());
    EXPECT_EQ(hero().rightScroll, nullptr);
}

// With a goal the digits count down what is still missing, never below 0: 40 with 10 points shows
// 30, and 45 points show 0. Without a goal, given as -1, they show the points themselves.
TEST_F(HudGame, ScoreDigitsAndGoalBar) {
    Hud& h = hud();
    Score& score = *game().score;
    struct Row {
        int goal, points;
        int shown;
        float x;
        float barHeight;   // -1: no bar
    };
    // The text moves left as digits are added: 286 for one, 280 for two, 274 for three, 262 for
    // four. The bar is 37 high when nothing is scored and shrinks with the missing share, so 30 of
    // 40 gives 37 * 0.75 = 27.75.
    const Row rows[] = {
        {-1, 7, 7, 286, -1},      {-1, 42, 42, 280, -1}, {-1, 512, 512, 274, -1}, {-1, 1234, 1234, 262, -1},
        {40, 10, 30, 280, 27.75f}, {40, 45, 0, 286, 0},   {40, 40, 0, 286, 0},     {150, 0, 150, 274, 37},
    };
    for (const Row& r : rows) {
        // Goal and points are written directly, so nothing has redrawn the display yet;
        // updateScore has to rebuild digits and bar from these two values.
        game().currentGameScoreGoal = r.goal;
        score.totalPoints = r.points;
        h.updateScore();
        EXPECT_EQ(h.shownScore(), r.shown) << r.goal << "/" << r.points;
        EXPECT_FLOAT_EQ(h.scoreText->x, r.x) << r.shown;
        for (int i = 0; i < h.scoreText->numChildren(); ++i)
            EXPECT_FLOAT_EQ(h.scoreText->getChildAt(i)->x, 13.0f * static_cast<float>(i));
        // The bar shrinks from the top while its foot stays at 90 + 37 = 127. At a height of 27.75
        // its y is therefore 99.25. Rows without a bar skip both checks.
        if (r.barHeight >= 0) {
            EXPECT_FLOAT_EQ(h.scoreWinThreshold->height(), r.barHeight);
            EXPECT_FLOAT_EQ(h.scoreWinThreshold->y, 90 + (37 - r.barHeight));
        }
    }
    h.hideScorePercentageQuad();
    EXPECT_FALSE(h.scoreWinThreshold->visible);
    EXPECT_FALSE(h.scoreWinThresholdBack->visible);
    // Hiding comes before the rebuild on purpose: rebuilding empties the digits but must not turn
    // their visibility back on.
    h.makeNumbersInvisible();
    h.initScoreText();
    EXPECT_EQ(h.scoreText->numChildren(), 0);
    EXPECT_FALSE(h.scoreText->visible) << "hidden digits stay hidden when rebuilt";
    h.makeNumbersVisible();
    EXPECT_TRUE(h.scoreText->visible);
}

TEST_F(HudGame, SystemMessagesShowOnlyWhenNoConversationPlays) {
    Hud& h = hud();
    h.playSystemMessage("Hello.");
    EXPECT_EQ(game().textLogRecord.back(), "\nHello.") << "logged, then logged again by its line";
    EXPECT_EQ(game().textLogRecord[game().textLogRecord.size() - 2], "Hello.");
    play(0.2);
    EXPECT_EQ(h.textFeedText->text(), "Hello.");
    EXPECT_EQ(h.textFeedText->textColor(), C::textGenericColor);

    auto talk = std::make_shared<Conversation>(TC::Argo100Percent1, C::GAME);
    // With true the conversation takes the line at once, even though the message was just shown
    // there. The other conversation below is offered without it and is dropped.
    h.playConversation(talk, true);
    // Counted after the conversation has started, so that its own first line is not taken for the
    // message's entry.
    const auto logged = game().textLogRecord.size();
    h.playSystemMessage("Quiet.");
    EXPECT_EQ(game().textLogRecord.size(), logged + 1) << "during a conversation only the log";
    EXPECT_EQ(h.currentConversation(), talk);
    auto other = std::make_shared<Conversation>(TC::Argo100Percent2, C::GAME);
    h.playConversation(other);
    EXPECT_EQ(h.currentConversation(), talk) << "a conversation offered while one plays is dropped";
    EXPECT_EQ(game().textLogRecord.size(), logged + 1);

    // The difficulty alone is changed; the running game stays a practice game. That is enough
    // because the message routine looks at the setting at the moment of the call.
    Registry::difficulty = C::TUTORIAL;
    h.endConversation();
    h.playSystemMessage("Never.");
    EXPECT_EQ(game().textLogRecord.size(), logged + 1) << "the tutorial neither shows nor logs";
    // The difficulty is a static that outlives the test body, so it is put back.
    Registry::difficulty = C::NORMAL;
}

// A save that fails is told in the message line the first time of a run of failures, once nothing else
// plays there; the old record stays, and writes that go through again say nothing.
TEST_F(HudGame, AFailedSaveIsToldOnceInTheMessageLine) {
    Hud& h = hud();
    auto& progress = KeltoProgressManager::getInstance();
    auto logged = [&](const std::string& text) { return countOf(game().textLogRecord, text); };
    const std::string full = "Could not save the game: the disk is full";
    // A successful write first: it gives the record that later failures must leave untouched, and
    // it makes the next failure the first of its run.
    ASSERT_TRUE(progress.captureAndSaveGameProgress());
    const std::string saved = stores->texts["KELTOGAMEPROGRESS"];

    // Refusing both records shows that the game's save and the meta save share one run: two failed
    // writes through two managers give a single message.
    stores->refuse = {"KELTOGAMEPROGRESS", "METAGAMEINFORMATION"};
    EXPECT_FALSE(progress.captureAndSaveGameProgress());
    EXPECT_FALSE(MetaGameManager::getInstance().saveMetaGameData()) << "the same run of failures";
    EXPECT_EQ(stores->texts["KELTOGAMEPROGRESS"], saved) << "the old record stays";
    play(2);   // typed out
    EXPECT_EQ(h.textFeedText->text(), full);
    EXPECT_EQ(logged(full), 1);
    EXPECT_FALSE(progress.captureAndSaveGameProgress());
    play(5);
    EXPECT_EQ(logged(full), 1) << "told once in a run";

    stores->refuse.clear();
    // This success ends the run. Without it the next refusal would count as more of the same and
    // stay silent.
    ASSERT_TRUE(progress.captureAndSaveGameProgress());
    const auto lines = game().textLogRecord.size();
    play(5);
    EXPECT_EQ(game().textLogRecord.size(), lines) << "a write that goes through again says nothing";

    // A new run of failures is told again, with its own reason, once the conversation playing has ended.
    auto talk = std::make_shared<Conversation>(TC::Argo100Percent1, C::GAME);
    h.playConversation(talk, true);
    stores->refuse = {"KELTOGAMEPROGRESS"};
    // The reason in the message comes from the error number of the refused write, so a read-only
    // disk gives a different text from a full one.
    stores->refuseErrno = EROFS;
    EXPECT_FALSE(progress.captureAndSaveGameProgress());
    const std::string readOnly = "Could not save the game: the disk is read-only";
    play(0.5);
    // The failure is held back, not lost: the count stays 0 while the conversation plays and
    // becomes 1 after it has ended.
    EXPECT_EQ(logged(readOnly), 0) << "the conversation's lines stay";
    h.endConversation();
    play(2);
    EXPECT_EQ(h.textFeedText->text(), readOnly);
    EXPECT_EQ(logged(readOnly), 1);

    // Nor does it break into a cutscene between its lines: it waits for the game's own input mode.
    play(6);   // the line has ended
    stores->refuse.clear();
    // Another success between refusals, needed again so that the following failure opens a new run
    // and is due a message.
    ASSERT_TRUE(progress.captureAndSaveGameProgress());
    stores->refuse = {"KELTOGAMEPROGRESS"};
    Registry::inputMode = C::CUTSCENE;
    EXPECT_FALSE(progress.captureAndSaveGameProgress());
    play(2);
    EXPECT_EQ(logged(readOnly), 1);
    // Waiting must not be achieved by switching the mode: the cutscene's mode has to be as it was.
    // The message follows once the mode is GAME again, raising the count to 2.
    EXPECT_EQ(Registry::inputMode, C::CUTSCENE);
    Registry::inputMode = C::GAME;
    play(2);
    EXPECT_EQ(logged(readOnly), 2);

    // Under a box laid over the game it waits for the box to close.
    play(6);
    stores->refuse.clear();
    ASSERT_TRUE(progress.captureAndSaveGameProgress());
    auto box = std::make_shared<NoteState>(C::placementModeIntroNote);
    // The box becomes the current state while the game stays alive beneath it. play() keeps
    // updating the game all the same, so the silence during these two seconds is the message
    // waiting, not the game standing still.
    root->switchState(box, false);
    stores->refuse = {"KELTOGAMEPROGRESS"};
    EXPECT_FALSE(progress.captureAndSaveGameProgress());
    play(2);
    EXPECT_EQ(logged(readOnly), 2);
    box->exit();
    play(2);
    EXPECT_EQ(logged(readOnly), 3);
}

// In a story the range includes both ends, so 5 and 13 are used while 4 and 14 are not. For the
// practice difficulties the level makes no difference, and the tutorial never uses segments here.
TEST_F(HudGame, SegmentsAreUsedOutsideTheTutorialAndOnStoryLevelsFiveToThirteen) {
    struct Row {
        int difficulty, index;
        bool used;
    };
    const Row rows[] = {{C::NORMAL, 1, true}, {C::MADNESS, 3, true}, {C::TUTORIAL, 1, false}, {C::STORY, 4, false},
                        {C::STORY, 5, true},  {C::STORY, 13, true},  {C::STORY, 14, false}};
    for (const Row& r : rows) {
        Registry::difficulty = r.difficulty;
        // Only the index is written and no level is built, so the decision is seen to rest on the
        // difficulty and the index alone.
        game().generator->currentLevelIndex = r.index;
        EXPECT_EQ(hud().shouldUseSegmentsForThisLevel(), r.used) << r.difficulty << " " << r.index;
    }
    Registry::difficulty = C::NORMAL;
}

TEST_F(HudGame, ASkipFadesToBlackOnceAndBuildsOneLevelWithTheHudActive) {
    Hud& h = hud();
    h.makeSkipSceneVisible();
    EXPECT_EQ(h.getChildIndex(h.skipButton.get()), h.numChildren() - 1);
    // Made inactive beforehand so that the active, untinted HUD checked at the end is the skip's
    // doing and not simply how the test began.
    h.becomeInactive();
    const int levelBefore = game().generator->currentLevelIndex;
    tapOn(*h.skipButton);
    ASSERT_TRUE(h.skipFade);
    // These five rounds and the half second after them add up to 1.0 s since the first tap, when
    // the level must still be the old one. By 2.2 s the new one is there.
    for (int i = 0; i < 5; ++i) {
        run(0.1);
        tapOn(*h.skipButton);   // the black cover takes these
    }
    run(0.5);
    EXPECT_EQ(game().generator->currentLevelIndex, levelBefore) << "the second of black has not passed";
    EXPECT_EQ(h.skipButton->parent(), nullptr);
    run(1.2);
    EXPECT_EQ(game().generator->currentLevelIndex, levelBefore + 1);
    // Three more seconds leave time for a second build, which a fade restarted by one of the extra
    // taps would cause.
    run(3);
    EXPECT_EQ(game().generator->currentLevelIndex, levelBefore + 1) << "one level however often tapped";
    EXPECT_FALSE(h.skipFade);
    EXPECT_TRUE(h.isActive());
    EXPECT_EQ(h.hudFront->color, 0xFFFFFFu) << "active and untinted";
    EXPECT_EQ(h.currentConversation(), nullptr);
    EXPECT_EQ(Registry::cutscene, nullptr);
}

TEST_F(HudGame, TheMenuAreaOpensTheMenuWhileTheHudIsInactive) {
    hud().becomeInactive();
    tapOn(*hud().menuButton->bitmap);
    auto menu = std::dynamic_pointer_cast<MenuState>(Registry::currentState);
    ASSERT_TRUE(menu);
    // The menu is a sibling of the game under the same parent, not a child of it, so it lies over
    // the game without being part of it.
    EXPECT_EQ(menu->parent(), game().parent()) << "stacked over the game";
}

TEST_F(HudGame, TheTextLogOpenerStacksTheLogOverTheGameOnABeganTouchOverItsStrip) {
    Hud& h = hud();
    // In play nothing calls it: a tap on the strip opens no log.
    tapOn(*h.textLogButton);
    settle(5);
    EXPECT_FALSE(std::dynamic_pointer_cast<TextLogState>(Registry::currentState));
    // A known line to search for, pushed before the log opens because its text is built from the
    // record.
    game().textLogRecord.push_back("A line of the log.");

    struct Row {
        const char* what;
        const plat::DisplayObject* target;
        plat::TouchPhase phase;
        bool opens;
    };
    const Row rows[] = {
        {"a began touch on the strip", h.textLogButton.get(), plat::TouchPhase::Began, true},
        {"an ended touch on the strip", h.textLogButton.get(), plat::TouchPhase::Ended, false},
        {"a began touch elsewhere on the HUD", h.hudFront.get(), plat::TouchPhase::Began, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        plat::TouchEvent event;
        // All rows use the same coordinates, so target and phase alone decide the result. The cast
        // is needed because a touch holds a mutable target while the table keeps const pointers.
        event.touches.push_back(plat::Touch{0, r.phase, 160, 40, const_cast<plat::DisplayObject*>(r.target)});
        h.openTextLogState(event);
        auto log = std::dynamic_pointer_cast<TextLogState>(Registry::currentState);
        // Must stop the test on a mismatch, because the lines below depend on whether a log was
        // opened.
        ASSERT_EQ(static_cast<bool>(log), r.opens);
        if (!log) {
            EXPECT_TRUE(h.isActive());
            continue;
        }
        EXPECT_EQ(log->parent(), game().parent()) << "stacked over the game";
        EXPECT_FALSE(h.isActive()) << "its init ran";
        ASSERT_TRUE(log->textField);
        EXPECT_NE(log->textField->text().find("A line of the log."), std::string::npos);
        // Closing gives the current state back to the game and makes the HUD active again, which
        // the next row starts from.
        log->exit();
        EXPECT_EQ(Registry::currentState, Registry::gameState);
        EXPECT_TRUE(h.isActive());
    }
}

TEST_F(HudGame, AnObjectiveBannerGoesOnTopOfTheHud) {
    hud().playObjectiveText(TC::levelOneObjective, 6);
    ASSERT_TRUE(hud().objectiveText);
    EXPECT_EQ(hud().getChildIndex(hud().objectiveText.get()), hud().numChildren() - 1);
    EXPECT_EQ(Registry::currentObjective, TC::levelOneObjective);
    // With a delay of 6 s the banner leaves at 13 s. The HUD still owns the object afterwards, so
    // its missing parent can be checked.
    run(13.5);
    EXPECT_EQ(hud().objectiveText->parent(), nullptr) << "gone after delay + 7 s";
}

} // namespace kelto::test

namespace kelto::test {

TEST_F(HudGame, ThePlayedConversationRunsOnTheClockAndTheCutsceneOnTaps) {
    Hud& h = hud();
    // A GAME conversation played at 0: lines at 0, 4 and 8 s, the end at 13 s, the input mode GAME.
    auto talk = std::make_shared<Conversation>(
        std::vector<Dialogue>{Dialogue("One.", TC::QUILLSH), Dialogue("Two.", TC::QUILLSH), Dialogue("Three.", TC::ARGO)},
        C::GAME);
    h.playConversation(talk, true);
    EXPECT_EQ(Registry::inputMode, C::GAME);
    // Plays on by t seconds and returns the line reached. The calls add up: 3.9, 4.1, 8.1 and 12.1
    // s, each just to one side of a change of line.
    const auto lineAt = [&](double t) {
        play(t);
        return talk->currentDialogueIndex;
    };
    EXPECT_EQ(lineAt(3.9), 0);
    EXPECT_EQ(lineAt(0.2), 1);
    EXPECT_EQ(lineAt(4.0), 2);
    // Index 3 is one past the last of the three lines, yet the conversation is not over until 13
    // s; code reading the current line must allow for this last second.
    EXPECT_EQ(lineAt(4.0), 3) << "past the last line at 12 s";
    EXPECT_FALSE(talk->isEnded());
    play(1.1);
    EXPECT_TRUE(talk->isEnded());
    EXPECT_EQ(Registry::inputMode, C::GAME);
    EXPECT_FALSE(h.hasActivePortrait()) << "the end slides the portraits away";

    // Three steps that each run the next: all within the first call, a fourth call does nothing.
    int ran = 0;
    // Declared before the step and filled after it, because the step calls back into the cutscene
    // that contains it.
    std::shared_ptr<Cutscene> chain;
    auto step = [&] {
        ++ran;
        chain->nextCommand();
    };
    // Each step asks for the next from inside its own run, so the cutscene has to move its
    // position on before it runs a step. Otherwise the first step would call itself without end.
    chain = std::make_shared<Cutscene>(std::vector<Cutscene::Step>{step, step, step});
    chain->nextCommand();
    EXPECT_EQ(ran, 3);
    chain->nextCommand();
    EXPECT_EQ(ran, 3);

    // A step starting an ADVANCE_CUTSCENE conversation: the next step a second after the tap past it.
    bool second = false;
    auto scene = std::make_shared<Conversation>(
        std::vector<Dialogue>{Dialogue("The first line, long enough to be typing still.", TC::KING),
                              Dialogue("The second line, as long as the first one was.", TC::KING)},
        C::ADVANCE_CUTSCENE);
    // The cutscene has to be the registered one, since it is the end of the conversation, and not
    // this test, that runs its second step.
    Registry::cutscene = std::make_shared<Cutscene>(std::vector<Cutscene::Step>{
        [&] {
            h.setConversation(scene);
            h.advanceConversation();
        },
        [&] { second = true; }});
    Registry::cutscene->nextCommand();
    EXPECT_EQ(Registry::inputMode, C::ADVANCE_CUTSCENE);
    EXPECT_TRUE(h.tapToContinueText->visible);
    const std::pair<float, float> board = {160, 300};
    for (int tap = 0; tap < 3; ++tap) {   // complete, next line, complete
        play(0.1);
        tapAt(board.first, board.second);
    }
    EXPECT_EQ(scene->currentDialogueIndex, 1);
    EXPECT_EQ(scene->shownText(), scene->getCurrentText());
    // Longer than the 4 s after which a GAME conversation moves on by itself, so a clock wrongly
    // running here would be noticed.
    play(5);
    EXPECT_FALSE(second) << "an ADVANCE_CUTSCENE conversation waits for taps";
    tapAt(board.first, board.second);   // past the last line
    // The second step is due one second after the last tap: not yet at 0.9 s, done by 1.1 s.
    play(0.9);
    EXPECT_FALSE(second);
    play(0.2);
    EXPECT_TRUE(second);
    // The stored steps hold references to this test's local variables, so the cutscene must not
    // outlive them.
    Registry::cutscene.reset();
}

// The Healer row stands for the kinds without lines of their own, which fall back to the rat's.
TEST_F(HudGame, MonsterInformationIsTheKindsOwnOrTheRats) {
    const std::pair<ActorType, const TC::Conversation*> rows[] = {
        {ActorType::Rat, &TC::ratInformation},          {ActorType::FoxyMama, &TC::foxyInformation},
        {ActorType::IntroSlime, &TC::slimeInformation}, {ActorType::BlackBat, &TC::blackBatInformation},
        {ActorType::LordVargas, &TC::vargasInformation}, {ActorType::Healer, &TC::ratInformation},
    };
    for (auto [kind, lines] : rows) {
        // Ended first, so that the lines of the previous row cannot be mistaken for this row's.
        hud().endConversation();
        hud().playMonsterInformation(kind);
        ASSERT_TRUE(hud().currentConversation());
        // The opening line identifies the conversation, as the texts are compared by content and
        // not by address.
        EXPECT_EQ(hud().currentConversation()->lines().front().getText(), lines->front().getText()) << name(kind);
        EXPECT_EQ(hud().currentConversation()->endingMode(), C::GAME);
    }
}

// A kind's information lines are written in the texts and chosen for it in the HUD; lines written but
// chosen for no kind are never seen.
TEST_F(HudGame, EveryInformationOfTheTextsIsWhatSomeKindShows) {
    // Collects the first line that each kind shows, then goes through the catalogue the other way
    // round. A newly written information text fails here until some kind is given it in the HUD.
    std::set<std::string> shown;
    for (ActorType kind : allEnums<ActorType>()) {
        hud().endConversation();
        hud().playMonsterInformation(kind);
        ASSERT_TRUE(hud().currentConversation());
        shown.insert(hud().currentConversation()->lines().front().getText());
    }
    for (const auto& [name, lines] : TC::catalogue()) {
        if (name.ends_with("Information")) {
            EXPECT_TRUE(shown.count(lines->front().getText())) << name << " is shown for no kind";
        }
    }
}

} // namespace kelto::test

namespace kelto::test {

// Candy and menu are the pieces that still answer when the HUD is inactive, so their silence here
// can be due to touchability alone. The same tap after switching it back on shows that the aim was
// right.
TEST_F(HudGame, AnUntouchableHudLetsNoTouchReachItsPieces) {
    Hud& h = hud();
    auto candy = giveCandy(SkillType::Floe);
    h.setTouchable(false);
    tapOn(*h.rightScroll->bitmap);
    tapOn(*h.menuButton->bitmap);
    EXPECT_EQ(hero().currentSkill, nullptr);
    EXPECT_FALSE(std::dynamic_pointer_cast<MenuState>(Registry::currentState));
    h.setTouchable(true);
    tapOn(*h.rightScroll->bitmap);
    EXPECT_EQ(hero().currentSkill, candy);
}

} // namespace kelto::test

namespace kelto::test {

TEST_F(HudGame, HiddenButtonsAndTheBannerTakeNoTouches) {
    Hud& h = hud();
    auto& stage = plat::Runtime::get().display().stage();
    // The hit object may be the piece itself or something inside it, so a sprite also counts when
    // it contains the hit. The cast is needed because the pieces come in as plain display objects,
    // which may not be sprites.
    const auto hitsInside = [&](const plat::DisplayObject& piece) {
        const auto [x, y] = middleOf(piece);
        const plat::DisplayObject* hit = stage.hitTest(x, y);
        const auto* sprite = dynamic_cast<const plat::Sprite*>(&piece);
        return hit == &piece || (sprite && sprite->contains(hit));
    };

    // A used candy's button is hidden but keeps its candy: a tap where it stood arms nothing.
    auto candy = giveCandy(SkillType::Floe);
    // A shared copy, so the button can still be examined after its slot has been cleared. The hit
    // confirmed next shows that the later miss comes from hiding it and not from a wrong position.
    const auto used = h.rightScroll;
    ASSERT_TRUE(hitsInside(*used->bitmap));
    h.clearRightScroll();
    EXPECT_EQ(used->getSkill(), candy);
    EXPECT_FALSE(hitsInside(*used->bitmap));
    tapOn(*used->bitmap);
    EXPECT_EQ(hero().currentSkill, nullptr);

    // An empty spell button is hidden too; the HUD's frame takes the touch, so every touch lands in the HUD.
    ASSERT_FALSE(h.middleButton->visible);
    const auto [mx, my] = middleOf(*h.middleButton->bitmap);
    const plat::DisplayObject* underButton = stage.hitTest(mx, my);
    EXPECT_TRUE(underButton == &h || h.contains(underButton));

    // The banner over the board lets a tap through to whatever lies beneath it.
    h.playObjectiveText(TC::levelOneObjective, 0);
    run(0.6);
    // The banner has to be clearly visible before the hit test; a touch passing through one that
    // has not faded in yet would prove nothing.
    ASSERT_GT(h.objectiveText->textField->alpha(), 0.5f);
    EXPECT_FALSE(hitsInside(*h.objectiveText->textField));
    EXPECT_FALSE(hitsInside(*h.objectiveText->quad));
}

} // namespace kelto::test
