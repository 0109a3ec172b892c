/*
 * Drives the front pages as a player would, with injected taps and a clock moved by hand, and
 * reads the result from the screen that is current afterwards. Time checks come in pairs just
 * before and just after a moment, so a shifted timer fails on one side. Pages that leave through a
 * fade are also tapped during it, because the cover must take those taps. Object pointers are kept
 * across long waits to prove that no leftover timer has opened a second screen.
 */
#include <memory>
#include <tuple>

#include "ScreenFixture.h"
#include "config/Configuration.h"
#include "config/WebAddresses.h"
#include "support/ManualAddress.h"
#include "states/ArgoOpening.h"
#include "states/CreditsState.h"
#include "levels/Generator.h"
#include "states/GameState.h"
#include "states/HelpState.h"
#include "states/TitleState.h"
#include "states/VantorelState.h"
#include "text/KeltoTextField.h"
#include "ui/Button.h"

namespace kelto::test {
namespace {

using C = Configuration;

class FrontPagesTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        storedRecord();
        saveRecord();
    }
};

TEST_F(FrontPagesTest, TheIntroRunsFiftySevenSecondsThenStartsTheStory) {
    // Set before the intro opens and due after 1 s. It stays false through 48.5 s only if opening
    // the intro dropped the tweens already running.
    bool earlierTimer = false;
    plat::Tweener::timer(1.0)->onComplete([&] { earlierTimer = true; });
    auto intro = show<ArgoOpening>();
    EXPECT_EQ(tracks().back(), "argoopening.mp3");
    // Caption 0 runs from 4 to 15 s (4 + 4 + 3 + 4), so 14.9 finds it faded just before caption 1
    // takes over. The last one ends at 37 + 11 = 48 s, hence the check at 48.5.
    struct Sample { double at; int caption; bool visible; };
    // Captions begin at 4, 15, 26 and 37 s, each in for 4 s, held 3 s, out for 4 s.
    const Sample samples[] = {{3.9, 0, false}, {8.0, 0, true}, {10.9, 0, true}, {14.9, 0, false}, {19.0, 1, true},
                              {30.0, 2, true}, {41.0, 3, true}, {48.5, 3, false}};
    double now = 0;
    for (const Sample& s : samples) {
        // Sample times count from the intro's start while step takes a duration, so the second row
        // moves on by 8.0 - 3.9 = 4.1 s.
        step(s.at - now);
        now = s.at;
        SCOPED_TRACE(s.at);
        // The text is compared while the caption is invisible too: at 14.9 s the field must still
        // hold caption 0, and at 3.9 s it is already filled.
        EXPECT_EQ(intro->caption->text(), ArgoOpening::kCaptions[static_cast<std::size_t>(s.caption)]);
        if (s.visible) EXPECT_GT(intro->caption->alpha(), 0.99f);
        else EXPECT_LT(intro->caption->alpha(), 0.01f);
    }
    EXPECT_FALSE(earlierTimer) << "the intro cancelled what was running";
    skip(50.0 - now);
    EXPECT_NEAR(intro->picture->y, ArgoOpening::kPictureEndY, 0.01f);
    EXPECT_NEAR(intro->skipButton->alpha(), ArgoOpening::kSkipAlpha, 0.01f);
    // 50 + 1.9 = 51.9 s is still before the closing fade; the next 0.2 s passes 52 s.
    step(1.9);
    EXPECT_FALSE(intro->closingCover);
    step(0.2);
    EXPECT_TRUE(intro->closingCover) << "the closing fade began at 52 s";
    tap(intro->skipButton);   // the closing cover lies over it now
    EXPECT_EQ(current<ArgoOpening>(), intro);
    // 52.1 + 4.7 = 56.8 s still shows the intro, and the last 0.2 s reaches the 57 s at which the
    // story game replaces it.
    step(4.7);
    EXPECT_EQ(current<ArgoOpening>(), intro);
    step(0.2);
    ASSERT_TRUE(current<GameState>());
    EXPECT_EQ(Registry::difficulty, C::STORY);
    EXPECT_TRUE(current<GameState>()->generator->isStoryMode());
}

TEST_F(FrontPagesTest, TheIntroIsSkippedOnlyFromItsCornerEvenBeforeTheControlShows) {
    auto intro = show<ArgoOpening>();
    step(0.5);
    // The middle and the left corner of the 320-wide stage must not skip; the tap at x = 280, near
    // the right edge, must, although only half a second has passed.
    tapAt(160, 300);
    tapAt(20, 20);
    EXPECT_EQ(current<ArgoOpening>(), intro);
    tapAt(280, 28);
    EXPECT_TRUE(intro->hasBeenSkipped);
    auto game = current<GameState>();
    ASSERT_TRUE(game);
    // Sixty seconds outlast the whole 57 s intro. Had the skip left its end timer alive, a new
    // game would have replaced the one held here.
    skip(60.0);
    EXPECT_EQ(current<GameState>(), game) << "no late end starts a second story";
}

TEST_F(FrontPagesTest, TheCreditsEndOnTheTitleAfter92OrAfter103Seconds) {
    struct Row { bool storyEnd; double total; };
    for (const Row r : {Row{false, 92.0}, Row{true, 103.0}}) {
        SCOPED_TRACE(r.storyEnd);
        auto credits = show<CreditsState>(r.storyEnd);
        EXPECT_FLOAT_EQ(credits->foreground->y, kStageHeight);
        skip(45.0);
        // At 45 of the scroll's 90 s a steady movement stands halfway, at the mean of its start
        // and end positions.
        EXPECT_NEAR(credits->foreground->y, (kStageHeight + CreditsState::kScrollEndY) / 2, 1.0f);
        skip(46.0);
        const int pieces = 6;   // backdrop, veil, scroll, fade cover, gradient, back button
        EXPECT_EQ(credits->numChildren(), pieces + (r.storyEnd ? 2 : 1)) << "the closing lines, or the fade";
        // 91 s have passed, so this skips 0 s for the short credits and 11 s for the long ones.
        // The two steps then stop at 91.8 and 92.2 s, or at 102.8 and 103.2 s.
        skip(r.total - 91.0 - 1.0);
        step(0.8);
        EXPECT_EQ(current<CreditsState>(), credits);
        step(0.4);
        auto title = current<TitleState>();
        ASSERT_TRUE(title);
        step(0.6);
        tap(title->vantorelButton);
    }
}

TEST_F(FrontPagesTest, AtTheStoryEndTheCreditsCloseWithTwoLinesOnTheirOwnTimes) {
    auto credits = show<CreditsState>(true);
    // Finds a direct child of the credits by its exact text and gives null when there is none, so
    // the same search proves a line absent before the scroll's end and present after it.
    const auto line = [&](const std::string& text) -> std::shared_ptr<KeltoTextField> {
        for (int i = 0; i < credits->numChildren(); ++i)
            if (auto field = std::dynamic_pointer_cast<KeltoTextField>(credits->getChildAt(i)); field && field->text() == text)
                return field;
        return nullptr;
    };
    const std::string thanksText = "THANK YOU FOR PLAYING", readyText = "You're ready for PLAY MODE!";
    skip(89.0);
    step(0.9);
    EXPECT_FALSE(line(thanksText)) << "not before the scroll has ended";
    step(0.2);   // 90.1 s: the scroll has ended
    const auto thanks = line(thanksText), ready = line(readyText);
    ASSERT_TRUE(thanks);
    ASSERT_TRUE(ready);
    for (const auto& [field, x, y] : {std::tuple{thanks, 55.0f, 200.0f}, std::tuple{ready, 35.0f, 240.0f}}) {
        SCOPED_TRACE(field->text());
        EXPECT_FLOAT_EQ(field->x, x);
        EXPECT_FLOAT_EQ(field->y, y);
        EXPECT_EQ(field->textColor(), 0xFFFFFFu);
        EXPECT_LT(credits->getChildIndex(field.get()), credits->getChildIndex(credits->backButton.get()))
            << "under the back button, which still works";
    }
    // Seconds after the scroll's end, and how far in each line is then.
    struct Sample {
        // The first line is full by 3.1 s, the second is still at zero at 3.9 s and full by 7.1 s,
        // and the closing cover appears between 10.9 and 11.1 s.
        double at;
        bool thanksIn;
        bool readyIn;
        bool closing;
    };
    const Sample samples[] = {{0.1, false, false, false}, {3.1, true, false, false}, {3.9, true, false, false},
                              {7.1, true, true, false},   {10.9, true, true, false}, {11.1, true, true, true}};
    // The clock already stands 0.1 s past the scroll's end, so the first sample moves it by
    // nothing.
    double now = 0.1;
    for (const Sample& sample : samples) {
        step(sample.at - now);
        now = sample.at;
        SCOPED_TRACE(sample.at);
        // The bound for the first line is loose because it may already be fading in at 0.1 s,
        // whereas the second must be at exactly zero until its turn.
        if (sample.thanksIn) EXPECT_GT(thanks->alpha(), 0.99f);
        else EXPECT_LT(thanks->alpha(), 0.9f);
        if (sample.readyIn) EXPECT_GT(ready->alpha(), 0.99f);
        else EXPECT_FLOAT_EQ(ready->alpha(), 0.0f);
        EXPECT_EQ(static_cast<bool>(credits->closingCover), sample.closing);
    }
}

TEST_F(FrontPagesTest, AnEarlyBackFadesOutOnceAndNoLateEndOpensASecondTitle) {
    for (const double backAt : {10.0, 93.0}) {   // during the scroll; during the story-end lines
        SCOPED_TRACE(backAt);
        auto credits = show<CreditsState>(true);
        skip(backAt);
        // Forgets the sounds made so far, so that the empty list below speaks for the tap alone.
        plat::Audio::clearRecorded();
        tap(credits->backButton);
        EXPECT_EQ(sounds(), std::vector<std::string>{}) << "no sound";
        ASSERT_TRUE(credits->closingCover);
        step(1.0);
        tap(credits->backButton);   // the closing cover takes the second tap
        // 2.1 s after the first tap the title must be there: a second tap that restarted the fade
        // would still be showing the credits.
        step(1.1);
        auto title = current<TitleState>();
        ASSERT_TRUE(title);
        // Longer than the 103 s the credits would have taken, so their own end would have come by
        // now and replaced the title.
        skip(120.0);
        EXPECT_EQ(current<TitleState>(), title);
    }
}

TEST_F(FrontPagesTest, TheCreditsTextEndsAboveTheBackersPicture) {
    const int rows = KeltoTextField::rowsFor(CreditsState::kCreditsText, 300);
    const auto& font = *TerrainFactory::bitmapFont;
    // The line height is scaled from the font's native size to 19: a native size of 38 with 40 per
    // line would give 20 a row. Added credits text means more rows and fails here once it reaches
    // the picture.
    EXPECT_LT(60 + rows * font.lineHeight() * 19 / font.nativeSize(), 786.0f);
}

TEST_F(FrontPagesTest, TheAboutPageOpensItsLinksAndLeadsToTheCreditsAndBack) {
    auto about = show<VantorelState>();
    EXPECT_FALSE(about->shouldCaptureProgressInState());
    // The links are tapped in list order and the opened addresses are compared in order, so
    // rearranging the page's links changes the expected list too.
    for (const auto& link : about->links) tap(link);
    EXPECT_EQ(plat::Browser::opened(),
              (std::vector<std::string>{WebAddresses::makerFrontPage(), WebAddresses::makerSite + std::string("/forum"),
                                        builtManualAddress(),
                                        WebAddresses::gameSite + std::string("/manual/Philosophy")}));
    EXPECT_EQ(soundCount("Click"), 4);
    EXPECT_EQ(current<VantorelState>(), about) << "a link leaves the page in place";

    tap(about->fullCreditsButton);
    tap(about->backButton);   // the fading cover takes it
    step(1.9);
    EXPECT_EQ(current<VantorelState>(), about);
    step(0.2);
    EXPECT_TRUE(current<CreditsState>());

    // A fresh page is needed because the first has gone on to the credits. Its back button
    // switches at once: no time is stepped before the title is checked.
    auto again = show<VantorelState>();
    plat::Audio::clearRecorded();
    tap(again->backButton);
    EXPECT_EQ(sounds(), std::vector<std::string>{"backButtonPress"});
    EXPECT_TRUE(current<TitleState>());
}

TEST_F(FrontPagesTest, HelpFromTheTitleAndFromTheMenu) {
    auto title = show<TitleState>();
    step(0.6);
    tap(title->helpButton);
    auto help = current<HelpState>();
    ASSERT_TRUE(help);
    ASSERT_TRUE(help->playTutorialButton && help->playTutorialText);
    tap(help->readManualButton);
    tap(help->visitForumsButton);
    tap(help->watchVideoButton);
    EXPECT_EQ(plat::Browser::opened(), (std::vector<std::string>{builtManualAddress(),
                                                                 WebAddresses::makerSite + std::string("/forum/"),
                                                                 WebAddresses::tutorialVideo}));
    EXPECT_EQ(current<HelpState>(), help);

    // The tutorial replaces the overlay and the title below it.
    tap(help->playTutorialButton);
    ASSERT_TRUE(current<GameState>());
    EXPECT_EQ(Registry::difficulty, C::TUTORIAL);
    EXPECT_FALSE(Registry::rankedGame);
    // One child on the root means that the game alone is left, with neither title nor overlay
    // beneath it.
    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_EQ(title->parent(), nullptr);
    EXPECT_EQ(help->parent(), nullptr);

    // From the menu: laid on the root, no tutorial; closing it restores nothing.
    auto menu = std::make_shared<State>();
    root->switchState(menu, false);
    auto fromMenu = std::make_shared<HelpState>(false);
    root->addChild(fromMenu);
    EXPECT_FALSE(fromMenu->playTutorialButton || fromMenu->playTutorialText);
    EXPECT_TRUE(fromMenu->readManualButton && fromMenu->returnToGameButton);
    Registry::currentState = Registry::gameState;   // BACK closed the menu meanwhile
    // A help page that put back the screen current when it was opened would make this removed menu
    // current again.
    menu->removeFromParent(true);
    plat::Audio::clearRecorded();
    tap(fromMenu->returnToGameButton);
    EXPECT_EQ(sounds(), std::vector<std::string>{"backButtonPress"});
    EXPECT_EQ(Registry::currentState, Registry::gameState) << "the game stays current, never the closed menu";
    EXPECT_EQ(fromMenu->parent(), nullptr);
}

TEST_F(FrontPagesTest, AButtonActsOnTheBeganPhaseWithTheSoundOfItsKind) {
    struct Row { Button::Kind kind; std::vector<std::string> sounds; };
    for (const Row& r : {Row{Button::Kind::Forward, {"Click"}}, Row{Button::Kind::Back, {"backButtonPress"}},
                         Row{Button::Kind::Silent, {}}}) {
        int pressed = 0;
        auto screen = std::make_shared<State>();
        root->addChild(screen);
        auto face = std::make_shared<plat::Quad>(40, 40);
        auto button = Button::make(face, [&] { ++pressed; }, r.kind, 100, 100);
        screen->addChild(button);
        plat::Audio::clearRecorded();
        auto& rt = plat::Runtime::get();
        // The phases are injected one by one because a whole tap could not tell whether the press
        // came from the beginning or the end of the touch.
        rt.injectTouch(0, plat::TouchPhase::Began, 110, 110);
        rt.step(0.1);
        EXPECT_EQ(pressed, 1);
        rt.injectTouch(0, plat::TouchPhase::Moved, 115, 110);
        rt.injectTouch(0, plat::TouchPhase::Ended, 115, 110);
        rt.step(0.1);
        EXPECT_EQ(pressed, 1) << "moved and ended do nothing";
        EXPECT_EQ(sounds(), r.sounds);
        button->setListening(false);
        tapAt(110, 110);
        // Showing the button also makes it listen again. Without this call the hidden button would
        // ignore the tap merely for still being deaf, and hiding would go untested.
        button->setShown(true);
        button->visible = false;
        tapAt(110, 110);
        EXPECT_EQ(pressed, 1) << "a deaf or hidden button does nothing";
        button->setShown(true);
        // The face is 40 wide from x = 100, so 170 lies 30 beyond its right edge.
        tapAt(170, 110);
        EXPECT_EQ(pressed, 1) << "a touch beside it does nothing";
        tapAt(110, 110);
        EXPECT_EQ(pressed, 2);
        screen->removeFromParent(true);
    }
}

} // namespace
} // namespace kelto::test
