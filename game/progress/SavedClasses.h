#pragma once
// The one list of classes a saved text may name. A class missing here cannot
// be read back, and the writer refuses to write it.

namespace kelto {

/// Registers every saved and plain class of the game; running it again is harmless.
void registerSavedClasses();

} // namespace kelto
