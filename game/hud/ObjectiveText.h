#pragma once
// The objective banner: a line of goal text with its shadow on a dim
// rectangle that fades in over the board after a delay, stays six seconds and
// sinks away.
#include <memory>
#include <string>

#include "plat/Display.h"
#include "plat/Tween.h"

namespace kelto {

class KeltoTextField;

/// A banner that names the level's objective; it takes no touches and disposes itself when gone.
class ObjectiveText : public plat::Sprite {
public:
    static constexpr double kInSeconds = 0.5;
    static constexpr double kShownSeconds = 6.0;
    static constexpr double kOutSeconds = 1.0;

    /// Makes text the current objective at once; call play() once it is on the HUD.
    explicit ObjectiveText(std::string text, double delay = 0, int adjustment = 0);
    ~ObjectiveText() override;
    /// A disposed banner neither appears nor leaves.
    void dispose() override;
    /// Times appear after the delay and disappear six seconds later, when there is a text.
    void play();
    void appear();
    void disappear();

    std::string text;
    double theDelay;
    std::shared_ptr<plat::Quad> quad;
    std::shared_ptr<KeltoTextField> textField;
    std::shared_ptr<KeltoTextField> shadowText;

private:
    int adjustment_;
    plat::TweenPtr appearTimer_;
    plat::TweenPtr disappearTimer_;
};

} // namespace kelto
