#include <memory>

#include "ShellFixture.h"
#include "shell/Kelto.h"
#include "plat/Services.h"
#include "shell/Main.h"
#include "states/TitleState.h"

namespace kelto {
namespace {

using testing::ShellFixture;

class LoaderTest : public ShellFixture {
protected:
    void startUp() {
        loader = std::make_unique<Main>();
        loader->start();
        auto& rt = plat::Runtime::get();
        for (int i = 0; i < 30 && !std::dynamic_pointer_cast<TitleState>(Registry::currentState); ++i)
            rt.step(1.0 / 60);
    }
    // Long waits in steps of a minute: the timers fire by elapsed time, and every step draws a
    // software frame, so a step per second would spend seconds drawing.
    static void wait(double seconds) {
        auto& rt = plat::Runtime::get();
        for (; seconds >= 60.0; seconds -= 60.0) rt.step(60.0);
        if (seconds > 0) rt.step(seconds);
    }
    void TearDown() override {
        loader.reset();
        ShellFixture::TearDown();
    }
    std::unique_ptr<Main> loader;
};

TEST_F(LoaderTest, StartsUpHeadlessToTheTitle) {
    startUp();
    auto& rt = plat::Runtime::get();
    ASSERT_NE(Registry::KELTOMAIN, nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<TitleState>(Registry::currentState));
    EXPECT_EQ(Registry::iOSadjustment, 44);
    EXPECT_DOUBLE_EQ(Registry::scale, 1.125);
    EXPECT_FLOAT_EQ(rt.display().stage().stageHeight(), 568.0f);
    EXPECT_TRUE(rt.display().isStarted());
    EXPECT_TRUE(loader->loadingShown());
    wait(6.6);
    EXPECT_FALSE(loader->loadingShown());
}

TEST_F(LoaderTest, ActivationAtLaunchSendsNothingLaterOnesRedraw) {
    int reactivations = 0;
    plat::Runtime::get().stage().addEventListener("keltoReactivate", [&](plat::Event&) { ++reactivations; });
    startUp();
    EXPECT_TRUE(loader->beenStarted);
    EXPECT_EQ(reactivations, 0);
    plat::Runtime::get().simulateActivate();
    EXPECT_EQ(reactivations, 1);
}

TEST_F(LoaderTest, SuspendShowsOneOverlayAndTheTimerCountsFromTheFirst) {
    startUp();
    auto& rt = plat::Runtime::get();
    plat::Audio::clearRecorded();
    rt.simulateDeactivate();
    ASSERT_FALSE(plat::Audio::recorded().empty());
    EXPECT_EQ(plat::Audio::recorded().back().op, "stopMusic");   // muted before the game saves
    EXPECT_TRUE(loader->overlayShown());
    EXPECT_FALSE(rt.display().isStarted());
    EXPECT_TRUE(loader->killTimer.running());
    EXPECT_EQ(loader->gameDispatcher, &Registry::KELTOMAIN->ownedEventDispatcher);

    wait(100.0);
    rt.simulateDeactivate();            // a second deactivation before any tap
    EXPECT_EQ(rt.nativeLayer().numChildren() - (loader->loadingShown() ? 1 : 0), 1);
    EXPECT_NEAR(loader->killTimer.elapsedMs(), 100000.0, 50.0);

    rt.simulateActivate();              // returning shows a frame; the game stays stopped
    EXPECT_FALSE(rt.display().isStarted());
    EXPECT_TRUE(loader->overlayShown());

    wait(500.0 - 1.0);            // 9:59 after the first suspension
    EXPECT_FALSE(rt.exitRequested());
    rt.injectTouch(0, plat::TouchPhase::Began, 160, 284);
    rt.step(1.0 / 60);
    EXPECT_FALSE(loader->overlayShown());
    EXPECT_TRUE(rt.display().isStarted());
    EXPECT_FALSE(loader->killTimer.running());
    EXPECT_EQ(loader->killTimer.elapsedMs(), 0.0);
    ASSERT_FALSE(plat::Audio::recorded().empty());
    EXPECT_EQ(plat::Audio::recorded().back().op, "music");       // the title music comes back
    EXPECT_NE(plat::Audio::recorded().back().path.find("titlescreen.mp3"), std::string::npos);

    rt.injectTouch(0, plat::TouchPhase::Ended, 160, 284);   // the rest of the tap does nothing
    rt.step(1.0 / 60);
    EXPECT_TRUE(rt.display().isStarted());

    rt.simulateDeactivate();            // a new suspension counts a full ten minutes again
    wait(599.0);
    EXPECT_FALSE(rt.exitRequested());
    wait(1.5);
    EXPECT_TRUE(rt.exitRequested());
}

TEST_F(LoaderTest, DeactivateBeforeTheGameExistsDoesNothing) {
    loader = std::make_unique<Main>();
    loader->start();                    // the game side is started on the next step
    plat::Runtime::get().simulateDeactivate();
    EXPECT_FALSE(loader->overlayShown());
    EXPECT_FALSE(loader->killTimer.running());
}

} // namespace
} // namespace kelto
