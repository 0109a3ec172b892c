#include "effects/AnimatedEffect.h"

#include "core/Registry.h"
#include "levels/Level.h"

namespace kelto {

AnimatedEffect::AnimatedEffect(std::shared_ptr<plat::MovieClip> clip) : AnimatedObject(clip), clip_(clip) {
    if (!clip) return;
    // The clip belongs to the effect, so the listener must not keep the effect alive; it goes with it.
    listener_ = clip->addCompleteListener([this] {
        if (Level* level = Registry::level()) level->remove(this);
    });
}

AnimatedEffect::~AnimatedEffect() {
    if (auto clip = clip_.lock()) clip->removeCompleteListener(listener_);
}

} // namespace kelto
