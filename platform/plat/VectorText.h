#pragma once
// Plain text fields in a TrueType font (SDL2_ttf), beside the bitmap fonts:
// a fixed box whose text wraps at the box width and is cut at its height.
#include <cstdint>
#include <memory>
#include <string>

#include "plat/Display.h"

namespace plat {

/// A box of text drawn with a vector font at one point size. Its position is
/// the box's top-left corner and the box is its size for bounds and touches,
/// whatever the text. The glyphs are drawn white once per text and tinted by
/// the colour, so a colour change costs no new drawing. A font that cannot be
/// opened draws nothing (traced once per file and size).
class VectorText : public DisplayObject {
public:
    VectorText(std::string fontPath, float width, float height, int size, uint32_t rgb = 0xFFFFFF);
    ~VectorText() override;

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    void setColor(uint32_t rgb) { color_ = rgb & 0xFFFFFF; }
    uint32_t color() const { return color_; }
    int fontSize() const { return size_; }
    const std::string& fontPath() const { return fontPath_; }
    bool bold() const { return false; }

    /// Rows the current text takes in the box width (0 for no text or no font).
    int rowCount() const;

    float width() const override { return w_; }
    float height() const override { return h_; }
    void setWidth(float w) override;
    void setHeight(float h) override;
    Rect localBounds() const override { return Rect{0, 0, w_, h_}; }
    void render(RenderContext& ctx, const Matrix& m, float alpha) const override;

    /// Closes every opened font (the runtime's shutdown does).
    static void releaseFonts();

private:
    void prepare() const;

    std::string fontPath_;
    float w_, h_;
    int size_;
    uint32_t color_;
    std::string text_;
    mutable bool dirty_ = true;
    mutable TexturePtr glyphs_;   // the drawn text, at most the box high
    mutable int rows_ = 0;
};

} // namespace plat
