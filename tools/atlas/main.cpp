// Paints one of the two atlases and checks it against the asset list: every
// exact name present and every clip prefix with enough frames. A name without
// art gets a marked placeholder, so that the game still finds a picture for it.
#include "Art.h"

#include "assets/AssetNames.h"

#include <cstdio>
#include <exception>

namespace {

using namespace keltotools;
namespace an = kelto::assetnames;

int countPrefix(const AtlasBuilder& b, const std::string& prefix) {
    int n = 0;
    for (const std::string& name : b.names())
        if (name.rfind(prefix, 0) == 0) ++n;
    return n;
}

int complete(AtlasBuilder& b, const an::Entry& e) {
    const bool ok = e.lookup == an::Lookup::Exact ? b.has(e.name) : countPrefix(b, e.name) >= e.minFrames;
    if (ok) return 0;
    std::fprintf(stderr, "kelto_atlas: no art for %s, drawing a placeholder\n", e.name.c_str());
    if (e.lookup == an::Lookup::Exact || countPrefix(b, e.name) == 0)
        b.addClip(e.name, e.lookup == an::Lookup::Exact ? 1 : e.minFrames, 40, 40,
                  [&](cairo_t* cr, double w, double h, int, int) { paintPlaceholder(cr, w, h, e.name); });
    else
        throw std::runtime_error("clip " + e.name + " has too few frames");
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    const Args a = parseArgs(argc, argv, "<data root> wall|characters");
    if (a.rest.size() != 1) {
        std::fprintf(stderr, "kelto_atlas: name one atlas\n");
        return 2;
    }
    try {
        AtlasBuilder b;
        int missing = 0;
        if (a.rest[0] == "wall") {
            paintWallAtlas(b);
            an::forEachWallName([&](const an::Entry& e) { missing += complete(b, e); });
            b.write(a.root + "/" + std::string(an::kWallAtlasPng), std::string(an::kWallAtlasPng),
                    {a.root + "/" + std::string(an::kWallAtlasXml)});
        } else if (a.rest[0] == "characters") {
            paintActors(b);
            paintTerrainAndEffects(b);
            paintHud(b);
            paintScreens(b);
            // Also in the wall atlas: callers read them from either.
            paintSewerHoles(b);
            an::forEachCharacterName([&](const an::Entry& e) { missing += complete(b, e); });
            b.write(a.root + "/" + std::string(an::kCharAtlasPng), std::string(an::kCharAtlasPng),
                    {a.root + "/" + std::string(an::kCharAtlasXml)});
        } else {
            std::fprintf(stderr, "kelto_atlas: unknown atlas %s\n", a.rest[0].c_str());
            return 2;
        }
        if (missing) std::fprintf(stderr, "kelto_atlas: %d placeholders\n", missing);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelto_atlas: %s\n", e.what());
        return 1;
    }
    return 0;
}
