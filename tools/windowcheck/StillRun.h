#pragma once
// The window check's still run: the CPU the game takes on a screen where
// nothing moves, under its own main loop.
#include <string>

#include "Window.h"

namespace windowcheck {

/// Brings the game to the still screen ("title", "hub" or "level"), lets its main loop run five
/// seconds and then `seconds` more, and prints the process's CPU time per wall second over the latter.
void stillRun(WindowCheck& w, const std::string& screen, double seconds);

} // namespace windowcheck
