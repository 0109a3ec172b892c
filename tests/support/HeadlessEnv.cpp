// Every test binary runs headless: SDL's dummy video and audio drivers unless
// the caller chose others. Set before main so that no test can open a real
// window or sound device by accident, however the binary is started.
#include <cstdlib>

namespace {
struct HeadlessEnv {
    HeadlessEnv() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
} const headlessEnv;
} // namespace
