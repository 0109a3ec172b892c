#pragma once
// The loader: it shows the loading picture while the game side starts, and
// owns the application's answer to suspension. On a deactivate it has the
// game mute and save, stops the game's drawing and covers the screen with a
// tap-to-continue overlay; a tap resumes; ten minutes without one exits.
#include <memory>

#include "plat/Display.h"
#include "plat/Events.h"
#include "plat/Timers.h"
#include "shell/Startup.h"

namespace kelto {

/// The loader side of the application and of the suspend handshake.
class Main {
public:
    static constexpr int durationKillTimer = 600000;
    static constexpr int durationLoadingText = 6500;

    Main();
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    plat::EventDispatcher eventDispatcher;
    plat::EventDispatcher* gameDispatcher = nullptr;
    plat::MsTimer killTimer;
    bool beenStarted = false;

    /// The loader's start: listeners, the timers and the background loads.
    void start();

    void onDeactivate();
    void onReactivate();
    void onCompleteSave(plat::ResponseEvent& reply);
    void onClickButton(plat::Event& event);
    void killApp();

    bool overlayShown() const { return goButton_ != nullptr; }
    bool loadingShown() const;
    Startup& startup() { return startup_; }

private:
    void onLoadingLoaded(const std::shared_ptr<plat::Bitmap>& bmp);
    void onTapLoaded(const std::shared_ptr<plat::Bitmap>& bmp);
    void onCompleteHandler();
    void removeLoading();
    void showOverlay();

    Startup startup_;
    plat::MsTimer gameMovieTimer_;
    plat::MsTimer loadingTimer_;
    bool loadingRemoved_ = false;
    std::shared_ptr<plat::Image> loadingText_;
    std::shared_ptr<plat::Texture> tapToContinue_;
    std::shared_ptr<plat::Sprite> goButton_;
    int runtimeListeners_[2] = {0, 0};
    // Set while this loader lives, so the deferred loads never call into a dead one.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace kelto
