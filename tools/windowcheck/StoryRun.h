#pragma once
// The window check's story run: from the intro on the screen to the title
// after the credits, played by mouse clicks in the real window.
#include "Window.h"

namespace windowcheck {

/// Plays the story from its running intro, writing and checking each of its moments.
void storyRun(WindowCheck& w);

} // namespace windowcheck
