#pragma once
// The help overlay: the interactive tutorial (from the title only), the manual,
// two web pages and a return.
#include <memory>

#include "states/State.h"

namespace plat { class Image; class Quad; }

namespace kelto {

class Button;
class KeltoTextField;

/// The help overlay over the title or the in-game menu.
class HelpState : public State {
public:
    /// From the title it offers the tutorial and is stacked as the current screen; from the menu it
    /// is laid on the root and the menu stays current.
    explicit HelpState(bool fromTitle = true);
    bool shouldCaptureProgressInState() const override { return false; }

    void playTutorial();
    void readWebManual();
    void visitForums();
    void watchVideo();
    void returnToGame();
    /// Takes the overlay off the root; over the title, the title is the current screen again.
    void exit();

    bool fromTitle;
    std::shared_ptr<plat::Quad> blackQuad;
    std::shared_ptr<plat::Image> bgBitmap;
    std::shared_ptr<plat::Image> titleImage;
    std::shared_ptr<Button> playTutorialButton;
    std::shared_ptr<Button> readManualButton;
    std::shared_ptr<Button> visitForumsButton;
    std::shared_ptr<Button> watchVideoButton;
    std::shared_ptr<Button> returnToGameButton;
    std::shared_ptr<KeltoTextField> playTutorialText;
    std::shared_ptr<KeltoTextField> readManualText;
    std::shared_ptr<KeltoTextField> visitForumsText;
    std::shared_ptr<KeltoTextField> watchVideoText;

private:
    /// The screen that was current when the overlay opened over the title.
    std::weak_ptr<State> below_;
};

} // namespace kelto
