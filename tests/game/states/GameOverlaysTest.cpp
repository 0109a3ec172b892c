/*
 * Drives the screens that lie over a running game, and checks what they show, how they close and
 * what they ask of the game. The fixture opens an Easy game and then installs a recorder, so a
 * test can compare the exact calls an overlay makes to the HUD and turn engine. Tests lay an
 * overlay on the root, advance the runtime's clock in steps, inject touches, and then look at the
 * current state, the overlay's parent and the recorded calls. Game, root and registry are shared
 * by all of these, so the order of stacking, stepping and closing matters within a test.
 */
#include <cmath>
#include <filesystem>
#include <memory>

#include "ScreenFixture.h"
#include "actors/Actor.h"
#include "config/Configuration.h"
#include "hud/PickSkill.h"
#include "playercharacters/Player.h"
#include "plat/Font.h"
#include "plat/VectorText.h"
#include "shell/KeyboardHotkeys.h"
#include "states/ArgoOpening.h"
#include "states/CreditsState.h"
#include "states/CustomGameState.h"
#include "states/FadeOutState.h"
#include "states/GameState.h"
#include "states/HelpState.h"
#include "states/NoteListState.h"
#include "states/NoteState.h"
#include "states/PauseState.h"
#include "states/PlayHubState.h"
#include "states/RecordsState.h"
#include "states/TextLogState.h"
#include "states/TitleState.h"
#include "states/VantorelState.h"
#include "text/KeltoTextField.h"
#include "world/KeltoSortableSprite.h"

namespace kelto::test {
namespace {

class GameOverlayTest : public ScreenTest {
protected:
    // The difficulty has to be set before newGame, and the game can be fetched from the registry
    // only after it. Clearing the calls comes last, so that each test starts from an empty list.
    void SetUp() override {
        ScreenTest::SetUp();
        storedRecord();
        saveRecord();
        Registry::difficulty = Configuration::EASY;   // a game that opens without dialogue
        root->newGame();
        quietOpening();
        game = Registry::gameState;
        recorder->install();   // the overlays' calls to the game's HUD and turn engine are recorded
        recorder->clearCalls();
    }
    // Makes the overlay the current state and then runs its init. The returned pointer shares
    // ownership, so a test can still inspect the overlay after it has closed and left its parent.
    template <class S>
    std::shared_ptr<S> stack() {
        auto overlay = std::make_shared<S>();
        root->switchState(overlay, false);
        overlay->init();
        return overlay;
    }
    // Kept so that tests can check that this very game, not a new one, is current again once an
    // overlay closes.
    std::shared_ptr<GameState> game;
};

TEST_F(GameOverlayTest, TheTextLogShowsTheGamesHistoryUntilATap) {
    struct Row { std::vector<std::string> log; std::string shown; };
    const std::vector<std::string> many(60, "\nA line of dialogue");
    // The expected text puts a newline after every entry, so an entry that begins with its own
    // newline also gets a blank line before it. The last row's lambda is called on the spot to
    // join its 60 entries.
    const Row rows[] = {
        {{}, ""},
        {{"\nHello there.", "Found a Note!"}, "\nHello there.\nFound a Note!\n"},
        {many, [&] { std::string s; for (const auto& l : many) s += l + "\n"; return s; }()},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.log.size());
        game->textLogRecord = r.log;
        // Without this the second row would still see the first row's calls, and the comparison
        // with a lone becomeInactive would fail.
        recorder->clearCalls();
        auto log = stack<TextLogState>();
        EXPECT_EQ(recorder->calls(), std::vector<std::string>{"becomeInactive"});
        EXPECT_EQ(log->textField->text(), r.shown);
        EXPECT_EQ(log->textField->textSize(), TextLogState::kTextSize);
        EXPECT_FLOAT_EQ(log->bgBitmap->alpha(), 0.7f);
        if (r.log.size() > 30) {
            // No scrolling: the oldest lines from the top, and what falls below the box is not drawn.
            const auto glyphs = std::dynamic_pointer_cast<plat::Sprite>(log->textField->getChildAt(0));
            // The cast gives null if the first child is not a sprite; the assertion then ends the
            // test before the pointer is used.
            ASSERT_TRUE(glyphs);
            // Counts the characters that leave ink. \"A line of dialogue\" has 15, so 60 entries
            // make 900, and fewer children than that means part of the text got no glyphs.
            const auto inked = std::count_if(r.shown.begin(), r.shown.end(), [](char c) { return c != ' ' && c != '\n'; });
            EXPECT_GT(glyphs->numChildren(), 0);
            EXPECT_LT(glyphs->numChildren(), inked);
            EXPECT_FLOAT_EQ(log->textField->textHeight(), kStageHeight);
        }
        EXPECT_TRUE(log->shouldCaptureProgressInState());
        tapAt(14, 30);   // on the words of the first line, where there are any
        EXPECT_EQ(current<GameState>(), game);
        EXPECT_EQ(log->parent(), nullptr);
        EXPECT_EQ(recorder->calls().back(), "becomeActive");
    }
}

TEST_F(GameOverlayTest, ThePauseClosesOnTheReleaseNotOnThePress) {
    // One wait falls inside the six-second fade and the other after its end, so the press is tried
    // on both a moving and a settled overlay.
    for (const double wait : {0.5, 7.0}) {
        SCOPED_TRACE(wait);
        recorder->clearCalls();
        auto pause = stack<PauseState>();
        EXPECT_EQ(recorder->calls(), std::vector<std::string>{"becomeInactive"});
        ASSERT_TRUE(pause->pauseText && pause->pauseDirections);
        EXPECT_EQ(pause->pauseText->text(), "Game Paused!");
        EXPECT_EQ(pause->pauseDirections->text(), "Tap to continue.");
        EXPECT_FLOAT_EQ(pause->pauseDirections->y, 224.0f);
        step(wait);
        // The quad's alpha eases out towards 0.75. After 0.5 seconds the formula gives 0.75 * (1 -
        // 2^(-0.83)), about 0.33; past six seconds the full 0.75 is expected.
        EXPECT_NEAR(pause->fadingQuad->alpha(), wait > 6 ? 0.75f : 0.75f * (1 - std::pow(2.0, -10 * wait / 6)), 0.01);
        auto& rt = plat::Runtime::get();
        // Each touch phase gets a step of its own, so the overlay can be checked between press and
        // release. tapAt would leave no room for that.
        rt.injectTouch(0, plat::TouchPhase::Began, 100, 100);
        rt.step(0.1);
        EXPECT_EQ(pause->pauseDirections->text(), "Release to continue.");
        EXPECT_EQ(pause->pauseDirections->color(), PauseState::kPressedColor);
        EXPECT_EQ(current<PauseState>(), pause);
        // A finger that slides 20 units must neither close the pause nor spoil the release that
        // follows.
        rt.injectTouch(0, plat::TouchPhase::Moved, 120, 100);
        rt.step(0.1);
        EXPECT_EQ(current<PauseState>(), pause);
        rt.injectTouch(0, plat::TouchPhase::Ended, 120, 100);
        rt.step(0.1);
        EXPECT_EQ(current<GameState>(), game);
        EXPECT_EQ(pause->parent(), nullptr);
        EXPECT_EQ(pause->numChildren(), 0);
        EXPECT_EQ(recorder->calls().back(), "becomeActive");
    }
}

// Pictures of the two overlays and the spell picker over a game, drawn headless by the software renderer and written beside
// the generated data for a look; a few sampled pixels say they show what they should.
TEST_F(GameOverlayTest, HeadlessPicturesOfTheTextLogThePauseAndTheSpellPicker) {
    const std::string folder = std::string(KELTO_DATA_DIR) + "/../overlay_pictures";
    std::filesystem::create_directories(folder);
    auto& rt = plat::Runtime::get();
    // Counts matching pixels in a rectangle given in stage units, scaled to the frame's real size.
    // In a frame 640 wide fx is 2, so x 10 with width 300 scans columns 20 to 619. The limits
    // below are reckoned at one pixel per stage unit; a larger frame yields higher counts.
    const auto count = [&](const plat::Bitmap& frame, plat::Rect stageArea, auto&& pred) {
        const float fx = static_cast<float>(frame.width()) / 320.0f, fy = static_cast<float>(frame.height()) / kStageHeight;
        int n = 0;
        for (int y = static_cast<int>(stageArea.y * fy); y < static_cast<int>((stageArea.y + stageArea.height) * fy); ++y)
            for (int x = static_cast<int>(stageArea.x * fx); x < static_cast<int>((stageArea.x + stageArea.width) * fx); ++x)
                if (pred(frame.getPixel(x, y))) ++n;
        return n;
    };
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in the lowest 8; the top byte is
    // ignored. All three must be bright, so red lettering does not count as white.
    const auto whitish = [](uint32_t p) { return ((p >> 16) & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200 && (p & 0xFF) > 200; };
    const auto reddish = [](uint32_t p) { return ((p >> 16) & 0xFF) > 120 && ((p >> 8) & 0xFF) < 40 && (p & 0xFF) < 40; };

    game->textLogRecord = {"\nQuillsh: Bump the Jelly into the water!", "That skill is still cooling down!",
                           "\nArgo: You will never reach my tower."};
    auto log = stack<TextLogState>();
    step(0.1);
    auto frame = rt.readFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->savePng(folder + "/textlog.png"));
    EXPECT_GT(count(*frame, {10, 10, 300, 80}, whitish), 50) << "the log's lines in white";
    // A count of zero also requires the game showing through the overlay to stay dim, as one of
    // its pixels with all channels above 200 would be counted.
    EXPECT_EQ(count(*frame, {10, 200, 300, 200}, whitish), 0) << "nothing below the three lines";
    tapAt(160, 300);

    auto pause = stack<PauseState>();
    step(6.0);
    // The touch stays down while the frame is read, because the red line shows only during the
    // press. The release further down closes the pause, so that the picker is laid over the plain
    // game.
    rt.injectTouch(0, plat::TouchPhase::Began, 160, 400);
    rt.step(0.1);
    frame = rt.readFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->savePng(folder + "/pause.png"));
    EXPECT_GT(count(*frame, {75, 200, 150, 20}, whitish), 30) << "\"Game Paused!\" in the vector font";
    EXPECT_GT(count(*frame, {75, 224, 150, 20}, reddish), 30) << "\"Release to continue.\" in red";
    rt.injectTouch(0, plat::TouchPhase::Ended, 160, 400);
    rt.step(0.1);
    EXPECT_EQ(current<GameState>(), game);

    // The spell picker laid over the game with the ice offer selected: offers, grid, learn button, hero.
    ASSERT_TRUE(Registry::player);
    Registry::player->setNumSkills(1, 0, 3);
    auto picker = std::make_shared<PickSkill>([] {});
    root->addChild(picker);
    // The offer's picture is 57 by 57 and starts 6 below kIceY, so its middle is about 28 across
    // and 34 down.
    tapAt(PickSkill::kIceX + 28, PickSkill::kIceY + 34);
    ASSERT_EQ(picker->selectedButton, picker->iceButton.get());
    step(0.1);
    frame = rt.readFrame();
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->savePng(folder + "/spellpicker.png"));
    const auto inked = [](uint32_t p) { return p != 0; };
    const auto greenish = [](uint32_t p) { return ((p >> 8) & 0xFF) > 150 && ((p >> 16) & 0xFF) < 120; };
    // Half of the 57 * 57 = 3249 pixels, 1624 in whole numbers, must be exceeded by pixels that
    // are not zero.
    EXPECT_GT(count(*frame, {PickSkill::kIceX, PickSkill::kIceY + 6, 57, 57}, inked), 57 * 57 / 2) << "the ice offer";
    EXPECT_GT(count(*frame, {PickSkill::kAirX, PickSkill::kAirY + 6, 57, 57}, inked), 57 * 57 / 2) << "the air offer";
    EXPECT_GT(count(*frame, {PickSkill::kLearnX, PickSkill::kLearnY, 80, 36}, greenish), 80 * 36 / 4) << "the learn button";
    EXPECT_GT(count(*frame, {8, PickSkill::kGridY + 6, 304, 136}, inked), 304 * 136 / 2) << "the ice grid";
    // The picker was added as a plain child and not through stack, so the test takes it off
    // itself.
    picker->removeFromParent(true);
}

TEST_F(GameOverlayTest, NewTextIsAPlainVectorFieldOfHeight200EvenWhenEmpty) {
    auto screen = std::make_shared<State>();
    auto field = screen->newText(12, 34, 150, "");
    // Index 0 shows that newText has already added the field to the screen; the caller need not do
    // so.
    EXPECT_EQ(screen->getChildIndex(field.get()), 0);
    EXPECT_FLOAT_EQ(field->x, 12.0f);
    EXPECT_FLOAT_EQ(field->y, 34.0f);
    EXPECT_FLOAT_EQ(field->width(), 150.0f);
    EXPECT_FLOAT_EQ(field->height(), 200.0f);
    EXPECT_EQ(field->fontSize(), 16);
    EXPECT_EQ(field->color(), 0xFFFFFFu);
    EXPECT_EQ(field->fontPath(), "assets/fonts/KeltoFont.ttf");
    EXPECT_FALSE(field->bold());
    EXPECT_EQ(field->text(), "");
    field->setText("Game Paused!");
    EXPECT_EQ(field->rowCount(), 1) << "the generated font file is found and draws";
}

TEST_F(GameOverlayTest, TheFadeBuildsTheNextLevelAfterEightSecondsWithTheHeroPutRight) {
    // The clip has no textures, as only the sprite's transform matters here. The registry holds a
    // bare pointer while this local owns the hero, which is why the test clears the registry
    // before it ends.
    auto hero = std::make_shared<Player>(std::make_shared<plat::MovieClip>(std::vector<plat::TexturePtr>{}));
    Registry::player = hero.get();
    auto& sprite = *hero->sprite();
    // Every value is moved off its default, so that each reset checked after the fade is a real
    // change.
    sprite.scaleX = 0.2f;
    sprite.scaleY = 0.3f;
    sprite.setAlpha(0.1f);
    sprite.rotation = 2.0f;
    sprite.pivotX = sprite.pivotY = 17.0f;
    bool scriptTimerFired = false;
    // Due at nine seconds, one after the fade ends. The steps below add up to ten, so the timer
    // would fire if the fade left it alive.
    plat::Tweener::timer(9.0)->onComplete([&] { scriptTimerFired = true; });

    auto fade = std::make_shared<FadeOutState>();
    root->addChild(fade);   // as a script lays it: the game stays current
    fade->init();
    EXPECT_EQ(current<GameState>(), game);
    tapAt(160, 300);   // its quad takes every touch, even transparent
    // The checks sit just inside the limits: still transparent at 1.9 seconds, nearly black at 7.8
    // with no level built, and done at 8.0.
    step(1.9);
    EXPECT_FLOAT_EQ(fade->blackQuad->alpha(), 0.0f);
    step(5.9);
    EXPECT_EQ(recorder->count("nextLevel"), 0);
    EXPECT_GT(fade->blackQuad->alpha(), 0.9f);
    step(0.2);
    // The whole list is compared, so the order counts, and the earlier tap must not have caused
    // any recorded call.
    EXPECT_EQ(recorder->calls(), (std::vector<std::string>{"makeNumbersVisible", "nextLevel"}));
    EXPECT_EQ(fade->parent(), nullptr);
    EXPECT_EQ(sprite.scaleX, 1.0f);
    EXPECT_EQ(sprite.scaleY, 1.0f);
    EXPECT_EQ(sprite.alpha(), 1.0f);
    EXPECT_EQ(sprite.rotation, 0.0f);
    EXPECT_EQ(sprite.pivotX, 0.0f);
    EXPECT_EQ(sprite.pivotY, 0.0f);
    step(2.0);
    EXPECT_FALSE(scriptTimerFired) << "the fade cancelled what the level's scripts left pending";
    Registry::player = nullptr;
}

TEST_F(GameOverlayTest, CaptureAnswersOfTheScreensOnTop) {
    struct Row { const char* screen; std::shared_ptr<State> state; bool answer; };
    const Row rows[] = {
        {"GameState", game, true},
        {"FadeOutState", std::make_shared<FadeOutState>(), true},
        {"PauseState", std::make_shared<PauseState>(), true},
        {"TextLogState", std::make_shared<TextLogState>(), true},
        {"NoteState over the game", std::make_shared<NoteState>(Configuration::placementModeIntroNote), true},
        {"TitleState", std::make_shared<TitleState>(), false},
        {"ArgoOpening", std::make_shared<ArgoOpening>(), false},
        {"PlayHubState", std::make_shared<PlayHubState>(), false},
        {"CustomGameState", std::make_shared<CustomGameState>(), false},
        {"VantorelState", std::make_shared<VantorelState>(), false},
        {"CreditsState", std::make_shared<CreditsState>(), false},
        {"RecordsState", std::make_shared<RecordsState>(), false},
        {"NoteListState", std::make_shared<NoteListState>(), false},
        {"HelpState", std::make_shared<HelpState>(false), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.screen);
        EXPECT_EQ(r.state->shouldCaptureProgressInState(), r.answer);
        // The answer decides whether the MENU key opens the menu over the screen.
        Registry::currentState = r.state;
        plat::KeyEvent menu(plat::Key::Menu);
        KeyboardHotkeys::handleKeyPress(menu);
        // An opened menu replaces the current state. A screen that answers true must therefore no
        // longer be current after the key, and one that answers false must still be.
        EXPECT_EQ(Registry::currentState == r.state, !r.answer);
    }
}

} // namespace
} // namespace kelto::test
