#pragma once
// The screens' one kind of control: a picture or a text that acts when a
// touch begins on it, with the sound its kind calls for.
#include <functional>
#include <memory>
#include <string>

#include "plat/Display.h"
#include "sound/SoundEffect.h"

namespace kelto {

/// A face (picture or text) that runs its action on the began phase of a touch on itself. Forward
/// controls play "Click" and back controls "backButtonPress" before the action; silent ones play
/// nothing (their action plays what it needs). A button that is not listening ignores touches; a
/// hidden one is not hit at all.
class Button : public plat::Sprite {
public:
    enum class Kind { Forward, Back, Silent };

    static constexpr const char* kForwardSound = SoundEffect::HUDCLICK;
    static constexpr const char* kBackSound = SoundEffect::BACK;

    Button(plat::DisplayObjectPtr face, std::function<void()> action, Kind kind = Kind::Forward);
    static std::shared_ptr<Button> make(plat::DisplayObjectPtr face, std::function<void()> action,
                                        Kind kind = Kind::Forward, float x = 0, float y = 0);
    /// One row of bitmap-font text at size 19 in a box boxWidth wide at (x, y), centred in it or
    /// left-aligned, that takes touches over the text's own width and row.
    static std::shared_ptr<Button> makeText(const std::string& text, uint32_t color, bool centred, float x, float y,
                                            float boxWidth, std::function<void()> action, Kind kind = Kind::Forward);

    /// Whether a touch on it acts.
    void setListening(bool on) { listening_ = on; }
    bool listening() const { return listening_; }
    /// Shown and listening, or hidden and deaf.
    void setShown(bool on);

    /// An invisible w x h area at (left, top) of the button that takes touches too (text faces have gaps
    /// between their glyphs).
    void setHitArea(float left, float top, float w, float h);

    const plat::DisplayObjectPtr& face() const { return face_; }
    Kind kind() const { return kind_; }
    /// Plays the sound and runs the action, as a touch beginning on it does.
    void press();

private:
    plat::DisplayObjectPtr face_;
    std::shared_ptr<plat::Quad> hitArea_;
    std::function<void()> action_;
    Kind kind_;
    bool listening_ = true;
};

} // namespace kelto
