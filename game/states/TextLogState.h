#pragma once
// The text log over the game: every dialogue line and system message of the
// running game, oldest first; a tap closes it.
#include <memory>

#include "states/State.h"

namespace plat { class Quad; }

namespace kelto {

class KeltoTextField;

/// The text log overlay.
class TextLogState : public State {
public:
    static constexpr int kTextSize = 14;

    /// Makes the HUD inactive and shows the log over a dark background.
    void init() override;
    void fillTextLog();
    /// Closes the log and hands the game back.
    void exit();

    std::shared_ptr<KeltoTextField> textField;
    std::shared_ptr<plat::Quad> bgBitmap;
};

} // namespace kelto
