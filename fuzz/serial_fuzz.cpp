// Fuzz target for the saved-text reader. Every input must either be refused
// or give an object graph whose text, read and written again, is stable.
// Registers the real records and small classes shaped like the board's saved
// classes (a tile and the actor on it, a weight object with a back link, a
// spell held in two places, lists of lists, enumerations, IntPoint).
//
// With KELTO_SERIAL_SEEDS=<folder> set, start-up writes seed texts there.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "core/Kinds.h"
#include "plat/Serial.h"
#include "save/ISerialize.h"
#include "progress/KeltoProgressObject.h"
#include "save/KeltoVersionObject.h"
#include "save/MetaGameObject.h"

namespace kelto {
namespace {

struct FuzzSkill : ISerialize {
    int cooldown = 0;
    SkillType type = SkillType::Snowball;
    explicit FuzzSkill(RestoreTag) {}
    FuzzSkill() = default;
    PLAT_SERIAL_CLASS(FuzzSkill);
    void registerSerialMembers(SerialMembers& m) override { m.add("cooldown", cooldown).add("type", type); }
};

struct FuzzTile;
struct FuzzActor;

struct FuzzWeight : ISerialFields {
    std::weak_ptr<FuzzActor> actor;
    explicit FuzzWeight(RestoreTag) {}
    FuzzWeight() = default;
    PLAT_SERIAL_CLASS(FuzzWeight);
    void registerSerialFields(SerialMembers& m) override { m.add("actor", actor); }
};

struct FuzzActor : ISerialize {
    double lastUpdate;
    int hp = 0;
    ActorType actorType = ActorType::KELTO;
    IntPoint offset;
    std::weak_ptr<FuzzTile> tile;
    std::shared_ptr<FuzzWeight> weight;
    std::vector<std::shared_ptr<FuzzSkill>> skills;
    std::optional<std::string> name;
    explicit FuzzActor(RestoreTag) : lastUpdate(std::numeric_limits<double>::quiet_NaN()) {}
    FuzzActor() : lastUpdate(0.5) {}
    PLAT_SERIAL_CLASS(FuzzActor);
    void registerSerialMembers(SerialMembers& m) override {
        m.add("lastUpdate", lastUpdate).add("hp", hp).add("actorType", actorType).add("offset", offset);
        m.add("tile", tile).add("weight", weight).add("skills", skills).add("name", name);
    }
};

struct FuzzHero : FuzzActor {
    std::shared_ptr<FuzzSkill> leftScroll;
    int shown = 0;
    explicit FuzzHero(RestoreTag t) : FuzzActor(t) {}
    FuzzHero() = default;
    PLAT_SERIAL_CLASS(FuzzHero);
    void registerSerialMembers(SerialMembers& m) override {
        FuzzActor::registerSerialMembers(m);
        m.add("leftScroll", leftScroll);
        m.addProperty<int>("barrier", *this, [](const FuzzHero& h) { return h.hp; }, [](FuzzHero& h, int v) { h.shown = v; });
    }
};

struct FuzzTile : ISerialize {
    int ix = 0, iy = 0;
    bool land = false;
    std::shared_ptr<FuzzActor> actor;
    explicit FuzzTile(RestoreTag) {}
    FuzzTile() = default;
    PLAT_SERIAL_CLASS(FuzzTile);
    void registerSerialMembers(SerialMembers& m) override {
        m.add("ix", ix).add("iy", iy).add("land", land).add("actor", actor);
    }
};

struct FuzzLevel : ISerialize {
    std::vector<std::vector<std::shared_ptr<FuzzTile>>> matrixOfTiles;
    std::shared_ptr<std::vector<std::shared_ptr<FuzzActor>>> listOfActors;
    std::shared_ptr<std::vector<std::shared_ptr<FuzzActor>>> listOfMonstersToTakeTurn;
    std::vector<double> reals;
    std::string text;
    explicit FuzzLevel(RestoreTag) {}
    FuzzLevel() = default;
    PLAT_SERIAL_CLASS(FuzzLevel);
    void registerSerialMembers(SerialMembers& m) override {
        m.add("matrixOfTiles", matrixOfTiles).add("listOfActors", listOfActors);
        m.add("listOfMonstersToTakeTurn", listOfMonstersToTakeTurn).add("reals", reals).add("text", text);
    }
};

void registerAll() {
    plat::SerialClasses::addPlain<IntPoint>();
    plat::SerialClasses::addSaved<KeltoProgressObject>();
    plat::SerialClasses::addSaved<MetaGameObject>();
    plat::SerialClasses::addSaved<KeltoVersionObject>();
    plat::SerialClasses::addSaved<FuzzSkill>();
    plat::SerialClasses::addSaved<FuzzActor>();
    plat::SerialClasses::addSaved<FuzzHero>();
    plat::SerialClasses::addSaved<FuzzTile>();
    plat::SerialClasses::addSaved<FuzzLevel>();
    plat::SerialClasses::addPlain<FuzzWeight>();
}

std::vector<std::string> seedTexts() {
    std::vector<std::string> out;
    auto level = std::make_shared<FuzzLevel>();
    level->listOfActors = std::make_shared<std::vector<std::shared_ptr<FuzzActor>>>();
    level->listOfMonstersToTakeTurn = level->listOfActors;
    auto spell = std::make_shared<FuzzSkill>();
    spell->type = SkillType::Gale;
    for (int x = 0; x < 3; ++x) {
        level->matrixOfTiles.emplace_back();
        for (int y = 0; y < 3; ++y) {
            auto t = std::make_shared<FuzzTile>();
            t->ix = x;
            t->iy = y;
            t->land = (x + y) % 2 == 0;
            level->matrixOfTiles.back().push_back(t);
        }
    }
    auto hero = std::make_shared<FuzzHero>();
    hero->hp = 5;
    hero->offset = IntPoint(3, -2);
    hero->skills = {spell, std::make_shared<FuzzSkill>()};
    hero->leftScroll = spell;
    hero->name = "Kelto\nthe prince";
    hero->weight = std::make_shared<FuzzWeight>();
    hero->weight->actor = hero;
    hero->tile = level->matrixOfTiles[1][1];
    level->matrixOfTiles[1][1]->actor = hero;
    auto rat = std::make_shared<FuzzActor>();
    rat->actorType = ActorType::Rat;
    rat->tile = level->matrixOfTiles[2][0];
    level->matrixOfTiles[2][0]->actor = rat;
    level->listOfActors->push_back(hero);
    level->listOfActors->push_back(rat);
    level->reals = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -0.0, 0.1};
    level->text = std::string("a\0b\nc", 5);
    out.push_back(plat::SerialWriter::serialize(*level));

    KeltoProgressObject progress;
    progress.setPlayModeMembers(3, level, 2, nullptr, "gameplay1.mp3");
    auto skills = std::make_shared<SkillList>();
    skills->push_back(spell);
    progress.setStoryModeMembers(4, StoryHeroState{skills, spell, nullptr, 1, 0, 2, 6}, nullptr, "opening.mp3");
    out.push_back(plat::SerialWriter::serialize(progress));
    MetaGameObject meta;
    meta.addNoteIndex(3);
    meta.addNoteIndex(3);
    out.push_back(plat::SerialWriter::serialize(meta));
    KeltoVersionObject version;
    version.setVersion(18);
    out.push_back(plat::SerialWriter::serialize(version));
    return out;
}

} // namespace
} // namespace kelto

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    kelto::registerAll();
    if (const char* dir = std::getenv("KELTO_SERIAL_SEEDS")) {
        int n = 0;
        for (const auto& t : kelto::seedTexts()) {
            std::ofstream(std::string(dir) + "/seed" + std::to_string(n++), std::ios::binary) << t;
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    auto obj = plat::SerialReader::unserialize(text);
    if (!obj) return 0;
    // Whatever was read is a sound graph: it writes, reads back, and writes the same text again.
    const std::string once = plat::SerialWriter::serialize(*obj);
    if (once.empty()) return 0;   // e.g. nested deeper than the writer allows
    auto again = plat::SerialReader::unserialize(once);
    if (!again) {
        std::fprintf(stderr, "rewritten text unreadable:\n%s\n", once.c_str());
        __builtin_trap();
    }
    if (plat::SerialWriter::serialize(*again) != once) {
        std::fprintf(stderr, "rewritten text not stable:\n%s\n", once.c_str());
        __builtin_trap();
    }
    return 0;
}
