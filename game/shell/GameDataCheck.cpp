/*
 * Runs each file of the asset name list through plat::DataCheck and words the result: problems()
 * collects one line per bad file, and message() folds those lines into a single sentence for the
 * player.
 */
#include "shell/GameDataCheck.h"

#include "assets/AssetNames.h"
#include "plat/DataCheck.h"

namespace kelto {

namespace {

plat::DataKind kindOf(assetnames::FileKind k) {
    using F = assetnames::FileKind;
    switch (k) {
    case F::Picture: return plat::DataKind::Picture;
    case F::Xml: return plat::DataKind::Xml;
    case F::Page: return plat::DataKind::Page;
    case F::VectorFont: return plat::DataKind::VectorFont;
    case F::Sound: return plat::DataKind::Sound;
    case F::Music: return plat::DataKind::Music;
    }
    // Reached only by a value outside the kinds named above; without a default case, a compiler
    // can warn about a kind left out.
    return plat::DataKind::Picture;
}

} // namespace

std::vector<std::string> GameDataCheck::problems() {
    std::vector<std::string> out;
    assetnames::forEachDataFile([&](const std::string& path, assetnames::FileKind kind) {
        const std::string problem = plat::DataCheck::problem(path, kindOf(kind));
        if (!problem.empty()) out.push_back("'" + path + "' is " + problem);
    });
    return out;
}

std::string GameDataCheck::message(const std::string& dataDir, const std::vector<std::string>& problems) {
    std::string what = problems.empty() ? std::string("nothing is wrong") : problems.front();
    // Only the first problem is quoted, the rest are counted: three problems give the first one,
    // then "; 2 more files are missing or damaged".
    if (problems.size() == 2) what += "; 1 more file is missing or damaged";
    if (problems.size() > 2) what += "; " + std::to_string(problems.size() - 1) + " more files are missing or damaged";
    return "kelto: the game data in '" + dataDir + "' is incomplete or damaged (" + what +
           "); build it with scripts/play or point --data at a built gamedata folder";
}

} // namespace kelto
