#pragma once
// The object-valued static data of the game, made once before anything of the
// game runs, in a fixed order.
#include <vector>

#include "config/ConfigurationObjects.h"

namespace kelto {

/// The start-up pass: runs each part once, in this order: the shadow map; Configuration's tables
/// (tilesets and points are compile-time constants; the shadow table; the spell lists); the
/// conversation arrays; the actor factory's kinds; the serializer's classes; the level's drawing
/// rectangles; the sound volumes; the tile locator's neighbour steps. It must run before Startup.
/// Running it again changes nothing.
void runStartupPass();

/// The names of the parts in the order the pass ran them (for tests and the trace).
const std::vector<const char*>& startupPassLog();

} // namespace kelto
