/*
 * Keeps clips in a map by name and puts the chosen one into the sprite, above the shadow's clip if
 * the map has one. Advancing, looping and tinting go through currentClip to that one clip. An
 * object being restored has neither map nor sprite until PostUnserializeInit makes them.
 */
#include "world/KeltoMovieClip.h"

#include "config/Configuration.h"
#include "effects/Shadow.h"
#include "plat/Runtime.h"

namespace kelto {

KeltoMovieClip::KeltoMovieClip(std::shared_ptr<plat::MovieClip> defaultClip)
    : movieClips(ClipMap{}), currentClip("default"), sprite_(std::make_shared<KeltoSortableSprite>()) {
    (*movieClips)["default"] = defaultClip;
    if (defaultClip) sprite_->addChild(defaultClip);
}

KeltoMovieClip::KeltoMovieClip(plat::RestoreTag) {}

KeltoMovieClip::~KeltoMovieClip() = default;

void KeltoMovieClip::addMovieClip(std::shared_ptr<plat::MovieClip> clip, const std::string& name) {
    // A null clip is stored too, and play then treats its name like an unknown one. Replacing the
    // clip on show leaves the old one in the sprite until the next play.
    if (!movieClips) movieClips.emplace();
    if (clip) {
        clip->smoothing = false;
        clip->touchable = false;
    }
    (*movieClips)[name] = std::move(clip);
}

void KeltoMovieClip::play(const std::string& name) {
    if (!movieClips || !sprite_) return;
    auto it = movieClips->find(name);
    if (it == movieClips->end() || !it->second) return;
    std::shared_ptr<plat::MovieClip> shadowClip;
    if (auto s = movieClips->find(Shadow::shadowKey); s != movieClips->end()) shadowClip = s->second;
    // All checks come before this, so a failed play leaves the sprite as it was. The shadow goes
    // in first because later children are drawn on top.
    sprite_->removeChildren(false);
    currentClip = name;
    if (shadowClip) sprite_->addChild(shadowClip);
    sprite_->addChild(it->second);
}

std::shared_ptr<plat::MovieClip> KeltoMovieClip::currentMovieClip() const {
    if (!movieClips) return nullptr;
    auto it = movieClips->find(currentClip);
    return it == movieClips->end() ? nullptr : it->second;
}

void KeltoMovieClip::advanceTime(double seconds) {
    if (auto clip = currentMovieClip()) clip->advanceTime(seconds);
}

void KeltoMovieClip::noLoop() {
    if (auto clip = currentMovieClip()) clip->loop = false;
}

// The tint is set on the clip and not on the sprite, so it does not carry over when another clip
// is played.
void KeltoMovieClip::color() {
    if (auto clip = currentMovieClip()) clip->color = Configuration::clrCooldown;
}

void KeltoMovieClip::uncolor() {
    if (auto clip = currentMovieClip()) clip->color = Configuration::clrOffCooldown;
}

void KeltoMovieClip::hideSprite() {
    if (sprite_) sprite_->visible = false;
}

void KeltoMovieClip::createShadow(std::optional<IntPoint> offset) {
    if (!offset) return;
    if (!movieClips) movieClips.emplace();
    // The shadow's clip is added to the map once; later calls only move it and show it again.
    if (!shadow) {
        shadow = std::make_shared<Shadow>(ShadowType::Large, *offset);
        shadow->addShadow(*movieClips);
    }
    shadow->setShadowPosition(*offset, *movieClips);
    shadow->playShadow(&*movieClips, sprite_.get());
}

void KeltoMovieClip::cleanUp() {
    // Leaving the scheduler first keeps it from advancing clips that are disposed below.
    plat::Runtime::get().display().scheduler().remove(this);
    if (!movieClips) return;
    for (auto& [name, clip] : *movieClips)
        if (clip) clip->dispose();
}

// currentClip is left alone, so after a restore it still holds the saved name.
void KeltoMovieClip::Initialization(std::shared_ptr<plat::MovieClip> clip) {
    movieClips = ClipMap{};
    (*movieClips)["default"] = clip;
    if (!sprite_) sprite_ = std::make_shared<KeltoSortableSprite>();
    if (clip) sprite_->addChild(clip);
}

void KeltoMovieClip::registerSerialMembers(plat::SerialMembers& members) { members.add("currentClip", currentClip); }

void KeltoMovieClip::PostUnserializeInit() {
    sprite_ = std::make_shared<KeltoSortableSprite>();
    movieClips = ClipMap{};
    // With the old shadow kept, createShadow would skip addShadow and the new map would have no
    // shadow clip.
    shadow.reset();
}

} // namespace kelto
