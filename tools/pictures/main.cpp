// Writes the picture files that live outside the atlases.
#include "Pictures.h"

#include "../common/Toolkit.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    using namespace keltotools;
    const Args a = parseArgs(argc, argv, "<data root> colormaps|loader|hud|story");
    try {
        // Groups run in the order given, and names are checked only when reached: "hud foo" writes
        // the HUD pictures and then returns 2.
        for (const std::string& what : a.rest) {
            if (what == "colormaps") writeColorMaps(a.root);
            else if (what == "loader") writeLoaderPictures(a.root);
            else if (what == "hud") writeHudPictures(a.root);
            else if (what == "story") writeStoryPictures(a.root);
            else {
                std::fprintf(stderr, "unknown picture group %s\n", what.c_str());
                return 2;
            }
        }
    } catch (const std::exception& e) {
        // An exception from one group also skips the groups after it; pictures written before it
        // stay on disk.
        std::fprintf(stderr, "kelto_pictures: %s\n", e.what());
        return 1;
    }
    return 0;
}
