// Checks the manual the build writes into the game data against the game: the
// keys it names are the keys the runtime reads as BACK and MENU, and it lists
// every spell with the game's recharge and every monster a play game meets.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetNames.h"
#include "config/Configuration.h"
#include "config/ConfigurationObjects.h"
#include "monsters/ActorFactory.h"
#include "plat/Runtime.h"
#include "skills/SkillFactory.h"

using namespace kelto;

namespace {

std::string manualText() {
    std::ifstream in(std::filesystem::path(KELTO_DATA_DIR) / assetnames::kManualPage, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// The part of the page from the table of that id to its end.
std::string table(const std::string& page, const std::string& id) {
    const auto start = page.find("<table id=\"" + id + "\">");
    if (start == std::string::npos) return "";
    return page.substr(start, page.find("</table>", start) - start);
}

/// Every match of the pattern in the text, as its groups (which point into the text).
std::vector<std::smatch> rows(const std::string& text, const std::regex& pattern) {
    return {std::sregex_iterator(text.begin(), text.end(), pattern), std::sregex_iterator()};
}

} // namespace

TEST(Manual, EachKeyItNamesReachesTheGameAsTheDeviceKeyItSays) {
    const std::string page = manualText();
    ASSERT_FALSE(page.empty()) << "the build writes the manual";
    const std::string keys = table(page, "keys");
    static const std::regex kRow(R"(<tr><td><kbd>([^<]+)</kbd></td><td>(BACK|MENU)</td>)");
    const auto named = rows(keys, kRow);
    ASSERT_FALSE(named.empty()) << keys;

    plat::RuntimeConfig cfg;
    cfg.headless = true;
    cfg.realAudio = false;
    auto& rt = plat::Runtime::get();
    ASSERT_TRUE(rt.init(cfg));
    std::set<std::string> deviceKeys;
    for (const auto& row : named) {
        const std::string keyName = row[1], device = row[2];
        SCOPED_TRACE(keyName);
        deviceKeys.insert(device);
        const SDL_Keycode sym = SDL_GetKeyFromName(keyName.c_str());
        ASSERT_NE(sym, SDLK_UNKNOWN) << "a key SDL knows by that name";
        std::vector<plat::Key> heard;
        rt.stage().addEventListener(plat::RuntimeEvents::KeyUp,
                                    [&](plat::Event& e) { heard.push_back(static_cast<plat::KeyEvent&>(e).key); });
        SDL_Event up{};
        up.type = SDL_KEYUP;
        up.key.keysym.sym = sym;
        up.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
        ASSERT_EQ(SDL_PushEvent(&up), 1) << SDL_GetError();
        rt.step(1.0 / 60);
        rt.stage().removeAllListeners();
        EXPECT_EQ(heard, std::vector<plat::Key>{device == "BACK" ? plat::Key::Back : plat::Key::Menu});
    }
    rt.shutdown();
    EXPECT_EQ(deviceKeys, (std::set<std::string>{"BACK", "MENU"})) << "both device keys have a desktop key";
}

TEST(Manual, ListsEverySpellWithItsRechargeAndEveryMonsterOfPlay) {
    const std::string page = manualText();
    ASSERT_FALSE(page.empty()) << "the build writes the manual";

    static const std::regex kSpellRow(R"(<tr><td>([^<]+)</td><td>(Ice|Air|Fire)</td><td>\d+</td><td>(\d+)</td>)");
    const std::string spells = table(page, "spell-list");
    std::map<std::string, int> recharge;
    for (const auto& row : rows(spells, kSpellRow)) recharge[row[1]] = std::stoi(row[3]);
    std::map<std::string, int> expected;
    for (const auto* kinds : {&ConfigurationObjects::iceSkillKinds, &ConfigurationObjects::airSkillKinds,
                              &ConfigurationObjects::fireSkillKinds})
        for (SkillType k : *kinds) expected[name(k)] = SkillFactory::row(k)->maxCooldown;
    EXPECT_EQ(recharge, expected);

    static const std::regex kMonsterRow(R"(<tr><td>([^<]+)</td>)");
    const std::string monsterTable = table(page, "monster-list");
    std::set<std::string> monsters;
    for (const auto& row : rows(monsterTable, kMonsterRow)) monsters.insert(row[1]);
    // Madness mixes every kind of play but the trickster and the summoner's spawn.
    std::vector<ActorType> ofPlay(Configuration::allMonsters.begin(), Configuration::allMonsters.end());
    ofPlay.insert(ofPlay.end(), {ActorType::Trickster, ActorType::BlackBat, ActorType::BlackRat});
    for (ActorType k : ofPlay) EXPECT_TRUE(monsters.count(ActorFactory::row(k)->properName)) << name(k);
}
