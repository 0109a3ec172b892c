#pragma once
// Picture files outside the atlases: colour maps, loader, HUD panels, story.
#include <string>

namespace keltotools {

void writeColorMaps(const std::string& root);
void writeLoaderPictures(const std::string& root);
void writeHudPictures(const std::string& root);
void writeStoryPictures(const std::string& root);

} // namespace keltotools
