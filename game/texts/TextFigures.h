#pragma once
#include <span>
#include <string>
#include <string_view>

namespace kelto {

/// A rule figure that a text may quote, by the name of its Configuration constant.
struct TextFigure {
    std::string_view name;
    int value;
};

/// Fills the figures into the game's texts, so that a text that quotes a cooldown, a range or a
/// barrier count always says what the rules use. A text names a figure as "{name}", name being the
/// Configuration constant, e.g. "{CooldownSnowball}".
class TextFigures {
public:
    TextFigures() = delete;

    /// Every figure a text may quote.
    static std::span<const TextFigure> all();

    /// The figure of that name, or nullptr.
    static const TextFigure* find(std::string_view name);

    /// The text with every "{name}" of a known figure replaced by its value. A brace pair that
    /// names no figure is left as it stands (the text tests reject any that remain).
    static std::string fill(std::string_view text);
};

} // namespace kelto
