#pragma once
// The title screen. Stand-in: a plain title picture; reading the lifetime
// record, the title music and the menus arrive with the screens work.
#include "states/State.h"

namespace kelto {

/// The first screen the player sees.
class TitleState : public State {
public:
    TitleState();
    void init() override;
    bool shouldCaptureProgressInState() const override { return false; }
};

} // namespace kelto
