/*
 * Maps a speaker code to a picture frame and a resting x, and moves the matching sprite in and out
 * along x with tweens. A portrait is built hidden at kRestX; slideIn turns it on through Activate
 * and tweens it to its place, and becomeInactive tweens it back to kRestX without hiding it. The
 * active flag changes at once, while the picture still needs kSlideSeconds to arrive.
 */
#include "hud/Portrait.h"

#include "config/Configuration.h"
#include "plat/Tween.h"
#include "texts/TextConversations.h"
#include "ui/Picture.h"

namespace kelto {

using C = Configuration;
using TC = TextConversations;

std::string Portrait::frameOf(int speaker) {
    switch (speaker) {
    case TC::KING: return "portrait_king";
    case TC::CHAUNKO: return "portrait_chaunko";
    case TC::KELTO:   // the hero has no portrait of his own; his stays off the stage
    case TC::QUILLSH: return "portrait_quillsh";
    case TC::ARGO: return "portrait_argo";
    case TC::FOXY: return "portrait_foxy";
    case TC::CURSEKID: return "portrait_cursekid";
    case TC::BRUTE: return "portrait_brute";
    case TC::VARGAS: return "portrait_vargas";
    case TC::GWENNY: return "portrait_gwenny";
    case TC::TRICKSTER: return "portrait_trickster";
    case TC::JESTER: return "portrait_jester";
    default: return {};
    }
}

float Portrait::restingXOf(int speaker) {
    switch (speaker) {
    case TC::KING: return C::KingPortraitX;
    case TC::CHAUNKO: return C::VargasPortraitX;
    case TC::KELTO: return C::KeltoPortraitX;
    case TC::QUILLSH: return C::QuillshPortraitX;
    case TC::ARGO: return C::ArgoPortraitX;
    case TC::FOXY: return C::FoxyPortraitX;
    case TC::CURSEKID: return C::CurseKidPortraitX;
    case TC::BRUTE: return C::BrutePortraitX;
    case TC::VARGAS: return C::VargasPortraitX;
    case TC::GWENNY: return C::GwennyPortraitX;
    case TC::TRICKSTER: return C::TricksterPortraitX;
    case TC::JESTER: return C::JesterPortraitX;
    default: return C::ArgoPortraitX;
    }
}

// The frame is looked up here, the resting x not before slideIn. A positive adjustment moves the
// portrait down from kTopY: 10 gives y = -18 + 10 = -8.
Portrait::Portrait(int id, int adjustment) : characterID(id), bitmap(Picture::frame(frameOf(id))) {
    addChild(bitmap);
    x = kRestX;
    y = kTopY + static_cast<float>(adjustment);
    visible = false;
}

void Portrait::Activate() {
    active = true;
    visible = true;
}

// shared_from_this needs a portrait that a shared_ptr already owns, so neither this nor slideIn
// may be called from a constructor. isActive answers false from here on, even while the picture is
// still sliding out.
void Portrait::becomeInactive() {
    active = false;
    plat::Tweener::to(std::static_pointer_cast<plat::DisplayObject>(shared_from_this()), kSlideSeconds,
                      {{plat::Prop::X, kRestX}});
}

void Portrait::slideIn() {
    Activate();
    // A tween of the same property replaces a slide-out still under way, so the portrait turns back.
    plat::Tweener::to(std::static_pointer_cast<plat::DisplayObject>(shared_from_this()), kSlideSeconds,
                      {{plat::Prop::X, restingXOf(characterID)}});
}

} // namespace kelto
