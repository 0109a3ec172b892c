#pragma once
// The pause screen over the game: it dims slowly under "Game Paused!" and
// closes when a touch ends, not when it begins.
#include <memory>

#include "states/State.h"

namespace plat { class Quad; class VectorText; }

namespace kelto {

/// The pause screen: a slow dimming with "Game Paused!"; lifting the finger closes it.
class PauseState : public State {
public:
    static constexpr double kDimTime = 6.0;
    static constexpr float kDimAlpha = 0.75f;
    static constexpr uint32_t kPressedColor = 0xCB0000;

    PauseState();
    void init() override;
    void screenTouched(plat::Event& event);
    /// Closes the pause and hands the game back.
    void close();

    std::shared_ptr<plat::Quad> fadingQuad;
    std::shared_ptr<plat::VectorText> pauseText;
    std::shared_ptr<plat::VectorText> pauseDirections;
};

} // namespace kelto
