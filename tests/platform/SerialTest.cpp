/*
 * Writes object graphs to text with SerialWriter, reads them back with SerialReader, and checks
 * that values, sharing and weak back links survive while damaged, too deep or cyclically owned
 * texts are refused. The small classes list their members in a fixed order, which is also the
 * order of values in a record. Classes must be registered before their objects are written or
 * read, so tests register them first. Reading builds an object through its RestoreTag constructor,
 * fills its members and calls PostUnserializeInit once. Objects and lists are numbered as they
 * begin, and r with a number refers back to one.
 */
#include "plat/Serial.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using plat::ISerialFields;
using plat::ISerialize;
using plat::RestoreTag;
using plat::SerialMembers;
using plat::SerialReader;
using plat::SerialWriter;

enum class Facing { North, East, South };
// The argument just picks the overload; its value is not read. The name becomes the first half of
// a written enum, as in eFacing:East:.
const char* serialEnumTypeName(Facing) { return "Facing"; }
const char* serialEnumValueName(Facing f) {
    switch (f) {
    case Facing::North: return "North";
    case Facing::East: return "East";
    case Facing::South: return "South";
    }
    return "";
}
// Searches with serialEnumValueName, so both directions share one spelling. A new enumerator has
// to join the list here as well as the switch, or it could be written but not read. An unknown
// name leaves out untouched.
bool serialEnumFromName(std::string_view n, Facing& out) {
    for (Facing f : {Facing::North, Facing::East, Facing::South})
        if (n == serialEnumValueName(f)) {
            out = f;
            return true;
        }
    return false;
}

/// A plain value type described from outside (like a point type the serializer must not change).
struct Pt {
    double x = 0, y = 0;
};
const char* serialPlainName(const Pt*) { return "Pt"; }
// Plain objects are written with field names, so Pt{1, 0} becomes oPt:{x=d1:y=d0:}, and a field
// may be left out, unlike a value in a positional record.
void registerSerialFields(Pt& p, SerialMembers& m) { m.add("x", p.x).add("y", p.y); }

struct Spell : ISerialize {
    int cooldown = 3;   // construction default a restored object must not see
    std::string label;
    // Sets cooldown to 0 in place of the initializer's 3, so a value stored as none reads as
    // empty.
    explicit Spell(RestoreTag) : cooldown(0) {}
    Spell(int c, std::string l) : cooldown(c), label(std::move(l)) {}
    PLAT_SERIAL_CLASS(Spell);
    void registerSerialMembers(SerialMembers& m) override { m.add("cooldown", cooldown).add("label", label); }
};

struct Tile;
struct Actor;

/// Polymorphic plain object with a back link to its actor.
struct Weight : ISerialFields {
    // Weak, because the actor owns its weight: a strong pointer back would keep both alive for
    // good.
    std::weak_ptr<Actor> actor;
    int heft = 0;
    explicit Weight(RestoreTag) {}
    Weight() = default;
    PLAT_SERIAL_CLASS(Weight);
    void registerSerialFields(SerialMembers& m) override { m.add("actor", actor).add("heft", heft); }
};

// Three-level chain: Clip -> Actor -> Hero.
struct Clip : ISerialize {
    // Has no initializer, so each constructor must set it: 1.5 for a fresh clip, NaN for one being
    // restored.
    double lastUpdate;
    std::string clipName;
    int postInits = 0;
    explicit Clip(RestoreTag) : lastUpdate(std::numeric_limits<double>::quiet_NaN()) {}
    Clip() : lastUpdate(1.5) {}
    void registerSerialMembers(SerialMembers& m) override { m.add("lastUpdate", lastUpdate).add("clipName", clipName); }
    void PostUnserializeInit() override { ++postInits; }
};

struct Actor : Clip {
    int hp = 7;
    Facing facing = Facing::East;
    std::weak_ptr<Tile> tile;
    std::shared_ptr<Weight> weight;
    Pt offset;
    explicit Actor(RestoreTag t) : Clip(t), hp(0), facing(Facing::North) {}
    Actor() = default;
    PLAT_SERIAL_CLASS(Actor);
    void registerSerialMembers(SerialMembers& m) override {
        // The base goes first, so lastUpdate and clipName lead the record, followed by the five
        // members added here. Changing the order changes the text format.
        Clip::registerSerialMembers(m);
        m.add("hp", hp).add("facing", facing).add("tile", tile).add("weight", weight).add("offset", offset);
    }
};

struct Hero : Actor {
    std::shared_ptr<std::vector<std::shared_ptr<Spell>>> skillArray;
    std::shared_ptr<Spell> leftScroll;
    int setterCalls = 0;
    int shownHp = 0;
    explicit Hero(RestoreTag t) : Actor(t) {}
    Hero() : skillArray(std::make_shared<std::vector<std::shared_ptr<Spell>>>()) {}
    PLAT_SERIAL_CLASS(Hero);
    void registerSerialMembers(SerialMembers& m) override {
        Actor::registerSerialMembers(m);
        m.add("skillArray", skillArray).add("leftScroll", leftScroll);
        // Writes hp a second time under its own entry, and on reading goes through the setter. The
        // setter touches shownHp and not hp, so a hero saved with hp 5 comes back with shownHp 5
        // and setterCalls 1, which proves the call. The lambdas receive the hero as a parameter
        // because one member list serves many objects; a captured this would tie it to the first.
        m.addProperty<int>(
            "barrier", *this, [](const Hero& h) { return h.hp; },
            [](Hero& h, int v) {
                ++h.setterCalls;
                h.shownHp = v;
            });
    }
};

struct Tile : ISerialize {
    int ix = 0, iy = 0;
    bool land = false;
    // The tile owns its actor and the actor's tile link is weak, which keeps the pair free of an
    // ownership cycle.
    std::shared_ptr<Actor> actor;
    explicit Tile(RestoreTag) {}
    Tile(int x, int y) : ix(x), iy(y), land(true) {}
    PLAT_SERIAL_CLASS(Tile);
    void registerSerialMembers(SerialMembers& m) override {
        m.add("ix", ix).add("iy", iy).add("land", land).add("actor", actor);
    }
};

/// The root of the test texts: a board of tiles and every kind of value.
struct Board : ISerialize {
    std::vector<std::vector<std::shared_ptr<Tile>>> matrix;
    // Held through a shared pointer so that turnList can be the same list, not an equal copy.
    std::shared_ptr<std::vector<std::shared_ptr<Actor>>> actors;
    std::shared_ptr<std::vector<std::shared_ptr<Actor>>> turnList;   // the same list as actors
    std::shared_ptr<Spell> favourite;                                // also in the hero's spell list
    double nan = 0, pinf = 0, ninf = 0, small = 0;
    std::string text;
    std::optional<std::string> objective;
    std::vector<int> numbers;
    int64_t big = 0;
    explicit Board(RestoreTag) {}
    Board() = default;
    PLAT_SERIAL_CLASS(Board);
    void registerSerialMembers(SerialMembers& m) override {
        m.add("matrix", matrix).add("actors", actors).add("turnList", turnList).add("favourite", favourite);
        m.add("nan", nan).add("pinf", pinf).add("ninf", ninf).add("small", small).add("text", text);
        m.add("objective", objective).add("numbers", numbers).add("big", big);
    }
};

// Called by many tests in one process, which works because adding the same class again is
// accepted. Saved classes are written as c records, plain ones as o objects. Clip stays out: it is
// just a base and declares no saved name.
void registerTestClasses() {
    plat::SerialClasses::addSaved<Spell>();
    plat::SerialClasses::addSaved<Actor>();
    plat::SerialClasses::addSaved<Hero>();
    plat::SerialClasses::addSaved<Tile>();
    plat::SerialClasses::addSaved<Board>();
    plat::SerialClasses::addPlain<Weight>();
    plat::SerialClasses::addPlain<Pt>();
}

struct World {
    std::shared_ptr<Board> board;
    std::shared_ptr<Hero> hero;
};

// Builds a 3 by 2 board with one hero, wired so that the text has to carry back links, objects
// held in several places and awkward values. The pointers returned keep the original graph alive
// beside any restored one.
World makeWorld() {
    registerTestClasses();
    World w;
    w.board = std::make_shared<Board>();
    auto& b = *w.board;
    for (int x = 0; x < 3; ++x) {
        b.matrix.emplace_back();
        for (int y = 0; y < 2; ++y) b.matrix.back().push_back(std::make_shared<Tile>(x, y));
    }
    w.hero = std::make_shared<Hero>();
    w.hero->hp = 5;
    w.hero->clipName = "kelto\nidle";
    w.hero->facing = Facing::South;
    w.hero->offset = Pt{3, -4};
    w.hero->tile = b.matrix[1][1];
    b.matrix[1][1]->actor = w.hero;
    w.hero->weight = std::make_shared<Weight>();
    w.hero->weight->actor = w.hero;
    w.hero->weight->heft = 2;
    // Gale ends up in the spell list, in leftScroll and in favourite, so the round trip can check
    // that one spell comes back, not three.
    auto gale = std::make_shared<Spell>(4, "Gale");
    w.hero->skillArray->push_back(gale);
    w.hero->skillArray->push_back(std::make_shared<Spell>(2, "Floe"));
    w.hero->leftScroll = gale;
    b.favourite = gale;
    b.actors = std::make_shared<std::vector<std::shared_ptr<Actor>>>();
    b.actors->push_back(w.hero);
    b.turnList = b.actors;
    b.nan = std::numeric_limits<double>::quiet_NaN();
    b.pinf = std::numeric_limits<double>::infinity();
    b.ninf = -std::numeric_limits<double>::infinity();
    b.small = 0.1;
    // The length is passed because the null inside would otherwise end the string early. The ]h:
    // near the end are characters the format uses as marks, so a reader that scanned for them
    // would stop inside the text.
    b.text = std::string("line one\nline two\0zero]h:", 26);
    b.objective = std::nullopt;
    b.numbers = {-1, 0, 2147483647};
    b.big = -9000000000LL;
    return w;
}

// Gives null both for a refused text and for a root of another class; the error message is not
// kept.
template <class T>
std::shared_ptr<T> readAs(const std::string& text) {
    return std::dynamic_pointer_cast<T>(SerialReader::unserialize(text));
}

TEST(Serial, RoundTripKeepsValuesSharingAndCycles) {
    World w = makeWorld();
    const std::string text = SerialWriter::serialize(*w.board);
    ASSERT_FALSE(text.empty());

    auto b = readAs<Board>(text);
    ASSERT_TRUE(b);
    ASSERT_EQ(b->matrix.size(), 3u);
    ASSERT_EQ(b->matrix[1].size(), 2u);
    auto tile = b->matrix[1][1];
    auto hero = std::dynamic_pointer_cast<Hero>(tile->actor);
    ASSERT_TRUE(hero) << "the tile's actor comes back as the concrete class";
    EXPECT_EQ(hero->tile.lock(), tile) << "tile <-> actor cycle closed";
    EXPECT_EQ(hero->weight->actor.lock(), hero) << "plain object's back link closed";
    EXPECT_EQ(hero->weight->heft, 2);
    EXPECT_EQ(hero->hp, 5);
    EXPECT_EQ(hero->facing, Facing::South);
    EXPECT_EQ(hero->clipName, "kelto\nidle");
    EXPECT_EQ(hero->offset.x, 3);
    EXPECT_EQ(hero->offset.y, -4);
    EXPECT_DOUBLE_EQ(hero->lastUpdate, 1.5);
    EXPECT_EQ(hero->postInits, 1);
    EXPECT_EQ(hero->setterCalls, 1);
    EXPECT_EQ(hero->shownHp, 5);

    ASSERT_EQ(hero->skillArray->size(), 2u);
    EXPECT_EQ((*hero->skillArray)[0], hero->leftScroll) << "spell held in two places is one object";
    EXPECT_EQ((*hero->skillArray)[0], b->favourite);
    EXPECT_EQ((*hero->skillArray)[1]->label, "Floe");
    EXPECT_EQ(b->actors, b->turnList) << "a shared list stays one list";
    EXPECT_EQ((*b->actors)[0], hero);

    EXPECT_TRUE(std::isnan(b->nan));
    EXPECT_EQ(b->pinf, std::numeric_limits<double>::infinity());
    EXPECT_EQ(b->ninf, -std::numeric_limits<double>::infinity());
    EXPECT_EQ(b->small, 0.1);
    EXPECT_EQ(b->text, w.board->text);
    EXPECT_FALSE(b->objective.has_value());
    EXPECT_EQ(b->numbers, w.board->numbers);
    EXPECT_EQ(b->big, -9000000000LL);
    EXPECT_EQ(b->matrix[2][0]->ix, 2);
    EXPECT_TRUE(b->matrix[2][0]->land);
    EXPECT_FALSE(b->matrix[2][0]->actor);

    // Also covers saved members that the checks above do not name, such as iy.
    EXPECT_EQ(SerialWriter::serialize(*b), text) << "a rebuilt graph writes the same text";

    // Break the owning graph's cycle-free ownership: everything must go with the board (LeakSanitizer).
    std::weak_ptr<Hero> watch = hero;
    // Both locals own parts of the graph, so they are dropped as well as the board. If a strong
    // cycle were left, watch would not expire.
    hero.reset();
    tile.reset();
    b.reset();
    EXPECT_TRUE(watch.expired());
}

TEST(Serial, WritingTwiceGivesEqualTextsAndTextsShareNothing) {
    World w = makeWorld();
    const std::string a = SerialWriter::serialize(*w.board);
    const std::string b = SerialWriter::serialize(*w.board);
    EXPECT_EQ(a, b);
    auto first = readAs<Board>(a);
    auto second = readAs<Board>(b);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first->favourite, second->favourite);
}

TEST(Serial, ShowsTheEncoding) {
    registerTestClasses();
    Tile t(2, 3);
    auto a = std::make_shared<Actor>();
    a->clipName = "rat";
    a->hp = 4;
    a->offset = Pt{1, 0};
    t.actor = a;
    // The tile lives on the stack, so the empty deleter keeps the shared pointer from freeing it.
    // tp must stay in scope until serialize has run, or the actor's weak link would already have
    // expired.
    auto tp = std::shared_ptr<Tile>(&t, [](Tile*) {});
    a->tile = tp;
    // Reads as tile number 0 with ix 2, iy 3 and land true, then its actor: lastUpdate 1.5, a
    // 3-byte clipName, hp 4, facing, r0: for the link back to the tile, n for the missing weight,
    // and the offset with its fields named. Numbers end in a colon; text gives its length first.
    EXPECT_EQ(SerialWriter::serialize(t),
              "cTile:[i2:i3:tcActor:[d1.5:y3:rati4:eFacing:East:r0:noPt:{x=d1:y=d0:}]]");
}

TEST(Serial, RestoredObjectSeesNoConstructionDefaults) {
    registerTestClasses();
    // Actor's construction gives hp 7 and lastUpdate 1.5; stored as none they must stay empty.
    auto a = readAs<Actor>("cActor:[nnnnnnoPt:{}]");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->hp, 0);
    EXPECT_TRUE(std::isnan(a->lastUpdate));
    EXPECT_EQ(a->facing, Facing::North);
    EXPECT_EQ(a->clipName, "");
    EXPECT_FALSE(a->weight);
    EXPECT_EQ(a->postInits, 1);
}

/// A record whose class appended two members after its first stored form.
struct Grown : ISerialize {
    int level = 0;
    std::string music;
    bool ranked = true;   // what a record of the first form reads as
    int extra = -1;
    explicit Grown(RestoreTag) {}
    PLAT_SERIAL_CLASS(Grown);
    void registerSerialMembers(SerialMembers& m) override {
        // Members added after optionalFromHere may be missing, but just as a whole: a record has
        // either two values or four.
        m.add("level", level).add("music", music).optionalFromHere().add("ranked", ranked).add("extra", extra);
    }
};

TEST(Serial, MembersAppendedAsOptionalReadFromTheFirstFormWithTheirDefaults) {
    plat::SerialClasses::addSaved<Grown>();
    struct Case {
        const char* text;
        bool reads;
        bool ranked;
        int extra;
    };
    const Case cases[] = {
        {"cGrown:[i4:y2:abfi7:]", true, false, 7},   // the full form
        {"cGrown:[i4:y2:ab]", true, true, -1},          // the first form: the appended members keep their defaults
        {"cGrown:[i4:y2:abf]", false, false, 0},        // part of the appended members
        {"cGrown:[i4:]", false, false, 0},               // fewer than the first form
        {"cGrown:[i4:y2:abfi7:n]", false, false, 0},  // more than the full form
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto g = readAs<Grown>(c.text);
        ASSERT_EQ(static_cast<bool>(g), c.reads);
        if (!g) continue;
        EXPECT_EQ(g->level, 4);
        EXPECT_EQ(g->music, "ab");
        EXPECT_EQ(g->ranked, c.ranked);
        EXPECT_EQ(g->extra, c.extra);
        EXPECT_EQ(SerialWriter::serialize(*g), c.extra == 7 ? "cGrown:[i4:y2:abfi7:]" : "cGrown:[i4:y2:abti-1:]")
            << "written back in the full form";
    }
}

TEST(Serial, UnreadableMemberCountsAsNone) {
    registerTestClasses();
    // hp given as text, facing as an unknown value, tile as a reference to a list, weight of a
    // saved class, an integer out of range for an int: each leaves its member empty, the rest is read.
    struct Case {
        const char* text;
        int hp;
        Facing facing;
    };
    // The third text puts an empty list, lh, where the tile belongs and refers to it with r1: in
    // the weight's place; the actor is number 0, the list number 1. The last gives hp as d3.5:,
    // which is dropped and not rounded to 3. These texts are well formed, so a misfit costs one
    // member and not the whole object.
    const Case cases[] = {
        {"cActor:[d2:y1:xy2:hieFacing:Up:nnn]", 0, Facing::North},
        {"cActor:[d2:y1:xi9999999999:eOther:East:nnn]", 0, Facing::North},
        {"cActor:[d2:y1:xi3:eFacing:South:lhr1:n]", 3, Facing::South},
        {"cActor:[d2:y1:xd3.5:eFacing:East:ncSpell:[i1:n]n]", 0, Facing::East},
    };
    for (const auto& c : cases) {
        auto a = readAs<Actor>(c.text);
        ASSERT_TRUE(a) << c.text;
        EXPECT_EQ(a->hp, c.hp) << c.text;
        EXPECT_EQ(a->facing, c.facing) << c.text;
        EXPECT_DOUBLE_EQ(a->lastUpdate, 2) << c.text;
        EXPECT_EQ(a->clipName, "x") << c.text;
        EXPECT_TRUE(a->tile.expired()) << c.text;
        EXPECT_FALSE(a->weight) << c.text;
    }
}

TEST(Serial, UnreadableTextsGiveNone) {
    registerTestClasses();
    // The second and third texts are valid values, but a root must be an object. A fault such as a
    // bad length, an unknown class or a wrong count refuses the whole text, not just one member.
    const char* bad[] = {
        "",
        "n",
        "i1:",
        "cSpell:[i1:y1:x]garbage",          // trailing bytes
        "cSpell:[i1:]",                     // too few values
        "cSpell:[i1:y1:xn]",                // too many values
        "cNoSuchClass:[]",                  // unknown class
        "cSpell:[i1:cNoSuch:[]]",           // unknown class inside
        "cSpell:[r0:r1:]",                  // reference to an object not begun
        "cSpell:[i1:r-1:]",
        "cSpell:[i1:y99:x]",                // text longer than the input
        "cSpell:[i1:y-1:x]",
        "cSpell:[i1:yx:x]",
        "cSpell:[i1:y1:x",                  // truncated
        "cSpell:[i99999999999999999999:y1:x]",
        "cSpell:[dxyz:y1:x]",
        "cSpell:[d1e999:y1:x]",
        "cSpell:[i1:q]",                    // unknown tag
        "cActor:[nnnnnnoPt:{z=n}]",        // unknown field
        "cActor:[nnnnnnoPt:{x=nx=n}]",     // field twice
        "cActor:[nnnnnnoNoPt:{}]",
        "cSp ell:[i1:y1:x]",
        "cActor:[nnnnnnoSpell:{}]",        // a saved class written as plain
        "cPt:[nn]",                          // a plain class written as a record
    };
    for (const char* t : bad) {
        std::string err;
        EXPECT_FALSE(SerialReader::unserialize(t, &err)) << t;
        EXPECT_FALSE(err.empty()) << t;
    }
}

TEST(Serial, NestingIsBounded) {
    registerTestClasses();
    std::string deep = "cBoard:[";
    for (int i = 0; i < 100000; ++i) deep += 'l';
    EXPECT_FALSE(SerialReader::unserialize(deep));

    std::string ok = "cBoard:[";
    // The board takes one level, so kMaxDepth - 1 lists inside it reach the limit exactly. They
    // fill the matrix slot, and the eleven values after them match the other members.
    for (int i = 0; i < SerialReader::kMaxDepth - 1; ++i) ok += 'l';
    for (int i = 0; i < SerialReader::kMaxDepth - 1; ++i) ok += 'h';
    ok += "nnndnan:nnnnnnn]";
    EXPECT_TRUE(SerialReader::unserialize(ok));

    // The writer refuses a graph the reader would refuse.
    // A chain tile -> actor -> (weakly) next tile -> ...; the tiles are kept alive here.
    std::vector<std::shared_ptr<Tile>> tiles{std::make_shared<Tile>(0, 0)};
    // Each step adds an actor and a tile, so the front tile leads a chain of 2 * kMaxDepth + 1
    // objects, well past the limit.
    for (int i = 1; i <= SerialWriter::kMaxDepth; ++i) {
        auto a = std::make_shared<Actor>();
        tiles.back()->actor = a;
        tiles.push_back(std::make_shared<Tile>(i, 0));
        a->tile = tiles.back();
    }
    std::string err;
    EXPECT_EQ(SerialWriter::serialize(*tiles.front(), &err), "");
    EXPECT_NE(err.find("deeper"), std::string::npos);
}

TEST(Serial, DamagedCopiesOfARealTextNeverCrash) {
    World w = makeWorld();
    const std::string text = SerialWriter::serialize(*w.board);
    // A proper prefix lacks at least the last closing bracket, so none may be accepted.
    for (std::size_t n = 0; n < text.size(); ++n)
        EXPECT_FALSE(SerialReader::unserialize(std::string_view(text).substr(0, n))) << "prefix " << n;

    int readable = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        for (unsigned char flip : {0x01, 0x20, 0x80}) {
            std::string t = text;
            t[i] = static_cast<char>(static_cast<unsigned char>(t[i]) ^ flip);
            if (auto obj = SerialReader::unserialize(t)) {
                ++readable;
                SerialWriter::serialize(*obj);   // whatever came back is a sound graph
            }
        }
    }
    // Guards the loop itself: if no damaged text were readable, the writer would never have been
    // tried. A changed letter inside a string is one that still reads.
    EXPECT_GT(readable, 0);

    std::mt19937 rng(7);
    for (int k = 0; k < 2000; ++k) {
        std::string t = text;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) t[rng() % t.size()] = static_cast<char>(rng() % 256);
        if (auto obj = SerialReader::unserialize(t)) SerialWriter::serialize(*obj);
    }
}

/// Holds saved objects of any class, so that a text can make objects own one another.
struct Holder : ISerialize {
    // Both members are strong, so unlike tile and actor a Holder can really own itself.
    std::shared_ptr<ISerialize> held;
    std::shared_ptr<std::vector<std::shared_ptr<ISerialize>>> list;
    explicit Holder(RestoreTag) {}
    PLAT_SERIAL_CLASS(Holder);
    void registerSerialMembers(SerialMembers& m) override { m.add("held", held).add("list", list); }
};

TEST(Serial, OwnershipCyclesAreRefusedWithoutLeaking) {
    registerTestClasses();
    plat::SerialClasses::addSaved<Holder>();
    // Met actor first, the tile's strong link to the actor still being read closes no cycle: the
    // actor's link to the tile is weak.
    auto a = readAs<Actor>("cActor:[d1:y0:i2:ncTile:[i1:i1:tr0:]noPt:{}]");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->hp, 2);
    // The list is number 3 and points to the spell, 2, and the inner holder, 1, neither of which
    // leads back to the list.
    EXPECT_TRUE(readAs<Holder>("cHolder:[cHolder:[cSpell:[i1:y0:]n]lr2:r1:h]")) << "shared, not cyclic";

    // In the last text the outer holder is 0, its list 1 and the inner holder 2, so r1: makes the
    // inner holder own the list that contains it. Reference counting could never free such a
    // graph, hence the refusal.
    const char* cycles[] = {
        "cHolder:[r0:n]",                          // holds itself
        "cHolder:[nlr0:h]",                        // holder -> list -> holder
        "cHolder:[cHolder:[nlr0:h]n]",             // through a second holder
        "cHolder:[nlcHolder:[nr1:]h]",             // list -> holder -> the same list
    };
    for (const char* t : cycles) {
        std::string err;
        EXPECT_FALSE(SerialReader::unserialize(t, &err)) << t;
        EXPECT_NE(err.find("cycle"), std::string::npos) << t << ": " << err;
    }
}

namespace other {
/// Another class spelled like a registered one.
struct Spell : ISerialize {
    explicit Spell(RestoreTag) {}
    PLAT_SERIAL_CLASS(Spell);
    void registerSerialMembers(SerialMembers&) override {}
};
} // namespace other

struct BadName {
    int v = 0;
};
// The colon ends names in the text, so a name containing one could not be read back.
const char* serialPlainName(const BadName*) { return "Bad:Name"; }
void registerSerialFields(BadName& b, SerialMembers& m) { m.add("v", b.v); }

TEST(Serial, RegistryRefusesClashesAndBadNames) {
    registerTestClasses();
    EXPECT_NO_THROW(plat::SerialClasses::addSaved<Spell>());
    EXPECT_THROW(plat::SerialClasses::addSaved<other::Spell>(), std::logic_error);
    EXPECT_THROW(plat::SerialClasses::addPlain<BadName>(), std::logic_error);

    struct Unlisted : ISerialize {
        explicit Unlisted(RestoreTag) {}
        PLAT_SERIAL_CLASS(Unlisted);
        void registerSerialMembers(SerialMembers&) override {}
    };
    Unlisted u{plat::kRestore};
    std::string err;
    EXPECT_EQ(SerialWriter::serialize(u, &err), "") << "a text the reader could not read is never written";
}

/// A subclass that forgets to declare its own saved name: it answers its base's.
struct ForgetfulHero : Hero {
    // The name Hero is inherited, while the member list has one entry more than a registered Hero,
    // so such a record would not match the class it names.
    int extra = 5;
    explicit ForgetfulHero(RestoreTag t) : Hero(t) {}
    ForgetfulHero() = default;
    void registerSerialMembers(SerialMembers& m) override {
        Hero::registerSerialMembers(m);
        m.add("extra", extra);
    }
};

TEST(Serial, WriterRefusesAnObjectNotExactlyOfItsRegisteredClass) {
    World w = makeWorld();
    ForgetfulHero forgetful;
    std::string err;
    EXPECT_EQ(SerialWriter::serialize(forgetful, &err), "");
    EXPECT_NE(err.find("ForgetfulHero"), std::string::npos) << err;
    EXPECT_NE(err.find("saved class name Hero"), std::string::npos) << err;
    EXPECT_THROW((void)forgetful.serialMembers(), std::logic_error);

    // Deep inside a board the whole text is refused, not written with the object cut down to a Hero.
    w.board->actors->push_back(std::make_shared<ForgetfulHero>());
    EXPECT_EQ(SerialWriter::serialize(*w.board, &err), "");
    EXPECT_NE(err.find("ForgetfulHero"), std::string::npos) << err;
}

/// Counts how often its member list is made.
struct Counted : ISerialize {
    static inline int lists = 0;
    int n = 0;
    explicit Counted(RestoreTag) {}
    explicit Counted(int v) : n(v) {}
    PLAT_SERIAL_CLASS(Counted);
    void registerSerialMembers(SerialMembers& m) override {
        ++lists;
        m.add("n", n);
    }
};
struct CountedList : ISerialize {
    std::vector<std::shared_ptr<Counted>> items;
    explicit CountedList(RestoreTag) {}
    CountedList() = default;
    PLAT_SERIAL_CLASS(CountedList);
    void registerSerialMembers(SerialMembers& m) override { m.add("items", items); }
};

TEST(Serial, MemberListIsMadeOncePerClassAndBoundToEachObject) {
    plat::SerialClasses::addSaved<Counted>();
    plat::SerialClasses::addSaved<CountedList>();
    CountedList list;
    // Different values show that the shared member list is bound to each object in turn, not to
    // the first one.
    for (int i = 0; i < 5; ++i) list.items.push_back(std::make_shared<Counted>(i * 10));
    // Taken after registration, which may itself build the list; that is why the count below may
    // rise by 0 or 1.
    const int before = Counted::lists;
    const std::string text = SerialWriter::serialize(list);
    EXPECT_EQ(text, "cCountedList:[lcCounted:[i0:]cCounted:[i10:]cCounted:[i20:]cCounted:[i30:]cCounted:[i40:]h]");
    auto back = std::dynamic_pointer_cast<CountedList>(SerialReader::unserialize(text));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->items.size(), 5u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(back->items[static_cast<std::size_t>(i)]->n, i * 10);
    EXPECT_EQ(SerialWriter::serialize(*back), text);
    EXPECT_LE(Counted::lists - before, 1) << "at most the first use makes the list";
}

/// Binds a member that is not its own.
struct Stray : ISerialize {
    // Static, so its address lies outside the object and has no fixed place relative to it; a list
    // made for one object could not be carried over to another.
    static inline int elsewhere = 0;
    explicit Stray(RestoreTag) {}
    PLAT_SERIAL_CLASS(Stray);
    void registerSerialMembers(SerialMembers& m) override { m.add("elsewhere", elsewhere); }
};

TEST(Serial, AMemberOutsideItsObjectIsRefused) {
    plat::SerialClasses::addSaved<Stray>();
    Stray s{plat::kRestore};
    EXPECT_THROW((void)s.serialMembers(), std::logic_error);
}

} // namespace
