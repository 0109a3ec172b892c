#pragma once
#include <memory>

#include "playercharacters/Player.h"

namespace plat { class MovieClip; }

namespace kelto {

/// The hero's clips, made from the character atlas.
struct HeroClips {
    /// "Kelto": the idle loop, its first and sixth frames held longer.
    static std::shared_ptr<plat::MovieClip> makeDefault();
    static std::shared_ptr<plat::MovieClip> makeAbomination();
    static std::shared_ptr<plat::MovieClip> makeFrozen();
    static std::shared_ptr<plat::MovieClip> makeStaffless();
};

/// The hero as the game builds him: the Player with his frozen and staffless looks.
class PrinceKelto : public Player {
public:
    PrinceKelto();
    explicit PrinceKelto(plat::RestoreTag tag) : Player(tag) {}
    PLAT_SERIAL_CLASS(PrinceKelto);

    /// A new hero, listed among the running level's actors.
    static std::shared_ptr<PrinceKelto> create();

    void PostUnserializeInit() override;
};

} // namespace kelto
