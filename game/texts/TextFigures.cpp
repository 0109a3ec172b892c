/*
 * Turns "{name}" marks in a text into the values the rules use. One compile-time table pairs each
 * quotable name with its Configuration constant; find looks a name up in it, all exposes it as a
 * view, and fill scans a text and asks find about the brace pairs it meets. The table is the sole
 * shared data, never changes and needs no start-up code, so fill already works while other files'
 * static objects are still being built.
 */
#include "texts/TextFigures.h"

#include <array>

#include "config/Configuration.h"

namespace kelto {

namespace {

using C = Configuration;

// A row repeats the constant's name as a string because fill matches on text, so renaming a
// constant means changing both halves of its row and the notes that quote it. Matching is exact:
// the lower-case l in EASY_DIFFICUlTY_HP_UP_SCORE counts. The array's size is deduced from the
// rows.
constexpr std::array kFigures = {
    TextFigure{"CooldownSnowball", C::CooldownSnowball},
    TextFigure{"CooldownFloe", C::CooldownFloe},
    TextFigure{"CooldownAbomination", C::CooldownAbomination},
    TextFigure{"CooldownDraw", C::CooldownDraw},
    TextFigure{"CooldownJump", C::CooldownJump},
    TextFigure{"CooldownGale", C::CooldownGale},
    TextFigure{"CooldownFlames", C::CooldownFlames},
    TextFigure{"CooldownRotisserie", C::CooldownRotisserie},
    TextFigure{"CooldownBlast", C::CooldownBlast},
    TextFigure{"BiteCooldown", C::BiteCooldown},
    TextFigure{"BatBiteCooldown", C::BatBiteCooldown},
    TextFigure{"SlimeShoveCooldown", C::SlimeShoveCooldown},
    TextFigure{"BruteShoveCooldown", C::BruteShoveCooldown},
    TextFigure{"CharlesShoveCooldown", C::CharlesShoveCooldown},
    TextFigure{"ThrowStoneCooldown", C::ThrowStoneCooldown},
    TextFigure{"GwennyStoneCooldown", C::GwennyStoneCooldown},
    TextFigure{"TeleSwapCooldown", C::TeleSwapCooldown},
    TextFigure{"SummonBlackBatCooldown", C::SummonBlackBatCooldown},
    TextFigure{"CurseAttackCooldown", C::CurseAttackCooldown},
    TextFigure{"HealthSapCooldown", C::HealthSapCooldown},
    TextFigure{"SquidBiteCooldown", C::SquidBiteCooldown},
    TextFigure{"snowballFreezeDuration", C::snowballFreezeDuration},
    TextFigure{"iceSpellAdjacentFreezeDuration", C::iceSpellAdjacentFreezeDuration},
    TextFigure{"galePushDistance", C::galePushDistance},
    TextFigure{"smokeyFlavorDuration", C::smokeyFlavorDuration},
    TextFigure{"AbominationDuration", C::AbominationDuration},
    TextFigure{"flameTimer", C::flameTimer},
    TextFigure{"floeMeltTimer", C::floeMeltTimer},
    TextFigure{"lichDrainDistance", C::lichDrainDistance},
    TextFigure{"rangedAttackRange", C::rangedAttackRange},
    TextFigure{"TeleSwapMaxDistance", C::TeleSwapMaxDistance},
    TextFigure{"SlimeTimeUntilReady", C::SlimeTimeUntilReady},
    TextFigure{"charlesShoveDistance", C::charlesShoveDistance},
    TextFigure{"keltoMaxHealth", C::keltoMaxHealth},
    TextFigure{"keltoEndLevelHealthBonus", C::keltoEndLevelHealthBonus},
    TextFigure{"drowningPenalty", C::drowningPenalty},
    TextFigure{"monsterAwakenRange", C::monsterAwakenRange},
    TextFigure{"maxSegments", C::maxSegments},
    TextFigure{"segmentsLevel3", C::segmentsLevel3},
    TextFigure{"bonusLevel4", C::bonusLevel4},
    TextFigure{"segmentDrainTimer", C::segmentDrainTimer},
    TextFigure{"keltoEndLevelSegmentBonus", C::keltoEndLevelSegmentBonus},
    TextFigure{"monsterKillSegmentRewardEasy", C::monsterKillSegmentRewardEasy},
    TextFigure{"EASY_DIFFICUlTY_HP_UP_SCORE", C::EASY_DIFFICUlTY_HP_UP_SCORE},
    TextFigure{"XPGainedForWin", C::XPGainedForWin},
    TextFigure{"placementMasterThreshold", C::placementMasterThreshold},
    TextFigure{"chanceForNote", C::chanceForNote},
    TextFigure{"levelWidth", C::levelWidth},
    TextFigure{"levelHeight", C::levelHeight},
};

} // namespace

std::span<const TextFigure> TextFigures::all() {
    return kFigures;
}

// A linear scan; the pointer leads into the static table and stays valid for the whole run.
const TextFigure* TextFigures::find(std::string_view name) {
    for (const TextFigure& f : kFigures) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

std::string TextFigures::fill(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i + 1);
            if (close != std::string_view::npos) {
                // For "{levelWidth}" at i = 0, close is 11 and the name is the 10 characters
                // between the braces.
                if (const TextFigure* f = find(text.substr(i + 1, close - i - 1))) {
                    out += std::to_string(f->value);
                    i = close + 1;
                    // Skips the copy below, since i may now equal text.size() or stand on another
                    // opening brace.
                    continue;
                }
            }
        }
        // A brace that starts no known figure goes out alone and the scan moves on by one, so in
        // "{a{levelWidth}" the inner mark is still found.
        out += text[i];
        ++i;
    }
    return out;
}

} // namespace kelto
