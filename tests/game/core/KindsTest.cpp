/*
 * Checks the tables that tie each enumeration's values to their names and indices. A shared
 * template walks a whole enumeration and converts every value to its name and index and back,
 * while separate tests pin chosen positions, keep equal names in different enumerations apart, and
 * hold the introduction kinds to their index range. Adding, removing or moving a kind therefore
 * shows up here as a changed count or position.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/Kinds.h"
#include "core/Utils.h"

using namespace kelto;

namespace {

// ASSERT_EQ returns from this helper alone, so a wrong count in one enumeration skips its
// remaining checks while the calling test goes on to the next enumeration.
template <class E>
void expectRoundTrip(int expectedCount) {
    ASSERT_EQ(enumCount<E>(), expectedCount) << EnumTable<E>::typeName;
    std::set<std::string> names;
    for (E e : Utils::allEnums<E>()) {
        const std::string n = enumName(e);
        EXPECT_FALSE(n.empty());
        // insert() reports false in second when the name is already there. Two kinds sharing a
        // name could not both survive the trip back through enumFromName.
        EXPECT_TRUE(names.insert(n).second) << "duplicate name " << n;
        EXPECT_EQ(enumFromName<E>(n), e) << n;
        EXPECT_EQ(enumFromIndex<E>(enumIndex(e)), e);
    }
    EXPECT_FALSE(enumFromName<E>("").has_value());
    EXPECT_FALSE(enumFromName<E>("NoSuchKind").has_value());
    // The two nearest indices outside the range, one on each side: for a count of 9 the valid ones
    // are 0 to 8, so -1 and 9 must both give no value.
    EXPECT_FALSE(enumFromIndex<E>(-1).has_value());
    EXPECT_FALSE(enumFromIndex<E>(expectedCount).has_value());
}

TEST(Kinds, NamesRoundTripForEveryEnumeration) {
    expectRoundTrip<ActorType>(52);
    expectRoundTrip<StatusType>(9);
    expectRoundTrip<DamageType>(4);
    expectRoundTrip<SkillType>(31);
    expectRoundTrip<DisciplineType>(5);
    expectRoundTrip<TerrainType>(43);
    expectRoundTrip<EffectType>(31);
}

// Saved records and index-based choices rely on these positions.
TEST(Kinds, IndicesThatRulesDependOn) {
    // The name only labels a failure; the comparison is between the enumerator's current index and
    // the fixed number beside it.
    struct Row {
        const char* name;
        int index, expected;
    };
    const Row rows[] = {
        {"KELTO", enumIndex(ActorType::KELTO), 0},
        {"StoneKitten", enumIndex(ActorType::StoneKitten), 18},
        {"Pillar", enumIndex(ActorType::Pillar), 37},
        {"Cover", enumIndex(ActorType::Cover), 39},
        {"IntroSlime", enumIndex(ActorType::IntroSlime), 40},
        {"IntroCurseKid", enumIndex(ActorType::IntroCurseKid), 48},
        {"HarmlessBrute", enumIndex(ActorType::HarmlessBrute), 51},
        {"SmokeyFlavor", enumIndex(StatusType::SmokeyFlavor), 8},
        {"SHOVE", enumIndex(DamageType::SHOVE), 3},
        {"Blast", enumIndex(SkillType::Blast), 7},
        {"Rotisserie", enumIndex(SkillType::Rotisserie), 8},
        {"Injection", enumIndex(SkillType::Injection), 25},
        {"BruteShove", enumIndex(SkillType::BruteShove), 30},
        {"Monster", enumIndex(DisciplineType::Monster), 4},
        {"Highlight", enumIndex(TerrainType::Highlight), 4},
        {"FireArrowRight", enumIndex(TerrainType::FireArrowRight), 11},
        {"IceArrowUpLeft", enumIndex(TerrainType::IceArrowUpLeft), 28},
        {"Note", enumIndex(TerrainType::Note), 34},
        {"PermaFloe", enumIndex(TerrainType::PermaFloe), 42},
        {"Text", enumIndex(EffectType::Text), 17},
        {"PinkExplosion", enumIndex(EffectType::PinkExplosion), 30},
    };
    for (const auto& r : rows) EXPECT_EQ(r.index, r.expected) << r.name;
}

TEST(Kinds, SameNameInDifferentEnumerationsStaysApart) {
    EXPECT_STREQ(name(ActorType::Floe), "Floe");
    EXPECT_STREQ(name(TerrainType::Floe), "Floe");
    // The lookup is separate for each enumeration, so the shared name is no clash, and the
    // differing indices show that one cannot stand in for the other.
    EXPECT_NE(enumIndex(ActorType::Floe), enumIndex(TerrainType::Floe));
    EXPECT_EQ(skillTypeFromName("Foxy_Hurl_Rock"), SkillType::Foxy_Hurl_Rock);
    EXPECT_FALSE(actorTypeFromName("kelto").has_value());   // case-sensitive
    EXPECT_STREQ(name(ActorType::IntroBat), "IntroBat");
    EXPECT_STREQ(EnumTable<TerrainType>::typeName, "TerrainType");
}

// Ties the numeric range to the names: a kind lies in 40 to 48 exactly when its name begins with
// Intro, which makes 48 - 40 + 1 = 9 of them. A kind inserted before or inside the range breaks
// one side of that match.
TEST(Kinds, IntroductionKindsAreTheIndexRange40To48) {
    int count = 0;
    for (ActorType t : allEnums<ActorType>()) {
        const bool intro = isIntroductionKind(t);
        count += intro;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(intro, std::string(name(t)).rfind("Intro", 0) == 0) << name(t);
    }
    EXPECT_EQ(count, 9);
    EXPECT_FALSE(isIntroductionKind(ActorType::Cover));
    EXPECT_FALSE(isIntroductionKind(ActorType::JammedPillar));
}

} // namespace
