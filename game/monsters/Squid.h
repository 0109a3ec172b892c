#pragma once
#include "monsters/Monster.h"

namespace kelto {

/// The squid that lives in a water tile and throws back one lander per turn cycle.
class Squid : public Monster {
public:
    using Monster::Monster;
    PLAT_SERIAL_CLASS(Squid);

    /// The throw-back: the first lander of a cycle is bounced back, the second drowns and kills it.
    virtual void bounce(Actor& actor);
    void die() override;
    void upkeep() override;

    /// Not saved: a loaded squid has thrown nobody back yet.
    bool hasBounced = false;
};

} // namespace kelto
