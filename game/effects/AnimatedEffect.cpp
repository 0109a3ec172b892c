#include "effects/AnimatedEffect.h"

#include "core/Registry.h"
#include "levels/Level.h"

namespace kelto {

AnimatedEffect::AnimatedEffect(std::shared_ptr<plat::MovieClip> clip) : AnimatedObject(clip) {
    if (!clip) return;
    // The clip belongs to the effect, so the listener must not keep the effect alive.
    clip->addCompleteListener([this] {
        if (Level* level = Registry::level()) level->remove(this);
    });
}

} // namespace kelto
