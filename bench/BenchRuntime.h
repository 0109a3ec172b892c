#pragma once
// What the benchmarks of the running game share: the generated art and a headless runtime started
// once for the whole run, and one frame of the game's logic as the runtime runs it.

namespace kelto::bench {

/// Loads the generated atlases, starts the headless runtime (silent; the first caller's window size
/// holds for the whole run) and registers the saved classes, once; false when either is missing.
bool headlessGameRuntime(int windowWidth = 320, int windowHeight = 480);

/// One 1/60 s frame of the game's logic as the runtime steps it, without the drawing.
void logicFrame();

}  // namespace kelto::bench
