#pragma once
// A play-mode level builder with one fixed monster mix on every level, for the
// tools and benchmarks that choose their own load instead of a difficulty's tables.
#include <utility>
#include <vector>

#include "core/Kinds.h"
#include "generation/PlayModeGenerator.h"

namespace kelto::testboard {

/// The play-mode builder asking for the same kinds and counts on every level.
class FixedMixGenerator : public PlayModeGenerator {
public:
    explicit FixedMixGenerator(std::vector<std::pair<ActorType, int>> mix) : mix_(std::move(mix)) {}
    void monstersFromEveryLevel() override {
        for (const auto& [kind, n] : mix_) addMonster(kind, n);
    }

private:
    std::vector<std::pair<ActorType, int>> mix_;
};

} // namespace kelto::testboard
