#pragma once

namespace kelto {

/// Registers the saved classes of the board (level, tiles, board objects and the kinds so far
/// built) with the value serializer; running it again is harmless.
void registerBoardSavedClasses();

} // namespace kelto
