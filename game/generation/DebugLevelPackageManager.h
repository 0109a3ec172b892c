#pragma once
// The debug level packages: 59 hand-made test boards, made once, and the one
// the debug builder builds.
#include <memory>
#include <vector>

#include "core/IntPoint.h"

namespace kelto {

class DebugLevelPackage;

/// Holds the debug packages, numbered 0 to 58 in the order they are made, and the selected one.
class DebugLevelPackageManager {
public:
    static constexpr int kSelectedAtStart = 58;

    /// The one manager, made on first use: it stops the music, makes the packages and selects 58.
    static DebugLevelPackageManager& getInstance();

    /// A package with these values (height before width), appended to the list.
    std::shared_ptr<DebugLevelPackage> createDebugPackage(int tileset, int height, int width, const IntPoint& start);
    /// Selects the package at the index; false, and the selection kept, for an index outside the list.
    bool selectDebugLevelPackage(int index);

    std::vector<std::shared_ptr<DebugLevelPackage>> arrayDebugLevelPackages;
    std::shared_ptr<DebugLevelPackage> selectedPackage;

    DebugLevelPackageManager(const DebugLevelPackageManager&) = delete;
    DebugLevelPackageManager& operator=(const DebugLevelPackageManager&) = delete;

private:
    DebugLevelPackageManager();
};

} // namespace kelto
