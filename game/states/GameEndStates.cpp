/*
 * Runs the three end screens as chains of tweens and timers: each init lays a cover quad, and
 * callbacks passed through whileShown add the later pieces when a fade or pause ends. The screens
 * share one way out: hold a reference to self, call exit(), then ask Registry::gameState for the
 * next destination. Animated clips have two homes, the display list and the display's scheduler.
 * The base exit() only clears the screen, so the screens that own clips override it and take them
 * off the scheduler first.
 */
#include "states/GameEndStates.h"

#include <algorithm>
#include <array>

#include "config/Configuration.h"
#include "config/Stage.h"
#include "core/Registry.h"
#include "plat/Display.h"
#include "plat/Runtime.h"
#include "plat/Services.h"
#include "plat/Tween.h"
#include "progress/KeltoProgressManager.h"
#include "save/MetaGameManager.h"
#include "score/Score.h"
#include "services/HudActivity.h"
#include "services/Service.h"
#include "sound/SoundManager.h"
#include "states/GameState.h"
#include "states/PointReportState.h"
#include "terrain/TerrainFactory.h"
#include "text/KeltoTextField.h"
#include "texts/TextConversations.h"
#include "ui/Button.h"
#include "ui/Picture.h"

namespace kelto {

using C = Configuration;

namespace {

float adj() { return static_cast<float>(Registry::iOSadjustment); }

// Gives 0 when there is no game or no score yet, so a label can be built either way.
int totalPoints() {
    const auto& game = Registry::gameState;
    return game && game->score ? game->score->getScore() : 0;
}

plat::Scheduler& clips() { return plat::Runtime::get().display().scheduler(); }

// The clip is running and on the scheduler when this returns, but it is not on the display list.
// The caller adds it as a child and later takes it off clips() as well.
std::shared_ptr<plat::MovieClip> loopingClip(const std::string& prefix, double fps, float x, float y) {
    auto clip = TerrainFactory::newClip(TerrainFactory::textureAtlas, prefix, fps);
    clip->loop = true;
    clip->x = x;
    clip->y = y;
    clip->play();
    clips().add(clip);
    return clip;
}

void fadeIn(const std::shared_ptr<plat::DisplayObject>& o, double seconds) {
    o->setAlpha(0);
    plat::Tweener::to(o, seconds, {{plat::Prop::Alpha, 1.0}});
}

/// The end screens' shared line rule: the rarest line, the second rarest, or one of ten.
std::string pickLine(const std::function<double()>& random, const char* rarest, const char* rare,
                     const std::array<const char*, 10>& lines) {
    // The higher threshold is tested first because a draw above 0.999 also passes 0.99. A draw of
    // 0.9995 gives the rarest line, 0.995 the second rarest and 0.5 goes on to the list.
    const double r = random();
    if (r > 0.999) return rarest;
    if (r > 0.99) return rare;
    // A fresh draw keeps the ten lines equally likely; 0.37 picks index 3. The clamp covers a
    // source that returns exactly 1.0, which would index one past the end.
    const int k = static_cast<int>(random() * 10);
    return lines[static_cast<std::size_t>(std::clamp(k, 0, 9))];
}

} // namespace

// ---- Shared ----

void GameEndState::exit() {
    const auto self = shared_from_this();   // the root may hold the last reference
    // Emptied first: a step still pending on the clock (a label, a clip, the report) finds the screen gone.
    cleanUp();
    handGameBack();
}

// The field is already a child of the screen when it is returned; callers keep the pointer to fade
// it or to attach a touch handler.
std::shared_ptr<KeltoTextField> GameEndState::addText(int left, int top, float w, float h, uint32_t color,
                                                      const std::string& text, bool centred) {
    auto field = KeltoTextField::create(left, top, w, h, 19, color);
    if (centred) field->centerAlign();
    field->setText(text);
    addChild(field);
    return field;
}

// ---- The win ----

GameWinState::GameWinState(int xpGained, bool shouldLevelUp) : newXp(xpGained), isLevelingUp(shouldLevelUp) {
    // The music belongs to construction, not to init(), so merely creating this screen changes it.
    SoundManager::playMusic("gameover.mp3");
}

// The cover fades during the first 2 seconds, then the label and the kill report arrive, and the
// continue text follows at 4 seconds. Quillsh, his line and the confetti don't wait for that
// chain: they are added right after the cover, and so lie above it. The offset a is added to the
// vertical positions only.
void GameWinState::init() {
    Service<HudActivity>::get().becomeInactive();
    confetti.clear();
    // Must be set before addConfetti() is called below, which otherwise returns without dropping a
    // piece.
    confettiIsHappening = true;
    const float a = adj();

    cover = std::make_shared<plat::Quad>(stage::kWidth, stage::height(), 0xFFFFFF);
    cover->setAlpha(0);
    addChild(cover);
    // Attached before the fade starts, so leaving is not tied to the continue text, which gets the
    // same handler later.
    cover->onTouchBegan([this] { endGame(); });
    plat::Tweener::to(cover, kFadeSeconds, {{plat::Prop::Alpha, 1.0}})->onComplete(whileShown([this, a] {
        victoryLabel = Picture::frame("victorylabel", 30, 50 + a);
        addChild(victoryLabel);
        fadeIn(victoryLabel, kFadeSeconds);
        killReport = std::make_shared<PointReportState>(true);
        addChild(killReport);
        plat::Tweener::timer(kFadeSeconds)->onComplete(whileShown([this, a] {
            endGameButton = addText(60, static_cast<int>(450 + a), 200, 60, kContinueColor, kTapToContinue);
            endGameButton->onTouchBegan([this] { endGame(); });
        }));
    }));

    fakeQuillsh = loopingClip("Quillshstaff", kQuillshFps, 190, 130 + a);
    // The first frame lasts 2 seconds, while the others keep the 0.1 second that 10 frames per
    // second gives them.
    fakeQuillsh->setFrameDuration(0, kFadeSeconds);
    addChild(fakeQuillsh);
    quillshText = addText(40, static_cast<int>(150 + a), 150, 200, 0x000000, chooseEndGameText(plat::Random::next));
    addConfetti();
}

std::string GameWinState::chooseEndGameText(const std::function<double()>& random) {
    return pickLine(random, "Zzzzzzz.....murr...zarizevizari.... never tell....",
                    "Drown them! Drown them all!! Ha ha ha ha haa!",
                    {"Good job, Kelto! I knew you could do it!", "Those were some nice moves, Kelto!",
                     "Well done. I'll see you back at the castle.",
                     "Ha ha! I think Argo won't be messing with us anytime soon!",
                     "Nicely done. You were careful with that staff, weren't you?",
                     "Well done, not quite as reckless as I expected.",
                     "I had better not find any nicks or scrapes on that staff!",
                     "Good job! Your father will be so pleased!",
                     "What a good boy! You've earned your Sugary Shrimp-os today.",
                     "That was a performance worthy of your title, Prince Kelto."});
}

// Each call drops one piece and books the next call 0.2 to 0.7 seconds later. With a fall of 10 or
// 11 seconds, roughly 23 pieces are in the air once the flow is steady.
void GameWinState::addConfetti() {
    // Ends the chain: a call already booked when the flag drops makes no piece and books no
    // successor.
    if (!confettiIsHappening) return;
    const bool kindB = plat::Random::next() > 0.4;
    // The first kind plays at a whole rate from 6 to 10, the other from 3 to 11, so neighbouring
    // pieces don't flutter in step.
    const double fps = kindB ? static_cast<int>(plat::Random::next() * 5) + 6 : static_cast<int>(plat::Random::next() * 9) + 3;
    auto piece = loopingClip(kindB ? "confetti_b" : "confetti_a", fps, 0, -10);
    piece->x = static_cast<float>(static_cast<int>(plat::Random::next() * 320));
    const double c = plat::Random::next();
    // About 40% of the pieces are red, 30% green and 30% blue; a draw of 0.5 gives green.
    piece->color = c > 0.6 ? 0xFF0000 : c > 0.3 ? 0x00FF00 : 0x0000FF;
    piece->setAlpha(0.65f);
    addChild(piece);
    confetti.push_back(piece);
    const double fall = static_cast<int>(plat::Random::next() * 2) + 10;
    // A weak pointer, so that the callback of the piece's own tween does not keep it alive.
    std::weak_ptr<plat::MovieClip> weak = piece;
    plat::Tweener::to(piece, fall, {{plat::Prop::Y, 500.0 + 2.0 * adj()}})
        ->ease(plat::Ease::Linear)
        .onComplete(whileShown([this, weak] {
            if (auto p = weak.lock()) recycle(p);
        }));
    plat::Tweener::timer(plat::Random::next() * 0.5 + 0.2)->onComplete(whileShown([this] { addConfetti(); }));
}

// Undoes everything addConfetti() set up: tween, scheduler, display list, then the vector. The
// argument must not be an element of confetti itself, because std::erase shifts the elements while
// still comparing against it; both callers pass a reference held elsewhere.
void GameWinState::recycle(const std::shared_ptr<plat::MovieClip>& piece) {
    plat::Tweener::stop(piece.get());
    clips().remove(piece.get());
    piece->removeFromParent(true);
    std::erase(confetti, piece);
}

void GameWinState::destroyAllConfetti() {
    confettiIsHappening = false;
    // Walks a copy, since recycle() erases from confetti and would invalidate the loop's
    // iterators.
    for (const auto& piece : std::vector(confetti)) recycle(piece);
}

// The clips go off the scheduler while the screen still holds them; the base exit() knows nothing
// of them.
void GameWinState::exit() {
    destroyAllConfetti();
    if (fakeQuillsh) clips().remove(fakeQuillsh.get());
    GameEndState::exit();
}

void GameWinState::endGame() {
    // exit() can release the last outside reference to this screen, yet newXp and isLevelingUp are
    // read after it.
    const auto self = shared_from_this();
    exit();
    if (const auto game = Registry::gameState) game->goToPlayHub(newXp, isLevelingUp, false);
}

// ---- The loss ----

GameLostState::GameLostState(int xpGained, bool levelDown, bool levelUp)
    : newXp(xpGained), shouldLevelDown(levelDown), shouldLevelUp(levelUp) {}

void GameLostState::init() {
    Service<HudActivity>::get().becomeInactive();
    // Kept at once rather than when the score shows: a game closed during the dimming keeps its best.
    if (!Registry::rankedGame && Registry::difficulty != C::PLACEMENT && Registry::gameState)
        Registry::gameState->checkAndSaveHighScore();
    // The black stops at 0.75, so the board stays faintly visible beneath.
    cover = addBlackQuad(0);
    plat::Tweener::to(cover, kDimSeconds, {{plat::Prop::Alpha, kDimAlpha}})
        ->onComplete(whileShown([this] { doOtherStuff(); }));
}

// Placement is tested before the ranked flag, so that flag has no say in a placement game. The
// kill report comes 2 seconds after the dimming, or 4 after a ranked loss, which has more to show
// first.
void GameLostState::doOtherStuff() {
    const auto& game = Registry::gameState;
    double reportDelay = 2.0;
    if (Registry::difficulty == C::PLACEMENT) {
        placementCompleteLabel = Picture::frame("placementcompletelabel", 44, 80);
        addChild(placementCompleteLabel);
        const MetaGameObject* record = MetaGameManager::getInstance().getMetaGameInformation();
        // A missing record counts as rank 1 and gets the starting text; a level of 4 reads
        // "Advancing you to rank 4."
        const int level = record ? record->getLevel() : 1;
        advancementReportLabel = addText(40, 230, 250, 100, kAdvancementColor,
                                         level > 1 ? "Advancing you to rank " + std::to_string(level) + "."
                                                   : "Starting you at rank 1.",
                                         true);
    } else if (!Registry::rankedGame) {
        scoreLabel = addText(100, 90, 250, 100, 0xFFFFFF, "Total Points: " + std::to_string(totalPoints()));
        fadeIn(scoreLabel, 1.0);
    } else {
        reportDelay = 4.0;
        failureLabel = Picture::frame("failurelabel", 49, 40);
        addChild(failureLabel);
        fadeIn(failureLabel, 1.0);
        static const std::string* const taunts[] = {&TextConversations::playerLoss1, &TextConversations::playerLoss2,
                                                    &TextConversations::playerLoss3, &TextConversations::playerLoss4,
                                                    &TextConversations::playerLoss5};
        // A draw of 0.5 gives index 2, the third taunt.
        const int k = std::clamp(static_cast<int>(plat::Random::next() * 5), 0, 4);
        quoteText = addText(23, 231, 270, 100, C::textArgoColor, *taunts[k], true);
        // Hidden at once, then faded in together with Argo after the 0.2 second pause, so both are
        // complete at 1.2 seconds.
        quoteText->setAlpha(0);
        plat::Tweener::timer(0.2)->onComplete(whileShown([this] {
            fakeArgo = loopingClip("argofire", 8, 100, 110);
            addChild(fakeArgo);
            fadeIn(fakeArgo, 1.0);
            plat::Tweener::to(quoteText, 1.0, {{plat::Prop::Alpha, 1.0}});
        }));
        const int goal = game ? game->currentGameScoreGoal : 0;
        scoreLabel = addText(120, 90, 250, 100, 0xFFFFFF,
                             "Score: " + std::to_string(totalPoints()) + " / " + std::to_string(goal));
        fadeIn(scoreLabel, 1.0);
    }
    if (Registry::difficulty != C::PLACEMENT) {
        retryButton = Button::make(Picture::frame("hud_playagain"), [this] { retry(); }, Button::Kind::Forward, 160, 402);
        addChild(retryButton);
    }
    exitButton = Button::make(Picture::frame("hud_backtohub"), [this] { exitGame(); }, Button::Kind::Back, 28, 395);
    addChild(exitButton);
    plat::Tweener::timer(reportDelay)->onComplete(whileShown([this] {
        killReport = std::make_shared<PointReportState>();
        killReport->y = 7;
        addChild(killReport);
    }));
}

void GameLostState::exit() {
    // Argo exists only after a ranked loss, and only once the short pause before him has passed.
    if (fakeArgo) clips().remove(fakeArgo.get());
    GameEndState::exit();
}

void GameLostState::retry() {
    const auto self = shared_from_this();
    // The screen takes itself off before restart() tears the game down and sets it up again.
    exit();
    if (const auto game = Registry::gameState) game->restart();
}

void GameLostState::exitGame() {
    const auto self = shared_from_this();
    exit();
    KeltoProgressManager::getInstance().wipeProgress();
    const auto game = Registry::gameState;
    if (!game) return;
    // The hub takes the rise before the fall, the reverse of this screen's constructor; both are
    // bool, so the compiler would not notice a swap.
    if (Registry::rankedGame) game->goToPlayHub(newXp, shouldLevelUp, shouldLevelDown);
    else game->goToCustomHub();
}

// ---- The story's loss ----

void StoryLostState::init() {
    Service<HudActivity>::get().becomeInactive();
    cover = std::make_shared<plat::Quad>(stage::kWidth, stage::height(), kGrey);
    cover->setAlpha(0);
    addChild(cover);
    cover->onTouchBegan([this] { endGame(); });
    plat::Tweener::to(cover, 2.0, {{plat::Prop::Alpha, 1.0}})->onComplete(whileShown([this] {
        victoryLabel = Picture::frame("failurelabel", 30, 50);
        addChild(victoryLabel);
        fadeIn(victoryLabel, 2.0);
        plat::Tweener::timer(2.0)->onComplete(whileShown([this] {
            endGameButton = addText(60, 450, 200, 60, kContinueColor, kTapToContinue);
            endGameButton->onTouchBegan([this] { endGame(); });
        }));
    }));
    // A still picture rather than a clip: nothing goes on the scheduler, so this screen needs no
    // exit() of its own.
    fakeQuillsh = Picture::frame("Quillshstaff01", 190, 130);
    addChild(fakeQuillsh);
    quillshText = addText(40, 150, 150, 200, 0x000000, chooseEndGameText(plat::Random::next));
}

// Draws of 0.4 and then 0.65 give index 6, the warning about running out of Barrier.
std::string StoryLostState::chooseEndGameText(const std::function<double()>& random) {
    return pickLine(random, "Gnarled Visor!",
                    "After we lost your mother, I swore I wouldn't let anything happen to you.",
                    {"I'll see you back at the castle.", "Oh, Kelto. Well, you tried.",
                     "I'm sorry, Kelto. I'll see you back at the castle.",
                     "Don't worry, Kelto. I'm sure your father will still get you those Sugar treats anyway.",
                     "You did well. We can try again later.",
                     "Remember to study! Please don't forget to read that manual I gave you.",
                     "You must be careful to not run out of Barrier!",
                     "When your Barrier is gone, I have no choice but to warp you out.",
                     "I appreciate the effort. We can try again later.", "Oh, Kelto..."});
}

void StoryLostState::endGame() {
    // Keeps the screen alive past exit(), as the tap may come from a handler held by one of its
    // own children.
    const auto self = shared_from_this();
    SoundManager::stopMusic();
    exit();
    if (const auto game = Registry::gameState) game->goToTitle();
}

} // namespace kelto
