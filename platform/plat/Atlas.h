#pragma once
// Texture atlases: one page picture cut into named frames by an XML description.
//
// The description (written by our asset generator):
//
//   <TextureAtlas imagePath="wallsheet.png">
//     <SubTexture name="floor_cellar_0001" x="0" y="0" width="50" height="50"
//                 frameX="-2" frameY="-3" frameWidth="54" frameHeight="56"/>
//   </TextureAtlas>
//
// x, y, width, height: the frame's pixels on the page. The four frame*
// attributes are optional and describe trimming: the logical picture is
// frameWidth x frameHeight and the stored pixels sit at (-frameX, -frameY)
// inside it. Names are unique; they sort byte-wise, so frame numbers are
// zero-padded by the generator.
#include <map>
#include <string>
#include <vector>

#include "plat/Display.h"

namespace plat {

/// Named frames of one page; prefix lookups come back in ascending byte order of name.
class TextureAtlas {
public:
    /// Throws AssetError naming `source` for malformed XML or a frame that is incomplete,
    /// duplicated or lies outside the page.
    TextureAtlas(TexturePtr page, const std::string& xmlText, const std::string& source = "texture atlas XML");

    /// The frame of exactly this name (case-sensitive), or nullptr.
    TexturePtr getTexture(const std::string& name) const;
    /// Every frame whose name starts with prefix (case-sensitive), sorted by name.
    std::vector<TexturePtr> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    const std::string& imagePath() const { return imagePath_; }
    std::size_t size() const { return frames_.size(); }

private:
    TexturePtr page_;
    std::string imagePath_;
    std::map<std::string, TexturePtr> frames_;
};

} // namespace plat
