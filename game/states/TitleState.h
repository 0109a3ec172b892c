#pragma once
// The title screen. Stand-in: it reads (or makes) the lifetime record and
// starts the title music; its pictures, menus and the continuing of a saved
// game arrive with the screens work.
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
