#include "support/Scenario.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "actors/Actor.h"
#include "behaviors/deathbehaviors/DeathBehavior.h"
#include "behaviors/weightclasses/WeightClass.h"
#include "core/Registry.h"
#include "game/levels/BoardFixture.h"
#include "levels/Level.h"
#include "levels/Tile.h"
#include "monsters/Monster.h"
#include "monsters/Slime.h"
#include "monsters/Squid.h"
#include "plat/Audio.h"
#include "plat/Clock.h"
#include "plat/Runtime.h"
#include "plat/Timers.h"
#include "plat/Tween.h"
#include "playercharacters/Player.h"
#include "playercharacters/PrinceKelto.h"
#include "config/Configuration.h"
#include "progress/SavedClasses.h"
#include "services/Service.h"
#include "services/UpkeepList.h"
#include "skills/SkillFactory.h"
#include "config/ConfigurationObjects.h"
#include "sound/SoundManager.h"
#include "states/GameState.h"
#include "terrain/BubblingWater.h"
#include "terrain/Current.h"
#include "terrain/ExitTile.h"
#include "terrain/Flame.h"
#include "terrain/Floe.h"
#include "terrain/Orb.h"
#include "terrain/Scroll.h"
#include "terrain/TerrainFactory.h"
#include "world/TileLocator.h"

namespace kelto::test {

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// An actor letter's kind and the values the catalogue gives it.
struct Kind {
    ActorType type;
    const char* name;
    int weightCode;
    std::function<std::shared_ptr<WeightClass>(Actor*)> weight;
};

const std::map<char, Kind>& actorLetters() {
    auto light = [](Actor* a) { return std::make_shared<Lightweight>(a); };
    static const std::map<char, Kind> kinds{
        {'K', {ActorType::KELTO, "Prince Kelto", Actor::TYPICAL, light}},
        {'R', {ActorType::Rat, "Rat", Actor::TYPICAL, light}},
        {'L', {ActorType::BlackRat, "Licorice Rat", Actor::TYPICAL, light}},
        {'B', {ActorType::Bat, "Bat", Actor::FLIER, [](Actor* a) { return std::make_shared<Flier>(a); }}},
        {'H', {ActorType::Brute, "Brute", Actor::HEAVY, [](Actor* a) { return std::make_shared<Heavy>(a); }}},
        {'Y', {ActorType::Yeti, "Yeti", Actor::YETIWEIGHT, [](Actor* a) { return std::make_shared<YetiWeight>(a); }}},
        {'P', {ActorType::Pillar, "Pillar", Actor::S_HEAVY, [](Actor* a) { return std::make_shared<SHeavy>(a); }}},
        {'J', {ActorType::Slime, "Jelly", Actor::TYPICAL, light}},
        {'C', {ActorType::Cover, "Cover", Actor::TYPICAL, [](Actor* a) { return std::make_shared<Coverweight>(a); }}},
    };
    return kinds;
}

std::shared_ptr<plat::MovieClip> clip() { return TerrainFactory::newClip(TerrainFactory::textureAtlas, "actor_", 10); }

template <class T>
std::shared_ptr<T> lay(TerrainType type, const std::shared_ptr<Tile>& tile, Level&) {
    const bool onWater = type == TerrainType::Floe && tile->isWater();
    return std::static_pointer_cast<T>(TerrainFactory::newTerrain(type, tile, false, onWater));
}

/// Terrain letters: how each is laid on a tile and how it is seen there.
struct TerrainLetter {
    char letter;
    std::function<void(const std::shared_ptr<Tile>&, Level&)> lay;
    std::function<bool(const Tile&)> present;
};

const std::vector<TerrainLetter>& terrainLetters() {
    static const std::vector<TerrainLetter> letters{
        {'f', [](const auto& t, Level& l) { t->floe = lay<Floe>(TerrainType::Floe, t, l); },
         [](const Tile& t) { return t.hasFloe(); }},
        {'v', [](const auto& t, Level& l) { t->current = lay<Current>(TerrainType::Current, t, l); },
         [](const Tile& t) { return t.hasCurrent(); }},
        {'h', [](const auto& t, Level& l) { t->flame = lay<Flame>(TerrainType::Flame, t, l); },
         [](const Tile& t) { return t.hasFlame(); }},
        {'x',
         [](const auto& t, Level& l) {
             auto e = lay<ExitTile>(TerrainType::ExitTile, t, l);
             e->active = true;
             t->exitTile = e;
             t->isExit = true;
         },
         [](const Tile& t) { return t.isAnExit(); }},
        {'o',
         [](const auto& t, Level& l) {
             auto o = lay<Orb>(TerrainType::Orb, t, l);
             o->active = true;
             t->orb = o;
         },
         [](const Tile& t) { return t.hasOrb(); }},
        {'c', [](const auto& t, Level& l) { t->scroll = lay<Scroll>(TerrainType::Scroll, t, l); },
         [](const Tile& t) { return t.hasScroll() && !t.scroll.lock()->isNote(); }},
        {'n', [](const auto& t, Level& l) { t->scroll = lay<Scroll>(TerrainType::Note, t, l); },
         [](const Tile& t) { return t.hasScroll() && t.scroll.lock()->isNote(); }},
        {'m',
         [](const auto& t, Level& l) {
             auto mark = lay<BubblingWater>(TerrainType::BubblingWater, t, l);
             t->bubblingWater = mark;
             l.bubblingWater = mark;
         },
         [](const Tile& t) { return t.isBubbling(); }},
        {'s', nullptr, [](const Tile& t) { return t.hasSlime(); }},
        {'q', nullptr, [](const Tile& t) { return t.hasSquid(); }},
    };
    return letters;
}

std::optional<Direction> directionNamed(const std::string& n) {
    for (Direction d : kAllDirections)
        if (n == enumName(d)) return d;
    return std::nullopt;
}

void placeMonster(const std::shared_ptr<Monster>& m, Level& level) {
    level.listOfActors.push_back(m);
    level.listOfMonsters.push_back(m);
    level.add(m, false);
    m->adjustBitmap();
    Service<UpkeepList>::get().addUpkeepable(m);
}

} // namespace

Scenario::Scenario(const std::string& fixture) {
    plat::Random::seed(7);
    registerSavedClasses();
    TileLocator::initNeighbors();
    TerrainFactory::wallAtlas = makeWallAtlas();
    TerrainFactory::textureAtlas = makeCharacterAtlas();
    plat::Audio::setBackend(plat::Audio::makeRecorder());
    plat::Audio::clearRecorded();
    // The shared candy spells a candy letter draws from, as the start-up pass makes them.
    if (ConfigurationObjects::candySkills.empty() || !ConfigurationObjects::candySkills.front()) {
        ConfigurationObjects::candySkills.clear();
        for (SkillType k : ConfigurationObjects::candySkillKinds)
            ConfigurationObjects::candySkills.push_back(SkillFactory::newSkill(k));
    }
    game_ = std::make_shared<GameState>();
    Registry::gameState = game_;
    game_->level = std::make_shared<Level>();
    game_->level->fillMatrixWithNewTiles();
    services.level = game_->level;
    game_->onTorchListEmpty = [this] { ++emptied; };
    Level& lv = *game_->level;

    std::istringstream rows(fixture);
    std::string line;
    int y = -1;
    bool started = false;
    while (std::getline(rows, line)) {
        std::istringstream cells(line);
        std::string token;
        if (!started && line.find_first_not_of(" \t") == std::string::npos) continue;
        started = true;
        ++y;
        int x = -1;
        while (cells >> token) {
            ++x;
            auto t = tile(x, y);
            if (!t) throw std::invalid_argument("fixture cell off the board: " + token);
            std::size_t i = 0;
            const char ground = token[i++];
            if (ground == '.') t->setIfTile(true);
            else if (ground == '#') t->makeWall();
            else if (ground != '~') throw std::invalid_argument("fixture cell without ground: " + token);
            std::shared_ptr<Actor> actor;
            for (; i < token.size(); ++i) {
                const char c = token[i];
                auto letter = std::find_if(terrainLetters().begin(), terrainLetters().end(),
                                           [c](const TerrainLetter& l) { return l.letter == c; });
                if (c == 's' || c == 'q') {
                    std::shared_ptr<Monster> m;
                    if (c == 's') {
                        auto s = std::make_shared<Slime>(ActorType::Slime, clip());
                        s->flattened = true;
                        s->properName = "Jelly";
                        t->addSlime(s);
                        m = s;
                    } else {
                        auto q = std::make_shared<Squid>(ActorType::Squid, clip());
                        q->properName = "Squid";
                        q->weightClass = Actor::SWIMMER;
                        q->setWeightClassObject(std::make_shared<Swimmer>(q.get()));
                        t->addSquid(q);
                        m = q;
                    }
                    m->hp = m->maxHp = 1;
                    m->awake = true;
                    m->restoreDeathBehavior();
                    m->setTile(t);
                    placeMonster(m, lv);
                } else if (letter != terrainLetters().end()) {
                    letter->lay(t, lv);
                } else if (auto k = actorLetters().find(c); k != actorLetters().end()) {
                    const Kind& kind = k->second;
                    if (kind.type == ActorType::KELTO) {
                        auto hero = std::make_shared<PrinceKelto>();
                        hero->offset = Configuration::keltoSpriteOffset;
                        Registry::player = hero.get();
                        actor = hero;
                    } else if (kind.type == ActorType::Slime) {
                        actor = std::make_shared<Slime>(kind.type, clip());
                    } else {
                        actor = std::make_shared<Monster>(kind.type, clip());
                    }
                    actor->properName = kind.name;
                    actor->hp = actor->maxHp = kind.type == ActorType::KELTO ? 7 : 1;
                    actor->awake = true;
                    actor->weightClass = kind.weightCode;
                    actor->setWeightClassObject(kind.weight(actor.get()));
                    actor->restoreDeathBehavior();
                    actor->initializeTile(t);
                    if (auto m = std::dynamic_pointer_cast<Monster>(actor)) {
                        placeMonster(m, lv);
                    } else {
                        lv.listOfActors.push_back(actor);
                        lv.add(actor, false);
                        actor->adjustBitmap();
                        Service<UpkeepList>::get().addUpkeepable(actor);
                    }
                } else if (c == '*' && actor) {
                    actor->freeze(2);
                    if (actor->weightClass == Actor::FLIER)
                        actor->setWeightClassObject(std::make_shared<Lightweight>(actor.get()));
                } else if (c == 'z' && actor) {
                    actor->awake = false;
                } else if (c == ':' && actor) {
                    const auto d = directionNamed(token.substr(i + 1));
                    if (!d) throw std::invalid_argument("fixture facing unknown: " + token);
                    actor->facing = *d;
                    break;
                } else {
                    throw std::invalid_argument(std::string("fixture letter unknown: ") + c + " in " + token);
                }
            }
        }
    }
    services.clearCalls();
}

Scenario::~Scenario() {
    plat::Runtime::get().display().scheduler().purge();
    plat::Tweener::reset();
    Registry::player = nullptr;
    Registry::gameState.reset();
    game_->level.reset();
    services.level.reset();
    game_.reset();
    TerrainFactory::wallAtlas.reset();
    TerrainFactory::textureAtlas.reset();
    plat::Audio::clearRecorded();
}

Level& Scenario::level() const { return *game_->level; }

std::shared_ptr<Tile> Scenario::tile(int x, int y) const { return level().getTileByCoordinates(x, y); }

std::shared_ptr<Actor> Scenario::at(int x, int y) const {
    auto t = tile(x, y);
    return t ? t->getActor() : nullptr;
}

void Scenario::act(const std::shared_ptr<Actor>& holder, const std::function<void()>& action) {
    if (holder) game_->addTorch(holder);
    action();
    settle();
}

void Scenario::bump(int x, int y, Direction d) {
    auto target = at(x, y);
    ASSERT_TRUE(target) << "no actor to bump at " << x << "," << y;
    act(target, [&] { target->getAttacked(d); });
}

namespace {
void step() {
    plat::Clock::advance(kFrame);
    plat::MsTimer::advanceAll(kFrame * 1000);
    plat::Tweener::advance(kFrame);
    plat::Runtime::get().display().scheduler().advanceTime(kFrame);
}
} // namespace

void Scenario::run(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) step();
}

std::shared_ptr<Player> Scenario::hero() const {
    return Registry::player ? std::static_pointer_cast<Player>(Registry::player->self()) : nullptr;
}

void Scenario::settle(double limit) {
    double t = 0;
    int quiet = 0;
    // Two quiet frames in a row: a zero-length timer completes on the frame after it was made.
    while (t < limit && quiet < 2) {
        step();
        t += kFrame;
        quiet = (game_->torchHolders.empty() && level().listOfMovers.empty()) ? quiet + 1 : 0;
    }
    lastSettle = t;
    EXPECT_TRUE(level().listOfMovers.empty()) << "movers left after settling";
}

void Scenario::turnUpkeep() {
    // Everything registers through the upkeep service, which the game screen keeps in order.
    auto& list = game_->listOfUpkeepables;
    // Read the length afresh: what joins during the walk is upkept in the same walk.
    for (std::size_t i = 0; i < list.size(); ++i) {
        auto entry = list[i];
        entry->upkeep();
    }
}

void Scenario::upkeep() {
    const auto actors = level().listOfActors;
    for (const auto& a : actors)
        if (a && !a->isDead()) a->upkeep();
}

std::string Scenario::board() const {
    std::vector<std::vector<std::string>> grid;
    int lastRow = -1;
    for (int y = 0; y < level().height; ++y) {
        std::vector<std::string> row;
        int lastCol = -1;
        for (int x = 0; x < level().width; ++x) {
            const auto t = tile(x, y);
            std::string cell(1, t->isAWall ? '#' : t->isTile ? '.' : '~');
            for (const auto& l : terrainLetters())
                if (l.present(*t)) cell += l.letter;
            if (auto a = t->getActor()) {
                for (const auto& [letter, kind] : actorLetters())
                    if (kind.type == a->actorType) cell += letter;
                if (a->isFrozen()) cell += '*';
                if (!a->awake && !a->isPlayer()) cell += 'z';
            }
            if (cell != "~") lastCol = x;
            row.push_back(cell);
        }
        row.resize(static_cast<std::size_t>(lastCol + 1));
        if (lastCol >= 0) lastRow = y;
        grid.push_back(row);
    }
    std::string out;
    for (int y = 0; y <= lastRow; ++y) {
        std::string line;
        for (const auto& c : grid[static_cast<std::size_t>(y)]) line += (line.empty() ? "" : " ") + c;
        out += line + "\n";
    }
    return out;
}

std::string Scenario::print() const {
    std::istringstream in(board());
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    std::string out;
    for (std::size_t y = 0; y < lines.size(); ++y) out += std::string((lines.size() - 1 - y) * 2, ' ') + lines[y] + "\n";
    return out;
}

std::string Scenario::normalize(const std::string& text) {
    std::istringstream in(text);
    std::string out;
    bool started = false;
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        std::istringstream cells(l);
        std::string line, c;
        while (cells >> c) line += (line.empty() ? "" : " ") + c;
        if (!started && line.empty()) continue;
        started = true;
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    for (const auto& l : lines) out += l + "\n";
    return out;
}

std::vector<std::string> Scenario::messages() const {
    std::vector<std::string> out;
    const std::string head = "playSystemMessage \"";
    for (const auto& c : services.calls())
        if (c.rfind(head, 0) == 0) out.push_back(c.substr(head.size(), c.size() - head.size() - 1));
    return out;
}

std::vector<std::string> Scenario::sounds() const {
    std::vector<std::string> out;
    for (const auto& call : plat::Audio::recorded()) {
        if (call.op != "effect") continue;
        std::string name = call.path;
        if (auto slash = name.rfind('/'); slash != std::string::npos) name = name.substr(slash + 1);
        if (auto dot = name.rfind('.'); dot != std::string::npos) name = name.substr(0, dot);
        out.push_back(name);
    }
    return out;
}

void Scenario::clearLogs() {
    services.clearCalls();
    plat::Audio::clearRecorded();
    emptied = 0;
}

} // namespace kelto::test
