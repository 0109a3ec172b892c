#pragma once
// A speaker's portrait, which slides in from the right edge of the stage when
// the speaker talks and slides back out when another takes over.
#include <memory>
#include <string>

#include "plat/Display.h"

namespace kelto {

/// One speaker's portrait on the HUD, resting off the right edge until it is slid in.
class Portrait : public plat::Sprite {
public:
    static constexpr double kSlideSeconds = 1.5;
    static constexpr float kRestX = 320;
    static constexpr float kTopY = -18;

    /// The portrait of speaker code characterID (0 to 11), hidden and inactive off the right edge.
    Portrait(int characterID, int adjustment);

    /// Active and shown.
    void Activate();
    /// Inactive; slides off to the right edge (it stays shown).
    void becomeInactive();
    /// Active, shown, and sliding to its resting place for the speaker.
    void slideIn();
    bool isActive() const { return active; }
    int getCharacterID() const { return characterID; }

    /// The portrait frame of a speaker code; empty for codes without one.
    static std::string frameOf(int speaker);
    /// Where a speaker's portrait rests when in: 184 for codes without a place of their own.
    static float restingXOf(int speaker);

    int characterID;
    std::shared_ptr<plat::Image> bitmap;
    bool active = false;
};

} // namespace kelto
