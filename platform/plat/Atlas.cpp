/*
 * Builds a map of named sub-textures from one page picture and its XML description. The
 * constructor does all the parsing and checking and throws on the first bad entry, so an atlas
 * that exists is complete. After that the lookups only read the map, whose name order lets a
 * prefix search walk one contiguous run. A missing name or prefix gives nullptr or an empty list
 * instead of an error.
 */
#include "plat/Atlas.h"

#include "plat/Assets.h"
#include "plat/XmlRead.h"

namespace plat {

TextureAtlas::TextureAtlas(TexturePtr page, const std::string& xmlText, const std::string& source)
    : page_(std::move(page)) {
    // Checked first because the bounds test below reads the page's size.
    if (!page_) throw AssetError(source + ": the atlas has no page picture");
    pugi::xml_document doc;
    xml::load(doc, xmlText, source);
    const pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) throw AssetError(source + ": no <TextureAtlas> element");
    imagePath_ = root.attribute("imagePath").value();

    // Counts from 1 and serves only to point at an entry that has no name to report.
    int index = 0;
    for (const pugi::xml_node sub : root.children("SubTexture")) {
        ++index;
        const std::string name = sub.attribute("name").value();
        if (name.empty()) throw AssetError(source + ": SubTexture #" + std::to_string(index) + " has no name");
        const std::string what = "frame \"" + name + "\"";
        Rect region{xml::number(sub, "x", source, what), xml::number(sub, "y", source, what),
                    xml::number(sub, "width", source, what), xml::number(sub, "height", source, what)};
        // Touching the page edge is allowed: on a page 100 wide, x=50 with width=50 gives 100 and
        // passes, x=51 is refused.
        if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
            region.x + region.width > page_->width() || region.y + region.height > page_->height())
            throw AssetError(source + ": " + what + " lies outside the " + std::to_string(int(page_->width())) +
                             "x" + std::to_string(int(page_->height())) + " page");
        std::optional<Rect> frame;
        // One of the four attributes is enough to make a frame; the others fall back to offset 0
        // and the region's own size. Without any, frame stays empty and the texture is untrimmed.
        if (sub.attribute("frameWidth") || sub.attribute("frameHeight") || sub.attribute("frameX") ||
            sub.attribute("frameY")) {
            // For a 50x50 region with frameX=-2, frameY=-3 and a 54x56 frame, the pixels sit 2
            // from the left and 3 from the top, leaving margins of 2 and 3 on the far sides.
            frame = Rect{xml::number(sub, "frameX", source, what, 0.0f), xml::number(sub, "frameY", source, what, 0.0f),
                         xml::number(sub, "frameWidth", source, what, region.width),
                         xml::number(sub, "frameHeight", source, what, region.height)};
            if (frame->width < 0 || frame->height < 0)
                throw AssetError(source + ": " + what + " has a negative frame size");
        }
        // emplace() leaves an existing entry alone and returns false in second, which is how a
        // repeated name is noticed.
        if (!frames_.emplace(name, Texture::region(page_, region, frame)).second)
            throw AssetError(source + ": " + what + " appears twice");
    }
}

TexturePtr TextureAtlas::getTexture(const std::string& name) const {
    const auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second;
}

std::vector<TexturePtr> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<TexturePtr> out;
    // lower_bound() finds the first name not less than prefix, and names sharing a prefix are
    // neighbours in the sorted map, so the walk can stop at the first mismatch. An empty prefix
    // matches every name.
    for (auto it = frames_.lower_bound(prefix); it != frames_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> out;
    // Same walk as getTextures(), so for one prefix the two lists match index by index.
    for (auto it = frames_.lower_bound(prefix); it != frames_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

} // namespace plat
