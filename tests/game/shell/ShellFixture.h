/*
 * Gives each test derived from ShellFixture its own headless runtime, in-memory storage, recording
 * audio backend and reset registry, and clears them away afterwards. The runtime is a singleton,
 * so a subclass that overrides SetUp or TearDown calls the base version first in SetUp and last in
 * TearDown, while its own objects can still use that runtime.
 */
#pragma once
// A headless runtime and a clean registry for the shell's tests.
#include <gtest/gtest.h>

#include "core/Registry.h"
#include "plat/Assets.h"
#include "plat/Audio.h"
#include "plat/Runtime.h"
#include "plat/Storage.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "terrain/TerrainFactory.h"

namespace kelto::testing {

class ShellFixture : public ::testing::Test {
protected:
    /// A headless runtime of this fixture's screen size, in place of any one running.
    void startRuntime() {
        auto& rt = plat::Runtime::get();
        if (rt.initialized()) rt.shutdown();
        plat::RuntimeConfig cfg;
        cfg.windowWidth = width();
        cfg.windowHeight = height();
        cfg.headless = true;
        cfg.realAudio = false;
        ASSERT_TRUE(rt.init(cfg));
    }

    void SetUp() override {
        startRuntime();
        // The ASSERT in startRuntime returns only from that helper, so a failed init has to be
        // caught here before the rest of the setup goes on.
        if (HasFatalFailure()) return;
        plat::Assets::setRoot(KELTO_DATA_DIR);
        plat::LocalStore::setBackend(plat::makeMemoryStoreBackend());
        plat::Audio::setBackend(plat::Audio::makeRecorder());
        plat::Audio::clearRecorded();
        plat::Tweener::reset();
        Registry::resetAll();
    }
    void TearDown() override {
        Registry::resetAll();
        TerrainFactory::releaseAll();
        plat::Tweener::reset();
        plat::Runtime::get().display().stage().removeChildren(true);
        plat::Runtime::get().nativeLayer().removeChildren(true);
        plat::Runtime::get().shutdown();
    }
    virtual int width() const { return 360; }
    virtual int height() const { return 640; }
};

} // namespace kelto::testing
