#pragma once
// The about page: who made the game, the manual, three web pages, the full
// credits and back to the title.
#include <array>
#include <memory>
#include <string>

#include "states/State.h"

namespace plat { class Quad; }

namespace kelto {

class Button;

/// The about page, opened by the maker's logo on the title.
class VantorelState : public State {
public:
    static constexpr uint32_t kLinkColor = 0x66AAFF;
    static constexpr double kCreditsFade = 2.0;

    VantorelState();
    bool shouldCaptureProgressInState() const override { return false; }

    void vantorelSiteButtonPressed();
    void vantorelForumsButtonPressed();
    void keltoManualButtonPressed();
    void designPhilosophyButtonPressed();
    void fullCreditsButtonPressed();
    void backButtonPressed();
    void goToCreditsState();

    /// The four link lines, top to bottom.
    std::array<std::shared_ptr<Button>, 4> links;
    std::shared_ptr<Button> fullCreditsButton;
    std::shared_ptr<Button> backButton;
    /// The cover that fades in before the credits; none before.
    std::shared_ptr<plat::Quad> cover;
};

} // namespace kelto
