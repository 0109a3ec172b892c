#pragma once

namespace kelto {

/// Registers the saved classes of the board (level, tiles, board objects and every kind of them) with
/// the value serializer; running it again is harmless. How to declare one: save/SavedClasses.h.
void registerBoardSavedClasses();

} // namespace kelto
