/*
 * Draws a fixed box of text by replacing a single glyph sprite whenever the text or colour
 * changes. Drawing and the two measuring helpers all read the font shared through TerrainFactory,
 * so load it first: without it the box stays blank and the measurements report 0 or false.
 */
#include "text/KeltoTextField.h"

#include <limits>
#include <vector>

#include "plat/Font.h"
#include "terrain/TerrainFactory.h"

namespace kelto {

std::shared_ptr<KeltoTextField> KeltoTextField::create(int x, int y, float width, float height, int size,
                                                       uint32_t color) {
    return std::make_shared<KeltoTextField>(x, y, width, height, size, color);
}

KeltoTextField::KeltoTextField(int left, int top, float width, float height, int size, uint32_t color)
    : textWidth_(width), textHeight_(height), textSize_(size), textColor_(color & 0xFFFFFF) {
    // The position comes from the base sprite's fields; the box size is kept separately.
    x = static_cast<float>(left);
    y = static_cast<float>(top);
    drawText();
}

void KeltoTextField::setText(const std::string& text) {
    text_ = text;
    drawText();
}

void KeltoTextField::setColor(uint32_t color) {
    // The mask drops the top byte, so 0xFF102030 is stored as 0x102030.
    textColor_ = color & 0xFFFFFF;
    drawText();
}

int KeltoTextField::rowsFor(const std::string& text, float width, int size) {
    const auto& font = TerrainFactory::bitmapFont;
    if (!font) return 0;
    const auto rows = font->layoutRows(width, std::numeric_limits<float>::max(), text, static_cast<float>(size));
    return static_cast<int>(rows.size());
}

bool KeltoTextField::fits(const std::string& text, float width, float height, int size) {
    const auto& font = TerrainFactory::bitmapFont;
    if (!font) return false;
    const auto s = static_cast<float>(size);
    const std::vector<std::string> shown = font->layoutRows(width, height, text, s);
    // An unlimited height gives the full row count. If the real box yields 3 rows and the
    // unlimited one 4, a row was cut off.
    if (shown.size() != font->layoutRows(width, std::numeric_limits<float>::max(), text, s).size()) return false;
    for (const std::string& row : shown)
        if (font->textWidth(row, s) > width) return false;
    return true;
}

void KeltoTextField::centerAlign() { alignment_ = "center"; }

void KeltoTextField::drawText() {
    // The old glyphs go first, so redrawing does not pile up children.
    if (numChildren() > 0) removeChildAt(0, true);
    std::shared_ptr<plat::Sprite> glyphs;
    if (const auto& font = TerrainFactory::bitmapFont) {
        glyphs = font->createSprite(textWidth_, textHeight_, text_, static_cast<float>(textSize_), textColor_,
                                    alignment_ == "center" ? plat::HAlign::Center : plat::HAlign::Left,
                                    plat::VAlign::Top);
    } else {
        // Text drawn before the font exists (or after it failed to load) shows nothing.
        glyphs = std::make_shared<plat::Sprite>();
    }
    addChildAt(glyphs, 0);
}

} // namespace kelto
