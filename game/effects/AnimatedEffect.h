#pragma once
// A board object that plays one clip once and then leaves the level.
#include <memory>

#include "world/AnimatedObject.h"

namespace kelto {

/// A one-shot effect around one clip: when the clip has played through, the effect removes itself
/// from the running level.
class AnimatedEffect : public AnimatedObject {
public:
    explicit AnimatedEffect(std::shared_ptr<plat::MovieClip> clip);
    explicit AnimatedEffect(plat::RestoreTag tag) : AnimatedObject(tag) {}
    ~AnimatedEffect() override;
    PLAT_SERIAL_CLASS(AnimatedEffect);

private:
    std::weak_ptr<plat::MovieClip> clip_;
    int listener_ = 0;
};

} // namespace kelto
