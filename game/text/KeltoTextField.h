#pragma once
// The game's one text widget: a fixed box of text in the shared bitmap font.
#include <cstdint>
#include <memory>
#include <string>

#include "plat/Display.h"

namespace kelto {

/// A box of text drawn with the game's bitmap font. Its position is the box's
/// top-left corner; it always holds exactly one child, the glyph sprite of its
/// last drawing, which every setText and setColor rebuilds.
class KeltoTextField : public plat::Sprite {
public:
    static constexpr int kDefaultSize = 19;

    static std::shared_ptr<KeltoTextField> create(int x, int y, float width, float height, int size = kDefaultSize,
                                                  uint32_t color = 0x000000);
    KeltoTextField(int left, int top, float width, float height, int size = kDefaultSize, uint32_t color = 0x000000);

    void setText(const std::string& text);
    void setColor(uint32_t color);
    /// Centres the text from the next redraw on; the current drawing stays.
    void centerAlign();
    void drawText();

    /// Rows text needs at size in a box width wide, however tall the box (the
    /// widget's own layout); 0 while there is no font.
    static int rowsFor(const std::string& text, float width, int size = kDefaultSize);
    /// Whether a width x height box at size shows all of text: no row falls below
    /// the box and none is wider than it. False while there is no font.
    static bool fits(const std::string& text, float width, float height, int size = kDefaultSize);

    float textWidth() const { return textWidth_; }
    float textHeight() const { return textHeight_; }
    int textSize() const { return textSize_; }
    uint32_t textColor() const { return textColor_; }
    const std::string& text() const { return text_; }
    const std::string& alignment() const { return alignment_; }

private:
    float textWidth_;
    float textHeight_;
    int textSize_;
    uint32_t textColor_;
    std::string text_;
    std::string alignment_ = "left";
};

} // namespace kelto
