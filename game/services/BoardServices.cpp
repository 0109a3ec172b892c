/*
 * Supplies the noGame answers of HudBarrier and MoveTiming from one shared object, which ignores
 * hp updates and reports animation mode as on.
 */
#include "services/HudBarrier.h"
#include "services/MoveTiming.h"
#include "services/Service.h"

namespace kelto {

namespace {

struct NoBoardGame final : HudBarrier, MoveTiming {
    void updateHp() override {}
    bool animationMode() const override { return true; }
};

NoBoardGame& noBoardGame() {
    static NoBoardGame none;
    return none;
}

} // namespace

HudBarrier& HudBarrier::noGame() { return noBoardGame(); }
MoveTiming& MoveTiming::noGame() { return noBoardGame(); }

} // namespace kelto
