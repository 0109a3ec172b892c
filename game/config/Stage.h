#pragma once
// The logical stage every screen is laid out on: 320 points wide and 480 high,
// plus the tall-screen adjustment above and below. The sizes come from the asset
// list, which the generator draws the stage-sized pictures with.
#include "assets/AssetNames.h"
#include "core/Registry.h"

namespace kelto::stage {

inline constexpr float kWidth = static_cast<float>(assetnames::kStageWidth);
inline constexpr float kBaseHeight = static_cast<float>(assetnames::kStageHeight);

/// The stage height with a tall-screen adjustment of `adjustment` points above and below.
constexpr float height(int adjustment) { return kBaseHeight + 2.0f * static_cast<float>(adjustment); }
/// The running game's stage height.
inline float height() { return height(Registry::iOSadjustment); }

} // namespace kelto::stage
