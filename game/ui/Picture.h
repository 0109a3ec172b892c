#pragma once
// Pictures by name for the screens: atlas frames of the character atlas and
// picture files of the asset library, each an image named after its picture.
#include <memory>
#include <string>

#include "plat/Display.h"

namespace kelto {

/// Makes the images the screens show; all static.
class Picture {
public:
    Picture() = delete;

    /// The character atlas's frame of this name at (x, y); the placeholder picture when the atlas
    /// lacks it, an empty image while no atlas is loaded.
    static std::shared_ptr<plat::Image> frame(const std::string& name, float x = 0, float y = 0);
    /// The picture file at this asset path at (x, y); the placeholder (and a trace line) when it
    /// cannot be read.
    static std::shared_ptr<plat::Image> file(const std::string& path, float x = 0, float y = 0);
    /// The picture file at this asset path as pixels to read taps from; none (and a trace line under
    /// the caller's names) when it cannot be read, so that no tap decodes while the screen still shows.
    static std::shared_ptr<plat::Bitmap> tapMap(const std::string& path, const char* traceClass,
                                                const char* traceMethod);
};

} // namespace kelto
